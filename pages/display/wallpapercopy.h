#pragma once

#include <QSharedMemory>
#include <QWidget>

namespace settings {

/// Saves a picture that another process has put into shared memory as the custom wallpaper.
class FileCopy : public QWidget
{
    Q_OBJECT

public:
    explicit FileCopy(QWidget *parent);

    /// `size` is the length of the encoded picture. The path has no say in where it is saved.
    void setFile(const QString &path, int size);

public slots:
    /// Leaves the old wallpaper as it is, unless there is a new one to take its place.
    void run();

private:
    QImage sharedPicture();

    QString m_path;
    int m_size = 0;
    QSharedMemory m_segment;
};

} // namespace settings

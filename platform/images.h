#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace cm {

/// Reads a picture file at a given size. The result is null if the file is no whole picture, or one
/// far larger than a photograph.
class ScaleImage
{
public:
    ScaleImage() = default;
    ScaleImage(const QString &path, int width, int height)
        : m_path(path)
        , m_size(width, height)
    {}

    /// The constructor's picture, shrunk to fit its size if it is larger.
    QImage scaleFromImage();
    QImage scaleFromImageReader(const QString &path, int width, int height, bool keepAspectRatio);

private:
    QString m_path;
    QSize m_size;
};

} // namespace cm

/// Writes the picture that the unit shows while it starts.
class changeLogoTool : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The unit restarts soon after.
    bool updateLogoWithBmp(QImage &logo);
};

#pragma once

#include <QList>
#include <QMutex>
#include <QVariant>

namespace cm {

/// A file or a folder in a tree of media. It owns its children.
class MediaItem
{
public:
    /// Single bits, so that a folder can note all that it holds.
    enum MediaType { Directory = 1, AudioFile = 2, VideoFile = 4, PictureFile = 8 };

    /// `name` is the full path, except for a file that has a parent.
    MediaItem(MediaType type, const QString &name, MediaItem *parent);
    MediaItem() = default;
    ~MediaItem();

    MediaType type() const { return m_type; }
    QString name() const;
    QString path() const;
    MediaItem *parent() const { return m_parent; }
    /// The position among its parent's children.
    int row() const;
    /// The index of the last file of this type in the same folder.
    int endIndex() const;

    void appendChild(MediaItem *child);
    /// Null if there is no such row.
    MediaItem *child(int row) { return m_children.value(row); }
    /// The name of a child. Invalid if there is no such row.
    QVariant data(int row);
    int childCount();
    int childEachTypeCount(MediaType type) const;
    int directoryCount() const { return childEachTypeCount(Directory); }
    int audioFileCount() const { return childEachTypeCount(AudioFile); }
    int videoFileCount() const { return childEachTypeCount(VideoFile); }
    int pictureFileCount() const { return childEachTypeCount(PictureFile); }

    /// Whether there is an item of that type at any depth below this one.
    bool contains(MediaType type) const;
    void setContain(MediaType type) { m_containedTypes |= type; }

private:
    Q_DISABLE_COPY(MediaItem)

    QList<MediaItem *> m_children;
    MediaType m_type = PictureFile;
    QString m_name;
    MediaItem *m_parent = nullptr;
    int m_index = 0;
    qint8 m_containedTypes = 0;
    QMutex m_mutex;
};

} // namespace cm

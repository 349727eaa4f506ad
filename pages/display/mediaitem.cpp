/*
 * Builds a tree in which a folder holds its full path and a file below it only its own name. An
 * item made with a parent enters itself in that parent's list, and deleting an item deletes
 * everything below it. Paths are put together on demand from the parent's.
 */
#include "pages/display/mediaitem.h"

#include "platform/translator.h"

#include <algorithm>

namespace cm {

MediaItem::MediaItem(MediaType type, const QString &name, MediaItem *parent)
    : m_type(type)
    , m_name(name)
    , m_parent(parent)
{
    // m_type is set by now, which appendChild needs for the parent's mask.
    if (parent)
        parent->appendChild(this);
}

MediaItem::~MediaItem() { qDeleteAll(m_children); }

QString MediaItem::name() const
{
    if (m_type != Directory)
        return m_name;
    // The folder "/media/a" is shown as "a", while a folder without a parent gets the translated
    // root name.
    return m_parent ? m_name.section('/', -1) : translate(Text::RootFolder);
}

QString MediaItem::path() const
{
    // Goes up one level at most, as a folder's m_name is the whole path already.
    return m_type != Directory && m_parent ? m_parent->path() + '/' + m_name : m_name;
}

int MediaItem::row() const
{
    return m_parent ? m_parent->m_children.indexOf(const_cast<MediaItem *>(this)) : 0;
}

int MediaItem::endIndex() const
{
    const bool isFile = m_type == AudioFile || m_type == VideoFile || m_type == PictureFile;
    return isFile && m_parent ? m_index + m_parent->childEachTypeCount(m_type) - 1 : 0;
}

void MediaItem::appendChild(MediaItem *child)
{
    const QMutexLocker lock(&m_mutex);
    m_children.append(child);
    setContain(child->type());
}

QVariant MediaItem::data(int row)
{
    const MediaItem *item = child(row);
    return item ? item->name() : QVariant();
}

int MediaItem::childCount()
{
    const QMutexLocker lock(&m_mutex);
    return m_children.size();
}

int MediaItem::childEachTypeCount(MediaType type) const
{
    return int(std::count_if(m_children.begin(), m_children.end(),
                             [type](const MediaItem *child) { return child->type() == type; }));
}

bool MediaItem::contains(MediaType type) const
{
    if (m_children.isEmpty())
        return false;
    // The mask answers for direct children, and only if it lacks the type are the subfolders
    // searched.
    return (m_containedTypes & type)
           || std::any_of(m_children.begin(), m_children.end(), [type](const MediaItem *child) {
                  return child->type() == Directory && child->contains(type);
              });
}

} // namespace cm

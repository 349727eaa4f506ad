/*
 * Decodes the picture in shared memory and encodes it again as a JPEG under a fixed name. setFile
 * has to give the size before run is called.
 */
#include "pages/display/wallpapercopy.h"

#include "common/unitpaths.h"

#include <QImage>
#include <QSaveFile>

namespace settings {
namespace {

constexpr char SegmentKey[] = "wallpaper_mem_key";
constexpr char WallpaperFile[] = "custom0.jpg";

} // namespace

FileCopy::FileCopy(QWidget *parent)
    : QWidget(parent)
    , m_segment(SegmentKey, this)
{}

void FileCopy::setFile(const QString &path, int size)
{
    m_path = path;
    m_size = size;
}

void FileCopy::run()
{
    const QImage picture = sharedPicture();
    if (picture.isNull())
        return;

    QSaveFile file(unitPath(CustomWallpaperFolder) + WallpaperFile);
    // Without commit, QSaveFile throws its temporary file away and the old wallpaper stays.
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "jpg"))
        file.commit();
}

QImage FileCopy::sharedPicture()
{
    // Stays attached after the first success.
    if (!m_segment.isAttached() && !m_segment.attach())
        return {};
    // Keeps the decoder from reading past the segment's end.
    if (m_size <= 0 || m_size > m_segment.size())
        return {};
    return QImage::fromData(static_cast<const uchar *>(m_segment.constData()), m_size);
}

} // namespace settings

#include "platform/images.h"

#include "simulator/services/service.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using sim::unit;

namespace {

// Enough for a photograph of 64 megapixels.
constexpr int MostPixels = 8192 * 8192;
constexpr int MostBytes = 64 * 1024 * 1024;

// Qt decodes a JPEG that breaks off, and fills the rest with grey. A whole one has its end marker
// after the last start-of-scan marker.
bool isCutOffJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != "\xff\xd8")
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.lastIndexOf("\xff\xd9") < bytes.lastIndexOf("\xff\xda");
}

QImage readPicture(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > MostBytes) // Opening a FIFO would wait for ever.
        return {};

    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MostPixels || isCutOffJpeg(path))
        return {};
    return reader.read();
}

} // namespace

namespace cm {

QImage ScaleImage::scaleFromImage()
{
    QImage picture = readPicture(m_path);
    if (picture.width() <= m_size.width() && picture.height() <= m_size.height())
        return picture;
    return picture.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage ScaleImage::scaleFromImageReader(const QString &path, int width, int height,
                                        bool keepAspectRatio)
{
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return {};
    return picture.scaled(width, height,
                          keepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

} // namespace cm

bool changeLogoTool::updateLogoWithBmp(QImage &logo)
{
    RECORD_CALL(logo.width(), logo.height());
    unit().restartSoon();
    const QString file = unit().path("/media/flash/bootlogo.bmp");
    QFile::remove(file); // It may be a hard link to a file outside the root.
    return logo.save(file);
}

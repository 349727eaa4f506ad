#include "platform/images.h"

#include "simulator/services/service.h"

#include <QFile>
#include <QImageReader>

using sim::unit;

namespace {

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
    return isCutOffJpeg(path) ? QImage() : QImageReader(path).read();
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
    return logo.save(unit().path("/media/flash/bootlogo.bmp"));
}

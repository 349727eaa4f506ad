#include "platform/images.h"

#include "simulator/services/service.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

using sim::unit;

namespace {

// Enough for a photograph of 64 megapixels.
constexpr int MostPixels = 8192 * 8192;
constexpr int MostBytes = 64 * 1024 * 1024;
// Encoders write about ten. The decoder goes through the picture again for each.
constexpr int MostJpegScans = 100;

constexpr uchar JpegScanMarker = 0xda;
constexpr uchar JpegEndMarker = 0xd9;
constexpr quint32 BmpCoreHeaderSize = 12;
constexpr quint32 BmpRunLength8 = 1;
constexpr quint32 BmpRunLength4 = 2;

// The formats whose header gives the size that is decoded, known by the bytes that they start with.
QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return bytes.startsWith("BM") ? "bmp" : QByteArray();
}

constexpr int PngSignatureSize = 8;
constexpr int PngChunkHeaderSize = 8; // The length of its data, and its type.
constexpr int PngChecksumSize = 4;

// The decoder inflates each text chunk whole, to some megabytes, so a small file of many takes
// gigabytes. A picture needs no text, and the kinds that may be compressed are left out.
QByteArray withoutCompressedText(const QByteArray &png)
{
    QByteArray kept = png.left(PngSignatureSize);
    for (qint64 at = PngSignatureSize; at + PngChunkHeaderSize <= png.size();) {
        const qint64 end = at + PngChunkHeaderSize + qFromBigEndian<quint32>(png.constData() + at)
                           + PngChecksumSize;
        const QByteArray type = png.mid(int(at) + 4, 4); // After the length.
        if (type != "zTXt" && type != "iTXt")
            kept += png.mid(int(at), int(qMin(end, qint64(png.size())) - at));
        at = end;
    }
    return kept;
}

bool isRestartMarker(uchar marker) { return marker >= 0xd0 && marker <= 0xd7; }

// A scan's entropy-coded data runs on to the first marker that is not a stuffed byte or a restart.
int endOfScan(const uchar *byte, int at, int size)
{
    while (at + 1 < size
           && (byte[at] != 0xff || byte[at + 1] == 0 || isRestartMarker(byte[at + 1])))
        ++at;
    return at;
}

// Qt decodes a JPEG that breaks off, and fills the rest with grey: a whole one reaches its end
// marker. The segments are walked as the decoder does, skipping stray bytes, but not decoded.
bool isWholeJpegOfFewScans(const QByteArray &bytes)
{
    const auto *byte = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    const auto byteAt = [&](int at) { return at < size ? byte[at] : 0; };
    int scans = 0;
    for (int at = 2; at + 1 < size;) {
        const uchar marker = byte[at + 1];
        if (byte[at] != 0xff || marker == 0xff) { // A stray byte, or fill before a marker.
            ++at;
        } else if (marker == JpegEndMarker) {
            return true;
        } else if (marker == 0x01 || isRestartMarker(marker)) { // Markers without a segment.
            at += 2;
        } else {
            at += 2 + ((byteAt(at + 2) << 8) | byteAt(at + 3));
            if (marker != JpegScanMarker)
                continue;
            if (++scans > MostJpegScans)
                return false;
            at = endOfScan(byte, at, size);
        }
    }
    return false;
}

template <typename Number>
Number littleEndianAt(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<Number>(bytes.constData() + at);
}

// Qt fills what is missing with black. The header gives the length of compressed pixels; other
// pixels come in rows of whole four-byte words.
bool isWholeBmp(const QByteArray &bytes, QSize size)
{
    const bool isCore =
        bytes.size() >= 18 && littleEndianAt<quint32>(bytes, 14) == BmpCoreHeaderSize;
    if (bytes.size() < (isCore ? 26 : 54))
        return false;
    const int bitsPerPixel = littleEndianAt<quint16>(bytes, isCore ? 24 : 28);
    const quint32 compression = isCore ? 0 : littleEndianAt<quint32>(bytes, 30);
    const qint64 rows = (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4 * size.height();
    const bool isRunLength = compression == BmpRunLength8 || compression == BmpRunLength4;
    const qint64 pixels = isRunLength ? littleEndianAt<quint32>(bytes, 34) : rows;
    return bytes.size() >= littleEndianAt<quint32>(bytes, 10) + pixels;
}

bool isWhole(const QByteArray &format, const QByteArray &bytes, QSize size)
{
    if (format == "jpeg")
        return isWholeJpegOfFewScans(bytes);
    return format != "bmp" || isWholeBmp(bytes, size);
}

// The bytes that are judged are the ones decoded, whatever becomes of the file meanwhile.
QImage readPicture(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    // Opening a FIFO would wait for ever.
    if (!info.isFile() || info.size() > MostBytes || !file.open(QIODevice::ReadOnly))
        return {};
    QBuffer bytes;
    bytes.setData(file.read(info.size()));
    const QByteArray format = formatOf(bytes.data());
    if (format.isEmpty())
        return {};
    if (format == "png")
        bytes.setData(withoutCompressedText(bytes.data()));

    QImageReader reader(&bytes, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MostPixels
        || !isWhole(format, bytes.data(), size))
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

// Written beside the old logo and renamed over it, so that the logo is whole, old or new. The
// rename also leaves alone a file outside the root that the old one may be a hard link of.
bool changeLogoTool::updateLogoWithBmp(QImage &logo)
{
    RECORD_CALL(logo.width(), logo.height());
    unit().restartSoon();
    QSaveFile file(unit().path("/media/flash/bootlogo.bmp"));
    const bool written =
        file.open(QIODevice::WriteOnly) && logo.save(&file, "BMP") && file.commit();
    if (!written)
        qWarning("cannot write the boot logo \"%s\"", qPrintable(file.fileName()));
    return written;
}

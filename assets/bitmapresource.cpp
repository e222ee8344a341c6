#include "bitmapresource.h"

#include <QResource>
#include <QString>
#include <QtEndian>

namespace {

// Offsets in a bitmap file: its file header, then its info header, little-endian.
constexpr qsizetype pixelsOffsetAt = 10;
constexpr qsizetype widthAt = 18;
constexpr qsizetype heightAt = 22;
constexpr qsizetype bitsPerPixelAt = 28;
constexpr qsizetype compressionAt = 30;
constexpr qsizetype headersSize = 54;
constexpr qint32 largestSide = 4096;

template<typename T>
T field(QByteArrayView file, qsizetype offset)
{
    return qFromLittleEndian<T>(file.data() + offset);
}

} // namespace

QImage bitmapResource(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QImage image = plainBitmap(QByteArrayView(resource.data(), resource.size()));
        if (!image.isNull())
            return image;
    }
    return QImage(path);
}

QImage plainBitmap(QByteArrayView file)
{
    if (file.size() < headersSize || !file.startsWith("BM")
        || field<quint16>(file, bitsPerPixelAt) != 24 || field<quint32>(file, compressionAt) != 0)
        return {};
    const qint32 width = field<qint32>(file, widthAt);
    const qint32 height = field<qint32>(file, heightAt);
    const quint32 pixelsOffset = field<quint32>(file, pixelsOffsetAt);
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide
        || pixelsOffset < headersSize)
        return {};
    // Rows are padded to four bytes. Counted in 64 bits: in a 32-bit build's sizes a far offset
    // would wrap round to one inside the file.
    const qint64 rowBytes = (qint64(width) * 3 + 3) & ~qint64(3);
    if (qint64(pixelsOffset) + rowBytes * height > file.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *pixel = reinterpret_cast<const uchar *>(file.data()) + pixelsOffset
                + rowBytes * (height - 1 - y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, pixel += 3)
            line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
    return image;
}

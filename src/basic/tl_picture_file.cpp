/*
 * Names an image format from a file's leading bytes and hands it to the reader along with the open
 * file.
 */
#include "tl_picture_file.h"

#include <QFile>
#include <QImageReader>

const char *PictureFormatBySignature(const QByteArray &head)
{
    // Positions past the end read as zero, so a head shorter than four bytes compares without an
    // out-of-range access.
    const auto byte = [&head](int i) { return i < head.size() ? static_cast<unsigned char>(head.at(i)) : 0u; };
    const quint32 magic = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
    if (magic == 0x89504E47)
        return "PNG";
    if (byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF)
        return "JPG";
    if (magic == 0x47494638)
        return "GIF";
    if (magic == 0x49492A00)
        return "TIF";
    if (head.startsWith("BM"))
        return "BMP";
    return nullptr;
}

QImage ReadPictureFile(const QString &path, PictureSignature signature)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Peeking leaves the read position at the start, where the reader has to begin.
    const char *format = PictureFormatBySignature(file.peek(4));
    if (!format && signature == PictureSignature::Required)
        return QImage();
    // A file whose head is no picture's is left after a glance, however large.
    QImageReader reader(&file, format);
    QImage picture;
    if (!reader.canRead() || !reader.read(&picture))
        return QImage();
    return picture;
}

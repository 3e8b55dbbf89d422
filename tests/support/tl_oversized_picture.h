#pragma once

#include <QFile>
#include <QImage>
#include <QString>

// A picture that loads as one yet is over the 8 MB a send allows: what
// follows a PNG's end is not read. False when it could not be written.
inline bool WriteOversizedPicture(const QString &path)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::green);
    if (!image.save(path, "PNG"))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    return file.write(QByteArray(8388608, '\0')) == 8388608;
}

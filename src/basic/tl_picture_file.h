#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The image format named by a file's first bytes; null to let the content
// decide.
const char *PictureFormatBySignature(const QByteArray &head);

// Whether a file counts as a picture only when its first bytes name a
// format, or also when its content shows another format that can be read.
enum class PictureSignature { Required, Optional };

// The picture a file holds, read by the format its first bytes name (else,
// when optional, by its content); null when the file holds no picture,
// whatever its name says.
QImage ReadPictureFile(const QString &path, PictureSignature signature);

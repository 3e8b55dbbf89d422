#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Opens a file for reading only when it is a regular file. The file is
// opened without blocking and checked after opening, so a FIFO, a device
// or a folder in its place never holds the caller and is never read; such a
// path is logged and left alone. False when the file is not opened.
bool OpenRegularFile(QFile *file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// The whole of a regular file no larger than maxBytes: false, with the
// content empty, when the file is not a regular file, cannot be read or is
// larger (a larger file is logged as refused).
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *content);

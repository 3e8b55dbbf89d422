#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file with the content in one step: every write and the final
// flush are checked, and on any failure (a full disk, say) the save is
// cancelled and logged, so the file keeps its old content whole. A file
// that already holds exactly this content is left untouched. The folder is
// made when missing. Something other than a regular file in its place (a
// FIFO, say) is left alone. False when the file does not hold the content.
bool WriteWholeFile(const QString &path, const QByteArray &content);

// The file's content, or an empty array when it cannot be read or is not a
// regular file (a FIFO or device there is left alone and logged).
QByteArray ReadWholeFile(const QString &path);

#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// Replaces a file of the service's own folders (its data and cache) with the
// content in one step, as the client writes its files: every write and the
// flush are checked, and on any failure (a full disk, say) the old file stays
// whole. The content goes to a new owner-only file beside it, renamed over
// the name, so a link planted there is replaced, never followed. A regular
// owner-only file that already holds the content is left untouched. The folder is made
// when missing. False when the name does not hold the content.
bool WriteFolderFile(const QString &path, const QByteArray &content);

// The same with the content of a regular file (a demo asset, a file handed
// over); false when that cannot be read.
bool CopyToFolderFile(const QString &source, const QString &path);

} // namespace corvane

#pragma once

#include <QString>

// Deletes the folder with everything below it, hidden entries included; an
// empty path or a missing folder does nothing, and the folders above it are
// left alone. Failures are ignored.
void RemoveFolderTree(const QString &folderPath);

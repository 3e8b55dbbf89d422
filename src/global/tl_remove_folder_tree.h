#pragma once

#include <QString>

// Deletes a folder below the user's home folder with everything in it, hidden
// entries included, then each folder above it that is left empty, up to but
// never including the home folder. An empty path, a missing folder, one that
// does not lie below the home folder or one reached through a symbolic link
// is left alone, and so is every folder while HOME is unset or "/". Failures
// are ignored.
void RemoveFolderTree(const QString &folderPath);

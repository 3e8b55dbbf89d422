#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

// Where the user saves a file the client offers: the save dialog ("Save
// File", the files of the offered name's kind or all files), the folder it
// first proposes and the suffix rule that keeps the file's kind on the
// chosen name.

// The dialog's filters for the offered name: its extension's files first,
// then all files; all files alone for a name without an extension.
QStringList SaveFileFilters(const QString &fileName);
// Sets up a save dialog on the proposed path: folder, name and filters.
void PrepareSaveFileDialog(QFileDialog *dialog, const QString &proposed);

// The save dialog: answers the chosen path, or nothing (also when the parent
// went while the user chose). Tests set their own.
using SaveFileAsker = std::function<QString(QWidget *parent, const QString &proposed)>;
void SetSaveFileAsker(SaveFileAsker asker);
QString AskSaveFilePath(QWidget *parent, const QString &proposed);

// The desktop folder, or the home folder when there is none.
QString DesktopFolder();

// The chosen path with the offered file's extension where the chosen name
// lacks it: appended when the name has no extension or another one (compared
// case-sensitively), without its dot when the name ends with ".". The chosen
// path stays as it is when the offered name has no extension.
QString WithFileSuffix(const QString &chosenPath, const QString &fileName);

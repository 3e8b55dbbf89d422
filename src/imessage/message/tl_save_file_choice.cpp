/*
 * Asks the user where to save a file and settles the extension of the chosen name. AskSaveFilePath
 * goes through a replaceable asker, whose default runs a QFileDialog set up with the proposed
 * folder, name and filters. An empty string means that no path was chosen.
 */
#include "tl_save_file_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

// Returned by reference, so that SetSaveFileAsker replaces the very instance AskSaveFilePath
// calls.
SaveFileAsker &saveFileAsker()
{
    static SaveFileAsker asker = [](QWidget *parent, const QString &proposed) {
        // The dialog is the asking window's child, and goes with it.
        const QPointer<QFileDialog> dialog = new QFileDialog(parent);
        PrepareSaveFileDialog(dialog, proposed);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        // exec runs its own event loop, in which the parent can be destroyed and the dialog with
        // it. The QPointer is null then, and the dialog must not be touched any more.
        if (!dialog)
            return QString();
        const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList();
        delete dialog.data();
        return chosen.isEmpty() ? QString() : chosen.constFirst();
    };
    return asker;
}

} // namespace

QStringList SaveFileFilters(const QString &fileName)
{
    const QString allFiles = QCoreApplication::translate("TLMessageNoticeInfoFrame", "All files (*)");
    // The suffix is what follows the last dot: "notes.tar.gz" gives the filter "*.gz (*.gz)".
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return {allFiles};
    return {QStringLiteral("*.%1 (*.%1)").arg(suffix), allFiles};
}

void PrepareSaveFileDialog(QFileDialog *dialog, const QString &proposed)
{
    dialog->setWindowTitle(QCoreApplication::translate("TLMessageNoticeInfoFrame", "Save File"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontResolveSymlinks);
    const QFileInfo info(proposed);
    dialog->setDirectory(info.absolutePath());
    dialog->setNameFilters(SaveFileFilters(info.fileName()));
    dialog->selectFile(info.fileName());
}

void SetSaveFileAsker(SaveFileAsker asker)
{
    saveFileAsker() = std::move(asker);
}

QString AskSaveFilePath(QWidget *parent, const QString &proposed)
{
    const QPointer<QWidget> asking(parent);
    const QString chosen = saveFileAsker()(parent, proposed);
    // A window that went while the user chose takes no answer.
    return asking ? chosen : QString();
}

QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// With "a.pdf" offered, "x" and "x." both become "x.pdf", while "x.PDF" becomes "x.PDF.pdf".
QString WithFileSuffix(const QString &chosenPath, const QString &fileName)
{
    // Only the part after the last slash is examined, so a dot in a folder name is not taken for
    // an extension.
    const QString chosen = chosenPath.mid(chosenPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int fileDot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without an extension has nothing to keep.
    if (fileDot < 0)
        return chosenPath;
    const QString suffix = fileName.mid(fileDot + 1);
    const QString tail = fileName.mid(fileDot);
    const int chosenDot = chosen.lastIndexOf(QLatin1Char('.'));
    if (chosenDot < 0)
        return chosenPath + tail;
    if (chosenDot == chosen.size() - 1)
        return chosenPath + suffix;
    if (chosen.mid(chosenDot + 1) != suffix)
        return chosenPath + tail;
    return chosenPath;
}

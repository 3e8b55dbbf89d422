#include "tl_save_file_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

SaveFileAsker &saveFileAsker()
{
    static SaveFileAsker asker = [](QWidget *parent, const QString &proposed) {
        QString selected = QStringLiteral("**");
        return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("TLMessageNoticeInfoFrame", "Save File"),
                                            proposed, QStringLiteral("(**);;"), &selected,
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    return asker;
}

} // namespace

void SetSaveFileAsker(SaveFileAsker asker)
{
    saveFileAsker() = std::move(asker);
}

QString AskSaveFilePath(QWidget *parent, const QString &proposed)
{
    return saveFileAsker()(parent, proposed);
}

QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString WithFileSuffix(const QString &chosenPath, const QString &fileName)
{
    const QString chosen = chosenPath.mid(chosenPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int fileDot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = fileDot < 0 ? fileName : fileName.mid(fileDot + 1);
    const QString tail = fileDot < 0 ? fileName : fileName.mid(fileDot);
    const int chosenDot = chosen.lastIndexOf(QLatin1Char('.'));
    if (chosenDot < 0)
        return chosenPath + tail;
    if (chosenDot == chosen.size() - 1)
        return chosenPath + suffix;
    if (chosen.mid(chosenDot + 1) != suffix)
        return chosenPath + tail;
    return chosenPath;
}

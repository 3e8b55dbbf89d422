/*
 * Decides whether a file may be handed to the desktop's default application, and hands it over.
 * Both openers test first and reach OpenLocalFile only when the test passes: a received file is
 * judged by place and kind, a chosen one by kind alone. The list of extra folders is shared state
 * behind a lock. It is read anew for each received file, so a folder must be added before files in
 * it are opened.
 */
#include "tl_file_opener.h"

#include "tl_inside_folder.h"
#include "tl_log_line.h"
#include "tl_nothing_could_open.h"
#include "tl_paths.h"
#include "tl_shown_file_name.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

QMutex g_foldersLock;
QStringList g_extraFolders;

// Types whose opening starts a program rather than showing a document.
const char *const kRunnableTypes[] = {
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/x-shellscript",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-ms-shortcut",
    "application/x-msi",
    "application/vnd.microsoft.portable-executable",
    "application/x-java-archive",
    "application/x-perl",
    "application/x-ruby",
    "application/x-php",
    "application/javascript",
    "text/javascript",
    "text/x-python",
    "text/x-python3",
    "application/x-appimage",
    "application/x-bat",
    "application/x-executable-script",
    "text/x-tcl",
    "text/x-lua",
};

// inherits() is true for the named type itself and for types derived from it, so a subtype of a
// listed entry counts as well.
bool IsRunnableType(const QMimeType &type)
{
    for (const char *name : kRunnableTypes) {
        if (type.inherits(QLatin1String(name)))
            return true;
    }
    return false;
}

// Windows launchers the type database does not know by name.
bool HasRunnableSuffix(const QString &fileName)
{
    static const QStringList suffixes = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("scr"), QStringLiteral("pif"), QStringLiteral("lnk"), QStringLiteral("vbs"),
        QStringLiteral("ps1"), QStringLiteral("msi"), QStringLiteral("jar"), QStringLiteral("desktop"),
        QStringLiteral("sh"),  QStringLiteral("run"), QStringLiteral("appimage"),
    };
    // suffix() is the part after the last dot, so "Report.PDF.EXE" is judged as "exe".
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

bool StartsWithInterpreterLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(2) == QByteArrayLiteral("#!");
}

// Returns a copy, so the caller walks the folders after the lock has been released.
QStringList ReceivedFolders()
{
    QStringList folders;
    if (!GetAppDataPath().isEmpty())
        folders << GetAppDataPath();
    folders << QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QMutexLocker locker(&g_foldersLock);
    folders << g_extraFolders;
    return folders;
}

// Makes no test of its own; callers must have decided that the file may open. True means the
// desktop took the request, not that an application has shown the file.
bool OpenLocalFile(const QString &path)
{
    TL_LOG_INFO << "open file" << QFileInfo(path).fileName();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return true;
    TellNothingCouldOpen(ShownFileName(QFileInfo(path).fileName()));
    return false;
}

} // namespace

void AddReceivedFileFolder(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // The lookup and the insertion share one lock, so two threads cannot both add the same folder.
    QMutexLocker locker(&g_foldersLock);
    if (!g_extraFolders.contains(folder))
        g_extraFolders << folder;
}

bool IsRunnableFile(const QString &path)
{
    const QFileInfo info(path);
    // On a folder the execute bit only means that it may be entered, hence the isFile() test.
    if (info.isFile() && info.isExecutable())
        return true;
    if (HasRunnableSuffix(info.fileName()))
        return true;
    QMimeDatabase types;
    // Name and content are asked separately because they can disagree: a program saved as
    // photo.png is a picture by its extension and shows its kind only by its content.
    if (IsRunnableType(types.mimeTypeForFile(info, QMimeDatabase::MatchExtension)))
        return true;
    if (IsRunnableType(types.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return true;
    return StartsWithInterpreterLine(path);
}

bool MayOpenReceivedFile(const QString &path)
{
    const QFileInfo info(path);
    // Resolves symbolic links and is empty when the file does not exist. A link lying in a client
    // folder is thus judged by its target, both for the folder test and for the runnable test
    // below.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return false;
    bool inside = false;
    for (const QString &folder : ReceivedFolders()) {
        if (IsInsideFolder(canonical, folder)) {
            inside = true;
            break;
        }
    }
    return inside && !IsRunnableFile(canonical);
}

bool OpenReceivedFile(const QString &path)
{
    if (!MayOpenReceivedFile(path)) {
        TL_LOG_WARN << "refused to open the received file" << QFileInfo(path).fileName();
        return false;
    }
    return OpenLocalFile(QFileInfo(path).canonicalFilePath());
}

bool OpenChosenFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || IsRunnableFile(path)) {
        TL_LOG_WARN << "refused to open the chosen file" << info.fileName();
        return false;
    }
    return OpenLocalFile(path);
}

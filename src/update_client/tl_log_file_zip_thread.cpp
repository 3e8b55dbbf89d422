/*
 * Collects the log files, crash dumps and cleaned settings into one zip in the log folder, working
 * on a thread of its own. The constructor gathers what depends on the signed-in account, then
 * run() lists the files, clears older archives, copies the logs, packs the copies and deletes
 * them. One flag, whole, follows each packing step, and the closing signal carries the archive's
 * path or an empty string. Live objects stand in a shared list so that WaitForAll can find them.
 */
#include "tl_log_file_zip_thread.h"

#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace {

// Writes one complete entry; false means that the entry could not be opened, written or closed.
bool AddEntry(zipFile archive, const QString &name, const QByteArray &bytes)
{
    zip_fileinfo info{};
    const QByteArray entry = name.toUtf8();
    if (zipOpenNewFileInZip(archive, entry.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(archive, bytes.constData(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    // The close comes first in the expression so that the entry is closed even after a failed
    // write.
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

// The archive holds the logs' personal data: it is made as a new file only
// its owner may read, which the archive writer then fills.
bool createOwnerOnly(const QByteArray &path)
{
    // O_EXCL refuses a path that already exists, a symbolic link included, so the mode 0600 surely
    // applies to a file made here.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The file of the folder with this name, whatever its case.
QString FindInFolder(const QDir &folder, const QString &name)
{
    // Returns the spelling found on disk, which the later open and copy need where file names are
    // case-sensitive.
    for (const QString &present : folder.entryList(QDir::Files | QDir::Hidden))
        if (present.compare(name, Qt::CaseInsensitive) == 0)
            return present;
    return QString();
}

// The archives being made; made and deleted on the GUI thread only.
QList<TLLogFileZipThread *> g_archives;

} // namespace

TLLogFileZipThread::TLLogFileZipThread(const QString &account, QObject *parent)
    : QThread(parent)
    , m_account(account)
    , m_accountSettingsPath(GetUserIniPath())
{
    g_archives << this;
}

TLLogFileZipThread::~TLLogFileZipThread()
{
    g_archives.removeOne(this);
}

void TLLogFileZipThread::WaitForAll()
{
    // wait() returns at once for a thread that has finished or was never started, so only running
    // ones hold up the caller.
    for (TLLogFileZipThread *archive : qAsConst(g_archives))
        archive->wait();
}

QStringList TLLogFileZipThread::FixedLogNames()
{
    return {QStringLiteral("all_in_one.log"),      QStringLiteral("murvo.log"),
            QStringLiteral("murvo.log.bak"),       QStringLiteral("corvane.log"),
            QStringLiteral("corvane.log.bak"),     QStringLiteral("tolvaren.txt"),
            QStringLiteral("tolvaren.log"),        QStringLiteral("tolvaren.log.bak"),
            QStringLiteral("dao.log"),             QStringLiteral("dao.log.bak"),
            QStringLiteral("http.log"),            QStringLiteral("http.log.bak"),
            QStringLiteral("im_engine.log"),       QStringLiteral("im_engine.log.bak"),
            QStringLiteral("message.log"),         QStringLiteral("message.log.bak"),
            QStringLiteral("org_synchronize.log"), QStringLiteral("org_synchronize.log.bak"),
            QStringLiteral("org_emergency.log"),   QStringLiteral("org_emergency.log.bak"),
            QStringLiteral("synchronize.log"),     QStringLiteral("synchronize.log.bak"),
            QStringLiteral("xmpp.log"),            QStringLiteral("xmpp.log.bak")};
}

QStringList TLLogFileZipThread::GetDumpFileNames(const QString &folder)
{
    QStringList dumps;
    // The match is case-sensitive and may lie anywhere in the name: "a.dmp.1" is taken, "a.DMP" is
    // not. A missing folder gives an empty list.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (name.trimmed().contains(QLatin1String(".dmp")))
            dumps << name;
    return dumps;
}

QString TLLogFileZipThread::ArchiveName(const QString &account, const QDateTime &start)
{
    // The time is on the 24-hour clock without separators: 14:07:09 becomes "140709".
    return QStringLiteral("Tolvaren_pc_%1_%2.zip")
        .arg(AccountFolderName(account), start.toString(QStringLiteral("yyyy-MM-dd-hhmmss")));
}

QByteArray TLLogFileZipThread::SettingsWithoutProxyPassword(const QByteArray &ini)
{
    // Read as the client reads its settings, so sections and keys are what
    // they are to it, whatever the file's spelling of them.
    QSettings::SettingsMap settings = ReadIniSettings(ini);
    settings.remove(QStringLiteral("ProxyServer/verify_info"));
    return WriteIniSettings(settings);
}

void TLLogFileZipThread::run()
{
    TL_LOG_INFO << "TLLogFileZipThread::run";
    const QString folderPath = GetLogDirPath();
    const QDir folder(folderPath);
    const QString path = folderPath + ArchiveName(m_account, QDateTime::currentDateTime());

    QStringList names;
    for (const QString &name : FixedLogNames()) {
        const QString present = FindInFolder(folder, name);
        if (!present.isEmpty())
            names << present;
    }
    const QStringList dumps = GetDumpFileNames(folderPath);
    TL_LOG_INFO << "dumps: (" << dumps.join(QStringLiteral(", ")) << ")";
    names << dumps;

    if (folder.exists()) {
        // Archives of earlier runs are deleted before the new one is made, so they do not pile up
        // in the log folder.
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            if (name.section(QLatin1Char('.'), -1) == QLatin1String("zip"))
                QFile::remove(folderPath + name);
    }
    // createOwnerOnly fails on an existing file, so the path has to be free by then.
    QFile::remove(path);
    // The logs keep growing meanwhile: the archive is made from copies.
    for (const QString &name : names) {
        // QFile::copy does not overwrite, so a copy left by an interrupted run must go first.
        // "dao.log" is copied to "dao.log2".
        QFile::remove(folderPath + name + QLatin1Char('2'));
        QFile::copy(folderPath + name, folderPath + name + QLatin1Char('2'));
    }

    const QByteArray nativePath = QFile::encodeName(path);
    // The empty file is created first and then opened by zipOpen, which fills it and leaves its
    // permissions as they are.
    zipFile archive = folder.exists() && createOwnerOnly(nativePath) ? zipOpen(nativePath.constData(), APPEND_STATUS_CREATE) : nullptr;
    bool whole = archive != nullptr;
    if (archive) {
        // Entries carry the log's own name, without the "2" of the copy. A copy that cannot be
        // opened is skipped and does not count as a failure; a failed AddEntry does. AddEntry
        // stands left of && so that the remaining files are still tried after one has failed.
        for (const QString &name : names) {
            QFile copy(folderPath + name + QLatin1Char('2'));
            if (copy.open(QIODevice::ReadOnly))
                whole = AddEntry(archive, name, copy.readAll()) && whole;
        }
        QFile settings(GetGlobalUserIniPath());
        if (settings.open(QIODevice::ReadOnly))
            whole = AddEntry(archive, QStringLiteral("user.ini"), SettingsWithoutProxyPassword(settings.readAll())) &&
                    whole;
        TL_LOG_INFO << "archive of" << AccountFolderName(m_account) << "; account settings" << m_accountSettingsPath;
        // Closing writes the zip's directory and frees the handle, so it runs whatever happened
        // before; its own failure also spoils the archive.
        whole = zipClose(archive, nullptr) == ZIP_OK && whole;
    }
    // A full disk leaves an archive nobody could read: none is handed over.
    if (archive && !whole) {
        TL_LOG_INFO << "archive not written whole";
        QFile::remove(path);
    }
    // The copies go on success and failure alike.
    for (const QString &name : names)
        QFile::remove(folderPath + name + QLatin1Char('2'));
    TL_LOG_INFO << "TLLogFileZipThread::run";
    // Emitted on the worker thread; an empty path tells the receiver that there is no archive.
    emit finishZipFile(whole ? path : QString());
}

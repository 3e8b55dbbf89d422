#include "tl_settings_file.h"

#include "tl_ini_format.h"
#include "tl_lock_taking.h"
#include "tl_log_line.h"
#include "tl_regular_file.h"
#include "tl_whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cstdio>
#include <limits>

namespace {

// Other writers hold a settings file's lock for the moment of one write.
constexpr int kSettingsLockWaitMs = 2000;

// Per file, the values written in this run that did not reach it.
struct UnsavedValues
{
    QMutex mutex;
    QHash<QString, QVariantMap> byPath;
};

UnsavedValues &Unsaved()
{
    static UnsavedValues unsaved;
    return unsaved;
}

bool sameValue(const QVariant &written, const QVariant &read)
{
    // Numbers and flags read back as text.
    return written == read || (written.toString() == read.toString() && written.toStringList() == read.toStringList());
}

// Settings read through a name the process has not seen, so nothing cached
// stands in for what the file really holds.
QMap<QString, QVariant> valuesOf(const QSettings &settings)
{
    QMap<QString, QVariant> values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        // A garbled file can name an empty key, which no one can read.
        if (!key.isEmpty())
            values.insert(key, settings.value(key));
    }
    return values;
}

bool readsBackComplete(const QString &path, const QMap<QString, QVariant> &expected)
{
    const SettingsFile check(path);
    const QMap<QString, QVariant> found = valuesOf(check);
    if (check.status() == QSettings::AccessError || found.keys() != expected.keys())
        return false;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!sameValue(it.value(), found.value(it.key())))
            return false;
    }
    return true;
}

QString uniqueNameBeside(const QString &path)
{
    QTemporaryFile name(path + QStringLiteral(".XXXXXX"));
    name.setAutoRemove(false);
    if (!name.open())
        return QString();
    return name.fileName();
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A garbled file loses what could not be read the first time it is
// rewritten: the log says what went, so that vanished settings are explained.
void logWhatWasDropped(const QString &path, const QByteArray &previous)
{
    constexpr int kShown = 10;
    QStringList unread;
    ReadIniSettings(previous, &unread);
    if (unread.isEmpty())
        return;
    const int more = unread.size() - kShown;
    if (more > 0) {
        unread.erase(unread.begin() + kShown, unread.end());
        unread.append(QStringLiteral("and %1 more").arg(more));
    }
    TL_LOG_PROBLEM << "settings rewritten without what could not be read in them:" << path << unread;
}

bool changeThroughCopy(const QString &path, const std::function<void(QSettings &)> &change)
{
    // The copy starts as the file is now, with the same permissions.
    const QString copy = uniqueNameBeside(path);
    if (copy.isEmpty())
        return false;
    const QFileInfo original(path);
    QByteArray previous;
    // A file that cannot be read (no permission, a read error) is not
    // replaced by one that holds only the change.
    if (original.exists() && !ReadRegularFile(path, std::numeric_limits<qint64>::max(), &previous)) {
        TL_LOG_PROBLEM << "settings cannot be read:" << path;
        QFile::remove(copy);
        return false;
    }
    const bool copied = !original.exists() || WriteWholeFile(copy, previous);
    if (original.exists())
        QFile::setPermissions(copy, original.permissions());

    QMap<QString, QVariant> expected;
    bool written = false;
    if (copied) {
        SettingsFile settings(copy);
        change(settings);
        settings.sync();
        // A format error only says the old content was not all understood.
        written = settings.status() != QSettings::AccessError;
        expected = valuesOf(settings);
    }
    // Checked under another name: the one just written is known to the
    // settings cache as it was meant to be, not as the disk holds it.
    const QString checked = uniqueNameBeside(path);
    const bool complete = written && !checked.isEmpty() && renameOver(copy, checked)
        && readsBackComplete(checked, expected) && renameOver(checked, path);
    QFile::remove(copy);
    if (!checked.isEmpty())
        QFile::remove(checked);
    if (complete)
        logWhatWasDropped(path, previous);
    return complete;
}

} // namespace

bool WriteSettings(const QString &path, const std::function<void(QSettings &)> &change)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        TL_LOG_PROBLEM << "settings not written, not a regular file:" << path;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    QString problem;
    switch (TakeLock(lock, lockPath, kSettingsLockWaitMs, &problem)) {
    case LockTaking::Taken:
        break;
    case LockTaking::HeldByLiveOwner:
        TL_LOG_PROBLEM << "settings not written, their lock stays held:" << lockPath;
        return false;
    case LockTaking::Failed:
        TL_LOG_PROBLEM << "settings not written, no lock:" << lockPath << problem;
        return false;
    }
    if (!changeThroughCopy(path, change)) {
        TL_LOG_PROBLEM << "settings not written, the file keeps its previous content:" << path;
        return false;
    }
    return true;
}

bool WriteSettingValues(const QString &path, const QVariantMap &values)
{
    const bool written = WriteSettings(path, [&values](QSettings &settings) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    });
    UnsavedValues &unsaved = Unsaved();
    const QMutexLocker locker(&unsaved.mutex);
    QVariantMap &kept = unsaved.byPath[path];
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (written)
            kept.remove(it.key());
        else
            kept.insert(it.key(), it.value());
    }
    if (kept.isEmpty())
        unsaved.byPath.remove(path);
    return written;
}

bool WriteSetting(const QString &path, const QString &key, const QVariant &value)
{
    return WriteSettings(path, [&](QSettings &settings) { settings.setValue(key, value); });
}

QVariant SettingInForce(const QString &path, const QString &key, const QVariant &missing)
{
    {
        UnsavedValues &unsaved = Unsaved();
        const QMutexLocker locker(&unsaved.mutex);
        const auto found = unsaved.byPath.constFind(path);
        if (found != unsaved.byPath.constEnd() && found->contains(key))
            return found->value(key);
    }
    return SettingsFile(path).value(key, missing);
}

#include "tl_secret_store.h"

#include "tl_ini_format.h"
#include "tl_settings_file.h"

#include <qt5keychain/keychain.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kService = QStringLiteral("Tolvaren");

QString fallbackFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tolvaren/secrets.ini");
}

// Runs a keychain job to its end; true when the secret service did it.
// An exit ends the wait early (it ends every event loop): the job then has
// no outcome, whatever its error says.
bool answered(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

QString readFallback(const QString &key)
{
    SettingsFile file(fallbackFile());
    return file.value(key).toString();
}

bool writeFallback(const QString &key, const QString &secret)
{
    const QString folder = QFileInfo(fallbackFile()).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const bool written = WriteSetting(fallbackFile(), key, secret);
    QFile::setPermissions(fallbackFile(), QFile::ReadOwner | QFile::WriteOwner);
    return written;
}

void removeFallback(const QString &key)
{
    if (SettingsFile(fallbackFile()).contains(key))
        WriteSettings(fallbackFile(), [&key](QSettings &file) { file.remove(key); });
}

} // namespace

QString ReadSecret(const QString &key)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    if (answered(job))
        return job.textData();
    // Kept in the file while no secret service answered.
    return readFallback(key);
}

bool WriteSecret(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(secret);
    if (answered(job)) {
        removeFallback(key);
        return true;
    }
    return writeFallback(key, secret);
}


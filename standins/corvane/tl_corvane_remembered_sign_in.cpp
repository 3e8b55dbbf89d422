/*
 * Keeps the last sign-in in two places: a compact JSON file in the data folder and a password in
 * the secret store. Save() writes both halves of the record together, so a caller that changes one
 * must pass the other too. Forget() removes only the file and leaves the password entry as it is.
 */
#include "tl_corvane_remembered_sign_in.h"

#include "tl_corvane_folder_file.h"
#include "tl_secret_store.h"

#include <QFile>
#include <QJsonDocument>

namespace corvane {

namespace {

// The key names neither account nor folder, so all callers share one password entry.
const QString kPasswordKey = QStringLiteral("Corvane/remembered_password");

QString recordPath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Corvane/last_sign_in.json");
}

} // namespace

RememberedSignIn::Record RememberedSignIn::Load(const QString &dataFolder)
{
    Record record;
    QFile file(recordPath(dataFolder));
    if (dataFolder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return record;
    // Text that is not a JSON object parses to an empty one, so a damaged file reads like a
    // missing one.
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    record.lastLogin = saved.value(QLatin1String("last_login")).toObject();
    record.userConfig = saved.value(QLatin1String("user_config")).toObject();
    return record;
}

void RememberedSignIn::Save(const QString &dataFolder, const Record &record)
{
    if (dataFolder.isEmpty())
        return;
    QJsonObject saved;
    saved.insert(QStringLiteral("last_login"), record.lastLogin);
    saved.insert(QStringLiteral("user_config"), record.userConfig);
    WriteFolderFile(recordPath(dataFolder), QJsonDocument(saved).toJson(QJsonDocument::Compact));
}

void RememberedSignIn::Forget(const QString &dataFolder)
{
    if (!dataFolder.isEmpty())
        QFile::remove(recordPath(dataFolder));
}

QString RememberedSignIn::ReadPassword()
{
    return ReadSecret(kPasswordKey);
}

void RememberedSignIn::WritePassword(const QString &password)
{
    WriteSecret(kPasswordKey, password);
}

} // namespace corvane

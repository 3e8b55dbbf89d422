#pragma once

#include <QJsonObject>
#include <QString>

namespace corvane {

// The last sign-in as the service's library keeps it across runs: the
// account and its flags in a file of the client's data folder, and the
// remembered password in the desktop's secret store (never in that file).
class RememberedSignIn
{
public:
    // The record and the client's last configuration kept in the data
    // folder; empty objects when there is none.
    struct Record
    {
        QJsonObject lastLogin;
        QJsonObject userConfig;
    };

    static Record Load(const QString &dataFolder);
    static void Save(const QString &dataFolder, const Record &record);
    static void Forget(const QString &dataFolder);

    // Both wait for the desktop's secret service in an event loop: never
    // called under the service's lock (see Outcome::afterwards).
    static QString ReadPassword();
    static void WritePassword(const QString &password);
};

} // namespace corvane

#pragma once

#include "tl_paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A home of its own for a test that runs the application object: settings,
// desktop entries and secrets land below it, and no secret service answers.
// The client's data folder is where the client itself would find it.
class AppTestEnvironment
{
public:
    AppTestEnvironment()
    {
        const QString home = m_home.path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
        const QString runtime = home + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
        SetAppDataPath(home + QStringLiteral("/data/tolvaren"));
    }

    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

/*
 * Prepares the one web engine profile that the pages share and orders its teardown. The first
 * SharedWebProfile call settles the storage folder; objects given to DeleteBeforeTheProfile are
 * deleted at aboutToQuit, so the application object must exist by then.
 */
#include "tl_web_engine_profile.h"

#include "tl_log_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEngineProfile>

#include <utility>

namespace {

bool CanWrite(const QString &folder)
{
    // mkpath also succeeds on a folder that already exists, so writing is checked separately.
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

QWebEngineProfile *PreparedProfile()
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    const QString folder = profile->persistentStoragePath();
    if (CanWrite(folder))
        return profile;
    // Removed once the process ends, after the engine has shut down.
    static QTemporaryDir instead;
    TL_LOG_WARN << "the web engine's folder cannot be written:" << folder
                << "; web pages keep their data until the client exits only";
    if (instead.isValid())
        profile->setPersistentStoragePath(instead.path());
    return profile;
}

QList<QPointer<QObject>> &ToDelete()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

} // namespace

QWebEngineProfile *SharedWebProfile()
{
    static QWebEngineProfile *const profile = PreparedProfile();
    return profile;
}

void DeleteBeforeTheProfile(QObject *object)
{
    static const QMetaObject::Connection atQuit =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            // The list is emptied first, and an object that goes with an earlier one leaves a null
            // pointer, whose deletion does nothing.
            const QList<QPointer<QObject>> objects = std::exchange(ToDelete(), {});
            for (const QPointer<QObject> &alive : objects)
                delete alive.data();
        });
    Q_UNUSED(atQuit)
    QList<QPointer<QObject>> &objects = ToDelete();
    // Drops entries whose object has gone, so closed views do not pile up.
    objects.removeAll(QPointer<QObject>());
    objects << object;
}

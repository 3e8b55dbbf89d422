#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_signed_in_identity.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The slots of the callback table the settings tests feed.
constexpr int kUserAuthStateSlot = 9;
constexpr int kAccountDeleteResSlot = 39;
constexpr int kAccountModifyResSlot = 40;
constexpr int kUserInfoSetResSlot = 217;

// The settings views' side of a client: a home and data folder of its own,
// no secret service (secrets go to the owner-only file), the business
// library started on that data folder, and a signed-in demo account.
class SettingsTestClient
{
public:
    SettingsTestClient()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/share")).toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
        SetAppDataPath(dataFolder());
        QDir().mkpath(dataFolder());
        SetOnlineCheck([] { return true; });
    }
    ~SettingsTestClient()
    {
        BLLController::GetInstance()->BllTLLogicUninit();
        BLLController::GetUnInstance();
    }

    QString home() const { return m_home.path(); }
    QString dataFolder() const { return m_home.path() + QStringLiteral("/data"); }
    CorvaneStandIn &standIn() { return m_standIn; }
    BLLController *controller() { return BLLController::GetInstance(); }

    // Back to a started library with nobody signed in.
    bool restart()
    {
        if (!m_standIn.isLoaded())
            return false;
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.client_type = 5;
        init.file_path = dataFolder();
        SetLoginnedAccount(QString());
        return controller()->BllTLLogicInit(init) == 0;
    }
    bool signIn(const QString &account)
    {
        const bool online = account == QLatin1String("jamie.chen") ? signInAsSecondDemoUser(controller())
                                                                    : signInAsDemoUser(controller());
        SetLoginnedAccount(account);
        return online;
    }

    QList<QJsonObject> requests(const QString &exportName)
    {
        m_standIn.drain();
        return requestsOf(m_standIn, exportName);
    }
    // The next call of the export is answered with this reply.
    void scriptReply(const QString &exportName, const QJsonObject &reply)
    {
        m_standIn.scriptReply(exportName, QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }
    // The next call of the export gives this one result event in place of its own.
    void scriptResult(const QString &exportName, int slot, const QJsonObject &text)
    {
        m_standIn.scriptEvents(exportName, QJsonArray{QJsonObject{
                                               {"slot", slot},
                                               {"text", QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact))}}});
    }
    void injectAuthState(int state)
    {
        m_standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":%1}").arg(state)});
        m_standIn.drain();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
};

// The visible top-level window of a class, newest last.
template <typename Window>
QList<Window *> visibleWindows()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found << window;
    }
    return found;
}

#pragma once

#include "alert/tl_org_alert_info.h"
#include "tl_demo_session.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_notice_test_support.h"
#include "tl_online_state.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Waits until a message box is shown, then takes every shown box as
// TakeShownBoxes does (empty when none comes within the time).
inline QStringList AwaitShownBoxes(int timeoutMs = kSlowWaitMs)
{
    (void)QTest::qWaitFor(
        [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if ((qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window)) &&
                    window->isVisible())
                    return true;
            return false;
        },
        timeoutMs);
    return TakeShownBoxes();
}

// The text a scripted reply of the stand-in carries.
inline QString JsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The next call of the export answers with the reply and causes no result.
template <typename StandIn>
void ScriptReplyWithoutResult(StandIn &standIn, const QString &exportName, const QJsonObject &reply)
{
    standIn.scriptReplyAlone(exportName, JsonText(reply));
}

// The shown window of the kind, or null.
template <typename Window>
Window *OpenWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(window))
            if (found->isVisible())
                return found;
    return nullptr;
}

// The request texts the stand-in received for the export, in order.
template <typename StandIn>
QStringList RequestTexts(StandIn &standIn, const QString &exportName)
{
    standIn.drain();
    QStringList texts;
    for (const QJsonValue &request : standIn.requests())
        if (request.toObject().value("export").toString() == exportName)
            texts << request.toObject().value("text").toString();
    return texts;
}

inline UI_MessageBoxModal *OpenConfirmation()
{
    return OpenWindow<UI_MessageBoxModal>();
}

// The handler with its notices and sounds going nowhere.
inline void SilenceOrgAlertOutputs()
{
    TLOrgAlertOutputs silent = TLOrgAlertInfo::DefaultOutputs();
    silent.trayNotify = [](const TrayEmergencyInfoStruct &) {};
    silent.playOrgAlert = [](quint8, const QString &) {};
    silent.stopShortSound = [] {};
    silent.stopEvent = [](const QString &) {};
    TLOrgAlertInfo::GetInstance()->SetOutputs(silent);
}

// The demo session from its start, online, with alex.moreno's identity.
template <typename StandIn>
bool StartAlexSession(StandIn &standIn, BLLController *controller)
{
    SetOnlineCheck([] { return true; });
    if (!StartDemoSession(standIn, controller))
        return false;
    SetLoginnedAccount("alex.moreno");
    SetMyShortnum(5001);
    SetMyFullName("Alex Moreno");
    return true;
}

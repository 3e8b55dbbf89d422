/*
 * Keeps the table of organisation alerts that are on and turns each arriving alert or release into
 * tray notices, boxes, sounds and signals. Single alerts come straight from the controller's
 * signals, while a whole list first goes to a pending queue that a timer empties one alert at a
 * time through the same entry point. The table and the queue have a mutex each, held for the data
 * access alone and released before signals go out or boxes open. User-visible effects leave
 * through replaceable output functions, apart from the boxes and the alert window, which are
 * opened directly.
 */
#include "tl_org_alert_info.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "org_alert.h"
#include "org_alert_message_box.h"
#include "tl_alert_sound.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_notice_sound.h"
#include "tl_org_alert_texts.h"
#include "tl_signed_in_identity.h"
#include "tl_text_helpers.h"
#include "tl_tray_icon.h"

#include <QApplication>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>

namespace {

// Filled by the first GetInstance and cleared by the destructor, so a call after the parent has
// deleted the instance builds a new one.
TLOrgAlertInfo *g_orgAlertInfo = nullptr;

// One pending alert is handled per tick, so a list of 50 takes about a second and the event loop
// runs in between.
constexpr int kListTickMs = 20;

// What an alert's siren sounds for, so that its release can stop it.
QString OrgAlertSoundEvent(qint64 alert_id)
{
    // Playing and stopping must use the same text; alert 42 gives "org_alert_42" in both.
    return QStringLiteral("org_alert_%1").arg(alert_id);
}

QString Label(const char *text, double scale)
{
    // The text is translated with its %1 still in place and the size is filled in afterwards, so a
    // translation has to keep the %1. At scale 1.5 the size is 15 * 1.5, written as "22.5".
    return QCoreApplication::translate("TLOrgAlertInfo", text).arg(HtmlPixelSize(15 * scale));
}

// A heading with its value on the line below; a field the alert does not
// carry gets no heading at all.
void AddSection(QStringList *sections, const char *heading, const QString &valueHtml, double scale)
{
    // The value is inserted as HTML, so callers escape it beforehand.
    if (valueHtml.trimmed().isEmpty())
        return;
    *sections << Label(heading, scale) + QStringLiteral("<br>") + valueHtml;
}

} // namespace

TLOrgAlertInfo *TLOrgAlertInfo::GetInstance(QObject *parent)
{
    if (!g_orgAlertInfo)
        g_orgAlertInfo = new TLOrgAlertInfo(parent);
    return g_orgAlertInfo;
}

TLOrgAlertOutputs TLOrgAlertInfo::DefaultOutputs()
{
    TLOrgAlertOutputs outputs;
    // Each function looks its singleton up when it is called, so building the outputs creates none
    // of them.
    outputs.trayNotify = [](const TrayEmergencyInfoStruct &info) { TLTrayIcon::GetInstance()->ShowEmergencyNotify(info); };
    outputs.playOrgAlert = [](quint8 soundType, const QString &event) {
        TLAlertSound::GetInstance()->PlayOrgAlert(soundType, event);
    };
    outputs.playRelease = [] { TLAlertSound::GetInstance()->PlayRelease(); };
    outputs.playNotice = [] { TLNoticeSound::GetInstance()->Play(); };
    outputs.stopShortSound = [] { TLAlertSound::GetInstance()->StopShortSound(); };
    outputs.stopEvent = [](const QString &event) { TLAlertSound::GetInstance()->StopEvent(event); };
    outputs.hasChecklist = [](const QString &key) { return Checklist::HasCrisisType(key); };
    outputs.showChecklist = [](const QString &key) { Checklist::GetInstance()->ShowChecklistByCrisisAction(key); };
    return outputs;
}

TLOrgAlertInfo::TLOrgAlertInfo(QObject *parent)
    : QObject(parent)
    , alertListTimer(new QTimer(this))
    , m_outputs(DefaultOutputs())
{
    // A queued connection stores a copy of its arguments, which Qt can do only for a registered
    // type.
    qRegisterMetaType<CallbackV50BizAlertInfoStructOut>("CallbackV50BizAlertInfoStructOut");
    alertListTimer->setInterval(kListTickMs);
    connect(alertListTimer, &QTimer::timeout, this, &TLOrgAlertInfo::onAlertListTimeout);
    BLLController *controller = BLLController::GetInstance();
    // Queued, so that the slot runs from this object's event loop and not inside the controller's
    // emit; the slots open windows and may take a while.
    connect(controller, &BLLController::SigCallbackV50BizAlertInfo, this, &TLOrgAlertInfo::onV50BizAlertInfo,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackV50BizAlertListInfo, this, &TLOrgAlertInfo::onV50BizAlertListInfo,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackOrgAlertInfoUpdate, this, &TLOrgAlertInfo::onOrgAlertInfoUpdate,
            Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackBllOrgAlertReadInfo, this,
            &TLOrgAlertInfo::onCallbackBllOrgAlertReadInfo, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackContactInternalDownloadUpdateInfo, this,
            &TLOrgAlertInfo::onContactInternalDownloadUpdateInfo);
}

TLOrgAlertInfo::~TLOrgAlertInfo()
{
    // The pointer is cleared only by the object it refers to.
    if (g_orgAlertInfo == this)
        g_orgAlertInfo = nullptr;
}

QList<CallbackV50BizAlertInfoStructOut> TLOrgAlertInfo::GetAlertList()
{
    // Returns a copy in ascending alert id order, so callers can walk it without the lock while
    // the table changes.
    QMutexLocker locker(&tableMutex);
    return alertTable.values();
}

void TLOrgAlertInfo::AddAlert(const CallbackV50BizAlertInfoStructOut &alert)
{
    {
        // The inner block releases the mutex before the emit. The mutex is not recursive, so a
        // directly connected slot that calls GetAlertList would otherwise deadlock. An alert with
        // the same id is replaced.
        QMutexLocker locker(&tableMutex);
        alertTable.insert(alert.alert_id, alert);
    }
    emit orgAlertStatusInfo(true);
}

void TLOrgAlertInfo::RemoveAlert(qint64 alert_id)
{
    bool nowEmpty = false;
    {
        QMutexLocker locker(&tableMutex);
        // Only a removal that empties the table counts. An unknown id leaves this false even when
        // the table was already empty, so the off status is not repeated.
        nowEmpty = alertTable.remove(alert_id) > 0 && alertTable.isEmpty();
    }
    if (nowEmpty)
        emit orgAlertStatusInfo(false);
}

bool TLOrgAlertInfo::IsDraining() const
{
    return alertListTimer->isActive();
}

void TLOrgAlertInfo::onV50BizAlertInfo(CallbackV50BizAlertInfoStructOut tag)
{
    // Type 2 is a release; every other value is handled as a new alert.
    if (tag.type == 2)
        onV50BizReleaseAlertProcess(tag);
    else
        onV50BizNewAlertProcess(tag);
}

void TLOrgAlertInfo::onV50BizAlertListInfo(CallbackV50BizAlertListInfoStructOut tag)
{
    // A list replaces everything known so far: the drain of an earlier list stops, views are told
    // to clear, and the table is emptied before the new alerts are queued. The off status is sent
    // even when alerts follow; each one that enters the table sends the on status again.
    alertListTimer->stop();
    emit SigClearAllAlert();
    {
        QMutexLocker locker(&tableMutex);
        alertTable.clear();
    }
    emit orgAlertStatusInfo(false);
    {
        QMutexLocker locker(&pendingMutex);
        // Assigned, not appended, so what was left of an earlier list is dropped.
        pendingAlerts = tag.alert_array;
    }
    alertListTimer->start();
}

void TLOrgAlertInfo::onAlertListTimeout()
{
    CallbackV50BizAlertInfoStructOut next;
    {
        QMutexLocker locker(&pendingMutex);
        // The timer stops on the tick that finds nothing left. Three alerts therefore take four
        // ticks, and IsDraining stays true until the fourth.
        if (pendingAlerts.isEmpty()) {
            alertListTimer->stop();
            return;
        }
        next = pendingAlerts.takeFirst();
    }
    // Runs after the lock is released, since handling an alert opens a box and emits signals. A
    // release inside the list is routed as one that arrives singly.
    onV50BizAlertInfo(next);
}

QString TLOrgAlertInfo::NewAlertBody(const CallbackV50BizAlertInfoStructOut &alert, double scale)
{
    QStringList sections;
    const QString sender = OrgAlertSenderText(alert.sender_name, SortedUnitNames(UnitNames(alert.sender_unit)));
    AddSection(&sections, "<span style=\"font-size:%1px;color:#000000\">Sent from: </span>", sender.toHtmlEscaped(),
               scale);
    const QString target = OrgAlertTargetText(alert);
    // Built by hand and not with AddSection because the heading itself may carry the number of
    // units.
    if (!target.trimmed().isEmpty()) {
        QString heading = Label("<span style=\"font-size:%1px;color:#000000\">Alert to: </span>", scale);
        // With scope 3 and three units the heading gains " 3 units"; a single unit is simply
        // named.
        if (alert.alert_scope == 3 && alert.alert_units.size() > 1)
            heading += QCoreApplication::translate("TLOrgAlertInfo", " %1 units").arg(alert.alert_units.size());
        QFont font = QApplication::font();
        // The elision needs the font the text is measured in, so its pixel size is set first.
        // Eliding comes before escaping: the width then counts the visible characters, and an
        // entity such as "&amp;" cannot be cut in half.
        font.setPixelSize(ScaleTruncated(14, scale));
        sections << heading + QStringLiteral("<br>") +
                        ElideTextToWidth(target, ScaleTruncated(810, scale), font).toHtmlEscaped();
    }
    AddSection(&sections, "<span style=\"font-size:%1px;color:#000000\">Information: </span>",
               EscapedLines(alert.alert_info), scale);
    // The time is added without a blank test, so the body is never empty.
    sections << Label("<span style=\"font-size:%1px;color:#000000\">Time: </span>", scale) +
                    OrgAlertTimeText(alert.alert_time);
    return sections.join(QStringLiteral("<br><br>"));
}

QString TLOrgAlertInfo::ReleaseBody(const CallbackV50BizAlertInfoStructOut &alert, double scale)
{
    QStringList sections;
    // Unlike a new alert's body, a release gives the person and the units a heading each, so
    // either can be absent without affecting the other.
    AddSection(&sections, "<span style=\"font-size:%1px;color:#000000\">Released by: </span>",
               alert.sender_name.toHtmlEscaped(), scale);
    AddSection(&sections, "<span style=\"font-size:%1px;color:#000000\">Released from: </span>",
               SortedUnitNames(UnitNames(alert.sender_unit)).toHtmlEscaped(), scale);
    AddSection(&sections, "<span style=\"font-size:%1px;color:#000000\">Information: </span>",
               EscapedLines(alert.alert_info), scale);
    sections << Label("<span style=\"font-size:%1px;color:#000000\">Time: </span>", scale) +
                    OrgAlertTimeText(alert.alert_time);
    return sections.join(QStringLiteral("<br><br>"));
}

void TLOrgAlertInfo::showBox(const CallbackV50BizAlertInfoStructOut &alert, const QString &body, int kind,
                             const char *logText)
{
    // The kind is 4 for a new alert, 5 for a release and 6 for a new alert that has a checklist;
    // only kind 6 gets a checklist key.
    const QString key = OrgAlertCrisisKey(alert);
    auto *box = new OrgAlertMessageBox(key, body, kind);
    if (kind == 6)
        box->SetChecklistKey(key);
    // Kind 6 is folded into 4 here, because read reports tell only new alerts (4) from releases
    // (5) when they look a box up.
    box->SetAlertKey(alert.alert_id, kind == 5 ? 5 : 4);
    // Queued, so the box's own click handling has returned before the slot runs and schedules its
    // deletion.
    connect(box, &OrgAlertMessageBox::SigButtonClicked, this, &TLOrgAlertInfo::onAlertMsgBoxExit, Qt::QueuedConnection);
    box->showNormal();
    box->activateWindow();
    TL_LOG_INFO << logText << box->isActiveWindow();
}

void TLOrgAlertInfo::onV50BizNewAlertProcess(CallbackV50BizAlertInfoStructOut tag)
{
    TL_LOG_INFO << "onV50BizNewAlertProcess:" << tag.alert_id << tag.alert_time << tag.alert_type << tag.action
                << tag.sound_type;
    const QString title = OrgAlertCrisisKey(tag);
    // An alert marked exist_alert gets no notice, box or siren, but still enters the table and is
    // announced by the signals below.
    if (!tag.exist_alert) {
        TrayEmergencyInfoStruct info;
        info.kind = 1;
        info.action = 1;
        info.id = tag.alert_id;
        info.info = title;
        info.sender = tag.sender_name;
        // The record holds seconds and the notice gets them times 1000, in milliseconds:
        // 1700000000 becomes 1700000000000.
        info.time = tag.alert_time * 1000;
        info.sender_detail = SortedUnitNames(UnitNames(tag.sender_unit));
        info.receivers = OrgAlertTargetText(tag);
        m_outputs.trayNotify(info);
    }
    {
        // The test and the insert share one lock, so the same id cannot slip in between them. An
        // id already present ends the handling here, without a second box, siren or signal.
        QMutexLocker locker(&tableMutex);
        if (alertTable.contains(tag.alert_id))
            return;
        alertTable.insert(tag.alert_id, tag);
    }
    if (!tag.exist_alert) {
        const QString body = NewAlertBody(tag, GetDpiScaleFactor());
        // The title doubles as the checklist key, so the same text decides between kinds 6 and 4.
        showBox(tag, body, m_outputs.hasChecklist(title) ? 6 : 4, "V50 Biz New Alert box: ");
        if (tag.need_play)
            m_outputs.playOrgAlert(static_cast<quint8>(tag.sound_type), OrgAlertSoundEvent(tag.alert_id));
    }
    emit SigAppendAlertInfo(tag);
    emit orgAlertStatusInfo(true);
}

void TLOrgAlertInfo::onV50BizReleaseAlertProcess(CallbackV50BizAlertInfoStructOut tag)
{
    TrayEmergencyInfoStruct info;
    info.kind = 1;
    info.action = 2;
    info.id = tag.alert_id;
    info.info = OrgAlertCrisisKey(tag);
    info.sender = tag.sender_name;
    info.time = tag.alert_time * 1000;
    m_outputs.trayNotify(info);
    // A released alert's siren gives way to the release sound.
    m_outputs.stopEvent(OrgAlertSoundEvent(tag.alert_id));
    // The tray notice and the stopping of the siren above also apply to a release marked
    // exist_alert; only its box and sound are skipped. Sound type 2 plays the release sound, 3 the
    // notice sound, and other values stay silent.
    if (!tag.exist_alert) {
        const QString body = ReleaseBody(tag, GetDpiScaleFactor());
        TL_LOG_INFO << "onV50BizReleaseAlertProcess: " << tag.sound_type;
        showBox(tag, body, 5, "V50 Biz Release Alert box: ");
        if (tag.sound_type == 2)
            m_outputs.playRelease();
        else if (tag.sound_type == 3)
            m_outputs.playNotice();
    }
    // Sent before the entry is removed, so a directly connected slot can still find the alert in
    // GetAlertList.
    emit SigReleaseAlertInfo(tag);
    bool nowEmpty = false;
    {
        QMutexLocker locker(&tableMutex);
        // A release for an id that is not in the table removes nothing and so sends no off status.
        nowEmpty = alertTable.remove(tag.alert_id) > 0 && alertTable.isEmpty();
    }
    if (nowEmpty)
        emit orgAlertStatusInfo(false);
}

void TLOrgAlertInfo::onOrgAlertInfoUpdate(CallbackOrgAlertInfoUpdateStructOut tag)
{
    TL_LOG_INFO << "update alert info: " << tag.alert_id << tag.account << tag.unit_name;
    // The changed entry is copied under the lock and the copy is sent after it is released, so
    // slots may call back into the table.
    CallbackV50BizAlertInfoStructOut copy;
    {
        QMutexLocker locker(&tableMutex);
        auto entry = alertTable.find(tag.alert_id);
        if (entry == alertTable.end())
            return;
        entry->sender_account = tag.account;
        BizAlertSenderUnitInfo unit;
        unit.unit_name = tag.unit_name;
        // The whole list of sender units is replaced by this one name.
        entry->sender_unit = {unit};
        copy = *entry;
    }
    emit SigUpdateAlertInfo(copy);
}

void TLOrgAlertInfo::onContactInternalDownloadUpdateInfo()
{
    TL_LOG_INFO << "TLOrgAlertInfo::onContactInternalDownloadUpdateInfo";
    const QString account = GetAccountWithoutGID();
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    BllGetInternalContactorDeptStructOut departments;
    BLLController::GetInstance()->BllGetInternalContactorDept(&departments);
    // Stays empty when no department has the profile's unit id; matching alerts then get an empty
    // unit name.
    QString myUnit;
    for (const ContactDeptInfo &department : qAsConst(departments.contact_dept_arr)) {
        if (department.id == profile.unit_id) {
            myUnit = department.name;
            break;
        }
    }
    TL_LOG_INFO << "my unit name:" << myUnit;
    const QString fullName = GetMyFullName();
    // Walks a snapshot, so no lock is held between alerts or during the emit.
    for (const CallbackV50BizAlertInfoStructOut &alert : GetAlertList()) {
        // The sender field is compared with both the account and the full name, and either match
        // marks the alert as the user's own.
        if (alert.sender_account != account && alert.sender_account != fullName)
            continue;
        CallbackV50BizAlertInfoStructOut copy;
        {
            QMutexLocker locker(&tableMutex);
            // Looked up again because the alert may have left the table since the snapshot was
            // taken; the change must go into the live entry.
            auto entry = alertTable.find(alert.alert_id);
            if (entry == alertTable.end())
                continue;
            BizAlertSenderUnitInfo unit;
            unit.unit_name = myUnit;
            entry->sender_unit = {unit};
            copy = *entry;
        }
        emit SigUpdateAlertInfo(copy);
    }
}

void TLOrgAlertInfo::onCallbackBllOrgAlertReadInfo(BllOrgAlertReadInfoStructOut tag)
{
    for (const OrgAlertReadState &read : qAsConst(tag.alerts)) {
        // State 1 stands for a new alert's box and 2 for a release's, matching the numbers showBox
        // hands to SetAlertKey. State 1 with id 42 looks up "4_42".
        const int kind = read.alert_state == 1 ? 4 : read.alert_state == 2 ? 5 : 0;
        if (OrgAlertMessageBox *box = OrgAlertMessageBox::OpenBox(QStringLiteral("%1_%2").arg(kind).arg(read.alert_id)))
            box->OnReadElsewhere();
    }
}

void TLOrgAlertInfo::onAlertMsgBoxExit(int code)
{
    TL_LOG_INFO << "message box exit code:" << code;
    // The box is known only as the signal's sender, so a direct call of this slot does nothing
    // beyond the log line.
    auto *box = qobject_cast<OrgAlertMessageBox *>(sender());
    if (!box)
        return;
    // A box ends its own alert's siren only; another group's plays on.
    if (box->IsRelease())
        m_outputs.stopShortSound();
    else
        m_outputs.stopEvent(OrgAlertSoundEvent(box->AlertId()));
    // Code 2 opens the alert window on its ongoing alerts and 3 opens the checklist; any other
    // code just ends the box.
    if (code == 2) {
        OrgAlert *window = OrgAlert::GetInstance();
        window->showNormal();
        window->activateWindow();
        window->CheckOngoingAlert();
    } else if (code == 3) {
        m_outputs.showChecklist(box->GetChecklistKey());
    }
    // Comes last because the branches above still read the box's id and checklist key.
    box->deleteLater();
}

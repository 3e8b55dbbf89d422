#pragma once

#include "decoders/tl_org_alert_records.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "tl_tray_emergency_info.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <functional>

class QTimer;

// Where an alert's notice, sounds and checklist go; the application's
// singletons unless a test puts recorders in their place.
struct TLOrgAlertOutputs
{
    std::function<void(const TrayEmergencyInfoStruct &)> trayNotify;
    // The event names the alert, so that its release can stop its siren.
    std::function<void(quint8, const QString &event)> playOrgAlert;
    std::function<void()> playRelease;
    std::function<void()> playNotice;
    std::function<void()> stopShortSound;
    std::function<void(const QString &event)> stopEvent;
    std::function<bool(const QString &)> hasChecklist;
    std::function<void(const QString &)> showChecklist;
};

// Receives the organisation's alerts and their releases and turns them into
// tray notices, pop-ups and sounds; holds the alerts that are on.
class TLOrgAlertInfo : public QObject
{
    Q_OBJECT

public:
    // The first call fixes the parent.
    static TLOrgAlertInfo *GetInstance(QObject *parent = nullptr);

    QList<CallbackV50BizAlertInfoStructOut> GetAlertList();
    void AddAlert(const CallbackV50BizAlertInfoStructOut &alert);
    void RemoveAlert(qint64 alert_id);

    static TLOrgAlertOutputs DefaultOutputs();
    void SetOutputs(const TLOrgAlertOutputs &outputs) { m_outputs = outputs; }

    // The body of a new alert's pop-up and of a release's.
    static QString NewAlertBody(const CallbackV50BizAlertInfoStructOut &alert, double scale);
    static QString ReleaseBody(const CallbackV50BizAlertInfoStructOut &alert, double scale);

    bool IsDraining() const;

signals:
    void SigAppendAlertInfo(CallbackV50BizAlertInfoStructOut alert);
    void SigReleaseAlertInfo(CallbackV50BizAlertInfoStructOut alert);
    void SigUpdateAlertInfo(CallbackV50BizAlertInfoStructOut alert);
    void SigClearAllAlert();
    // Whether an organisation alert is on.
    void orgAlertStatusInfo(bool is_alert_on);

public slots:
    void onV50BizAlertInfo(CallbackV50BizAlertInfoStructOut tag);
    void onV50BizAlertListInfo(CallbackV50BizAlertListInfoStructOut tag);
    void onOrgAlertInfoUpdate(CallbackOrgAlertInfoUpdateStructOut tag);
    void onCallbackBllOrgAlertReadInfo(BllOrgAlertReadInfoStructOut tag);
    void onContactInternalDownloadUpdateInfo();
    void onAlertListTimeout();
    void onAlertMsgBoxExit(int code);
    void onV50BizNewAlertProcess(CallbackV50BizAlertInfoStructOut tag);
    void onV50BizReleaseAlertProcess(CallbackV50BizAlertInfoStructOut tag);

private:
    explicit TLOrgAlertInfo(QObject *parent);
    ~TLOrgAlertInfo() override;

    void showBox(const CallbackV50BizAlertInfoStructOut &alert, const QString &body, int kind, const char *logText);

    QMutex tableMutex;
    QMap<qint64, CallbackV50BizAlertInfoStructOut> alertTable;
    QMutex pendingMutex;
    QList<CallbackV50BizAlertInfoStructOut> pendingAlerts;
    QTimer *alertListTimer;
    TLOrgAlertOutputs m_outputs;
};

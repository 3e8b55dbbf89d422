#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_alert_send_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QMutex>
#include <QTimer>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLMessageAlertListInfoItem;

// The page of a group's workspace listing the group's alerts still in
// force, newest first. One row may be selected for release; rows open their
// locations, the group's geo-fencing receivers and the checklist of their
// crisis type. The group frame fills it, adds arriving alerts and removes
// released ones.
class TLMessageAlertListInfo : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertListInfo(QWidget *parent);
    ~TLMessageAlertListInfo() override;

    void SetGroupStateInfo(const MessageGroupStateInfoStruct &state) { group_state_ = state; }
    void onInitializeAlertVip(const QString &vip_id);
    void onInitializeDeleteAlertList(const QList<AlertListItemStruct> &alerts);
    // Adds the alerts one per 10 ms tick.
    void InitializeAlertList(const QList<AlertListItemStruct> &alerts);
    void ClearPendingAlerts();
    // Adds a row for the alert, or refreshes the row that shows it.
    void AddAlertItem(const AlertListItemStruct &alert);
    void RemoveReleasedAlert(qint64 alert_id);
    // True while a row is shown.
    bool HasAlerts() const;
    bool IsChecklistAvailable(const QString &alert_type);

    BasicButton *ReleaseButton() const { return release_; }
    QLabel *Placeholder() const { return placeholder_; }
    // The rows, newest first.
    QList<TLMessageAlertListInfoItem *> Rows() const;
    TLMessageAlertListInfoItem *Row(qint64 alert_id) const;
    bool IsOwnOrganisation() const { return own_organisation_; }
    int PendingCount() const { return pending_.size() - pending_position_; }

signals:
    void SigViewChecklist(QString alert_type);
    void SigReleaseAlert(AlertListReleaseInfoStruct tag);
    void SigIsExistAlert(bool exists);

public slots:
    void onCheckbox(bool checked);
    void onInitializeAlertTimeout();
    void onReleaseAlert();
    void onViewAlertLocation(AlertLocationListStruct tag);
    void onViewAlertReceivers();

private:
    void SortAlertItems();
    void UpdatePresence();
    void ApplyRelease(TLMessageAlertListInfoItem *row, const AlertListItemStruct &alert);
    bool MayRelease(const AlertListItemStruct &alert) const;
    TLMessageAlertListInfoItem *NewRow(const AlertListItemStruct &alert);

    BasicButton *release_;
    BasicDpiAwareWidget<QLabel> *placeholder_;
    QVBoxLayout *rows_layout_;
    QHash<qint64, TLMessageAlertListInfoItem *> rows_; // guarded by mutex_
    QList<AlertListItemStruct> pending_;
    int pending_position_ = 0;
    QTimer *initialise_timer_;
    bool own_organisation_ = false;
    mutable QMutex mutex_;
    MessageGroupStateInfoStruct group_state_;
};

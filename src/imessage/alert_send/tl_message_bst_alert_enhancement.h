#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_org_alert_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLMessageAlertSendGroupItem;

// The broadcast group page of the alert-send wizard, as far as the wizard
// needs it: the groups the user may alert, the sending group first and
// fixed, the preselected ones checked, Back and Next.
class TLMessageBstAlertEnhancement : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageBstAlertEnhancement(QWidget *parent);
    ~TLMessageBstAlertEnhancement() override;

    // Keeps the sending group and asks for the groups it may alert.
    void SetGroupInfo(const MessageGroupStateInfoStruct &state);
    // The groups to show checked once the list has arrived.
    void SetSelectedGroups(const QList<BroadcastAlertGroupInfo> &groups) { preselected_ = groups; }
    // Every checked row but the sending group's, in no particular order.
    QList<BroadcastAlertGroupInfo> GetSelectedGroups() const;

    BasicButton *BackButton() const { return back_; }
    BasicButton *NextButton() const { return next_; }
    TLMessageAlertSendGroupItem *Row(qint64 group_id) const { return rows_.value(group_id); }

signals:
    void SigAlertBack();
    void SigAlertNext();

public slots:
    void onBroadcastAlertGroupListRes(CallbackBroadcastAlertGroupListResStructOut tag);

private:
    void AddRow(const BroadcastAlertGroupInfo &group);

    MessageGroupStateInfoStruct state_;
    QList<BroadcastAlertGroupInfo> preselected_;
    QList<quint64> pending_;
    QHash<qint64, TLMessageAlertSendGroupItem *> rows_;
    QVBoxLayout *rows_layout_;
    BasicDpiAwareWidget<QLabel> *status_;
    BasicButton *back_;
    BasicButton *next_;
};

#pragma once

#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_report_chat_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;

// The report page of a group's workspace.
class TLMessageTipRoportFram : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipRoportFram(QWidget *parent);
    ~TLMessageTipRoportFram() override;

    // The group state the workspace writes.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    const MessageGroupStateInfoStruct &GroupInfo() const { return group_info_; }

    // Opens the create-report page for the type.
    void NewCreatReportType(const FastAlertReportTypeInfoStructOut &type);
    void InitTipListFrame();
    void UpdateTipListGroupInfo();
    void onShowTipListFrame();
    void onSetReportUiVisibel(bool visible);
    void onShowUIMessageSendingBox();
    void onCloseUIMessageSendingBox();
    // Opens the page of the report; the record carries its tip name.
    void ShowReportDetails(const BllCallbackReportDetailsResStructOut &details);

    QLabel *Title() const { return title_; }
    bool IsSendingBoxShown() const { return sending_box_shown_; }

signals:
    void SigTipIsRead(quint64 group_id);
    void SigShowReportGroup(qint64 group_id, QString group_name);

private:
    MessageGroupStateInfoStruct group_info_;
    QLabel *title_;
    bool sending_box_shown_ = false;
};

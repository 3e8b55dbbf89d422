#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_alert_send_records.h"
#include "tl_basic_widget.h"

class TLMessageBstAlertEnhancement;

// The alert-send wizard. Its own issue builds its pages; until then a group
// that may alert other groups picks them on the broadcast group page, and
// every other request goes on to the plain send box.
class TLAlertSendUI : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAlertSendUI(QWidget *parent);
    ~TLAlertSendUI() override;

    void SetGroupStateInfo(const MessageGroupStateInfoStruct &state) { m_groupState = state; }
    void ShowAlertSend(const BllV50AlertSendStruct &request);
    TLMessageBstAlertEnhancement *GroupPage() const { return m_groupPage; }

signals:
    void SigSendAlertType(BllV50AlertSendStruct tag);
    void SigSendNextAlertType(BllV50AlertSendStruct tag);

private slots:
    void onAlertSendGroupListSendAlert();

private:
    MessageGroupStateInfoStruct m_groupState;
    BllV50AlertSendStruct m_request;
    TLMessageBstAlertEnhancement *m_groupPage = nullptr;
};

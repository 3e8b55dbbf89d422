#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_alert_send_records.h"
#include "tl_alert_send_ui.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_message_alert_send_box.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLMessageAlertInfoSendItem;

// The Alert tab of a group: the group's alert types (E911 types first, a
// member sees only those members may send), one of which is chosen; "Next"
// confirms it in the alert send box, or hands it to the alert-send wizard
// when it also goes out by e-mail or SMS or the group may alert others.
// The finished request leaves through SigSendAlertType.
class TLMessageAlertInfoSend : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertInfoSend(QWidget *parent);
    ~TLMessageAlertInfoSend() override;

    void onUpdataAlertTypeItem();
    void onAddAlertTypeItem(const QString &name, quint8 sound_type, const QString &custom_sound_name,
                            const AlertDefineInfo &define, bool is_e911);
    void onClearAlertItemSatus();
    MessageGroupStateInfoStruct &GroupState() { return m_groupState; }
    void SetGroupState(const MessageGroupStateInfoStruct &state) { m_groupState = state; }

    // The rows top to bottom.
    QList<TLMessageAlertInfoSendItem *> Rows() const;
    BasicButton *NextButton() const { return m_next; }
    const BllV50AlertSendStruct &AlertRequest() const { return m_request; }
    TLMessageAlertSendBox *OpenBox() const { return m_box; }
    TLAlertSendUI *OpenWizard() const { return m_wizard; }

signals:
    void SigSendAlertType(BllV50AlertSendStruct tag);

public slots:
    void onChecked(bool checked);
    void onSendAlert();
    void onSendAlertType(BllV50AlertSendStruct tag);
    void onSendNextAlertType(BllV50AlertSendStruct tag);
    void onBoxChooseOk(AlertSendBoxStruct tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openBox(const QString &message, int e911_state);
    void closeWizard();

    BasicButton *m_next;
    QVBoxLayout *m_typeList;
    QHash<QString, TLMessageAlertInfoSendItem *> m_rows;
    MessageGroupStateInfoStruct m_groupState;
    int m_textWidth = 490;
    BllV50AlertSendStruct m_request;
    QPointer<TLAlertSendUI> m_wizard;
    QPointer<TLMessageAlertSendBox> m_box;
};

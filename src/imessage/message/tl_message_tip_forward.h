#pragma once

#include "decoders/tl_tip_events.h"
#include "tl_basic_widget.h"
#include "tl_tip_view_records.h"

class BasicButton;
class TLForwardGroupList;
class TLTextEdit;

// "Forward Report": the one group a report goes to, with an optional
// comment. It asks the library for the groups that have the report's type
// and shows itself once they are known; the owner sends the forward.
class TLMessageTipForward : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageTipForward(QWidget *parent);
    ~TLMessageTipForward() override;

    void onGetTipForwardList(qint64 tip_id, qint64 group_id);

    TLForwardGroupList *group_list;
    BasicButton *send_button;
    TLTextEdit *comment_edit;

signals:
    void SigSendInfo(TipForwardStruct tag);
    void GetTipForwardRes();
    // 1 not sent, 0 no group to forward to, 255 the library failed.
    void SigGetGroupError(int type);

public slots:
    void onSigCallbackTipForwardListRes(CallbackTipForwardListResStructOut res);
    void onCheckBox(bool checked);
    void onSendInfo();
    void onCancel();
    void onShowCheckItem();

private:
    void EndWith(int error);

    qint64 request_id_ = 0;
    qint64 current_group_ = 0;
};

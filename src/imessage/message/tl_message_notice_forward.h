#pragma once

#include "records/tl_conversation_records.h"
#include "records/tl_group_records.h"
#include "tl_basic_widget.h"

class BasicButton;
class QLabel;
class TLChannelForwardGroupItem;
class TLForwardGroupList;
class TLSubscribeSearchingUI;

// The "Forward to" window: the user picks the one group a notice goes to.
// It lists the user's groups that may take the notice's kind, filters them by
// a search text, answers once with the notice and the chosen group (only
// when the group is still the user's) and deletes itself afterwards.
class TLMessageNoticeForward : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageNoticeForward(QWidget *parent);
    ~TLMessageNoticeForward() override;

    void SetForwardInfo(const NoticeToForwardStruct &info) { forward_info_ = info; }
    const NoticeToForwardStruct &ForwardInfo() const { return forward_info_; }
    void LoadForwardGroups(QString vip_id, uchar kind);

    // The rows in the order shown, the Send button and the empty-result text.
    QList<TLChannelForwardGroupItem *> Rows() const;
    BasicButton *SendButton() const { return send_button_; }
    QLabel *NoResultLabel() const;
    TLSubscribeSearchingUI *SearchBox() const { return search_box_; }

signals:
    void SigSendInfo(NoticeToForwardStruct tag);

public slots:
    void onCheckBox(bool checked);
    void onSendInfo();
    void onCancel();
    void onSearchingInfo(QString searched_text);

private:
    void AddGroup(const AllGroupInfo &group);

    BasicButton *send_button_;
    TLSubscribeSearchingUI *search_box_;
    TLForwardGroupList *list_;
    NoticeToForwardStruct forward_info_;
};

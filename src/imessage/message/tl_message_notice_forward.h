#pragma once

#include "records/tl_conversation_records.h"
#include "records/tl_group_records.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_widget.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

class BasicButton;
class TLChannelForwardGroupItem;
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
    QLabel *NoResultLabel() const { return no_result_label_; }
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
    void SortRows();

    BasicButton *send_button_;
    BasicDpiAwareWidget<QLabel> *no_result_label_;
    TLSubscribeSearchingUI *search_box_;
    BasicDpiAwareLayout<QVBoxLayout> *group_list_layout_;
    QHash<qint64, TLChannelForwardGroupItem *> group_items_;
    NoticeToForwardStruct forward_info_;
};

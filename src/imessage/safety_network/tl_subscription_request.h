#pragma once

#include "decoders/tl_group_events.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "tl_safety_list_view.h"

#include <QHash>
#include <QSet>

class TLSubscriptionRequestItem;

// The requests to join the groups the user manages, each with Accept and
// Decline: the right-hand pane of the safety-network page. It follows the
// library's request events; a confirmed answer removes the request.
class TLSubscriptionRequest : public TLSafetyListView
{
    Q_OBJECT

public:
    explicit TLSubscriptionRequest(QWidget *parent = nullptr);
    ~TLSubscriptionRequest() override;

    // Rows for the requests the application object keeps.
    void LoadRequests();
    void onClearSubscriptionRequestItem();
    // The rows in their order.
    QList<TLSubscriptionRequestItem *> Rows() const;

public slots:
    void onDeclineJoin(AllGroupJoinMemeberInfo tag);
    void onAcceptJoin(AllGroupJoinMemeberInfo tag);
    void onCallbackAllGroupJoinApplyListInfo(CallbackAllGroupJoinApplyListInfoStructOut info);
    void onCallbackNoticeGroupJoinApplyListInfo(CallbackNoticeGroupJoinApplyListInfoStructOut info);
    void onCallbackNoticeGroupRemove(qulonglong group_id);
    void onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut info);
    void onCallbackNoticeGroupJoinApplyResultInfoRes(CallbackNoticeGroupJoinApplyResultInfoResStructOut res);
    void addEmptySimpleWidgetUi();

private:
    struct PendingAnswer
    {
        qint64 group_id;
        qint64 member_id;
        quint8 status; // 1 accept, 2 decline
    };

    void RefreshGroupNames();
    void AddRequestRow(const AllGroupJoinMemeberInfo &request);
    void SortRequestRows();
    void RemoveRequestRow(const QString &key);
    // Removes every row of the group but those the keys name.
    void RemoveRowsOfGroup(qint64 group_id, const QSet<QString> &kept = {});
    void SendAnswer(const AllGroupJoinMemeberInfo &request, quint8 status);

    QHash<QString, TLSubscriptionRequestItem *> rows_;
    QHash<qint64, PendingAnswer> pending_answers_;
    QHash<qint64, QString> group_names_;
};

#pragma once

#include "records/tl_group_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QFrame>

class BasicButton;
class QMovie;
class TLTextHighlyAdaptive;

// One request to join a group the user manages, with Accept and Decline;
// while the answer is on its way it shows "Processing...".
class TLSubscriptionRequestItem : public BasicDpiAwareWidget<QFrame>
{
    Q_OBJECT

public:
    explicit TLSubscriptionRequestItem(QWidget *parent = nullptr);
    ~TLSubscriptionRequestItem() override;

    void SetRequest(const AllGroupJoinMemeberInfo &request, const QString &groupName);
    const AllGroupJoinMemeberInfo &Request() const { return request_; }
    // The pinyin form of the member's name, the rows' order.
    const QString &SortKey() const { return sort_key_; }
    BasicButton *AcceptButton() const { return accept_; }
    BasicButton *DeclineButton() const { return decline_; }
    QWidget *ProcessingWidget() const { return processing_; }
    TLTextHighlyAdaptive *TextView() const { return text_view_; }

    void RestoreButtons();

signals:
    void SigDeclineJoin(AllGroupJoinMemeberInfo tag);
    void SigAcceptJoin(AllGroupJoinMemeberInfo tag);

public slots:
    void onDeclineJoin();
    void onAcceptJoin();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ShowProcessing();

    TLTextHighlyAdaptive *text_view_;
    BasicButton *accept_;
    BasicButton *decline_;
    AllGroupJoinMemeberInfo request_;
    QMovie *spinner_;
    QWidget *processing_;
    QString sort_key_;
};

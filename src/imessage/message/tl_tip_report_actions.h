#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_report_chat_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

#include <QHash>
#include <QList>
#include <QPushButton>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMovie;
class TLLabel;

// The texts in which the two report views differ.
struct TipActionTexts
{
    QString comment_title;
    QString comment_button;
    QString comment_failed;
};

// Comment, Forward, Close and Reply on the shown report, with the sending
// bar that replaces them while a request runs. The owner gives the report
// and the group record; a success and a chat to open come back as signals.
class TLTipReportActions : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLTipReportActions(const TipActionTexts &texts, QWidget *parent);
    ~TLTipReportActions() override;

    // Bully reports offer only Comment and Reply.
    void ShowAllActions(bool all);
    void SetReport(const ChatTipEventViewStruct &report, const MessageGroupStateInfoStruct &group);
    // The shown report was left: answers for it no longer act on the view.
    void ReportLeft();

    QWidget *sending_bar;
    QLabel *sending_text;
    BasicDpiAwareWidget<QPushButton> *comment_button;
    BasicDpiAwareWidget<QPushButton> *forward_button;
    BasicDpiAwareWidget<QPushButton> *close_button;
    BasicDpiAwareWidget<QPushButton> *chat_button;
    // The requests under way, each with the report (tip id) it was made for.
    QHash<qint64, qint64> pending;
    QHash<qint64, qint64> pending_chat;
    bool forward_busy = false;

signals:
    void SigActionDone();
    void SigOpenChat(qint64 chat_group_id, QString chat_group_name);

public slots:
    void onCommentTip();
    void onCloseTip();
    void onCommentSigSendInfo(QString text);
    void onCloseSigSendInfo(QString text);
    void onForword();
    void onGetTipForwardRes();
    void onSigGetGroupError(int type);
    void onSendTipForward(TipForwardStruct tag);
    void onChatTip();
    void onSigCallbackTipProcessRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackTipCloseRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackTipForwardRes(CallbackNoticeSendResStructOut res);
    void onCallbackReportChatGroupGetRes(BllCallbackReportChatGroupGetResStructOut tag);

private:
    enum class RequestFor {
        Other,        // not one of these requests
        ShownReport,  // the report on screen
        EarlierReport // a report left since
    };

    QWidget *NewAction(BasicDpiAwareWidget<QPushButton> *button, const char *name, const QString &text,
                       void (TLTipReportActions::*slot)());
    void LayOut(bool all);
    void OpenCommentBox(const QString &title, const QString &button, bool optional,
                        void (TLTipReportActions::*slot)(QString));
    void SendHandling(const QString &text, bool close);
    bool Sent(quint64 id, const QString &busyText, const QString &failureText);
    // Which report an answer is for; the request is then forgotten.
    RequestFor TakeRequest(QHash<qint64, qint64> &requests, qint64 requestId);
    void TakeResult(const CallbackNoticeSendResStructOut &res, const QString &failureText);
    // The actions again in place of the sending bar.
    void ShowActionBar();
    void ShowNetworkError();

    TipActionTexts texts_;
    ChatTipEventViewStruct report_;
    bool report_left_ = false;
    MessageGroupStateInfoStruct group_;
    QWidget *action_bar_;
    QHBoxLayout *bar_layout_;
    QList<QWidget *> actions_;
    QList<QWidget *> separators_;
    QMovie *movie_;
};

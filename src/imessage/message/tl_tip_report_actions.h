#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_report_chat_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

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

    QWidget *sending_bar;
    QLabel *sending_text;
    BasicDpiAwareWidget<QPushButton> *comment_button;
    BasicDpiAwareWidget<QPushButton> *forward_button;
    BasicDpiAwareWidget<QPushButton> *close_button;
    BasicDpiAwareWidget<QPushButton> *chat_button;
    QList<qint64> pending;
    QList<qint64> pending_chat;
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
    QWidget *NewAction(BasicDpiAwareWidget<QPushButton> *button, const char *name, const QString &text,
                       void (TLTipReportActions::*slot)());
    void LayOut(bool all);
    void OpenCommentBox(const QString &title, const QString &button, bool optional,
                        void (TLTipReportActions::*slot)(QString));
    void SendHandling(const QString &text, bool close);
    bool Sent(quint64 id, const QString &busyText, const QString &failureText);
    void TakeResult(const CallbackNoticeSendResStructOut &res, const QString &failureText);
    // The actions again in place of the sending bar.
    void ShowActionBar();
    void ShowNetworkError();

    TipActionTexts texts_;
    ChatTipEventViewStruct report_;
    MessageGroupStateInfoStruct group_;
    QWidget *action_bar_;
    QHBoxLayout *bar_layout_;
    QList<QWidget *> actions_;
    QList<QWidget *> separators_;
    QMovie *movie_;
};

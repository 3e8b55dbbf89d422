#pragma once

#include "tl_tip_report_page.h"

#include <QPointer>

class QStackedWidget;
class TLTipChatFram;
class TLTipReportActions;

// A report nobody has opened yet, with Comment, Forward, Close and Reply
// (a bully report offers Comment and Reply).
class TLMessageTipNewView : public TLTipReportPage
{
    Q_OBJECT

public:
    explicit TLMessageTipNewView(QWidget *parent);
    ~TLMessageTipNewView() override;

    TLTipReportActions *actions;
    QStackedWidget *page_stack;
    QWidget *details_page;
    QPointer<TLTipChatFram> chat_frame;

signals:
    void SigBackToReportList();
    void SigShowReportGroup(qlonglong group_id, QString group_name);

public slots:
    void onGetTipReportFile(ChatTipEventViewStruct tag) override;
    void DeleteTipReportView();
    void onBackToReportList();
    void onBackToReportDetails();
    void onOpenChat(qint64 chat_group_id, QString chat_group_name);
};

// Opens the reporter's chat in the page stack, or shows the one already open.
TLTipChatFram *ShowTipChat(QWidget *owner, QStackedWidget *stack, QPointer<TLTipChatFram> &chat, qint64 chat_group_id,
                           const QString &chat_group_name, const ChatTipEventViewStruct &report, qint64 owner_group_id);

/*
 * Declares the page that extends the tabbed report page with actions, a reporter's chat and live
 * updates.
 */
#pragma once

#include "tl_tip_report_page.h"

#include <QPointer>

class QStackedWidget;
class TLTipChatFram;
class TLTipReportActions;

// An opened report: its form, its process history and the four actions.
class TLMessageTipOpenView : public TLTipReportTabsPage
{
    Q_OBJECT

public:
    explicit TLMessageTipOpenView(QWidget *parent);
    ~TLMessageTipOpenView() override;

    TLTipReportActions *actions;
    QStackedWidget *main_stack;
    QWidget *main_page;
    // Becomes null by itself if the chat is destroyed elsewhere, so test it before use.
    QPointer<TLTipChatFram> chat_frame;
    // While this is false, updates do not reload the history, though one that closes the report
    // still leaves the page.
    bool on_screen = false; // kept by the report frame

signals:
    void SigClearUnread(qulonglong tip_id);
    void SigShowReportGroup(qlonglong group_id, QString group_name);

public slots:
    void onGetTipReportFile(ChatTipEventViewStruct tag) override;
    void onShowTipReportProcess() override;
    void onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info);
    void DeleteTipReportView() override;
    void onBackToReportDetails();
    void onOpenChat(qint64 chat_group_id, QString chat_group_name);
};

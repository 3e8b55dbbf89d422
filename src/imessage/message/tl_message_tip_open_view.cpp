/*
 * Shows an opened report with its form, its process history and its actions, and puts the
 * reporter's chat over them on request. Updates from the controller are matched against the
 * current group and report: one status closes the page, while others reload the history if the
 * page is on screen. The history view is created when its tab is first shown and then reused.
 * Leaving the report also drops the chat and returns the stack to the main page.
 */
#include "tl_message_tip_open_view.h"

#include "bridge/tl_bllcontroller.h"
#include "tipOrBully/tl_tip_chat_fram.h"
#include "tl_log_line.h"
#include "tl_message_report_item.h"
#include "tl_message_tip_new_view.h"
#include "tl_message_tip_report_process.h"
#include "tl_tip_report_actions.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageTipOpenView::TLMessageTipOpenView(QWidget *parent)
    : TLTipReportTabsPage(parent, true)
    , actions(new TLTipReportActions({tr("Comment"), tr("Send"), tr("Sorry, failed to comment the report.")}, this))
    , main_stack(new QStackedWidget(this))
    , main_page(new QWidget(this))
{
    LayOutActionPage(main_page, header_bar, actions, main_stack);
    connect(actions, &TLTipReportActions::SigActionDone, this, &TLMessageTipOpenView::onBackToReportList);
    connect(actions, &TLTipReportActions::SigOpenChat, this, &TLMessageTipOpenView::onOpenChat);
    // The queued connection runs the slot later from this object's event loop, even if the
    // controller emits from another thread.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackTipUpdateInfo, this,
            &TLMessageTipOpenView::onSigCallbackTipUpdateInfo, Qt::QueuedConnection);
}

TLMessageTipOpenView::~TLMessageTipOpenView() = default;

void TLMessageTipOpenView::onGetTipReportFile(ChatTipEventViewStruct tag)
{
    // The group is passed along with the report, so it has to be set before the report arrives.
    actions->SetReport(tag, group);
    TLTipReportTabsPage::onGetTipReportFile(tag);
}

void TLMessageTipOpenView::onShowTipReportProcess()
{
    details_tab->SetChecked(false);
    process_tab->SetChecked(true);
    process_tab->SetUnreadNumber(0);
    // Clearing the tab's own mark is not enough; listeners that keep unread marks for this report
    // learn its id from this signal.
    emit SigClearUnread(static_cast<qulonglong>(report.tip_id));
    if (!process_view) {
        process_view = new TLMessageTipReportProcess(this);
        connect(process_view, &TLMessageTipReportProcess::SigRetryLoading, this,
                &TLMessageTipOpenView::onGetTipReportProcessInfo);
        content_stack->addWidget(process_view);
        onShowTipReportProcessInfo();
    }
    content_stack->show();
    content_stack->setCurrentWidget(process_view);
}

void TLMessageTipOpenView::onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info)
{
    if (info.group_id != static_cast<qint64>(group.group_id))
        return;
    TL_LOG_INFO << "onSigCallbackTipUpdateInfo: " << info.group_id;
    bool shown = false;
    for (const TipUpdateMemberInfo &tip : qAsConst(info.member_array)) {
        if (tip.tip_id != report.tip_id)
            continue;
        // Status 3 leaves the report even when the page is off screen, and the return keeps the
        // code below from reloading a report that was just left.
        if (tip.tip_status == 3) {
            onBackToReportList();
            return;
        }
        shown = true;
    }
    // An update that names only other reports, or comes while the page is off screen, does not
    // reload the history.
    if (!shown || !on_screen)
        return;
    onGetTipReportProcessInfo();
    // The mark is set only while the history tab is not selected; onShowTipReportProcess clears it
    // again with 0.
    if (!process_tab->IsChecked())
        process_tab->SetUnreadNumber(-1);
}

void TLMessageTipOpenView::onOpenChat(qint64 chat_group_id, QString chat_group_name)
{
    // The owner is the page's group here. UniqueConnection matters because the same chat can come
    // back already connected.
    if (TLTipChatFram *chat = ShowTipChat(this, main_stack, chat_frame, chat_group_id, chat_group_name, report,
                                          static_cast<qint64>(group.group_id)))
        connect(chat, &TLTipChatFram::SigBackToReportDetails, this, &TLMessageTipOpenView::onBackToReportDetails,
                Qt::UniqueConnection);
}

void TLMessageTipOpenView::onBackToReportDetails()
{
    main_stack->setCurrentWidget(main_page);
}

void TLMessageTipOpenView::DeleteTipReportView()
{
    TLTipReportTabsPage::DeleteTipReportView();
    actions->ReportLeft();
    if (chat_frame) {
        main_stack->removeWidget(chat_frame);
        chat_frame->deleteLater();
        chat_frame = nullptr;
    }
    main_stack->setCurrentWidget(main_page);
}

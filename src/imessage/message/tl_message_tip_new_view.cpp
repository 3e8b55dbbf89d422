/*
 * Shows one report with its actions and puts the reporter's chat over it on request. A report
 * comes in through onGetTipReportFile, which prepares the actions before the base page takes the
 * report. The actions then signal either that they are done, which leaves the page just as Back
 * does, or that a chat should open. The page stack holds the details page and at most one chat,
 * and leaving the report drops that chat.
 */
#include "tl_message_tip_new_view.h"

#include "bridge/tl_bllcontroller.h"
#include "tipOrBully/tl_tip_chat_fram.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_label.h"
#include "tl_tip_report_actions.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// Reuse depends on the chat group id alone: a chat with the same id is shown again with the
// report, owner and name it was built with, and one with another id is replaced. The result is not
// null on either path.
TLTipChatFram *ShowTipChat(QWidget *owner, QStackedWidget *stack, QPointer<TLTipChatFram> &chat, qint64 chat_group_id,
                           const QString &chat_group_name, const ChatTipEventViewStruct &report, qint64 owner_group_id)
{
    if (chat && chat->chat_group_id == chat_group_id) {
        // Back took the thread out of the open chats; on screen again, it is one.
        stack->setCurrentWidget(chat);
        chat->RegisterOpen();
        return chat;
    }
    // Removing a widget from the stack does not delete it. deleteLater waits for the event loop,
    // so the pointer is cleared by hand; the QPointer would go on pointing at the old chat until
    // then.
    if (chat) {
        stack->removeWidget(chat);
        chat->deleteLater();
        chat = nullptr;
    }
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    chat = new TLTipChatFram(owner);
    stack->addWidget(chat);
    stack->setCurrentWidget(chat);
    chat->chat_group_id = chat_group_id;
    chat->owner_group_id = owner_group_id;
    chat->SetChatGroupName(chat_group_name);
    chat->report_id = report.tip_id;
    chat->my_user_id = static_cast<qint64>(user.user_id);
    return chat;
}

TLMessageTipNewView::TLMessageTipNewView(QWidget *parent)
    : TLTipReportPage(parent)
    , actions(new TLTipReportActions({tr("Comment Report"), tr("Comment"), tr("Sorry,failed to comment the report.")}, this))
    , page_stack(new QStackedWidget(this))
    , details_page(new QWidget(this))
{
    QWidget *backButton = nullptr;
    TLLabel *backLabel = nullptr;
    QWidget *header = NewHeaderBar(&backButton, &backLabel);
    auto *overlay = new BasicOverlayLayout(header);
    header->setContentsMargins(10, 0, 10, 0);
    auto *title = new QLabel(tr("Report Details"), header);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    title->setFont(font);
    overlay->addWidget(backButton);
    overlay->setAlignment(backButton, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->addWidget(backLabel);
    overlay->setAlignment(backLabel, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->SetWidgetOffset(backLabel, 25);
    overlay->addWidget(title);
    overlay->setAlignment(title, Qt::AlignCenter);

    LayOutActionPage(details_page, header, actions, page_stack);

    // NewHeaderBar hands the button back as a plain QWidget, so this cast relies on it really
    // being a BasicButton.
    connect(static_cast<BasicButton *>(backButton), &QPushButton::clicked, this, &TLMessageTipNewView::onBackToReportList);
    connect(backLabel, &TLLabel::clicked, this, &TLMessageTipNewView::onBackToReportList);
    connect(actions, &TLTipReportActions::SigActionDone, this, &TLMessageTipNewView::onBackToReportList);
    connect(actions, &TLTipReportActions::SigOpenChat, this, &TLMessageTipNewView::onOpenChat);
}

TLMessageTipNewView::~TLMessageTipNewView() = default;

void TLMessageTipNewView::onGetTipReportFile(ChatTipEventViewStruct tag)
{
    // Type 0 passes true and type 1 passes false; any other type leaves the choice of actions as
    // it was.
    if (tag.tip_type == 0 || tag.tip_type == 1)
        actions->ShowAllActions(tag.tip_type == 0);
    actions->SetReport(tag, group);
    TLTipReportPage::onGetTipReportFile(tag);
}

void TLMessageTipNewView::onOpenChat(qint64 chat_group_id, QString chat_group_name)
{
    // A reused chat is already connected. Without UniqueConnection each reopening would add
    // another connection, and one Back would run the slot several times.
    if (TLTipChatFram *chat = ShowTipChat(this, page_stack, chat_frame, chat_group_id, chat_group_name, report,
                                          report.group_id))
        connect(chat, &TLTipChatFram::SigBackToReportDetails, this, &TLMessageTipNewView::onBackToReportDetails,
                Qt::UniqueConnection);
}

void TLMessageTipNewView::onBackToReportDetails()
{
    // The chat stays in the stack, so opening the same chat group again finds it in ShowTipChat.
    page_stack->setCurrentWidget(details_page);
}

void TLMessageTipNewView::DeleteTipReportView()
{
    DropReportView();
    actions->ReportLeft();
    if (chat_frame) {
        page_stack->removeWidget(chat_frame);
        chat_frame->deleteLater();
        chat_frame = nullptr;
    }
    // The next report has to start on its details, even if this one was left from the chat.
    page_stack->setCurrentWidget(details_page);
}

void TLMessageTipNewView::onBackToReportList()
{
    // Cleaning up comes before the signal, so a listener that shows another report at once does
    // not have it wiped afterwards.
    DeleteTipReportView();
    emit SigBackToReportList();
}

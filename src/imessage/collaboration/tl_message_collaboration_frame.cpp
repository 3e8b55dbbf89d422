/*
 * Switches between an ongoing and a completed task page under a bar with two tabs and a New
 * button. ShowTab stores the group and picks a tab, and later tab clicks load their page for that
 * stored group. SelectTab creates a page the first time it is needed, so it must run before the
 * page pointer is used. Clicks inside the pages and on New are not handled here but passed on as
 * this frame's own signals.
 */
#include "tl_message_collaboration_frame.h"

#include "message/tl_message_report_item.h"
#include "tl_basic_button.h"
#include "tl_message_collaboration_complete_frame.h"
#include "tl_message_collaboration_ongoing_frame.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageCollaborationFrame::TLMessageCollaborationFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_stack(new QStackedWidget(this))
{
    qRegisterMetaType<GetSubTasksAssignedToUserSubTaskInfo>("GetSubTasksAssignedToUserSubTaskInfo");
    qRegisterMetaType<GetOngoingTaskMListInfo>("GetOngoingTaskMListInfo");
    qRegisterMetaType<GetCompletedtaskMListInfo>("GetCompletedtaskMListInfo");
    const double scale = GetDpiScale();
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("collaboration_tab_bar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#collaboration_tab_bar { background: rgb(240, 240, 240); border: none; }"));
    bar->setFixedHeight(ScaleRounded(35, scale));
    m_ongoingItem = new TLMessageReportItem(QIcon(QStringLiteral(":/message/ongoing_blue.svg")),
                                            QIcon(QStringLiteral(":/message/ongoing_gray.svg")), tr("Ongoing"), 110, 30,
                                            bar, 20, 20);
    m_completedItem = new TLMessageReportItem(QIcon(QStringLiteral(":/message/complete_blue.svg")),
                                              QIcon(QStringLiteral(":/message/complete_gray.svg")), tr("Completed"), 110,
                                              30, bar, 20, 20);
    // Only the look of the Ongoing tab is set here; the stack stays empty until SelectTab runs for
    // the first time.
    m_ongoingItem->SetChecked(true);
    m_completedItem->SetChecked(false);
    m_newButton = new BasicButton(tr("New"), 0, 0, bar);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addSpacing(ScaleRounded(5, scale));
    barLayout->addWidget(m_ongoingItem, 0, Qt::AlignBottom);
    barLayout->addWidget(m_completedItem, 0, Qt::AlignBottom);
    barLayout->addStretch();
    barLayout->addWidget(m_newButton);
    barLayout->addSpacing(ScaleRounded(10, scale));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, Qt::AlignTop);
    layout->addWidget(m_stack, 1);
    connect(m_ongoingItem, &TLMessageReportItem::OnMousePressed, this, &TLMessageCollaborationFrame::onOngoingClicked);
    connect(m_completedItem, &TLMessageReportItem::OnMousePressed, this, &TLMessageCollaborationFrame::onCompletedClicked);
    connect(m_newButton, &BasicButton::clicked, this, &TLMessageCollaborationFrame::onNewBtnClicked);
}

TLMessageCollaborationFrame::~TLMessageCollaborationFrame() = default;

// Null until a first page has been added to the stack.
QWidget *TLMessageCollaborationFrame::CurrentPage() const
{
    return m_stack->currentWidget();
}

// Kind 1 is Ongoing and 2 is Completed. After ShowTab(1, 42), a click on Completed loads group 42
// as well, because the id is kept here for the click slots.
void TLMessageCollaborationFrame::ShowTab(int kind, qint64 group_id)
{
    m_groupId = group_id;
    SelectTab(kind);
    if (kind == 1)
        m_ongoingPage->LoadToDoNums(group_id);
    else if (kind == 2)
        m_completePage->LoadCompletedTasks(group_id);
}

// Any kind other than 1 or 2 unchecks both tabs and hides New, but leaves the stack on its present
// page. No data is loaded here; callers do that afterwards.
void TLMessageCollaborationFrame::SelectTab(int kind)
{
    m_ongoingItem->SetChecked(kind == 1);
    m_completedItem->SetChecked(kind == 2);
    m_newButton->setVisible(kind == 1);
    if (kind == 1) {
        // The connections are made only on creation: repeating them on each switch would forward a
        // single click several times.
        if (!m_ongoingPage) {
            m_ongoingPage = new TLMessageCollaborationOngoingFrame(this);
            connect(m_ongoingPage, &TLMessageCollaborationOngoingFrame::SigSubTasksAssignedToUserInfo, this,
                    &TLMessageCollaborationFrame::SigSubTasksAssignedToUserInfo);
            connect(m_ongoingPage, &TLMessageCollaborationOngoingFrame::SigOngoingTaskMInfo, this,
                    &TLMessageCollaborationFrame::SigOngoingTaskMInfo);
            // The stack takes over as the page's parent, so the page and its contents survive a
            // switch to the other tab.
            m_stack->addWidget(m_ongoingPage);
        }
        // Needed even right after addWidget: only the first page added to an empty stack becomes
        // current by itself.
        m_stack->setCurrentWidget(m_ongoingPage);
    } else if (kind == 2) {
        if (!m_completePage) {
            m_completePage = new TLMessageCollaborationCompleteFrame(this);
            connect(m_completePage, &TLMessageCollaborationCompleteFrame::SigCompleteFrameItemClicked, this,
                    &TLMessageCollaborationFrame::SigCompleteFrameItemClicked);
            m_stack->addWidget(m_completePage);
        }
        m_stack->setCurrentWidget(m_completePage);
    }
}

// A click loads the page again even when its tab is already selected, so it also serves as a
// refresh.
void TLMessageCollaborationFrame::onOngoingClicked()
{
    SelectTab(1);
    m_ongoingPage->LoadToDoNums(m_groupId);
}

// The list restarts at page 0 on each click, so pages scrolled in earlier have to be fetched
// again.
void TLMessageCollaborationFrame::onCompletedClicked()
{
    SelectTab(2);
    m_completePage->LoadCompletedTasks(m_groupId);
}

void TLMessageCollaborationFrame::onNewBtnClicked()
{
    emit SigNewBtnClicked();
}

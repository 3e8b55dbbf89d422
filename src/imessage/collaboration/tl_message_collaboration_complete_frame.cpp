/*
 * Lists a group's completed tasks and fetches further pages as the user scrolls. A load empties
 * the list and requests page 0; each accepted reply appends its tasks and moves m_nextPage on, and
 * reaching the bottom of the scroll bar requests that page. Request ids tie replies to the current
 * list, while m_rows, keyed by task id, keeps a task from appearing twice. A callback that a
 * report or task of the shown group was closed starts again from page 0.
 */
#include "tl_message_collaboration_complete_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_moive.h"
#include "tl_collaboration_complete_frame_item.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_layout_widgets.h"
#include "records/tl_task_encoders.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 20;

} // namespace

TLMessageCollaborationCompleteFrame::TLMessageCollaborationCompleteFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_rowsLayout(new QVBoxLayout)
{
    qRegisterMetaType<GetCompletedtaskMListInfo>("GetCompletedtaskMListInfo");
    const double scale = GetDpiScale();
    auto *content = new QWidget;
    m_scrollArea = TaskListScrollArea(content, this);
    m_emptyLabel = TaskRowLabel(14, QStringLiteral("color: rgb(84,84,84)"), content);
    m_emptyLabel->setFixedHeight(ScaleRounded(30, scale));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setText(tr("No completed tasks found."));
    m_emptyLabel->hide();
    m_spinner = new TLBasicMoive(content);
    m_spinner->SetScaledFixedSize(25, 25);
    m_spinner->hide();
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    // The empty label shares the layout with the rows, while the spinner sits below it in the
    // outer column and so stays under the last row.
    m_rowsLayout->addWidget(m_emptyLabel, 0, Qt::AlignHCenter);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // m_rowsLayout was created without a parent; adding it here hands its ownership to the column.
    column->addLayout(m_rowsLayout);
    column->addSpacing(ScaleRounded(10, scale));
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleRounded(10, scale));
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch(2);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLMessageCollaborationCompleteFrame::onReplyRes);
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackCollaborateReportCloseInfo, this,
            &TLMessageCollaborationCompleteFrame::onCallbackCollaborateReportCloseInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this,
            &TLMessageCollaborationCompleteFrame::onCallbackTaskMCloseInfo, Qt::QueuedConnection);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCollaborationCompleteFrame::onVerticalValueChanged);
}

TLMessageCollaborationCompleteFrame::~TLMessageCollaborationCompleteFrame() = default;

// Read from the layout because it keeps the display order, which the QHash in m_rows does not.
QList<TLCollaborationCompleteFrameItem *> TLMessageCollaborationCompleteFrame::Rows() const
{
    return WidgetsInLayout<TLCollaborationCompleteFrameItem>(m_rowsLayout);
}

void TLMessageCollaborationCompleteFrame::LoadCompletedTasks(qint64 group_id)
{
    m_groupId = group_id;
    m_nextPage = 0;
    // A reload starts afresh: pages asked for before would join this list.
    m_pendingIds.clear();
    m_emptyLabel->hide();
    for (TLCollaborationCompleteFrameItem *row : Rows()) {
        // Leaving the layout takes effect at once, so Rows() no longer returns the row, while
        // deleteLater puts off the deletion until control is back in the event loop.
        m_rowsLayout->removeWidget(row);
        row->deleteLater();
    }
    // Must go along with the deletions: a stale entry would leave resizeEvent a dangling pointer
    // and make AddCompletedTaskItem refuse the same task when it is loaded again.
    m_rows.clear();
    RequestCompletedTasks(0);
}

void TLMessageCollaborationCompleteFrame::RequestCompletedTasks(int page)
{
    BllGetCompletedtaskMListReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.pageIndex = page;
    in.pageSize = kPageSize;
    QByteArray body;
    encodeBllGetCompletedtaskMListReqStructIn(body, in);
    // Ids are appended, not replaced, so replies to several page requests can all be accepted.
    m_pendingIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getCompletedtaskMList"), body));
    m_spinner->show();
    m_spinner->SetPlaying(true);
}

void TLMessageCollaborationCompleteFrame::onReplyRes(QByteArray data, int seq_id)
{
    if (!m_pendingIds.contains(seq_id))
        return;
    m_pendingIds.removeAll(seq_id);
    getCompletedCollaborateTasksRes(data);
}

void TLMessageCollaborationCompleteFrame::getCompletedCollaborateTasksRes(const QByteArray &data)
{
    BllGetCompletedtaskMListResStructOut res;
    decodeBllGetCompletedtaskMListResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLMessageCollaborationCompleteFrame::getCompletedCollaborateTasksRes" << res.resultDesc;
    // Stopped before the result is examined, so success and failure both end the animation.
    m_spinner->SetPlaying(false);
    m_spinner->hide();
    // A failure leaves the rows and m_nextPage as they were, so the next arrival at the bottom
    // asks for the same page again.
    if (res.resultCode != 1) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
        return;
    }
    for (const GetCompletedtaskMListInfo &info : res.taskMList)
        AddCompletedTaskItem(info);
    // Judged by all rows held, not by this reply: an empty later page does not bring up the label.
    m_emptyLabel->setVisible(m_rows.isEmpty());
    // The total is taken only while m_nextPage is still 0, so it must be read before the next line
    // advances it. A reply for page 0 stores the total and sets m_nextPage to 1; a reply for page
    // 1 sets it to 2 and leaves the total alone.
    if (m_nextPage == 0)
        m_pageTotal = res.pageTotal;
    m_nextPage = res.pageIndex + 1;
}

void TLMessageCollaborationCompleteFrame::AddCompletedTaskItem(const GetCompletedtaskMListInfo &info)
{
    // Pages can overlap, or one page can be requested twice before its reply; a task already
    // listed keeps its first row.
    if (m_rows.contains(info.taskMId))
        return;
    // The frame is only the first parent: addWidget moves the row to the scroll area's content
    // widget, to which the layout belongs.
    auto *row = new TLCollaborationCompleteFrameItem(this);
    connect(row, &TLCollaborationCompleteFrameItem::SigClicked, this,
            &TLMessageCollaborationCompleteFrame::SigCompleteFrameItemClicked);
    row->setFixedWidth(width());
    m_rowsLayout->addWidget(row);
    m_rows.insert(info.taskMId, row);
    row->SetTaskInfo(info);
}

// Runs on each change of the scroll value but acts only at the maximum, and only while m_nextPage
// has not passed the total from the first page.
void TLMessageCollaborationCompleteFrame::onVerticalValueChanged(int value)
{
    if (value == m_scrollArea->verticalScrollBar()->maximum() && m_nextPage <= m_pageTotal)
        RequestCompletedTasks(m_nextPage);
}

void TLMessageCollaborationCompleteFrame::onCallbackCollaborateReportCloseInfo(BllCollaborativeReportCloseInfoStructOut tag)
{
    if (tag.group_id == m_groupId)
        LoadCompletedTasks(m_groupId);
}

void TLMessageCollaborationCompleteFrame::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    if (tag.group_id == m_groupId)
        LoadCompletedTasks(m_groupId);
}

void TLMessageCollaborationCompleteFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rows have a fixed width, so they would not follow the frame unless set again here.
    for (TLCollaborationCompleteFrameItem *row : m_rows)
        row->setFixedWidth(event->size().width());
}

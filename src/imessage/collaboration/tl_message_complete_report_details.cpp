/*
 * A finished task is shown read-only, filled by two requests sent together: one for the task with
 * its sub-tasks, one for a page of its history. The task id has to be set before LoadSubTaskList,
 * which clears the page and starts both. Replies come from a shared network object, and the
 * sequence ids remembered at sending decide which belong to this page. The sub-task reply alone
 * fills the labels and rows and ends the loading state; further history pages follow from
 * scrolling. Full texts are kept beside the labels so that a resize can wrap and shorten them
 * anew.
 */
#include "tl_message_complete_report_details.h"

#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_checkin_top_bar.h"
#include "tl_basic_button.h"
#include "tl_collaboration_user.h"
#include "tl_collaboration_report_details_item.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_detail_requests.h"
#include "tl_task_details_body.h"
#include "tl_task_details_texts.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"
#include "tl_web_address_opener.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

TLMessageCompleteReportDetails::TLMessageCompleteReportDetails(QWidget *parent, int back_kind)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_backKind(back_kind)
{
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Task Details"), this, &overlay);
    BasicButton *backButton = nullptr;
    TLLabel *backLink = nullptr;
    // Only the caption depends on m_backKind; both back controls emit the same
    // SigBackCompletedList, so the receiver must know where to return.
    QHBoxLayout *controls = AddCheckinBackControls(bar, overlay, m_backKind == 0 ? tr("Completed List") : tr("Task List"),
                                                   &backButton, &backLink);
    backLink->setFixedWidth(qRound(110 * GetDpiScale()));
    m_export = new BasicButton(tr("Export Report"), 0, 3, bar);
    m_export->hide();
    controls->addWidget(m_export);
    connect(backButton, &BasicButton::clicked, this, &TLMessageCompleteReportDetails::onBackCompletedList);
    connect(backLink, &TLLabel::clicked, this, &TLMessageCompleteReportDetails::onBackCompletedList);
    connect(m_export, &BasicButton::clicked, this, &TLMessageCompleteReportDetails::onEportReport);

    m_scroll = TaskListScrollArea(BuildBody(), this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCompleteReportDetails::onVerticalValueChanged);
    m_loading = TaskLoadingPanel(this);
    m_loading->SetLoadingText(QStringLiteral("Loading..."));
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageCompleteReportDetails::onRetryLoading);
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLMessageCompleteReportDetails::onReplyRes);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, Qt::AlignTop);
    layout->addWidget(m_scroll);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);
    // Both helpers write into layouts that BuildBody creates, so they can only be made after the
    // TaskListScrollArea call above.
    m_rows = std::make_unique<TaskSubtaskRows>(m_rowsLayout, this);
    m_history = std::make_unique<TaskHistoryLines>(m_historyLayout, this);
}

TLMessageCompleteReportDetails::~TLMessageCompleteReportDetails() = default;

QWidget *TLMessageCompleteReportDetails::BuildBody()
{
    TaskDetailsBody body(this);
    m_title = body.AddTitle(14);
    body.AddPersonRow(&m_started, &m_startTime);
    body.AddSpacing(2);
    body.AddPersonRow(&m_completed, &m_endTime);
    for (QLabel *time : {m_startTime, m_endTime})
        time->setFixedWidth(qRound(120 * GetDpiScale()));
    body.AddLine(10, 10);
    body.AddDueTimeRow(&m_dueTime, false);
    m_dueTime->setText(tr("Click to set due time"));
    body.AddLine(10, 20);
    m_header = body.AddSubtaskHeader(tr("Sub-task List"));
    body.AddLine(10, 0);
    m_rowsLayout = body.AddRows();
    body.AddLine(0, 10);
    m_historyLayout = body.AddHistory(tr("History"));
    return body.Finish();
}

// Gives the page width with the display scale taken out. Amounts such as 40 or 180 are subtracted
// from it in those units, and the title's width is multiplied by GetDpiScale() again before it is
// set.
int TLMessageCompleteReportDetails::PageWidth() const
{
    return UnscaledWidth(width(), GetDpiScale());
}

void TLMessageCompleteReportDetails::SetTaskId(qint64 taskm_id)
{
    m_taskId = taskm_id;
}

// Also sets the task id, so no SetTaskId call is needed before LoadSubTaskList.
void TLMessageCompleteReportDetails::SetCompletedTaskInfo(const GetCompletedtaskMListInfo &info)
{
    m_completedInfo = info;
    m_taskId = info.taskMId;
}

void TLMessageCompleteReportDetails::LoadSubTaskList(qint64 group_id)
{
    // Forgetting the old ids makes late replies to an earlier load match nothing in onReplyRes. It
    // also opens the guard in RequestTaskHistory, which would otherwise send nothing for the new
    // task while an old page was pending.
    m_subTaskListIds.clear();
    m_historyIds.clear();
    SetDataLoadingVisibel(true);
    m_groupId = group_id;
    m_title->clear();
    m_taskName.clear();
    m_rows->Clear();
    m_history->Restart();
    m_subTaskListIds.append(RequestSubTaskList(m_groupId, m_taskId));
    RequestTaskHistory();
}

void TLMessageCompleteReportDetails::RequestTaskHistory()
{
    // At most one page is on its way, so repeated scroll events do not ask for the same page
    // twice. The :: selects the free function, which this method's name hides; the 1 goes with a
    // task id, where the sub-task page passes 2 with a sub-task id.
    if (m_historyIds.isEmpty())
        m_historyIds.append(::RequestTaskHistory(m_groupId, 1, m_taskId, m_history->NextPage()));
}

void TLMessageCompleteReportDetails::onReplyRes(QByteArray data, int seq_id)
{
    if (m_subTaskListIds.removeOne(seq_id)) {
        getCollaborateTasksRes(DecodeTaskReply<BllGetSubTaskListResStructOut>(
            data, decodeBllGetSubTaskListResStructOut));
    } else if (m_historyIds.removeOne(seq_id)) {
        const BllGetTaskMAndSubtaskHistoryResStructOut reply = DecodeTaskReply<BllGetTaskMAndSubtaskHistoryResStructOut>(
            data, decodeBllGetTaskMAndSubtaskHistoryResStructOut);
        m_history->TakePage(reply, PageWidth() - 40);
    }
}

// Shortens from the stored full texts, not from the labels, so widening the page brings cut names
// back. On a page 400 wide each name gets 220, which leaves room for the time label of 120 in the
// same row.
void TLMessageCompleteReportDetails::ShowPeople(int width)
{
    m_started->setText(ElideTextToWidth(m_startedText, width - 180, m_started->font()));
    SetRichTextToolTip(m_started, m_startedText);
    m_completed->setText(ElideTextToWidth(m_completedText, width - 180, m_completed->font()));
    SetRichTextToolTip(m_completed, m_completedText);
}

void TLMessageCompleteReportDetails::getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply)
{
    qInfo() << "getCollaborateTasksRes" << reply.resultDesc;
    m_rows->Clear();
    m_taskName = reply.taskMName;
    const int width = PageWidth();
    m_title->setFixedWidth(qRound((width - 40) * GetDpiScale()));
    // With a page width of 400 the label is 360 wide and the words wrap at 355, so the lines stay
    // a little inside it.
    m_title->setText(WrapWordsToWidth(m_taskName, m_title->font(), width - 45));
    m_startedText = tr("Started By: %1").arg(reply.taskMStartUserName);
    m_completedText = tr("Completed By: %1").arg(reply.taskMTEndUserName);
    ShowPeople(width);
    m_startTime->setText(TaskTimeText(reply.taskMStartTime));
    m_endTime->setText(TaskTimeText(reply.taskMEndTime));
    if (reply.taskMDueTime > 0)
        m_dueTime->setText(TaskTimeText(reply.taskMDueTime));
    else
        m_dueTime->clear();
    m_header->setText(tr("Sub-task List"));
    // The callback receives a row so that its click can be passed on as this page's own signal;
    // the returned counts feed the header text below.
    const TaskSubtaskRows::Counts counts = m_rows->Fill(reply, width, [this](CollaborationReportDetailsItem *row) {
        connect(row, &CollaborationReportDetailsItem::SigClicked, this, &TLMessageCompleteReportDetails::SigDetailsItemClicked);
    });
    if (reply.resultCode == 1)
        SetDataLoadingVisibel(false);
    else
        SetDataLoadFail(true);
    m_export->setVisible(!reply.exportUrl.isEmpty());
    m_exportUrl.clear();
    // Only a reply with result 1 leaves an address; otherwise the string stays empty and
    // onEportReport returns at its checks.
    if (reply.resultCode == 1)
        m_exportUrl = reply.exportUrl;
    m_header->setText(SubtaskListHeaderText(counts.completed, counts.total));
}

void TLMessageCompleteReportDetails::SetDataLoadingVisibel(bool visible)
{
    visible ? ShowTaskListLoading(m_scroll, m_loading) : ShowTaskListLoaded(m_scroll, m_loading);
}

void TLMessageCompleteReportDetails::SetDataLoadFail(bool failed)
{
    failed ? ShowTaskListFailed(m_scroll, m_loading) : ShowTaskListLoaded(m_scroll, m_loading);
}

void TLMessageCompleteReportDetails::onVerticalValueChanged(int)
{
    if (m_history->WantsNextPage(m_scroll->verticalScrollBar()))
        RequestTaskHistory();
}

// The address carries the sign-in token: it goes to the browser only as
// https with a host, and is logged only without its query.
void TLMessageCompleteReportDetails::onEportReport()
{
    // Strict parsing makes a malformed address invalid instead of repairing it, so such a report
    // is not opened.
    QUrl url(m_exportUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return;
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    // Starting from the address's own query keeps its parameters: ?id=7 becomes
    // ?id=7&token=...&timeZone=... in the end.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("token"), addresses.online_token);
    query.addQueryItem(QStringLiteral("timeZone"), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    url.setQuery(query);
    OpenWebAddressOutside(url);
}

void TLMessageCompleteReportDetails::onBackCompletedList()
{
    emit SigBackCompletedList();
}

void TLMessageCompleteReportDetails::onRetryLoading()
{
    LoadSubTaskList(m_groupId);
}

void TLMessageCompleteReportDetails::onAssignedMeGrayClicked()
{
    m_rows->ShowOnlyAssignedTo(GetMyUserId());
}

void TLMessageCompleteReportDetails::onAssignedMeBlueClicked()
{
    m_rows->ShowAll();
}

void TLMessageCompleteReportDetails::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = PageWidth();
    const int h = UnscaledWidth(height(), GetDpiScale());
    m_title->setFixedWidth(qRound((w - 40) * GetDpiScale()));
    m_title->setText(WrapWordsToWidth(m_taskName, m_title->font(), w - 45));
    ShowPeople(w);
    m_rows->SetRowWidth(w - 15);
    m_history->Rewrap(w - 40);
    // A height of 600 gives a bottom margin of 270; qMax keeps a page lower than 60 from getting a
    // negative one.
    m_loading->setContentsMargins(0, 0, 0, qMax(0, (h - 60) / 2));
}

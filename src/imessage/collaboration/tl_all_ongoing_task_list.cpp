/*
 * Shows one group's ongoing tasks of one kind as a scrolling column of rows. LoadTaskList stores
 * the group and goes through onRetryLoading, which forgets earlier requests, empties the list and
 * sends a new request. The reply arrives through the shared TLCrewlyNetInfo signal, is matched by
 * sequence id, decoded and turned into rows. The scroll area and the loading panel share the
 * widget's layout, and the ShowTaskList helpers are called with both as a load starts, ends or
 * fails.
 */
#include "tl_all_ongoing_task_list.h"

#include "decoders/tl_task_list_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_layout_widgets.h"
#include "tl_log_line.h"
#include "tl_ongoing_task_item.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Maps the list's kind to the filter number the request carries, one higher: kind 0 sends 1 and
// kind 2 sends 3. A kind outside 0 to 2 sends 0.
int FilterTypeOf(int kind)
{
    return kind >= 0 && kind <= 2 ? kind + 1 : 0;
}

} // namespace

TLAllOngoingTaskList::TLAllOngoingTaskList(QWidget *parent, int kind)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_kind(kind)
    , m_loading(TaskLoadingPanel(this))
{
    // Registering the type by name lets Qt carry it as a signal argument through queued
    // connections.
    qRegisterMetaType<GetOngoingTaskMListInfo>("GetOngoingTaskMListInfo");
    const double scale = GetDpiScale();
    auto *content = new QWidget;
    m_scrollArea = TaskListScrollArea(content, this);
    m_emptyLabel = TaskRowLabel(14, QStringLiteral("color: rgb(84,84,84)"), content);
    m_emptyLabel->setFixedHeight(ScaleRounded(30, scale));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setText(kind == 0 ? tr("No ongoing tasks found.") : tr("No matching records found."));
    m_emptyLabel->hide();
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLine = TaskRowLine(content);
    m_bottomLine->hide();
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_emptyLabel, 0, Qt::AlignHCenter);
    column->addLayout(m_rowsLayout);
    column->addWidget(m_bottomLine);
    // The stretch takes the spare height, so a short list stays at the top of the scroll area.
    column->addStretch();
    m_loading->SetScaledContentsMargins(0, 100, 0, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLAllOngoingTaskList::onRetryLoading);
    // TLCrewlyNetInfo is a single shared object, so this slot also hears replies to requests made
    // by other widgets; onReplyRes sorts them out.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLAllOngoingTaskList::onReplyRes);
}

TLAllOngoingTaskList::~TLAllOngoingTaskList() = default;

QList<TLOngoingTaskItem *> TLAllOngoingTaskList::Rows() const
{
    return WidgetsInLayout<TLOngoingTaskItem>(m_rowsLayout);
}

void TLAllOngoingTaskList::LoadTaskList(qint64 group_id)
{
    m_groupId = group_id;
    onRetryLoading();
}

void TLAllOngoingTaskList::onRetryLoading()
{
    // A reload starts afresh: answers to the earlier requests would add
    // rows of a list that is no longer shown.
    m_pendingIds.clear();
    ClearTaskItems();
    RequestTaskList();
}

// Removed rows leave the layout at once, so Rows() no longer returns them, while deleteLater puts
// off their destruction until control is back in the event loop. The hash must be emptied too, or
// AddTaskItem would take reloaded tasks for duplicates.
void TLAllOngoingTaskList::ClearTaskItems()
{
    for (TLOngoingTaskItem *row : Rows()) {
        m_rowsLayout->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
    m_emptyLabel->hide();
}

void TLAllOngoingTaskList::RequestTaskList()
{
    ShowTaskListLoading(m_scrollArea, m_loading);
    BllGetOngoingTaskMListReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.filterType = FilterTypeOf(m_kind);
    QByteArray body;
    encodeBllGetOngoingTaskMListReqStructIn(body, in);
    m_pendingIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getOngoingTaskMList"), body));
}

void TLAllOngoingTaskList::onReplyRes(QByteArray data, int seq_id)
{
    if (!m_pendingIds.contains(seq_id))
        return;
    // An id is answered once, so it is dropped before the reply is handled.
    m_pendingIds.removeAll(seq_id);
    onAllOngoingTaskListRes(data);
}

void TLAllOngoingTaskList::onAllOngoingTaskListRes(const QByteArray &data)
{
    BllGetOngoingTaskMListResStructOut res;
    decodeBllGetOngoingTaskMListResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLAllOngoingTaskList::onAllOngoingTaskListRes" << res.resultCode << res.resultDesc;
    // Result code 1 is success. Any other code leads to the failed state, from which the panel's
    // retry signal starts a fresh load.
    if (res.resultCode != 1) {
        ShowTaskListFailed(m_scrollArea, m_loading);
        return;
    }
    // With three tasks, index 2 is the one created with isLast true.
    for (int index = 0; index < res.taskMList.size(); ++index)
        AddTaskItem(res.taskMList.at(index), index == res.taskMList.size() - 1);
    m_emptyLabel->setVisible(m_rows.isEmpty());
    m_bottomLine->setVisible(!m_rows.isEmpty());
    ShowTaskListLoaded(m_scrollArea, m_loading);
}

void TLAllOngoingTaskList::AddTaskItem(const GetOngoingTaskMListInfo &info, bool isLast)
{
    // A task id that already has a row is skipped, so the first entry wins.
    if (m_rows.contains(info.taskMId))
        return;
    auto *row = new TLOngoingTaskItem(this, isLast);
    connect(row, &TLOngoingTaskItem::SigOngoingTaskMInfo, this, &TLAllOngoingTaskList::SigOngoingTaskMInfo);
    row->setFixedWidth(width());
    row->SetTaskInfo(info);
    m_rowsLayout->addWidget(row);
    m_rows.insert(info.taskMId, row);
}

void TLAllOngoingTaskList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rows have a fixed width that the layout can't stretch, so they must be given the new width
    // here.
    for (TLOngoingTaskItem *row : m_rows)
        row->setFixedWidth(event->size().width());
}

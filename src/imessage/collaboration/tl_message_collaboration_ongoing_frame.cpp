/*
 * Loads a group's to-do count and drives the two lists beneath the header. LoadToDoNums sends the
 * count request and at once loads the chosen list, so the two answers arrive independently; the
 * count reply decides between the loaded and the failed state. SelectList creates a list on first
 * use and reloads it on every valid call. Later count changes come from the BLL controller and go
 * straight to the badge. Row signals of both lists are passed on as the page's own signals.
 */
#include "tl_message_collaboration_ongoing_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_task_status_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_draw_red_dot.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_ongoning_assigned_me_list_frame.h"
#include "tl_ongoning_task_list.h"
#include "tl_task_list_panel.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

TLLabel *HeaderLabel(const QString &text, QWidget *parent)
{
    auto *label = new TLLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(14);
    label->SetScaledFont(font);
    label->setFixedHeight(ScaleRounded(25, label->GetDpiScale()));
    label->setAlignment(Qt::AlignCenter);
    // A starting colour; SelectList later replaces the whole style sheet to mark the chosen label.
    label->setStyleSheet(QStringLiteral("color: #808080"));
    label->setText(text);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TLMessageCollaborationOngoingFrame::TLMessageCollaborationOngoingFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_header(new QWidget(this))
    , m_ongoingLabel(HeaderLabel(tr("Ongoing Task List"), m_header))
    , m_toDoLabel(HeaderLabel(tr("To-Do"), m_header))
    , m_toDoBox(new QWidget(m_header))
    , m_badge(new TLDrawRedDot(m_toDoBox))
    , m_stack(new QStackedWidget(this))
    , m_loading(TaskLoadingPanel(this))
{
    // Registering the types by name lets these records travel as arguments of queued signals.
    qRegisterMetaType<GetSubTasksAssignedToUserSubTaskInfo>("GetSubTasksAssignedToUserSubTaskInfo");
    qRegisterMetaType<GetOngoingTaskMListInfo>("GetOngoingTaskMListInfo");
    const double scale = GetDpiScale();
    m_badge->SetCount(0);
    auto *toDoLayout = new QHBoxLayout(m_toDoBox);
    toDoLayout->setSpacing(0);
    toDoLayout->setContentsMargins(0, 0, 0, 0);
    // Stretches at both ends keep the label and badge together in the middle of their half of the
    // header.
    toDoLayout->addStretch();
    toDoLayout->addWidget(m_toDoLabel);
    toDoLayout->addWidget(m_badge, 0, Qt::AlignVCenter);
    toDoLayout->addStretch();
    auto *separator = new QWidget(m_header);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedSize(ScaleRounded(1, scale), ScaleRounded(20, scale));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_ongoingLabel);
    row->addWidget(separator, 0, Qt::AlignVCenter);
    row->addWidget(m_toDoBox);
    // 45 holds the 25 high labels plus the 10 above and the 10 below them.
    m_header->setFixedHeight(ScaleRounded(45, scale));
    auto *headerLayout = new QVBoxLayout(m_header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addSpacing(ScaleRounded(10, scale));
    headerLayout->addLayout(row);
    headerLayout->addSpacing(ScaleRounded(10, scale));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header, 0, Qt::AlignTop);
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);
    connect(m_ongoingLabel, &TLLabel::clicked, this, &TLMessageCollaborationOngoingFrame::onOngoingTaskClicked);
    connect(m_toDoLabel, &TLLabel::clicked, this, &TLMessageCollaborationOngoingFrame::onAssignedToMeClicked);
    // The badge sits beside the label as a widget of its own, so its click needs its own
    // connection to open the to-do list.
    connect(m_badge, &TLDrawRedDot::SigClicked, this, &TLMessageCollaborationOngoingFrame::onAssignedToMeClicked);
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLMessageCollaborationOngoingFrame::onReplyRes);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageCollaborationOngoingFrame::onRetryLoading);
    // Queued, so the badge changes from this widget's event loop and not inside the controller's
    // emit.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackTaskMTaskAssignedCountUpdate, this,
            &TLMessageCollaborationOngoingFrame::onCallbackTaskMTaskAssignedCountUpdate, Qt::QueuedConnection);
}

TLMessageCollaborationOngoingFrame::~TLMessageCollaborationOngoingFrame() = default;

void TLMessageCollaborationOngoingFrame::LoadToDoNums(qint64 group_id)
{
    m_groupId = group_id;
    // With the older ids forgotten, a late reply for the group shown before cannot change this
    // group's header or badge.
    m_pendingIds.clear();
    m_header->hide();
    ShowTaskListLoading(m_stack, m_loading);
    BllGetTaskMTplsReqStructIn in;
    in.groupId = group_id;
    in.userId = GetMyUserId();
    QByteArray body;
    encodeBllGetTaskMTplsReqStructIn(body, in);
    m_pendingIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getToDoTaskNums"), body));
    // On the first load nothing is chosen, so 0 becomes 1; after that a reload keeps the list the
    // user was on.
    SelectList(m_selectedList == 0 ? 1 : m_selectedList);
}

void TLMessageCollaborationOngoingFrame::SelectList(int list)
{
    // Other values leave the selection and both colours as they were.
    if (list != 1 && list != 2)
        return;
    m_selectedList = list;
    m_ongoingLabel->setStyleSheet(list == 1 ? QStringLiteral("color: #0599e9") : QStringLiteral("color: #808080"));
    m_toDoLabel->setStyleSheet(list == 2 ? QStringLiteral("color: #0599e9") : QStringLiteral("color: #808080"));
    if (list == 1) {
        if (!m_ongoingList) {
            m_ongoingList = new TLOngoningTaskList(this);
            // Connected once, at creation, so selecting the list again does not forward its signal
            // twice.
            connect(m_ongoingList, &TLOngoningTaskList::SigOngoingTaskMInfo, this,
                    &TLMessageCollaborationOngoingFrame::SigOngoingTaskMInfo);
            m_stack->addWidget(m_ongoingList);
        }
        m_stack->setCurrentWidget(m_ongoingList);
        // Runs on each selection, so a click on the label already chosen reloads its list.
        m_ongoingList->LoadTaskList(m_groupId);
        return;
    }
    if (!m_toDoList) {
        m_toDoList = new TLOngoningAssignedMeListFrame(this);
        connect(m_toDoList, &TLOngoningAssignedMeListFrame::SigSubTasksAssignedToUserInfo, this,
                &TLMessageCollaborationOngoingFrame::SigSubTasksAssignedToUserInfo);
        m_stack->addWidget(m_toDoList);
    }
    m_stack->setCurrentWidget(m_toDoList);
    m_toDoList->LoadTaskList(m_groupId, 0);
}

void TLMessageCollaborationOngoingFrame::onReplyRes(QByteArray data, int type)
{
    // The signal comes from a shared instance, so replies to requests made elsewhere can arrive
    // too; an id not in the list is not ours.
    if (!m_pendingIds.contains(type))
        return;
    m_pendingIds.removeAll(type);
    BllGetToDoTaskNumsResStructOut res;
    decodeBllGetToDoTaskNumsResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLMessageCollaborationOngoingFrame::onReplyRes" << res.resultDesc;
    if (res.resultCode == 1) {
        m_header->show();
        ShowTaskListLoaded(m_stack, m_loading);
    } else {
        m_header->hide();
        ShowTaskListFailed(m_stack, m_loading);
    }
    // Clamped before narrowing to int: -3 becomes 0 and 5000000000 becomes 2147483647 instead of
    // wrapping.
    m_badge->SetCount(int(qBound<qint64>(0, res.toDoNum, INT_MAX)));
}

void TLMessageCollaborationOngoingFrame::onOngoingTaskClicked()
{
    SelectList(1);
}

void TLMessageCollaborationOngoingFrame::onAssignedToMeClicked()
{
    SelectList(2);
}

void TLMessageCollaborationOngoingFrame::onCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag)
{
    // Updates for other groups are ignored; a matching one replaces the count taken from the
    // reply.
    if (tag.group_id == m_groupId)
        m_badge->SetCount(tag.assigned_count);
}

void TLMessageCollaborationOngoingFrame::onRetryLoading()
{
    // A retry repeats the whole load, count and list, for the same group.
    LoadToDoNums(m_groupId);
}

void TLMessageCollaborationOngoingFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Equal fixed widths keep the separator in the middle however long the label texts are.
    // Integer division drops an odd pixel: 801 gives 400 to each half.
    const int half = event->size().width() / 2;
    m_ongoingLabel->setFixedWidth(half);
    m_toDoBox->setFixedWidth(half);
}

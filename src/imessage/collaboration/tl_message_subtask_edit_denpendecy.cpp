/*
 * Shows the sub-tasks that come before and after one sub-task and, in mode 0, lets the user add to
 * them. SetSubtaskInfo resets the state and sends the requests, onReplyRes sorts the answers by
 * sequence id, and CheckDataLoadStatus fills the rows once every needed answer has arrived.
 * Additions run through OpenChooser and TakeChosen, removals through RemoveDependency. Both update
 * m_own and the header counts first and then send the request, without waiting for its reply.
 * m_others holds the task's other sub-tasks with their links and is the source of the candidates
 * offered for adding.
 */
#include "tl_message_subtask_edit_denpendecy.h"

#include "decoders/tl_task_collaboration_decoders.h"
#include "records/tl_task_encoders.h"
#include "tl_add_dependency_ui.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_message_boxes.h"
#include "tl_task_detail_requests.h"
#include "tl_task_details_texts.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"
#include "tl_text_helpers.h"
#include "tl_tip_template_dependency_ui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns a link entry into the type the row lists take. The result's own preSubtasks and
// nextSubtasks stay empty, so it suits display but not the link walk in FilterLinked.
SubtasksStructIn AsSubtask(const SubtaskDependencyInfo &entry)
{
    SubtasksStructIn subtask;
    subtask.subtaskUuid = entry.subtaskUuid;
    subtask.subtaskName = entry.subtaskName;
    subtask.subtaskId = entry.subtaskId;
    subtask.subtaskSqe = entry.subtaskSqe;
    subtask.dueTime = entry.dueTime;
    subtask.subtaskStatus = entry.status;
    subtask.isExpire = entry.isExpire;
    return subtask;
}

// The sub-task list gives links as bare uuids, so the other fields keep their defaults. That is
// enough for FilterLinked, which reads nothing but the uuid of a link.
QList<SubtaskDependencyInfo> UuidEntries(const QStringList &uuids)
{
    QList<SubtaskDependencyInfo> entries;
    for (const QString &uuid : uuids) {
        SubtaskDependencyInfo entry;
        entry.subtaskUuid = uuid;
        entries.append(entry);
    }
    return entries;
}

// Returns right after the removal, since removeAt shifts the later indexes. A second entry with
// the same uuid would stay, and an unknown uuid leaves the list as it was.
void RemoveFirstWithUuid(QList<SubtasksStructIn> *list, const QString &uuid)
{
    for (int index = 0; index < list->size(); ++index)
        if (list->at(index).subtaskUuid == uuid) {
            list->removeAt(index);
            return;
        }
}

} // namespace

// Mode 0 adds the add buttons, loads the full sub-task list and uses row type 3; any other mode
// has neither buttons nor list and uses row type 1. BuildBlock reads m_mode, so it has to be set
// before the constructor body runs.
TLMessageSubtaskEditDenpendecy::TLMessageSubtaskEditDenpendecy(QWidget *parent, int mode)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_mode(mode)
{
    const double s = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Dependency"));
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedSize(489, 594);

    m_content = new QWidget;
    // The name lets the style rule match this widget alone; a bare background rule would also
    // reach its children.
    m_content->setObjectName(QStringLiteral("dependency_content"));
    m_content->setStyleSheet(QStringLiteral("#dependency_content { background-color: white; }"));
    auto *blocks = new QVBoxLayout(m_content);
    blocks->setContentsMargins(qRound(15 * s), 0, qRound(15 * s), 0);
    blocks->setSpacing(0);
    blocks->addWidget(BuildBlock(m_content, true));
    blocks->addWidget(BuildBlock(m_content, false));
    blocks->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of m_content, which was created without a parent.
    scroll->setWidget(m_content);
    m_loading = TaskLoadingPanel(this);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageSubtaskEditDenpendecy::onRetryLoading);
    auto *column = new QVBoxLayout(GetContentWidget());
    column->setContentsMargins(0, 0, 0, qRound(15 * s));
    column->setSpacing(0);
    column->addWidget(scroll);
    column->addWidget(m_loading, 0, Qt::AlignVCenter);
    // The network object is shared, so replies to requests made elsewhere can arrive here too;
    // onReplyRes picks out its own by id. The connection is made before SetSubtaskInfo can send
    // anything.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLMessageSubtaskEditDenpendecy::onReplyRes);
    // Routing the frame's close signal to close() makes closeEvent run, which is where
    // SigCloseClicked is emitted.
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLMessageSubtaskEditDenpendecy::~TLMessageSubtaskEditDenpendecy() = default;

// Builds one side of the dialog; `previous` selects the texts, the slots and the four members that
// receive the widgets. Call it once per side, as a second call would overwrite those pointers.
QWidget *TLMessageSubtaskEditDenpendecy::BuildBlock(QWidget *parent, bool previous)
{
    const double s = GetDpiScale();
    auto *block = new QWidget(parent);
    auto *layout = new QVBoxLayout(block);
    layout->setSpacing(qRound(5 * s));
    layout->setContentsMargins(0, qRound(10 * s), 0, 0);
    auto *header = new QLabel(previous ? tr("Dependency (Previous Sub-tasks: 0)") : tr("Dependency (Next Sub-tasks: 0)"),
                              block);
    QFont font = header->font();
    font.setPixelSize(qRound(14 * s));
    header->setFont(font);
    header->setFixedHeight(qRound(22 * s));
    header->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto *headerRow = new QHBoxLayout;
    headerRow->setSpacing(qRound(10 * s));
    headerRow->addWidget(header);
    QPushButton *add = nullptr;
    // Outside mode 0 `add` stays null, and so do m_preAdd and m_nextAdd; check them before use.
    if (m_mode == 0) {
        add = new QPushButton(block);
        add->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
        add->setStyleSheet(
            QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }").arg(qRound(16 * s)));
        // The size follows the display scale: at 1.5 the button is 24 by 24 pixels. The style
        // sheet above carries the same number, so change both together.
        add->setFixedSize(qRound(16 * s), qRound(16 * s));
        add->setCursor(Qt::PointingHandCursor);
        add->setFocusPolicy(Qt::NoFocus);
        headerRow->addWidget(add);
        connect(add, &QPushButton::clicked, this,
                previous ? &TLMessageSubtaskEditDenpendecy::onAddPreDependency
                         : &TLMessageSubtaskEditDenpendecy::onAddNextDependency);
    }
    headerRow->addStretch();
    layout->addLayout(headerRow);
    auto *explain = new QLabel(previous ? tr("Sub-tasks that must be completed before this sub-task starts.")
                                        : tr("Sub-tasks that cannot start until this sub-task is completed."),
                               block);
    explain->setObjectName(QStringLiteral("explain"));
    explain->setWordWrap(true);
    // Changes the local copy of the font only; the header keeps its 14-pixel text because setFont
    // stored its own copy.
    font.setPixelSize(qRound(12 * s));
    explain->setFont(font);
    layout->addWidget(explain);
    auto *rows = new TLTipTemplateDependencyUI(block, 0);
    layout->addWidget(rows);
    connect(rows, &TLTipTemplateDependencyUI::SigDeleteItem, this,
            previous ? &TLMessageSubtaskEditDenpendecy::onPreDeleteItem : &TLMessageSubtaskEditDenpendecy::onNextDeleteItem);
    (previous ? m_preHeader : m_nextHeader) = header;
    (previous ? m_preExplain : m_nextExplain) = explain;
    (previous ? m_preAdd : m_nextAdd) = add;
    (previous ? m_preRows : m_nextRows) = rows;
    return block;
}

qint64 TLMessageSubtaskEditDenpendecy::getUserId()
{
    return GetMyUserId();
}

// Entry point for a load, and also the way a retry starts. All ids must be set before the requests
// below, which read them from the members.
void TLMessageSubtaskEditDenpendecy::SetSubtaskInfo(qint64 group_id, qint64 taskm_id, qint64 subtask_id,
                                                    const QString &uuid, const QString &name)
{
    m_groupId = group_id;
    m_taskId = taskm_id;
    m_subTaskId = subtask_id;
    m_uuid = uuid;
    m_name = name;
    // In these three states 0 means no answer yet, 1 success and 2 failure. They are cleared
    // before the requests go out, so results of an earlier load can't satisfy CheckDataLoadStatus.
    m_listState = 0;
    m_preState = 0;
    m_nextState = 0;
    // Only the uuid is known at this point; the id and both link lists are filled in when the
    // dependency replies arrive.
    m_own = SubtasksStructIn();
    m_own.subtaskUuid = m_uuid;
    m_others.clear();
    SetDataLoadingVisibel(true);
    // The full list serves only to offer candidates for adding, which needs the buttons of mode 0.
    if (m_mode == 0)
        getSubTaskListReq();
    getDependencyListReq(1);
    getDependencyListReq(2);
    // Wraps to the unscaled width less 55, but never below 100: a width of 489 gives 434, while
    // 120 would give 65 and is raised to 100. These texts replace the ones without a name set in
    // BuildBlock.
    const int width = UnscaledWidth(GetContentWidget()->width(), GetDpiScale()) - 55;
    m_preExplain->setText(WrapWordsToWidth(ExplanationWithName(true), m_preExplain->font(), qMax(100, width)));
    m_nextExplain->setText(WrapWordsToWidth(ExplanationWithName(false), m_nextExplain->font(), qMax(100, width)));
}

QString TLMessageSubtaskEditDenpendecy::ExplanationWithName(bool previous) const
{
    // Each sentence is translated whole with a placeholder, so a translation can put the name
    // where its grammar needs it.
    const QString bold = TaskBoldName(m_name);
    return previous ? tr("Sub-tasks that must be completed before this sub-task (%1) starts.").arg(bold)
                    : tr("Sub-tasks that cannot start until this sub-task (%1) is completed.").arg(bold);
}

void TLMessageSubtaskEditDenpendecy::onRetryLoading()
{
    // Rows already shown stay; the row lists skip a uuid they hold.
    SetSubtaskInfo(m_groupId, m_taskId, m_subTaskId, m_uuid, m_name);
}

void TLMessageSubtaskEditDenpendecy::SetDataLoadingVisibel(bool visible)
{
    if (visible)
        ShowTaskListLoading(m_content, m_loading);
    else
        ShowTaskListLoaded(m_content, m_loading);
}

void TLMessageSubtaskEditDenpendecy::getSubTaskListReq()
{
    // The id is stored once the call has returned, so a reply must come later than that; one
    // delivered during the call would match no list.
    m_listIds.append(RequestSubTaskList(m_groupId, m_taskId));
}

// `type` is 1 for the previous side and 2 for the next side. It goes into dependencyType and also
// picks the id list, which is how onReplyRes later knows the side. The field in.type is separate
// and is 2 in the add and delete requests as well.
void TLMessageSubtaskEditDenpendecy::getDependencyListReq(int type)
{
    BllGetDependencyListReqStructIn in;
    in.groupId = m_groupId;
    in.userId = getUserId();
    in.type = 2;
    in.dependencyType = type;
    in.taskMId = m_taskId;
    in.subtaskId = m_subTaskId;
    QByteArray body;
    const int id = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getDependencyList"),
                                                                    encodeBllGetDependencyListReqStructIn(body, in));
    (type == 1 ? m_preIds : m_nextIds).append(id);
}

// removeOne both tests for an id and uses it up, so each stored id is handled once. An id found in
// none of the lists belongs to some other request and is ignored.
void TLMessageSubtaskEditDenpendecy::onReplyRes(QByteArray data, int seq_id)
{
    if (m_listIds.removeOne(seq_id)) {
        getSubTaskListRes(DecodeTaskReply<BllGetSubTaskListResStructOut>(data, decodeBllGetSubTaskListResStructOut));
    } else if (m_preIds.contains(seq_id) || m_nextIds.contains(seq_id)) {
        // The reply's side is taken from the list that held the id. With id 7 in m_preIds, the
        // removal succeeds and type is 1; with 7 in m_nextIds it fails, type becomes 2, and the
        // next line removes the id there.
        const int type = m_preIds.removeOne(seq_id) ? 1 : 2;
        m_nextIds.removeOne(seq_id);
        const BllGetDependencyListResStructOut reply = DecodeTaskReply<BllGetDependencyListResStructOut>(
            data, decodeBllGetDependencyListResStructOut);
        getDependencyListRes(type, reply);
    } else if (m_addIds.removeOne(seq_id)) {
        const BllAddDependencyResStructOut reply = DecodeTaskReply<BllAddDependencyResStructOut>(
            data, decodeBllAddDependencyResStructOut);
        // Rows and counts were already updated when the request was sent, so the reply serves only
        // to tell the user about this result code.
        if (reply.resultCode == 20525)
            ShowModalMessageBox(tr("Notification"), tr("Some sub-task no longer exists."), QMessageBox::Ok, this);
    } else if (m_deleteIds.removeOne(seq_id)) {
        const BllGetSubtaskIdResStructOut reply = DecodeTaskReply<BllGetSubtaskIdResStructOut>(
            data, decodeBllGetSubtaskIdResStructOut);
        if (reply.resultCode == 20525)
            ShowModalMessageBox(tr("Notification"), tr("The sub-task no longer exists."), QMessageBox::Ok, this);
    }
}

void TLMessageSubtaskEditDenpendecy::getSubTaskListRes(BllGetSubTaskListResStructOut tag)
{
    if (tag.resultCode == 1) {
        m_listState = 1;
        // The list is rebuilt from scratch, so loading again doesn't double the candidates.
        m_others.clear();
        for (const GetSubTaskListSubtaskInfo &entry : qAsConst(tag.subtasks)) {
            // The sub-task itself is left out, so it can't be offered as its own dependency. A
            // link walk that reaches it also ends there, as FilterLinked finds no entry for it.
            if (entry.subtaskId == m_subTaskId)
                continue;
            SubtasksStructIn subtask;
            subtask.subtaskUuid = entry.subtaskUuid;
            subtask.subtaskId = entry.subtaskId;
            subtask.subtaskName = entry.subtaskName;
            subtask.subtaskSqe = int(entry.subtaskSqe);
            subtask.dueTime = entry.subTaskDueTime;
            subtask.subtaskStatus = entry.subtaskStatus;
            subtask.isExpire = entry.isExpire ? 1 : 0;
            // These links let FilterLinked go from one sub-task to the next when a chooser opens.
            subtask.preSubtasks = UuidEntries(entry.preSubtasks);
            subtask.nextSubtasks = UuidEntries(entry.nextSubtasks);
            m_others.append(subtask);
        }
    } else {
        m_listState = 2;
    }
    // Runs after failure as well as success, because this may be the last answer the dialog is
    // waiting for.
    CheckDataLoadStatus();
}

void TLMessageSubtaskEditDenpendecy::getDependencyListRes(int type, BllGetDependencyListResStructOut tag)
{
    // A reference, so the assignments below write straight to the member for this side.
    int &state = type == 1 ? m_preState : m_nextState;
    if (tag.resultCode != 1) {
        state = 2;
        CheckDataLoadStatus();
        return;
    }
    state = 1;
    m_own.subtaskId = m_subTaskId;
    QList<SubtaskDependencyInfo> &list = type == 1 ? m_own.preSubtasks : m_own.nextSubtasks;
    // Replaces the entries of this side. A failed reply returned earlier, so it leaves the list as
    // it was.
    list.clear();
    for (const DependencyTaskInfoStructOut &entry : qAsConst(tag.dependency)) {
        SubtaskDependencyInfo info;
        info.subtaskUuid = entry.subtaskUuid;
        info.subtaskName = entry.subtaskName;
        info.subtaskId = entry.subtaskId;
        info.subtaskSqe = int(entry.subtaskSqe);
        info.dueTime = entry.taskDueTime;
        info.status = entry.status;
        info.isExpire = entry.isExpire;
        list.append(info);
    }
    CheckDataLoadStatus();
}

// Each load reply ends here, and the replies may come in any order; the one that settles the last
// open state triggers the result. With previous at 1 and next at 0 it waits; if next then becomes
// 2, the failure panel appears even though the previous side loaded.
void TLMessageSubtaskEditDenpendecy::CheckDataLoadStatus()
{
    // m_listState counts only in mode 0. In other modes no list is requested and it stays 0, so
    // testing it there would keep the dialog loading for good.
    if (m_preState == 0 || m_nextState == 0 || (m_mode == 0 && m_listState == 0))
        return;
    const bool ok = m_preState == 1 && m_nextState == 1 && (m_mode != 0 || m_listState == 1);
    if (!ok) {
        ShowTaskListFailed(m_content, m_loading);
        return;
    }
    SetDataLoadingVisibel(false);
    onInitDependency();
}

void TLMessageSubtaskEditDenpendecy::onInitDependency()
{
    // TakeChosen passes the same 3 for rows added later, so a change for mode 0 has to be made in
    // both places.
    const int rowType = m_mode == 0 ? 3 : 1;
    for (const SubtaskDependencyInfo &entry : qAsConst(m_own.preSubtasks))
        m_preRows->AddDependencyItem(AsSubtask(entry), rowType);
    updataPreDependencyNumber();
    for (const SubtaskDependencyInfo &entry : qAsConst(m_own.nextSubtasks))
        m_nextRows->AddDependencyItem(AsSubtask(entry), rowType);
    updataNextDependencyNumber();
}

void TLMessageSubtaskEditDenpendecy::updataPreDependencyNumber()
{
    // The count comes from m_own and not from the rows on screen, so call this after the list has
    // changed.
    m_preHeader->setText(tr("Dependency (Previous Sub-tasks: %1)").arg(m_own.preSubtasks.size()));
}

void TLMessageSubtaskEditDenpendecy::updataNextDependencyNumber()
{
    m_nextHeader->setText(tr("Dependency (Next Sub-tasks: %1)").arg(m_own.nextSubtasks.size()));
}

// Removes the sub-task `in_uuid` from the candidates and follows its links
// on the same side: one already removed is not followed again, so cycles in
// the data end the walk.
void TLMessageSubtaskEditDenpendecy::FilterLinked(bool previous, const QString &in_uuid, QList<SubtasksStructIn> *list)
{
    // The links are read from m_others while the removal happens in *list. They must be different
    // lists: erasing from m_others would invalidate `other` during the recursion.
    const auto other = std::find_if(m_others.cbegin(), m_others.cend(),
                                    [&in_uuid](const SubtasksStructIn &subtask) { return subtask.subtaskUuid == in_uuid; });
    // A uuid that isn't among the other sub-tasks has no known links, so this branch of the walk
    // ends.
    if (other == m_others.cend())
        return;
    const auto candidate = std::find_if(list->begin(), list->end(),
                                        [&in_uuid](const SubtasksStructIn &subtask) { return subtask.subtaskUuid == in_uuid; });
    if (candidate == list->end())
        return;
    // Erasing before following the links is what stops a cycle. If A links to B and B back to A, A
    // goes first, then B, and the return to A finds no candidate and stops.
    list->erase(candidate);
    for (const SubtaskDependencyInfo &link : previous ? other->preSubtasks : other->nextSubtasks)
        FilterLinked(previous, link.subtaskUuid, list);
}

void TLMessageSubtaskEditDenpendecy::onFilterPreDependency(QString in_uuid, QList<SubtasksStructIn> *list)
{
    FilterLinked(true, in_uuid, list);
}

void TLMessageSubtaskEditDenpendecy::onFilterNextDependency(QString in_uuid, QList<SubtasksStructIn> *list)
{
    FilterLinked(false, in_uuid, list);
}

// A previous sub-task may not be one that follows this one (that would close
// a cycle), nor one already before it; the same the other way round.
void TLMessageSubtaskEditDenpendecy::OpenChooser(bool previous)
{
    m_chooser = new TLAddDependencyUI(this);
    connect(m_chooser, &TLAddDependencyUI::SigOkClicked, this,
            previous ? &TLMessageSubtaskEditDenpendecy::onPreOkClicked : &TLMessageSubtaskEditDenpendecy::onNextOkClicked);
    m_chooser->show();
    m_chooser->SetTitle(previous ? tr("Add Dependency (Previous Tasks)") : tr("Add Dependency (Next Tasks)"));
    // Works on a copy, so the filtering doesn't touch m_others and the next chooser starts from
    // the full list.
    QList<SubtasksStructIn> candidates = m_others;
    // Walks the opposite side in full. When adding a previous sub-task with B after this one and C
    // after B, both B and C drop out, since either would close a cycle.
    for (const SubtaskDependencyInfo &entry : previous ? m_own.nextSubtasks : m_own.preSubtasks)
        FilterLinked(!previous, entry.subtaskUuid, &candidates);
    // Here just the direct links of the chosen side are removed; the links of those sub-tasks
    // aren't followed.
    for (const SubtaskDependencyInfo &entry : previous ? m_own.preSubtasks : m_own.nextSubtasks)
        RemoveFirstWithUuid(&candidates, entry.subtaskUuid);
    m_chooser->SetSubtaskList(candidates);
}

void TLMessageSubtaskEditDenpendecy::onAddPreDependency()
{
    OpenChooser(true);
}

void TLMessageSubtaskEditDenpendecy::onAddNextDependency()
{
    OpenChooser(false);
}

void TLMessageSubtaskEditDenpendecy::TakeChosen(bool previous)
{
    // The pointer is cleared after the choice is taken, so a repeated OK signal adds nothing
    // twice.
    if (!m_chooser)
        return;
    // Read the choice before closing, as the chooser may not outlive its close.
    const QList<SubtasksStructIn> chosen = m_chooser->GetDependencyList();
    m_chooser->close();
    m_chooser = nullptr;
    QList<DependencyTaskInfoStructIn> request;
    QList<SubtaskDependencyInfo> &own = previous ? m_own.preSubtasks : m_own.nextSubtasks;
    // Every chosen sub-task goes to three places that must stay in step: the visible rows, the
    // request and m_own.
    for (const SubtasksStructIn &subtask : chosen) {
        (previous ? m_preRows : m_nextRows)->AddDependencyItem(subtask, 3);
        DependencyTaskInfoStructIn link;
        link.subtaskId = subtask.subtaskId;
        link.subtaskUuid = subtask.subtaskUuid;
        request.append(link);
        // Uuid and name suffice for this entry: the counts need only the list's size, and removal
        // and filtering go by uuid.
        SubtaskDependencyInfo entry;
        entry.subtaskUuid = subtask.subtaskUuid;
        entry.subtaskName = subtask.subtaskName;
        own.append(entry);
    }
    if (previous)
        updataPreDependencyNumber();
    else
        updataNextDependencyNumber();
    addDependencyReq(previous ? 1 : 2, request);
}

void TLMessageSubtaskEditDenpendecy::onPreOkClicked()
{
    TakeChosen(true);
}

void TLMessageSubtaskEditDenpendecy::onNextOkClicked()
{
    TakeChosen(false);
}

void TLMessageSubtaskEditDenpendecy::addDependencyReq(int type, QList<DependencyTaskInfoStructIn> list)
{
    BllAddDependencyReqStructIn in;
    in.groupId = m_groupId;
    in.userId = getUserId();
    in.type = 2;
    in.dependencyType = type;
    in.subtaskId = m_subTaskId;
    in.taskMId = m_taskId;
    // Here subtaskUuid names the sub-task being edited, and the ones to link travel in taskInfos.
    // The delete request uses the same field name for the linked sub-task.
    in.subtaskUuid = m_uuid;
    in.subtaskTplId = 0;
    in.taskInfos = list;
    QByteArray body;
    m_addIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("addDependency"),
                                                                     encodeBllAddDependencyReqStructIn(body, in)));
}

// Reached from the delete signal of a row list. It updates m_own, the count and the server, and
// leaves the row widgets alone.
void TLMessageSubtaskEditDenpendecy::RemoveDependency(bool previous, const QString &uuid)
{
    QList<SubtaskDependencyInfo> &own = previous ? m_own.preSubtasks : m_own.nextSubtasks;
    for (int index = 0; index < own.size(); ++index)
        if (own.at(index).subtaskUuid == uuid) {
            // The loop ends here because the indexes after this one have shifted. If no entry
            // matches, the count stays the same and the request is still sent.
            own.removeAt(index);
            break;
        }
    if (previous)
        updataPreDependencyNumber();
    else
        updataNextDependencyNumber();
    deleteDependencyReq(previous ? 1 : 2, uuid);
}

void TLMessageSubtaskEditDenpendecy::onPreDeleteItem(QString uuid)
{
    RemoveDependency(true, uuid);
}

void TLMessageSubtaskEditDenpendecy::onNextDeleteItem(QString uuid)
{
    RemoveDependency(false, uuid);
}

void TLMessageSubtaskEditDenpendecy::deleteDependencyReq(int type, QString uuid)
{
    BllDeleteDependencyReqStructIn in;
    in.groupId = m_groupId;
    in.userId = getUserId();
    in.type = 2;
    in.dependencyType = type;
    in.taskMId = m_taskId;
    in.subtaskId = m_subTaskId;
    // The uuid of the linked sub-task to detach; the edited one is identified by subtaskId.
    in.subtaskUuid = uuid;
    QByteArray body;
    m_deleteIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("deleteDependency"),
                                                                        encodeBllDeleteDependencyReqStructIn(body, in)));
}

void TLMessageSubtaskEditDenpendecy::closeEvent(QCloseEvent *event)
{
    // The base class handles the event first, so whoever reacts to SigCloseClicked does so after
    // that handling is done.
    BasicWidget::closeEvent(event);
    emit SigCloseClicked();
}

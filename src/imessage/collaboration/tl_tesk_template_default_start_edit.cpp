/*
 * Lets the user adjust one sub-task before a task starts from a template. SetSubtaskInfo fills the
 * fields, puts a spinner in place of the form and requests the details; onReplyRes picks out the
 * reply by its sequence id, fills the report preview and brings the form back. m_subtask is the
 * working record: edits stay in the widgets and in m_assignees until onSvae writes them into it
 * and emits SigSave. SetAllSubtasks has to be called before the short timer started by
 * SetSubtaskInfo fires, because the dependency rows are made from m_others.
 */
#include "tl_tesk_template_default_start_edit.h"

#include "decoders/tl_task_template_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_member_selecte.h"
#include "tl_crewly_net_info.h"
#include "tl_dpi_scale.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_task_editor_parts.h"
#include "tl_task_report_view_frame.h"
#include "tl_tip_template_dependency_ui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCaptionStyle = QStringLiteral("color: #32383e;");

} // namespace

TLTeskTemplateDefaultStartEdit::TLTeskTemplateDefaultStartEdit(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    const double scale = GetDpiScale();
    auto px = [scale](int value) { return ScaleTruncated(value, scale); };
    // The Window flag makes this a top-level window although it has a parent; window modality then
    // blocks that parent while leaving unrelated windows usable.
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    HideMaxButton();
    SetMinButtonVisible(false);
    SetTitle(tr("Sub-task Details"));
    SetFrameFixedSize(530, 570);

    // The spinner and the form are siblings in one layout, so that SetBasicMoiveVisbel can show
    // one in place of the other.
    m_spinner = new TLBasicMoive(GetContentWidget());
    m_spinner->hide();
    m_form = new QWidget(GetContentWidget());

    auto *scroll = new QScrollArea(m_form);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    // The fields follow the width of the viewport, which is why the horizontal scroll bar can stay
    // off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *fields = new QWidget;
    fields->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    // The scroll area takes ownership of fields here, so it needs no parent when it is created.
    scroll->setWidget(fields);

    m_name = TaskEditorLineEdit(QStringLiteral("rgb(240, 240, 240)"), fields);
    m_name->setPlaceholderText(tr("Please enter sub-task name."));
    // The button comes back through a QPushButton pointer because its clicked signal is connected
    // below; the member keeps it only as a QWidget.
    QPushButton *addAssignee = nullptr;
    QWidget *assigneeBlock = TaskAssigneeBlock(fields, &addAssignee, &m_tree);
    m_addAssignee = addAssignee;

    m_previewLabel = TaskEditorLabel(tr("Sub-task Details Preview"), 14, 25, kCaptionStyle, fields);
    // The label and the preview frame stay hidden until a reply arrives that calls for them.
    m_previewLabel->hide();
    m_previewFrame = new TLTaskReportViewFrame(fields);
    m_preview = new TLMessageReportPreview(3, m_previewFrame);
    m_preview->media_width = 430;
    m_preview->setFixedHeight(px(320));
    auto *previewLayout = new QVBoxLayout(m_previewFrame);
    previewLayout->setContentsMargins(px(5), px(5), px(5), px(5));
    previewLayout->addWidget(m_preview);
    m_previewFrame->hide();

    auto *details = new QVBoxLayout;
    details->setSpacing(px(10));
    details->setContentsMargins(0, px(10), 0, 0);
    m_dueTime = TaskEditorLineEdit(QStringLiteral("rgb(240, 240, 240)"), fields);
    // Typing is blocked, so the user changes the time only through the dialog of onShowDueTime.
    // That matters because onSvae converts this text back into a time.
    m_dueTime->setReadOnly(true);
    QPushButton *dueButton = TaskEditorIconButton(QStringLiteral(":/message/due_time_edit.png"), QString(), fields);
    auto *dueRow = new QHBoxLayout;
    dueRow->setSpacing(px(5));
    dueRow->setContentsMargins(0, 0, 0, 0);
    dueRow->addWidget(m_dueTime, 1, Qt::AlignVCenter);
    dueRow->addWidget(dueButton, 0, Qt::AlignVCenter);
    auto *dueSection = new QVBoxLayout;
    dueSection->setSpacing(px(2));
    dueSection->setContentsMargins(0, 0, 0, 0);
    dueSection->addWidget(TaskEditorLabel(tr("Due Time"), 14, 30, QString(), fields));
    dueSection->addLayout(dueRow);
    details->addLayout(dueSection);
    // Dependencies are shown, never changed, here.
    const TaskDependencySection previous =
        MakeTaskDependencySection(tr("Sub-tasks that must be completed before this sub-task starts."), fields);
    const TaskDependencySection next =
        MakeTaskDependencySection(tr("Sub-tasks that cannot start until this sub-task is completed."), fields);
    previous.add->hide();
    next.add->hide();
    details->addLayout(previous.layout);
    details->addLayout(next.layout);
    m_preCount = previous.count;
    m_preExplain = previous.explain;
    m_preList = previous.list;
    m_nextCount = next.count;
    m_nextExplain = next.explain;
    m_nextList = next.list;
    // m_subtask is still empty here, so both labels start with the text for no dependencies.
    updataPreDependencyNumber();
    updataNextDependencyNumber();

    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setSpacing(px(5));
    fieldsLayout->setContentsMargins(px(10), 0, px(10), 0);
    fieldsLayout->addWidget(TaskEditorLabel(tr("Sub-task Name"), 14, 25, kCaptionStyle, fields));
    fieldsLayout->addWidget(m_name);
    fieldsLayout->addSpacing(px(15));
    fieldsLayout->addWidget(assigneeBlock);
    fieldsLayout->addWidget(m_previewLabel);
    fieldsLayout->addWidget(m_previewFrame);
    fieldsLayout->addLayout(details);
    fieldsLayout->addStretch();

    m_save = new BasicButton(tr("Save"), 4, 1, m_form);
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setSpacing(0);
    formLayout->setContentsMargins(px(5), px(5), px(5), px(20));
    formLayout->addWidget(scroll, 1);
    formLayout->addSpacing(px(20));
    formLayout->addWidget(m_save, 0, Qt::AlignHCenter | Qt::AlignBottom);

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
    layout->addWidget(m_form, 1);

    connect(addAssignee, &QPushButton::clicked, this, &TLTeskTemplateDefaultStartEdit::onShowMemberItem);
    connect(this, &BasicWidget::CloseWnd, this, &TLTeskTemplateDefaultStartEdit::onCloseUi);
    // The network object is shared and its signal also carries replies to requests made elsewhere,
    // so onReplyRes has to filter by id.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLTeskTemplateDefaultStartEdit::onReplyRes);
    connect(m_save, &QPushButton::clicked, this, &TLTeskTemplateDefaultStartEdit::onSvae);
    connect(dueButton, &QPushButton::clicked, this, &TLTeskTemplateDefaultStartEdit::onShowDueTime);
}

TLTeskTemplateDefaultStartEdit::~TLTeskTemplateDefaultStartEdit() = default;

// The window deletes itself once closed, so an owner must not use its pointer after that.
// deleteLater puts the deletion off until this event has been handled.
void TLTeskTemplateDefaultStartEdit::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    deleteLater();
}

void TLTeskTemplateDefaultStartEdit::onCloseUi()
{
    close();
}

void TLTeskTemplateDefaultStartEdit::SetAllSubtasks(const QList<SubtasksStructIn> &subtasks)
{
    m_others = subtasks;
}

// Copies the record, so later edits do not reach the caller's. The form stays hidden from here
// until the reply to the request arrives.
void TLTeskTemplateDefaultStartEdit::SetSubtaskInfo(const SubtasksStructIn &subtask, qint64 groupId)
{
    m_subtask = subtask;
    m_groupId = groupId;
    m_name->setText(subtask.subtaskName);
    SetDependencyExplain(subtask.subtaskName);
    SetBasicMoiveVisbel(true);
    BllGetTaskMTplSubtaskDetailReqStructIn in;
    in.groupId = groupId;
    in.userId = GetMyUserId();
    in.subtaskId = subtask.subtaskId;
    QByteArray body;
    encodeBllGetTaskMTplSubtaskDetailReqStructIn(body, in);
    // A list, because a second call may send another request while the first is still pending; a
    // reply to either is accepted.
    m_detailIds.append(
        TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMTplSubtaskDetail"), body));
    // A due time of 0 means none is set, and the field is left as it is.
    if (subtask.dueTime != 0)
        setDueTimeInfo(subtask.dueTime);
    // The timer fires from the event loop, so a caller may still call SetAllSubtasks right after
    // this method, in the same run of code, and have its list used.
    QTimer::singleShot(20, this, &TLTeskTemplateDefaultStartEdit::onInitDependency);
}

void TLTeskTemplateDefaultStartEdit::SetAssignees(const QList<SubtaskAssgineeInfo> &assignees)
{
    m_assignees = assignees;
    showMemberTree(m_assignees);
}

void TLTeskTemplateDefaultStartEdit::SetDependencyExplain(const QString &name)
{
    SetDependencyExplainTexts(m_preExplain, m_nextExplain, name);
}

// Keeps exactly one of the two switched on: the form is hidden whenever the spinner is shown and
// playing.
void TLTeskTemplateDefaultStartEdit::SetBasicMoiveVisbel(bool visible)
{
    m_form->setVisible(!visible);
    m_spinner->setVisible(visible);
    m_spinner->SetPlaying(visible);
}

void TLTeskTemplateDefaultStartEdit::onReplyRes(QByteArray data, int seq_id)
{
    if (!m_detailIds.contains(seq_id))
        return;
    // Each id is answered once; a repeated reply with the same id is then ignored by the check
    // above.
    m_detailIds.removeAll(seq_id);
    BllGetTaskMTplSubtaskDetailResStructOut res;
    decodeBllGetTaskMTplSubtaskDetailResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLTeskTemplateDefaultStartEdit getTaskMTplSubtaskDetail" << res.resultCode << res.resultDesc;
    m_preview->ReadReportFile(res.subtaskContent);
    // Done for a failed reply too and before the message appears, so the form is back behind it
    // and the name, assignees and due time can still be edited.
    SetBasicMoiveVisbel(false);
    if (res.resultCode != 1) {
        ShowModalMessageBox(tr("Notification"), tr("An error occurred. Please try again."), QMessageBox::Ok, this);
    } else if (res.subtaskType == 0) {
        // Only type 0 shows its report; for other types the preview stays hidden although the
        // content has been read into it.
        m_previewLabel->show();
        m_previewFrame->show();
    }
}

void TLTeskTemplateDefaultStartEdit::onInitDependency()
{
    // In the dependency list, type 2 is the kind of row with neither a status nor a delete button,
    // which suits lists that are only read.
    AddDependencyRows(m_subtask.preSubtasks, m_others, m_preList, 2);
    updataPreDependencyNumber();
    AddDependencyRows(m_subtask.nextSubtasks, m_others, m_nextList, 2);
    updataNextDependencyNumber();
}

// Counts the entries in the record, not the rows in the list, so the number is right even before
// the rows are added.
void TLTeskTemplateDefaultStartEdit::updataPreDependencyNumber()
{
    m_preCount->setText(DependencyCountText(true, m_subtask.preSubtasks.size()));
}

void TLTeskTemplateDefaultStartEdit::updataNextDependencyNumber()
{
    m_nextCount->setText(DependencyCountText(false, m_subtask.nextSubtasks.size()));
}

// Each click opens a picker with the current assignees; onSigOk later finds out through sender()
// which picker was confirmed.
void TLTeskTemplateDefaultStartEdit::onShowMemberItem()
{
    TLCrewlyMemberSelecte *picker = OpenAssigneePicker(this, m_assignees, m_groupId);
    connect(picker, &TLCrewlyMemberSelecte::SigOk, this, &TLTeskTemplateDefaultStartEdit::onSigOk);
}

// Works only as a slot: called directly there is no sender and nothing changes. The picked people
// replace the whole list instead of being added to it.
void TLTeskTemplateDefaultStartEdit::onSigOk()
{
    if (auto *picker = qobject_cast<TLCrewlyMemberSelecte *>(sender())) {
        m_assignees = TakePickedAssignees(picker);
        showMemberTree(m_assignees);
    }
}

void TLTeskTemplateDefaultStartEdit::showMemberTree(QList<SubtaskAssgineeInfo> list)
{
    ShowAssigneeNames(this, m_tree, list);
}

void TLTeskTemplateDefaultStartEdit::onShowDueTime()
{
    // The text goes in as the starting value and comes back changed; when the dialog returns false
    // the field keeps its old time.
    QString text = m_dueTime->text();
    if (AskDueTime(this, &text))
        m_dueTime->setText(text);
}

// Zero does not clear the field; it leaves whatever is shown.
void TLTeskTemplateDefaultStartEdit::setDueTimeInfo(qlonglong info_time)
{
    if (info_time != 0)
        m_dueTime->setText(DueTimeText(info_time));
}

// A name of nothing but spaces ends here without a signal. Otherwise the outer spaces go, so "
// Draft " is saved as "Draft".
void TLTeskTemplateDefaultStartEdit::onSvae()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return;
    // Only these three values are overwritten; the ids, dependencies and other parts of the record
    // go out as they came in.
    m_subtask.subtaskName = name;
    m_subtask.subtaskAssginees = m_assignees;
    m_subtask.dueTime = DueTimeMsecs(m_dueTime->text());
    emit SigSave(m_subtask);
}

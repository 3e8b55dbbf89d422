/*
 * Runs one screen that creates or edits a task template, or starts a task from scratch or from a
 * template, as the mode given to initTaskTemplate decides. Requests go out through
 * TLCrewlyNetInfo, and onReplyRes routes each answer by the sequence id noted when it was sent.
 * Loaded sub-tasks pass through a queue that a timer turns into rows. The rows own the records
 * being edited: their positions give the order, and the dependency links between them are kept
 * matching on both sides. Saving or starting collects these records, locks the screen and waits
 * for the answer.
 */
#include "tl_create_new_task_template.h"
#include "tl_task_details_texts.h"

#include "checkin/tl_checkin_top_bar.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_detail_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_basic_button.h"
#include "tl_collaboration_user.h"
#include "tl_compelete_box_ui.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_subtask_uuid.h"
#include "tl_task_editor_parts.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"
#include "tl_task_template_info_frame.h"
#include "tl_task_template_item.h"
#include "tl_tesk_template_default_start_edit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCaptionStyle = QStringLiteral("color: #32383e;");

bool HoldsLink(const QList<SubtaskDependencyInfo> &links, const QString &uuid)
{
    return std::any_of(links.begin(), links.end(),
                       [&](const SubtaskDependencyInfo &link) { return link.subtaskUuid == uuid; });
}

// The result tells the caller whether the list changed, so that only rows with a changed list are
// redrawn.
bool RemoveFirstLink(QList<SubtaskDependencyInfo> *links, const QString &uuid)
{
    for (int i = 0; i < links->size(); ++i) {
        if (links->at(i).subtaskUuid == uuid) {
            links->removeAt(i);
            return true;
        }
    }
    return false;
}

// The first reference to `from` moves to the end of the list as `to`.
void RenameFirstLink(QList<SubtaskDependencyInfo> *links, const QString &from, const QString &to)
{
    for (int i = 0; i < links->size(); ++i) {
        if (links->at(i).subtaskUuid == from) {
            // Taking the entry out and appending it changes the list under the loop, so the
            // function returns straight after.
            SubtaskDependencyInfo link = links->takeAt(i);
            link.subtaskUuid = to;
            links->append(link);
            return;
        }
    }
}

// Reduces a row's record to what a template request carries: links become bare uuids and assignees
// bare ids. The names held in both serve only the screen and are left behind.
TaskMTplSubtaskStructIn TemplateEntry(const SubtasksStructIn &subtask)
{
    TaskMTplSubtaskStructIn entry;
    entry.subtaskUuid = subtask.subtaskUuid;
    entry.subtaskName = subtask.subtaskName;
    entry.subtaskSqe = subtask.subtaskSqe;
    entry.subtaskType = subtask.subtaskType;
    entry.reportTplId = subtask.reportTplId;
    entry.dueTime = subtask.dueTime;
    for (const SubtaskDependencyInfo &link : subtask.preSubtasks)
        entry.preSubtaskUuids.append(link.subtaskUuid);
    for (const SubtaskDependencyInfo &link : subtask.nextSubtasks)
        entry.nextSubtaskUuids.append(link.subtaskUuid);
    for (const SubtaskAssgineeInfo &assignee : subtask.subtaskAssginees)
        entry.subtaskAssgineeIds.append(assignee.userId);
    return entry;
}

} // namespace

// Builds the widgets once and leaves the mode open. initTaskTemplate has to follow, since it
// chooses the title, the visible buttons and whether anything is loaded.
TLCreateNewTaskTemplate::TLCreateNewTaskTemplate(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_rowTimer(new QTimer(this))
    , m_loading(TaskLoadingPanel(this))
{
    const double scale = GetDpiScale();
    auto px = [scale](int value) { return ScaleTruncated(value, scale); };

    // Top bar: the way back at the left, the title, Save or Start and the
    // busy state at the right.
    QStackedLayout *overlay = nullptr;
    QWidget *topBar = MakeCheckinTopBar(QString(), this, &overlay);
    // The title label is looked up by object name. Title() and initTaskTemplate use the pointer
    // without a check, so this name must stay equal to the one the top bar gives its label.
    m_title = topBar->findChild<QLabel *>(QStringLiteral("checkin_top_bar_title"));
    BasicButton *backArrow = nullptr;
    QHBoxLayout *controls = AddCheckinBackControls(topBar, overlay, tr("Back"), &backArrow, &m_back);
    m_backArrow = backArrow;
    m_back->setTextFormat(Qt::PlainText);
    // These are made without a parent; adding them to the bar's layout further down gives them
    // one.
    m_save = new BasicButton(tr("Save"), 0, 1);
    m_start = new BasicButton(tr("Start"), 0, 1);
    m_save->hide();
    m_start->hide();
    m_busy = MakeCheckinSpinnerLabel(nullptr);
    m_busyMovie = m_busy->movie();
    m_status = TaskEditorLabel(QString(), 14, 35, QStringLiteral("color: rgb(88, 88, 88);"), nullptr);
    m_status->setFixedWidth(px(70));
    m_status->hide();
    controls->addWidget(m_busy, 0, Qt::AlignVCenter);
    controls->addSpacing(px(15));
    controls->addWidget(m_status, 0, Qt::AlignVCenter);
    controls->addWidget(m_save, 0, Qt::AlignVCenter);
    controls->addWidget(m_start, 0, Qt::AlignVCenter);

    // Body: name, due time, sub-task list.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("task_template_body"));
    content->setStyleSheet(QStringLiteral("#task_template_body{background-color: rgb(255, 255, 255);}"));
    m_body = new QScrollArea(this);
    m_body->setStyleSheet(QStringLiteral("QScrollArea{border: none;}"));
    m_body->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area, and as the horizontal bar is off, anything
    // wider would be out of reach. That is why resizeEvent keeps the rows' fixed widths in step.
    m_body->setWidgetResizable(true);
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setWidget(content);

    m_nameCaption = TaskEditorLabel(tr("Task Name"), 14, 0, kCaptionStyle, content);
    m_name = TaskEditorLineEdit(QStringLiteral("rgb(245, 245, 245)"), content);
    m_name->setPlaceholderText(tr("Please enter task name."));

    m_dueRow = new QWidget(content);
    auto *dueIcon = new QPushButton(m_dueRow);
    dueIcon->setFlat(true);
    dueIcon->setIcon(QIcon(QStringLiteral(":/message/due_time_edit.png")));
    dueIcon->setIconSize(QSize(px(18), px(18)));
    dueIcon->setFixedSize(px(20), px(20));
    dueIcon->setStyleSheet(QStringLiteral("border: none;"));
    dueIcon->setFocusPolicy(Qt::NoFocus);
    QLabel *dueCaption = TaskEditorLabel(tr("Due Time"), 14, 30, kCaptionStyle, m_dueRow);
    dueCaption->setFixedWidth(px(70));
    m_dueTime = new TLLabel(m_dueRow);
    m_dueTime->setTextFormat(Qt::PlainText);
    QFont dueFont = m_dueTime->font();
    dueFont.setPixelSize(12);
    m_dueTime->SetScaledFont(dueFont);
    m_dueTime->setFixedHeight(px(30));
    m_dueTime->setStyleSheet(QStringLiteral("color: #545454"));
    m_dueTime->setCursor(Qt::PointingHandCursor);
    // This label also holds the state: a colon in its text means that a due time is set. Neither
    // this prompt nor a translation of it may therefore contain a colon, or onShowDueTime and
    // onCompelete would take it for a time.
    m_dueTime->setText(tr("Click to set due time"));
    auto *dueEdit = new QPushButton(m_dueRow);
    dueEdit->setIcon(QIcon(QStringLiteral(":/message/group_no_edit.png")));
    dueEdit->setFixedSize(px(18), px(18));
    dueEdit->setIconSize(QSize(px(18), px(18)));
    dueEdit->setStyleSheet(QStringLiteral("border: none;"));
    dueEdit->setCursor(Qt::PointingHandCursor);
    auto *dueLayout = new QHBoxLayout(m_dueRow);
    dueLayout->setSpacing(0);
    dueLayout->setContentsMargins(0, 0, 0, 0);
    dueLayout->addWidget(dueIcon, 0, Qt::AlignVCenter);
    dueLayout->addSpacing(px(10));
    dueLayout->addWidget(dueCaption, 0, Qt::AlignVCenter);
    dueLayout->addSpacing(px(30));
    dueLayout->addWidget(m_dueTime, 0, Qt::AlignVCenter);
    dueLayout->addSpacing(px(2));
    dueLayout->addWidget(dueEdit, 0, Qt::AlignVCenter);
    dueLayout->addStretch();
    m_dueRow->hide();

    auto *subtaskIcon = new QPushButton(content);
    subtaskIcon->setFixedSize(px(20), px(20));
    subtaskIcon->setIcon(QIcon(QStringLiteral(":/message/sub_task_icon.png")));
    subtaskIcon->setIconSize(QSize(px(18), px(18)));
    subtaskIcon->setStyleSheet(QStringLiteral("border: none;"));
    subtaskIcon->setFocusPolicy(Qt::NoFocus);
    m_header = TaskEditorLabel(tr("Sub-task List"), 14, 20, kCaptionStyle, content);
    m_add = TaskEditorAddButton(content);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(subtaskIcon);
    header->addSpacing(px(5));
    header->addWidget(m_header);
    header->addSpacing(px(5));
    header->addWidget(m_add);
    header->addStretch();

    m_list = new QVBoxLayout;
    m_list->setSpacing(0);
    m_list->setContentsMargins(px(15), 0, 0, 0);
    m_listLine = TaskRowLine(content);
    m_listLine->hide();
    m_hint = TaskEditorLabel(tr("Click + to add a sub-task."), 12, 25, QStringLiteral("color: #656b70;"), content);
    auto *hintRow = new QHBoxLayout;
    hintRow->setContentsMargins(px(15), 0, 0, 0);
    hintRow->addWidget(m_hint);

    // The rows run to the right edge; the fields above keep 15 on both sides.
    auto *fields = new QVBoxLayout;
    fields->setSpacing(0);
    fields->setContentsMargins(px(15), 0, px(15), 0);
    fields->addWidget(m_nameCaption);
    fields->addSpacing(px(5));
    fields->addWidget(m_name);
    fields->addSpacing(px(15));
    fields->addWidget(m_dueRow);
    fields->addSpacing(px(15));
    fields->addLayout(header);
    fields->addSpacing(px(10));
    fields->addWidget(TaskRowLine(content));
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, px(15), 0, 0);
    column->addLayout(fields);
    column->addLayout(m_list);
    column->addWidget(m_listLine);
    column->addLayout(hintRow);
    column->addStretch();

    m_loading->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topBar, 0, Qt::AlignTop);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);

    // Rows are made one per tick so that the event loop runs in between and the window stays
    // responsive. Fifty sub-tasks take about one second.
    m_rowTimer->setInterval(20);
    connect(m_rowTimer, &QTimer::timeout, this, &TLCreateNewTaskTemplate::onTaskTplSubtasksTimer);
    // The sender is a shared singleton, so replies to other screens' requests can arrive here too;
    // onReplyRes ignores ids it did not note.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLCreateNewTaskTemplate::onReplyRes);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLCreateNewTaskTemplate::onRetryLoading);
    connect(backArrow, &QPushButton::clicked, this, &TLCreateNewTaskTemplate::onBackTaskTemplateList);
    connect(m_back, &TLLabel::clicked, this, &TLCreateNewTaskTemplate::onBackTaskTemplateList);
    connect(m_save, &QPushButton::clicked, this, &TLCreateNewTaskTemplate::onSaveClicked);
    connect(m_start, &QPushButton::clicked, this, &TLCreateNewTaskTemplate::onStartClicked);
    connect(m_dueTime, &TLLabel::clicked, this, &TLCreateNewTaskTemplate::onShowDueTime);
    connect(dueEdit, &QPushButton::clicked, this, &TLCreateNewTaskTemplate::onShowDueTime);
    connect(m_add, &QPushButton::clicked, this, &TLCreateNewTaskTemplate::onAddTipTemplate);
    updateSubtaskCount();
}

TLCreateNewTaskTemplate::~TLCreateNewTaskTemplate() = default;

QString TLCreateNewTaskTemplate::Title() const
{
    return m_title->text();
}

// The map is keyed by itemKey, which says nothing about the place in the list, so the rows are
// sorted by subtaskSqe. Rows with equal positions come out in no promised order;
// relayoutSubtaskItems numbers them apart afterwards.
QList<TLTaskTemplateItem *> TLCreateNewTaskTemplate::Rows() const
{
    QList<TLTaskTemplateItem *> rows = m_rows.values();
    std::sort(rows.begin(), rows.end(), [](const TLTaskTemplateItem *a, const TLTaskTemplateItem *b) {
        return a->Subtask().subtaskSqe < b->Subtask().subtaskSqe;
    });
    return rows;
}

// Puts the screen into one of four modes: 0 creates a template, 1 edits one, 2 starts a task from
// scratch and 3 starts a task from a template. Modes 1 and 3 load the template; 0 and 2 begin with
// an empty list. It can be called again on a used screen, as onRetryLoading does.
void TLCreateNewTaskTemplate::initTaskTemplate(qulonglong task_tpl_id, int type, qint64 group_id)
{
    m_templateId = task_tpl_id;
    m_type = type;
    m_groupId = group_id;
    m_detailStatus = 0;
    m_subtaskStatus = 0;
    m_subtaskResult = 0;
    // Forgetting the ids makes a late answer to an earlier load match nothing in onReplyRes.
    // Together with stopping the timer and emptying the queue, this keeps the previous template's
    // rows out of the new list.
    m_detailIds.clear();
    m_subtaskIds.clear();
    m_rowTimer->stop();
    m_queue.clear();

    RemoveAllRows();
    updateSubtaskCount();

    m_name->setEnabled(true);
    m_name->clear();
    // All mode-dependent controls are hidden first, so each case below only has to show its own.
    // An unknown mode shows none of them.
    m_save->hide();
    m_start->hide();
    m_add->hide();
    m_dueRow->hide();
    switch (type) {
    case 0:
        m_save->show();
        m_add->show();
        m_title->setText(tr("Create New Template"));
        m_name->setPlaceholderText(tr("Please enter template name."));
        m_nameCaption->setText(tr("Task Template Name"));
        break;
    // Save stays hidden here, and Start in case 3, until setDataLoadingStatus has seen both
    // answers succeed.
    case 1:
        m_add->show();
        m_title->setText(tr("Edit Template"));
        SetDataLoadingVisibel(true);
        PostTemplateLoad();
        break;
    case 2:
        m_start->show();
        m_add->show();
        m_title->setText(tr("Start Task"));
        m_dueRow->show();
        break;
    // The add button stays hidden in this mode: a task started from a template keeps that
    // template's set of sub-tasks.
    case 3:
        m_title->setText(tr("Start Task"));
        SetDataLoadingVisibel(true);
        PostTemplateLoad();
        m_dueRow->show();
        break;
    default:
        break;
    }
}

// Sends the two halves of the load at once. They may be answered in either order, and
// setDataLoadingStatus brings them together.
void TLCreateNewTaskTemplate::PostTemplateLoad()
{
    BllGetTaskMTplDetailReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMTplId = qint64(m_templateId);
    QByteArray body;
    encodeBllGetTaskMTplDetailReqStructIn(body, in);
    TLCrewlyNetInfo *net = TLCrewlyNetInfo::GetInstance();
    m_detailIds.append(net->CrewlyNetInfoReq(QStringLiteral("getTaskMTplDetail"), body));
    // The sub-task list takes the same body.
    m_subtaskIds.append(net->CrewlyNetInfoReq(QStringLiteral("getTaskMTplSubtasks"), body));
}

// Starts the whole load over, including a half that had already succeeded, because
// initTaskTemplate resets both statuses and drops the rows.
void TLCreateNewTaskTemplate::onRetryLoading()
{
    initTaskTemplate(m_templateId, m_type, m_groupId);
}

// Body and loading panel swap places: showing one hides the other. The failure notice is cleared
// in both directions, so a retry starts with a plain spinner.
void TLCreateNewTaskTemplate::SetDataLoadingVisibel(bool visibel)
{
    m_body->setVisible(!visibel);
    m_loading->setVisible(visibel);
    m_loading->SetSpinnerPlaying(visibel);
    m_loading->ShowLoadFailed(false);
}

// Uses the same swap as SetDataLoadingVisibel, but with the spinner stopped and the failure notice
// shown in its place.
void TLCreateNewTaskTemplate::SetDataLoadFail(bool visibel)
{
    m_body->setVisible(!visibel);
    m_loading->setVisible(visibel);
    m_loading->SetSpinnerPlaying(false);
    m_loading->ShowLoadFailed(visibel);
}

// Each status is 0 while waiting, 1 on success and 2 on failure. Nothing happens until both have
// left 0: with detail at 1 and sub-tasks at 0 the spinner stays, then a 1 for the sub-tasks shows
// the body and a 2 shows the failure panel.
void TLCreateNewTaskTemplate::setDataLoadingStatus()
{
    if (m_detailStatus == 0 || m_subtaskStatus == 0)
        return;
    if (m_detailStatus == 1 && m_subtaskStatus == 1) {
        m_save->setVisible(m_type == 1);
        m_start->setVisible(m_type == 3);
        SetDataLoadingVisibel(false);
    } else {
        SetDataLoadFail(true);
    }
}

void TLCreateNewTaskTemplate::getCollaborateTaskTplDetailRes(const BllGetTaskMTplDetailResStructOut &res)
{
    TL_LOG_INFO << "TLCreateNewTaskTemplate getTaskMTplDetail" << res.resultDesc;
    // Every code but 1 is stored as 2 and not as itself, since a stored 0 would read as still
    // waiting and keep the spinner turning.
    m_detailStatus = res.resultCode == 1 ? 1 : 2;
    setDataLoadingStatus();
    m_name->setText(res.taskMTplName);
}

void TLCreateNewTaskTemplate::getCollaborateTaskTplSubtasksRes(const BllGetTaskMTplSubtasksResStructOut &res)
{
    TL_LOG_INFO << "TLCreateNewTaskTemplate getTaskMTplSubtasks" << res.resultDesc;
    // The load counts as done only on the tick that finds the queue empty,
    // so Save or Start never shows over a partial list.
    m_subtaskResult = res.resultCode == 1 ? 1 : 2;
    m_queue = res.subtasks;
    m_rowTimer->start();
}

// Adds one queued sub-task per tick and finishes on the first tick that finds the queue empty.
// Three sub-tasks take four ticks: three add a row, and the fourth stops the timer, numbers the
// rows and publishes the result. An answer with no sub-tasks finishes on the first tick.
void TLCreateNewTaskTemplate::onTaskTplSubtasksTimer()
{
    if (m_queue.isEmpty()) {
        m_rowTimer->stop();
        relayoutSubtaskItems();
        updateSubtaskCount();
        // Published only after the rows are numbered and counted, because setDataLoadingStatus may
        // reveal the body at once.
        m_subtaskStatus = m_subtaskResult;
        setDataLoadingStatus();
        return;
    }
    addTemplateSubtaskItem(m_queue.takeFirst());
}

// Matches an answer to its request through the id lists. removeAll both tests for the id and
// consumes it, so an answer is handled once, and an id found in none of the lists is ignored.
void TLCreateNewTaskTemplate::onReplyRes(QByteArray data, int seq_id)
{
    // The pointer refers to the bytes inside data and is valid only during this call, so each
    // branch decodes at once.
    const char *json = data.constData();
    if (m_startIds.removeAll(seq_id) > 0) {
        BllGetStartTaskMResStructOut res;
        decodeBllGetStartTaskMResStructOut(json, &res);
        onBlankTemplateRes(res.resultCode, res.resultDesc, res.taskmId);
    } else if (m_createIds.removeAll(seq_id) > 0) {
        BllGetTaskMTplIdResStructOut res;
        decodeBllGetTaskMTplIdResStructOut(json, &res);
        onDefaultCreateRes(res.resultCode, res.resultDesc);
    } else if (m_detailIds.removeAll(seq_id) > 0) {
        BllGetTaskMTplDetailResStructOut res;
        decodeBllGetTaskMTplDetailResStructOut(json, &res);
        getCollaborateTaskTplDetailRes(res);
    } else if (m_subtaskIds.removeAll(seq_id) > 0) {
        BllGetTaskMTplSubtasksResStructOut res;
        decodeBllGetTaskMTplSubtasksResStructOut(json, &res);
        getCollaborateTaskTplSubtasksRes(res);
    } else if (m_modifyIds.removeAll(seq_id) > 0) {
        BllGetTaskMTplIdResStructOut res;
        decodeBllGetTaskMTplIdResStructOut(json, &res);
        onModifyCollaborateTaskTplRes(res.resultCode, res.resultDesc);
    }
}

// Returns the name as bold rich text for the message boxes. Typed line-break tags become newlines
// before escaping and turn into tags again after it, so they survive while every other typed
// character shows as plain text. Doing the escaping last would show the tags themselves.
QString TLCreateNewTaskTemplate::DisplayName() const
{
    QString name = m_name->text().trimmed();
    name.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    name = name.toHtmlEscaped();
    name.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    return (QStringLiteral("<font style=\"font-weight:bold;\">") + name + QStringLiteral("</font> ")).trimmed();
}

void TLCreateNewTaskTemplate::ShowNotification(const QString &text)
{
    ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
}

// The text is rendered as HTML, so callers must escape whatever the user typed before passing it
// in.
void TLCreateNewTaskTemplate::ShowRichNotification(const QString &html)
{
    ShowModalRichMessageBox(tr("Notification"), html, QMessageBox::Ok, this, 0);
}

void TLCreateNewTaskTemplate::onBackTaskTemplateList()
{
    QString question;
    if (m_type == 0 || m_type == 1)
        question = tr("Are you sure you want to return without saving the template?");
    else if (m_type == 2 || m_type == 3)
        question = tr("Are you sure you want to return without starting the task? Changes cannot be saved if any.");
    // A mode outside 0 to 3 has nothing to lose and leaves without asking.
    if (question.isEmpty()) {
        emit SigBackTaskTemplateList();
        return;
    }
    UI_MessageBoxModal *box =
        ShowModalMessageBoxRaised(tr("Notification"), question, QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    box->SetButtonTexts(tr("Yes"), tr("No"));
    // Yes is wired straight to the leaving signal. The entries are not cleared here; the next
    // initTaskTemplate does that.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLCreateNewTaskTemplate::SigBackTaskTemplateList);
}

void TLCreateNewTaskTemplate::onShowDueTime()
{
    // Without a colon the label holds only the prompt, so the dialog gets an empty string instead.
    // If the dialog is accepted with an empty text, the prompt comes back and no due time is set.
    QString text = m_dueTime->text().contains(QLatin1Char(':')) ? m_dueTime->text() : QString();
    if (AskDueTime(this, &text))
        m_dueTime->setText(text.isEmpty() ? tr("Click to set due time") : text);
}

// Checks the name and then the rows, and stops at the first problem with a message. Missing
// assignees do not block a template, whereas onStartClicked refuses them.
void TLCreateNewTaskTemplate::onSaveClicked()
{
    if (m_name->text().trimmed().isEmpty()) {
        ShowNotification(tr("Please enter template name."));
        return;
    }
    if (m_rows.isEmpty()) {
        ShowNotification(tr("No sub-task is added."));
        return;
    }
    UI_MessageBoxModal *box = ShowModalRichMessageBox(
        tr("Save Task Template"), tr("Are you sure you want to save the task template (%1)?").arg(DisplayName()),
        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    box->SetButtonTexts(tr("Save"), tr("Cancel"));
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLCreateNewTaskTemplate::onSaveSubmit);
}

void TLCreateNewTaskTemplate::onSaveSubmit()
{
    QList<TaskMTplSubtaskStructIn> subtasks;
    // Rows() delivers the records in list order, where walking m_rows directly would give the
    // order of the keys.
    for (const TLTaskTemplateItem *row : Rows())
        subtasks.append(TemplateEntry(row->Subtask()));
    QByteArray body;
    TLCrewlyNetInfo *net = TLCrewlyNetInfo::GetInstance();
    if (m_type == 0) {
        BllCreateTaskMTplReqStructIn in;
        in.groupId = m_groupId;
        in.userId = GetMyUserId();
        in.taskMTplName = m_name->text().trimmed();
        in.subtasks = subtasks;
        encodeBllCreateTaskMTplReqStructIn(body, in);
        m_createIds.append(net->CrewlyNetInfoReq(QStringLiteral("createTaskMTpl"), body));
    } else if (m_type == 1) {
        BllModifyTaskMTplReqStructIn in;
        in.groupId = m_groupId;
        in.userId = GetMyUserId();
        in.taskMTplId = qint64(m_templateId);
        in.taskMTplName = m_name->text().trimmed();
        in.subtasks = subtasks;
        encodeBllModifyTaskMTplReqStructIn(body, in);
        m_modifyIds.append(net->CrewlyNetInfoReq(QStringLiteral("modifyTaskMTpl"), body));
    } else {
        // Modes 2 and 3 send nothing here, and the return also skips the busy state, which only an
        // answer would end.
        return;
    }
    showBusyState();
}

void TLCreateNewTaskTemplate::onStartClicked()
{
    if (m_name->text().trimmed().isEmpty()) {
        ShowNotification(tr("Please enter task name."));
        return;
    }
    if (m_rows.isEmpty()) {
        ShowNotification(tr("No sub-tasks added."));
        return;
    }
    // One sub-task without an assignee is enough to refuse the start. The order does not matter
    // for this test, so the map is walked directly.
    for (const TLTaskTemplateItem *row : m_rows) {
        if (row->Subtask().subtaskAssginees.isEmpty()) {
            ShowModalRichMessageBox(
                tr("Start Task"),
                tr("Failed to start the task (%1). Some sub-task(s) don't have assignees.").arg(DisplayName()),
                QMessageBox::Ok, this, 0);
            return;
        }
    }
    // A new box is made for each attempt and deletes itself on closing. The start request goes out
    // only from onCompelete, once the user confirms there.
    auto *box = new TLCompeleteBoxUI(this);
    box->SetTitle(tr("Start Task"));
    box->SetInfoText(tr("Are you sure you want to start the task (%1) now? Members with assigned sub-tasks and all "
                        "managers will receive this task message.")
                         .arg(DisplayName()));
    box->SetCompleteButtonText(tr("Start"));
    box->SetPlaceholderText(tr("Enter necessary information..."));
    box->show();
    MoveWidgetToScreenCenter(box);
    connect(box, &TLCompeleteBoxUI::SigCompelete, this, &TLCreateNewTaskTemplate::onCompelete);
}

// Sends the start request with the comment from the box. The box does not close itself on
// confirming, so this closes it through sender(); when called without a signal the cast gives null
// and the step is skipped.
void TLCreateNewTaskTemplate::onCompelete(QString info)
{
    if (auto *box = qobject_cast<QWidget *>(sender()))
        box->close();
    const QString name = m_name->text().trimmed();
    if (name.isEmpty() || (m_type != 2 && m_type != 3))
        return;
    BllStartTaskMReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMName = name;
    // A due time of 0 is sent when the label still shows the prompt.
    in.dueTime = m_dueTime->text().contains(QLatin1Char(':')) ? DueTimeMsecs(m_dueTime->text()) : 0;
    in.startInfo = info;
    // The sub-tasks go in the order the list shows them.
    const QList<TLTaskTemplateItem *> rows = Rows();
    if (m_type == 3) {
        // A started task never reuses the template's sub-task ids.
        for (const TLTaskTemplateItem *row : rows)
            updataDependecyUUid(row->Subtask().subtaskUuid);
    }
    // Copied in a second loop because each rename can also touch the links of rows already passed.
    // Copying while renaming would send some links with the old uuids.
    for (const TLTaskTemplateItem *row : rows)
        in.subtasks.append(row->Subtask());
    QByteArray body;
    encodeBllStartTaskMReqStructIn(body, in);
    m_startIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("startTaskM"), body));
    showBusyState();
}

// Disabling the whole widget keeps the user from sending the request twice or changing rows while
// it is under way. resetBusyState undoes this, and each of the three reply handlers calls it
// first.
void TLCreateNewTaskTemplate::showBusyState()
{
    setEnabled(false);
    m_backArrow->hide();
    m_back->hide();
    const bool saving = m_type == 0 || m_type == 1;
    (saving ? m_save : m_start)->hide();
    m_status->setText(saving ? tr("Saving...") : tr("Starting..."));
    m_status->show();
    m_busy->show();
    // The spinner label may come without a movie, so the pointer is checked here and in
    // resetBusyState.
    if (m_busyMovie)
        m_busyMovie->start();
}

void TLCreateNewTaskTemplate::resetBusyState()
{
    setEnabled(true);
    m_backArrow->show();
    m_back->show();
    (m_type == 0 || m_type == 1 ? m_save : m_start)->show();
    m_status->hide();
    m_busy->hide();
    if (m_busyMovie)
        m_busyMovie->stop();
}

// What a failed start or save tells the user; empty for codes that have no
// text of their own for that request.
QString TLCreateNewTaskTemplate::ResultText(Request request, int resultCode) const
{
    // A start and a save report the same trouble under different codes. Having no sub-tasks is
    // 20504 for a start but 20507 for a save; a code that does not belong to the request gives an
    // empty text, which ShowResult replaces with a general one.
    const bool start = request == Request::Start;
    const bool create = request == Request::Create;
    switch (resultCode) {
    case 11006:
    case 11008:
        return create ? QString() : tr("This group has been modified.");
    case 20504:
        return start ? tr("No sub-tasks added.") : QString();
    case 20505:
        return start ? tr("Some sub-task template(s) no longer exist.") : QString();
    case 20507:
        return start ? QString() : tr("No sub-tasks added.");
    case 20508:
        return start ? QString() : tr("Some sub-task template(s) no longer exist.");
    // Only a change to an existing template gives this code a text of its own.
    case 20509:
        return request == Request::Modify ? tr("The task template (%1) no longer exists.").arg(DisplayName())
                                          : QString();
    case 20512:
        return start ? tr("You've reached the limit for ongoing tasks in the group.") : QString();
    case 20513:
        return create ? tr("You've reached the limit for task templates in the group.") : QString();
    case 20514:
        return start ? tr("You've reached the limit for sub-tasks.") : QString();
    case 20515:
        return start ? QString() : tr("You've reached the limit for sub-tasks.");
    case 20516:
    case 20517:
        return AssigneeRefusalText(resultCode);
    default:
        return QString();
    }
}

// Turns a failed request's code into a message box. Code 20503 is handled apart for a start, and a
// code without a text falls back to the general message, so the user is told something in each
// case.
void TLCreateNewTaskTemplate::ShowResult(Request request, int resultCode)
{
    if (request == Request::Start && resultCode == 20503) {
        // The name as typed, made safe for the box's rich text.
        ShowRichNotification(tr("Failed to start the task (%1). Some sub-task(s) don't have assignees.")
                                 .arg(m_name->text().toHtmlEscaped()));
        return;
    }
    const QString text = ResultText(request, resultCode);
    ShowRichNotification(text.isEmpty() ? tr("An error occurred. Please try again.").toHtmlEscaped() : text);
}

// Unlocks the screen before anything else, so after a failure the user can correct the entries and
// try again. On success the new task's id is passed on to whoever listens.
void TLCreateNewTaskTemplate::onBlankTemplateRes(int resultCode, const QString &resultDesc, qint64 taskmId)
{
    TL_LOG_INFO << "TLCreateNewTaskTemplate startTaskM" << resultDesc;
    resetBusyState();
    if (resultCode == 1)
        emit SigTaskTemplateStartSuccess(qulonglong(taskmId));
    else
        ShowResult(Request::Start, resultCode);
}

// A created template leads back to the list; a failure keeps the screen and its rows as they are.
void TLCreateNewTaskTemplate::onDefaultCreateRes(int resultCode, const QString &resultDesc)
{
    TL_LOG_INFO << "TLCreateNewTaskTemplate createTaskMTpl" << resultDesc;
    resetBusyState();
    if (resultCode == 1)
        emit SigBackTaskTemplateList();
    else
        ShowResult(Request::Create, resultCode);
}

void TLCreateNewTaskTemplate::onModifyCollaborateTaskTplRes(int resultCode, const QString &resultDesc)
{
    TL_LOG_INFO << "TLCreateNewTaskTemplate modifyTaskMTpl" << resultDesc;
    resetBusyState();
    if (resultCode == 1)
        emit SigBackTaskTemplateList();
    else
        ShowResult(Request::Modify, resultCode);
}

// The sub-task list.

int TLCreateNewTaskTemplate::RowWidth() const
{
    return UnscaledWidth(width(), GetDpiScale()) - 15;
}

// Creates and connects a row but does not register it: the caller must add it to m_list and
// m_rows. A key already in use returns null, so a second row can never displace the first in the
// map.
TLTaskTemplateItem *TLCreateNewTaskTemplate::NewRow(qint64 key)
{
    if (m_rows.contains(key))
        return nullptr;
    auto *row = new TLTaskTemplateItem(this, m_type);
    row->setFixedWidth(ScaleTruncated(RowWidth(), GetDpiScale()));
    connect(row, &TLTaskTemplateItem::SigDeleteClicked, this, &TLCreateNewTaskTemplate::onDeleteClicked);
    connect(row, &TLTaskTemplateItem::SigDownClicked, this, &TLCreateNewTaskTemplate::onDownClicked);
    connect(row, &TLTaskTemplateItem::SigEditClicked, this, &TLCreateNewTaskTemplate::onEditClicked);
    connect(row, &TLTaskTemplateItem::SigUpClicked, this, &TLCreateNewTaskTemplate::onUpClicked);
    return row;
}

// Appends a sub-task entered by the user. The caller must already have set a fresh itemKey, or the
// row is dropped as a duplicate.
void TLCreateNewTaskTemplate::addSubtaskItem(const SubtasksStructIn &subtask)
{
    TLTaskTemplateItem *row = NewRow(subtask.itemKey);
    if (!row)
        return;
    SubtasksStructIn record = subtask;
    // Positions count from 0, so with three rows present the new one gets 3. The size is read
    // before the insert below.
    record.subtaskSqe = m_rows.size();
    row->SetSubtask(record);
    row->SetGroupId(m_groupId);
    m_list->addWidget(row);
    m_rows.insert(record.itemKey, row);
    row->refreshName(RowWidth());
    row->refreshDetails(RowWidth());
    updateSubtaskCount();
    // The former last row had its down arrow hidden. relayoutSubtaskItems only hides arrows, so
    // all are shown first and it then hides the two at the ends.
    for (TLTaskTemplateItem *each : qAsConst(m_rows)) {
        each->UpButton()->show();
        each->DownButton()->show();
    }
    relayoutSubtaskItems();
}

// Turns a loaded sub-task into a row under a fresh key. The received position is kept until the
// timer's last tick renumbers the list, so rows may stand in arrival order until then.
void TLCreateNewTaskTemplate::addTemplateSubtaskItem(const TaskTplSubtaskInfo &subtask)
{
    const qint64 key = ++m_keyCounter;
    TLTaskTemplateItem *row = NewRow(key);
    if (!row)
        return;
    SubtasksStructIn record;
    record.subtaskId = subtask.subtaskId;
    record.subtaskUuid = subtask.subtaskUuid;
    record.subtaskName = subtask.subtaskName;
    record.subtaskType = subtask.subtaskType;
    record.subtaskSqe = subtask.subtaskSqe;
    record.reportTplId = subtask.reportTplId;
    record.itemKey = key;
    for (const TplSubtaskAssigneeInfo &assignee : subtask.subtaskAssginees)
        record.subtaskAssginees.append(SubtaskAssgineeInfo{assignee.userId, assignee.userName});
    // The answer carries both directions of the links, so they are copied as they come, without
    // initAddDependency; running that as well would enter them twice.
    for (const TplSubtaskLinkInfo &link : subtask.preSubtasks) {
        SubtaskDependencyInfo entry;
        entry.subtaskUuid = link.subtaskUuid;
        entry.subtaskName = link.subtaskName;
        record.preSubtasks.append(entry);
    }
    for (const TplSubtaskLinkInfo &link : subtask.nextSubtasks) {
        SubtaskDependencyInfo entry;
        entry.subtaskUuid = link.subtaskUuid;
        entry.subtaskName = link.subtaskName;
        record.nextSubtasks.append(entry);
    }
    row->SetSubtask(record);
    row->SetGroupId(m_groupId);
    m_list->addWidget(row);
    m_rows.insert(key, row);
    row->refreshName(RowWidth());
    // In this mode the order and the set of sub-tasks are fixed, so the row loses its arrows and
    // its delete button.
    if (m_type == 3) {
        row->UpButton()->hide();
        row->DownButton()->hide();
        row->DeleteButton()->hide();
    }
    row->refreshDetails(RowWidth());
}

// Puts the widgets in the order of their positions and then numbers them from 0 without gaps.
// After the middle of three rows is deleted, positions 0 and 2 become 0 and 1. RowAt and the move
// handlers depend on this, so it has to run after every change to the list.
void TLCreateNewTaskTemplate::relayoutSubtaskItems()
{
    const QList<TLTaskTemplateItem *> rows = Rows();
    // removeWidget takes a row out of the layout without deleting it, so it can be added again
    // below.
    for (TLTaskTemplateItem *row : rows)
        m_list->removeWidget(row);
    for (int i = 0; i < rows.size(); ++i) {
        TLTaskTemplateItem *row = rows.at(i);
        m_list->addWidget(row);
        row->Subtask().subtaskSqe = i;
        row->Separator()->show();
    }
    if (rows.isEmpty())
        return;
    // The first row cannot move up nor the last one down; a single row loses both arrows.
    rows.first()->UpButton()->hide();
    rows.last()->DownButton()->hide();
    rows.last()->Separator()->hide();
}

void TLCreateNewTaskTemplate::updateSubtaskCount()
{
    const int count = m_rows.size();
    m_listLine->setVisible(count > 0);
    m_header->setText(count == 0 ? tr("Sub-task List") : tr("Sub-task List (%1)").arg(count));
    m_hint->setVisible(count == 0);
}

void TLCreateNewTaskTemplate::RemoveAllRows()
{
    for (TLTaskTemplateItem *row : qAsConst(m_rows)) {
        m_list->removeWidget(row);
        // The rows are deleted later by the event loop, but clearing the map right after means no
        // other method can reach them meanwhile.
        row->deleteLater();
    }
    m_rows.clear();
}

// Collects copies of the records for an editor, leaving out the row being edited so that it is not
// offered to itself. Passing null leaves out nothing. The copies follow the map's order, not the
// list's.
QList<SubtasksStructIn> TLCreateNewTaskTemplate::SubtasksExcept(const TLTaskTemplateItem *row) const
{
    QList<SubtasksStructIn> subtasks;
    for (const TLTaskTemplateItem *each : m_rows) {
        if (each != row)
            subtasks.append(each->Subtask());
    }
    return subtasks;
}

// Finds the row by its position and returns null when there is none, which the move handlers
// check.
TLTaskTemplateItem *TLCreateNewTaskTemplate::RowAt(int position) const
{
    for (TLTaskTemplateItem *row : m_rows) {
        if (row->Subtask().subtaskSqe == position)
            return row;
    }
    return nullptr;
}

void TLCreateNewTaskTemplate::onAddTipTemplate()
{
    // The editor's type comes back in its result signal: 0 and 2 mean an added sub-task, 1 and 3
    // an edited one, with 2 and 3 used while a task is started from scratch. onAddTlpTemplateRes
    // branches on these values.
    auto *editor = new TLTaskTemplateInfoFrame(m_type == 2 ? 2 : 0, this);
    connect(editor, &TLTaskTemplateInfoFrame::SigAddTlpTemplateRes, this,
            &TLCreateNewTaskTemplate::onAddTlpTemplateRes);
    editor->SetAllSubtasks(SubtasksExcept(nullptr));
    editor->SetGroupId(m_groupId);
}

// Opens the editor for the row that sent the signal. Starting from a template uses a separate
// editor with its own result slot; the other modes share the one for adding, opened with an edit
// type and filled from the row's record.
void TLCreateNewTaskTemplate::onEditClicked()
{
    auto *row = qobject_cast<TLTaskTemplateItem *>(sender());
    if (!row)
        return;
    const SubtasksStructIn &subtask = row->Subtask();
    if (m_type == 3) {
        auto *editor = new TLTeskTemplateDefaultStartEdit(this);
        connect(editor, &TLTeskTemplateDefaultStartEdit::SigSave, this,
                &TLCreateNewTaskTemplate::onEditTemplateDefaultStart);
        editor->SetAllSubtasks(SubtasksExcept(row));
        editor->SetSubtaskInfo(subtask, m_groupId);
        editor->SetAssignees(subtask.subtaskAssginees);
        editor->showNormal();
        return;
    }
    auto *editor = new TLTaskTemplateInfoFrame(m_type == 2 ? 3 : 1, this);
    connect(editor, &TLTaskTemplateInfoFrame::SigAddTlpTemplateRes, this,
            &TLCreateNewTaskTemplate::onAddTlpTemplateRes);
    editor->SetAllSubtasks(SubtasksExcept(row));
    editor->SetSubtaskInfo(subtask);
    editor->SetSubtaskName(subtask.subtaskName);
    editor->SetDependencyExplain(subtask.subtaskName);
    editor->SetAssignees(subtask.subtaskAssginees);
    editor->SetGroupId(m_groupId);
}

void TLCreateNewTaskTemplate::onDeleteClicked()
{
    auto *row = qobject_cast<TLTaskTemplateItem *>(sender());
    if (!row)
        return;
    // A copy is taken because the record is still needed after the row has been given up.
    const SubtasksStructIn subtask = row->Subtask();
    m_list->removeWidget(row);
    m_rows.remove(subtask.itemKey);
    // The row is still emitting the signal that led here, so deleting it at once would pull it
    // away from under its own call.
    row->deleteLater();
    initDeleteDependency(subtask);
    relayoutSubtaskItems();
    updateSubtaskCount();
}

// Moves a row up by swapping positions with the one above: a row at 2 goes to 1 and its neighbour
// goes to 2. Only the numbers change here; relayoutSubtaskItems then moves the widgets to match.
void TLCreateNewTaskTemplate::onUpClicked()
{
    auto *row = qobject_cast<TLTaskTemplateItem *>(sender());
    if (!row)
        return;
    const int position = row->Subtask().subtaskSqe;
    if (position == 0)
        return;
    if (TLTaskTemplateItem *above = RowAt(position - 1)) {
        above->Subtask().subtaskSqe = position;
        // Either row may have been at an end with an arrow hidden, so both get both arrows back
        // before the relayout hides those at the new ends.
        above->UpButton()->show();
        above->DownButton()->show();
    }
    row->Subtask().subtaskSqe = position - 1;
    row->UpButton()->show();
    row->DownButton()->show();
    relayoutSubtaskItems();
}

void TLCreateNewTaskTemplate::onDownClicked()
{
    auto *row = qobject_cast<TLTaskTemplateItem *>(sender());
    if (!row)
        return;
    const int position = row->Subtask().subtaskSqe;
    // The last position is one less than the count: with three rows, the row at 2 stays where it
    // is.
    if (position >= m_rows.size() - 1)
        return;
    if (TLTaskTemplateItem *below = RowAt(position + 1)) {
        below->Subtask().subtaskSqe = position;
        below->UpButton()->show();
        below->DownButton()->show();
    }
    row->Subtask().subtaskSqe = position + 1;
    row->UpButton()->show();
    row->DownButton()->show();
    relayoutSubtaskItems();
}

// Takes the result from the editor, closes it and either appends a row or updates the existing
// one. In both cases the other rows' links are brought in line afterwards.
void TLCreateNewTaskTemplate::onAddTlpTemplateRes(int type, SubtasksStructIn tag)
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        editor->close();
    if (type == 0 || type == 2) {
        // The key is given here and never reused while the screen lives, so a later edit finds its
        // row by it. The record must have it before addSubtaskItem runs.
        tag.itemKey = ++m_keyCounter;
        addSubtaskItem(tag);
        initAddDependency(tag);
    } else if (type == 1 || type == 3) {
        // value() gives null for an unknown key, so the update is skipped if the row is no longer
        // in the map.
        if (TLTaskTemplateItem *row = m_rows.value(tag.itemKey)) {
            row->SetSubtask(tag);
            row->refreshName(RowWidth());
            row->refreshDetails(RowWidth());
        }
        initEditDependency(tag);
    }
}

void TLCreateNewTaskTemplate::onEditTemplateDefaultStart(SubtasksStructIn tag)
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        editor->close();
    // The links are updated before the row's own record here, and after it in onAddTlpTemplateRes.
    // Both orders work because the helpers read the passed record and skip the row with the same
    // uuid.
    initEditDependency(tag);
    if (TLTaskTemplateItem *row = m_rows.value(tag.itemKey)) {
        row->SetSubtask(tag);
        row->refreshDetails(RowWidth());
        row->refreshName(RowWidth());
    }
}

// Mirrors the new sub-task's links in the other rows: if it names B as a predecessor, B gets it as
// a successor, and the reverse. Existing entries are not looked for, so calling it twice for the
// same sub-task would enter each link twice.
void TLCreateNewTaskTemplate::initAddDependency(SubtasksStructIn tag)
{
    SubtaskDependencyInfo reference;
    reference.subtaskUuid = tag.subtaskUuid;
    reference.subtaskName = tag.subtaskName;
    for (TLTaskTemplateItem *row : qAsConst(m_rows)) {
        SubtasksStructIn &other = row->Subtask();
        if (other.subtaskUuid == tag.subtaskUuid)
            continue;
        bool changed = false;
        if (HoldsLink(tag.preSubtasks, other.subtaskUuid)) {
            other.nextSubtasks.append(reference);
            changed = true;
        }
        if (HoldsLink(tag.nextSubtasks, other.subtaskUuid)) {
            other.preSubtasks.append(reference);
            changed = true;
        }
        if (changed)
            row->refreshDetails(RowWidth());
    }
}

// Removes the mention of a sub-task from the predecessors and successors of every other row, and
// redraws only the rows that held one.
void TLCreateNewTaskTemplate::initDeleteDependency(SubtasksStructIn tag)
{
    for (TLTaskTemplateItem *row : qAsConst(m_rows)) {
        SubtasksStructIn &other = row->Subtask();
        if (other.subtaskUuid == tag.subtaskUuid)
            continue;
        // Both removals run before their results are combined. Written directly into the
        // condition, a hit in the first would skip the second.
        const bool fromPre = RemoveFirstLink(&other.preSubtasks, tag.subtaskUuid);
        const bool fromNext = RemoveFirstLink(&other.nextSubtasks, tag.subtaskUuid);
        if (fromPre || fromNext)
            row->refreshDetails(RowWidth());
    }
}

// Clears all old mentions first and then enters the current ones, so links dropped in the editor
// vanish and kept ones are not doubled. As each mention also holds a copy of the name, this
// carries a new name over to the other rows. It relies on the uuid staying the same through the
// edit.
void TLCreateNewTaskTemplate::initEditDependency(SubtasksStructIn tag)
{
    initDeleteDependency(tag);
    initAddDependency(tag);
}

QString TLCreateNewTaskTemplate::getUUID()
{
    return NewSubtaskUuid();
}

// Gives one sub-task a new uuid and changes the links that point to it. If A becomes X, a row that
// listed A as a predecessor now lists X. The records in the rows are changed in place, so after a
// failed start they keep the new uuids and the next attempt renews them once more.
void TLCreateNewTaskTemplate::updataDependecyUUid(QString uuid)
{
    // Made once before the loop, so that the sub-task and all links to it receive the same value.
    const QString renewed = getUUID();
    for (TLTaskTemplateItem *row : qAsConst(m_rows)) {
        SubtasksStructIn &subtask = row->Subtask();
        if (subtask.subtaskUuid == uuid) {
            subtask.subtaskUuid = renewed;
        } else {
            RenameFirstLink(&subtask.preSubtasks, uuid, renewed);
            RenameFirstLink(&subtask.nextSubtasks, uuid, renewed);
        }
    }
}

void TLCreateNewTaskTemplate::resizeEvent(QResizeEvent *event)
{
    // The rows have fixed widths and do not follow the layout, so each resize sets them anew.
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    for (TLTaskTemplateItem *row : qAsConst(m_rows))
        row->setFixedWidth(ScaleTruncated(RowWidth(), GetDpiScale()));
    // The bottom margin lifts the panel's content to about the middle, with 60 units set aside. At
    // scale 1 and a height of 660 it is (660 - 60) / 2, which is 300.
    m_loading->setContentsMargins(0, 0, 0, (height() - ScaleTruncated(60, GetDpiScale())) / 2);
}

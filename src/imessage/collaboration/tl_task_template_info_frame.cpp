/*
 * Builds the sub-task window, keeps its submit button in line with the input and puts the finished
 * record together. The widgets hold the name, template choice and due time, while m_subtask holds
 * the dependency links and the fields that pass through unseen. Template lists and previews arrive
 * as replies on a shared signal and are recognised by the sequence number their request returned.
 * Dependency pickers are offered only sub-tasks that would not close a cycle, found by walking the
 * links recorded in m_others. Submitting emits a new record and changes nothing in the window.
 */
#include "tl_task_template_info_frame.h"

#include "decoders/tl_task_detail_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_add_dependency_ui.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_member_selecte.h"
#include "tl_crewly_net_info.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_subtask_uuid.h"
#include "tl_task_editor_parts.h"
#include "tl_tip_template_dependency_ui.h"
#include "tl_tip_template_ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCaptionStyle = QStringLiteral("color: #32383e;");

QLabel *Explanation(const QString &text, QWidget *parent)
{
    QLabel *label = TaskEditorLabel(text, 12, 0, QString(), parent);
    // The object name lets a style sheet address these grey-text candidates by selector.
    label->setObjectName(QStringLiteral("explain"));
    label->setWordWrap(true);
    return label;
}

void RemoveUuid(const QString &uuid, QList<SubtasksStructIn> *list)
{
    // Walks backwards so that a removal does not shift entries still to be checked; every entry
    // with the uuid goes.
    for (int i = list->size() - 1; i >= 0; --i) {
        if (list->at(i).subtaskUuid == uuid)
            list->removeAt(i);
    }
}

void RemoveFirstLink(const QString &uuid, QList<SubtaskDependencyInfo> *links)
{
    // Stops after one removal, so a uuid linked twice keeps its second link. An unknown uuid
    // changes nothing.
    for (int i = 0; i < links->size(); ++i) {
        if (links->at(i).subtaskUuid == uuid) {
            links->removeAt(i);
            return;
        }
    }
}

} // namespace

TLTaskTemplateInfoFrame::TLTaskTemplateInfoFrame(int type, QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_type(type)
{
    const double scale = GetDpiScale();
    // Sizes made with px use the scale at construction; they are plain pixel values afterwards.
    auto px = [scale](int value) { return ScaleTruncated(value, scale); };
    const bool editing = type == 1 || type == 3;
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    HideMaxButton();
    SetMinButtonVisible(false);
    SetTitle(editing ? tr("Edit Sub-task") : tr("Add Sub-task"));
    SetFrameFixedSize(530, 540);

    // The form column: a scroll area over the fields, then the submit button.
    m_form = new QWidget(GetContentWidget());
    // The form keeps its width when the frame grows for the preview. With the content's left
    // margin of 20 it fills the narrow frame exactly: 20 + 510 = 530.
    m_form->setFixedWidth(px(510));
    auto *scroll = new QScrollArea(m_form);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{border: none; background-color: white;}"));
    auto *fields = new QWidget;
    fields->setObjectName(QStringLiteral("subtask_fields"));
    fields->setStyleSheet(QStringLiteral("#subtask_fields{background-color: white;}"));
    // The scroll area takes ownership of the fields, which were created without a parent.
    scroll->setWidget(fields);

    m_name = TaskEditorLineEdit(QStringLiteral("rgb(240, 240, 240)"), fields);
    m_name->setPlaceholderText(tr("Please enter sub-task name."));

    // Template block.
    m_useTemplate = new QCheckBox(fields);
    m_useTemplate->setObjectName(QStringLiteral("themed_check_box"));
    m_useTemplate->setFixedSize(px(40), px(20));
    m_useTemplate->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                                     .arg(px(40))
                                     .arg(px(20)));
    m_useTemplate->setAccessibleName(tr("Use Template"));
    auto *templateRow = new QHBoxLayout;
    templateRow->setSpacing(px(5));
    templateRow->setContentsMargins(0, 0, 0, 0);
    templateRow->addWidget(TaskEditorLabel(tr("Use Template"), 14, 25, kCaptionStyle, fields), 0, Qt::AlignVCenter);
    templateRow->addWidget(m_useTemplate, 0, Qt::AlignVCenter);
    templateRow->addStretch();
    m_chooserLabel = TaskEditorLabel(tr("Select Sub-task Template"), 14, 25, kCaptionStyle, fields);
    m_chooser = new TLTipTemplateUI(fields, 1);
    m_chooser->setFixedHeight(px(200));
    m_chooser->SetEmptyText(tr("No sub-task template is found."));
    // The label and chooser stay hidden until the box is checked; onReportCheckStateChanged shows
    // and hides them together.
    m_chooserLabel->hide();
    m_chooser->hide();

    // Assignee block.
    QWidget *assigneeBlock = TaskAssigneeBlock(fields, &m_addAssignee, &m_tree);

    // "Show All" row.
    m_showAllArrow = new QPushButton(fields);
    m_showAllArrow->setFixedSize(px(19), px(10));
    m_showAllArrow->setIcon(QIcon(QStringLiteral(":/message/show_more_icon.png")));
    m_showAllArrow->setIconSize(QSize(px(18), px(4)));
    m_showAllArrow->setStyleSheet(QStringLiteral("border: none;"));
    m_showAllArrow->setCursor(Qt::PointingHandCursor);
    m_showAllArrow->setFocusPolicy(Qt::NoFocus);
    m_showAll = new TLLabel(fields);
    m_showAll->setTextFormat(Qt::PlainText);
    QFont showAllFont = m_showAll->font();
    showAllFont.setPixelSize(14);
    m_showAll->SetScaledFont(showAllFont);
    m_showAll->setFixedHeight(px(30));
    m_showAll->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233);"));
    m_showAll->setCursor(Qt::PointingHandCursor);
    m_showAll->setText(tr("Show All"));
    auto *showAllRow = new QHBoxLayout;
    showAllRow->setSpacing(px(5));
    showAllRow->setContentsMargins(0, 0, 0, 0);
    showAllRow->addWidget(m_showAllArrow, 0, Qt::AlignVCenter);
    showAllRow->addWidget(m_showAll, 0, Qt::AlignVCenter);
    showAllRow->addStretch();

    // The block behind "Show All": due time (types 2 and 3), dependencies.
    m_more = new QWidget(fields);
    auto *moreLayout = new QVBoxLayout(m_more);
    moreLayout->setSpacing(px(10));
    moreLayout->setContentsMargins(0, px(10), 0, 0);
    // For types 0 and 1 the field is not created and m_dueTime stays null, which other methods
    // test before using it.
    if (HasDueTime()) {
        m_dueTime = TaskEditorLineEdit(QStringLiteral("rgb(240, 240, 240)"), m_more);
        // Typing is blocked because onSubmit converts this text back into a time; the dialog
        // behind the button fills it in.
        m_dueTime->setReadOnly(true);
        QPushButton *dueButton = TaskEditorIconButton(QStringLiteral(":/message/due_time_edit.png"), QString(), m_more);
        auto *dueRow = new QHBoxLayout;
        dueRow->setSpacing(px(5));
        dueRow->setContentsMargins(0, 0, 0, 0);
        dueRow->addWidget(m_dueTime, 1);
        dueRow->addWidget(dueButton, 0, Qt::AlignVCenter);
        moreLayout->addWidget(TaskEditorLabel(tr("Due Time"), 14, 30, QString(), m_more));
        moreLayout->addLayout(dueRow);
        connect(dueButton, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onShowDueTime);
    }
    const TaskDependencySection previous =
        MakeTaskDependencySection(tr("Sub-tasks that must be completed before this sub-task starts."), m_more);
    const TaskDependencySection next =
        MakeTaskDependencySection(tr("Sub-tasks that cannot start until this sub-task is completed."), m_more);
    moreLayout->addLayout(previous.layout);
    moreLayout->addLayout(next.layout);
    m_preCount = previous.count;
    m_preExplain = previous.explain;
    m_preList = previous.list;
    m_nextCount = next.count;
    m_nextExplain = next.explain;
    m_nextList = next.list;
    QPushButton *addPre = previous.add;
    QPushButton *addNext = next.add;
    // Both count labels must have been taken from their sections by now, since these calls write
    // to them. They start out showing the count for no links.
    updataPreDependencyNumber();
    updataNextDependencyNumber();
    m_more->hide();

    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setSpacing(0);
    fieldsLayout->setContentsMargins(0, 0, px(20), 0);
    fieldsLayout->addSpacing(px(5));
    fieldsLayout->addWidget(TaskEditorLabel(tr("Sub-task Name"), 14, 25, kCaptionStyle, fields));
    fieldsLayout->addSpacing(px(5));
    fieldsLayout->addWidget(m_name);
    fieldsLayout->addSpacing(px(15));
    fieldsLayout->addLayout(templateRow);
    fieldsLayout->addSpacing(px(2));
    fieldsLayout->addWidget(Explanation(tr("Configure the sub-task with a pre-defined template."), fields));
    fieldsLayout->addSpacing(px(15));
    fieldsLayout->addWidget(m_chooserLabel);
    fieldsLayout->addSpacing(px(2));
    fieldsLayout->addWidget(m_chooser);
    fieldsLayout->addSpacing(px(15));
    fieldsLayout->addWidget(assigneeBlock);
    fieldsLayout->addLayout(showAllRow);
    fieldsLayout->addWidget(m_more);
    fieldsLayout->addStretch();

    m_submit = new BasicButton(editing ? tr("Save") : tr("Add"), 0, 1, m_form);
    // Starts disabled because the name is empty; UpdateSubmitButton takes over from the first
    // change.
    m_submit->SetEnabled(false);
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setSpacing(0);
    formLayout->setContentsMargins(0, 0, px(5), 0);
    formLayout->addWidget(scroll, 1);
    formLayout->addSpacing(px(15));
    formLayout->addWidget(m_submit, 0, Qt::AlignHCenter | Qt::AlignBottom);
    formLayout->addSpacing(px(10));

    // The preview panel, closed at first.
    m_previewPanel = new QWidget(GetContentWidget());
    auto *collapse = new QPushButton(m_previewPanel);
    collapse->setFixedSize(px(11), px(61));
    collapse->setIcon(QIcon(QStringLiteral(":/common/left_collapse.png")));
    collapse->setIconSize(QSize(px(11), px(61)));
    collapse->setStyleSheet(QStringLiteral(" border:none;background-color:transparent;"));
    collapse->setCursor(Qt::PointingHandCursor);
    auto *collapseColumn = new QVBoxLayout;
    collapseColumn->setContentsMargins(0, px(150), 0, 0);
    collapseColumn->addWidget(collapse);
    collapseColumn->addStretch();
    auto *divider = new QWidget(m_previewPanel);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setFixedWidth(px(2));
    divider->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    QLabel *previewTitle = TaskEditorLabel(tr("Sub-task Details Preview"), 14, 25, QString(), m_previewPanel);
    previewTitle->setAlignment(Qt::AlignCenter);
    // The loading area and the preview area take turns in the same column. Both are 400 wide, so
    // swapping them does not move anything.
    m_loadingArea = new QWidget(m_previewPanel);
    m_loadingArea->setFixedWidth(px(400));
    m_spinner = new TLBasicMoive(m_loadingArea);
    auto *loadingLayout = new QVBoxLayout(m_loadingArea);
    loadingLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_previewArea = new QWidget(m_previewPanel);
    m_previewArea->setFixedWidth(px(400));
    m_previewLayout = new QVBoxLayout(m_previewArea);
    m_previewLayout->setContentsMargins(0, 0, 0, 0);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(0);
    previewColumn->setContentsMargins(0, 0, 0, px(20));
    previewColumn->addSpacing(px(5));
    previewColumn->addWidget(previewTitle);
    previewColumn->addSpacing(px(20));
    previewColumn->addWidget(m_loadingArea, 1);
    previewColumn->addWidget(m_previewArea, 1);
    auto *previewLayout = new QHBoxLayout(m_previewPanel);
    previewLayout->setSpacing(0);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addLayout(collapseColumn);
    previewLayout->addWidget(divider);
    previewLayout->addLayout(previewColumn);
    m_previewPanel->hide();

    auto *content = new QHBoxLayout(GetContentWidget());
    content->setSpacing(0);
    // The panel needs 11 for the collapse button, 2 for the divider and 400 for the preview, 413
    // in all, which fits into the 425 that the frame gains when it goes from 530 to 955.
    content->setContentsMargins(px(20), 0, 0, 0);
    content->addWidget(m_form);
    content->addWidget(m_previewPanel);

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(m_name, &QLineEdit::textChanged, this, &TLTaskTemplateInfoFrame::onReportTypeLineEditTextChanged);
    connect(m_useTemplate, &QCheckBox::stateChanged, this, &TLTaskTemplateInfoFrame::onReportCheckStateChanged);
    connect(m_chooser, &TLTipTemplateUI::SigRadioBtnClicked, this,
            &TLTaskTemplateInfoFrame::onReportTemplateFileButtonGroupClicked);
    connect(m_chooser, &TLTipTemplateUI::SigTaskTemplateView, this, &TLTaskTemplateInfoFrame::onTaskTemplateView);
    connect(collapse, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onReportPreview);
    // The instance is shared, so replies to other windows' requests arrive here too; onReplyRes
    // picks out its own by sequence number.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLTaskTemplateInfoFrame::onReplyRes);
    connect(m_addAssignee, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onShowMemberItem);
    connect(m_showAllArrow, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onShowMoreWidget);
    connect(m_showAll, &TLLabel::clicked, this, &TLTaskTemplateInfoFrame::onShowMoreWidget);
    connect(addPre, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onAddPreDependency);
    connect(addNext, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onAddNextDependency);
    connect(m_preList, &TLTipTemplateDependencyUI::SigDeleteItem, this, &TLTaskTemplateInfoFrame::onPreDeleteItem);
    connect(m_nextList, &TLTipTemplateDependencyUI::SigDeleteItem, this, &TLTaskTemplateInfoFrame::onNextDeleteItem);
    connect(m_submit, &QPushButton::clicked, this, &TLTaskTemplateInfoFrame::onSubmit);

    // The window is visible as soon as it is constructed, so the opener's setters act on a shown
    // window.
    showNormal();
}

TLTaskTemplateInfoFrame::~TLTaskTemplateInfoFrame() = default;

void TLTaskTemplateInfoFrame::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Closing ends the object's life, so the opener must not keep using its pointer. Deletion
    // waits for the event loop, which lets a close triggered from one of the window's own signals
    // unwind first.
    deleteLater();
}

void TLTaskTemplateInfoFrame::SetAllSubtasks(const QList<SubtasksStructIn> &subtasks)
{
    // This list serves both as the candidates for the pickers and as the graph whose links are
    // walked. The edited sub-task's own uuid is not specially filtered out, so callers pass the
    // list without it.
    m_others = subtasks;
}

// Loads the record's template choice, due time and links. The name and the assignees are not
// copied into the form from here; they come through SetSubtaskName and SetAssignees.
void TLTaskTemplateInfoFrame::SetSubtaskInfo(const SubtasksStructIn &subtask)
{
    m_subtask = subtask;
    // Kept for later, because the chooser has nothing to check until the template list has
    // arrived.
    m_preselectedTemplate = subtask.reportTplId;
    // Type 0 is a sub-task that uses a template; onSubmit writes the same values back.
    m_useTemplate->setChecked(subtask.subtaskType == 0);
    // setChecked signals only when the state changes, so the handler is called directly to cover a
    // box that already had the right state.
    onReportCheckStateChanged(m_useTemplate->checkState());
    onShowMoreWidget();
    // A due time of 0 means none, and the field then stays empty.
    if (m_dueTime && subtask.dueTime != 0)
        m_dueTime->setText(DueTimeText(subtask.dueTime));
    // The delay lets the opener call SetAllSubtasks after this method, since the rows are built
    // from that list too. With this as context the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(20, this, &TLTaskTemplateInfoFrame::onInitDependency);
}

void TLTaskTemplateInfoFrame::SetSubtaskName(const QString &name)
{
    // Changing the text also emits textChanged, which brings the submit button up to date.
    m_name->setText(name);
}

void TLTaskTemplateInfoFrame::SetDependencyExplain(const QString &name)
{
    SetDependencyExplainTexts(m_preExplain, m_nextExplain, name);
}

void TLTaskTemplateInfoFrame::SetAssignees(const QList<SubtaskAssgineeInfo> &assignees)
{
    m_assignees = assignees;
    ShowAssigneeTree();
    UpdateSubmitButton();
}

// Stores the group for later preview requests and the member picker, and asks for the group's
// templates. The answer is handled in onReplyRes.
void TLTaskTemplateInfoFrame::SetGroupId(qint64 groupId)
{
    m_groupId = groupId;
    BllGetSubtaskTplsReqStructIn in;
    in.groupId = groupId;
    in.userId = GetMyUserId();
    in.subtaskTplType = 0;
    QByteArray body;
    encodeBllGetSubtaskTplsReqStructIn(body, in);
    // A list of numbers, because a second call may come while the first reply is still
    // outstanding.
    m_templateListIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubtaskTpls"), body));
    UpdateSubmitButton();
}

// Requires a name, a checked template when the box is on and, for types 2 and 3, at least one
// assignee. With just a name, type 0 can submit while type 2 cannot. Any code that changes one of
// these inputs has to call this.
void TLTaskTemplateInfoFrame::UpdateSubmitButton()
{
    bool enabled = !m_name->text().isEmpty();
    if (m_useTemplate->isChecked())
        enabled = enabled && m_chooser->HasCheckedItem();
    if (HasDueTime())
        enabled = enabled && !m_assignees.isEmpty();
    m_submit->SetEnabled(enabled);
}

void TLTaskTemplateInfoFrame::onReportTypeLineEditTextChanged(QString)
{
    UpdateSubmitButton();
}

void TLTaskTemplateInfoFrame::onReportCheckStateChanged(int state)
{
    // State 0 is Qt::Unchecked.
    m_chooserLabel->setVisible(state != 0);
    m_chooser->setVisible(state != 0);
    UpdateSubmitButton();
}

void TLTaskTemplateInfoFrame::onReportTemplateFileButtonGroupClicked()
{
    UpdateSubmitButton();
}

// Opens the preview for a template or, when the item's preview flag is off, closes it. The panel
// shows the spinner until the matching reply comes in.
void TLTaskTemplateInfoFrame::onTaskTemplateView(SubtaskTplsStruct tag)
{
    if (!tag.preview) {
        ClosePreview();
        return;
    }
    m_previewPanel->show();
    SetFrameFixedSize(955, 540);
    m_loadingArea->show();
    m_spinner->SetPlaying(true);
    m_previewArea->hide();
    BllGetSubtaskTplDetailReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.subtaskTplType = 0;
    in.reportTplId = tag.reportTplId;
    QByteArray body;
    encodeBllGetSubtaskTplDetailReqStructIn(body, in);
    // Only the latest preview's content is shown.
    m_contentId = TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubtaskTplDetail"), body);
}

void TLTaskTemplateInfoFrame::onReportPreview()
{
    ClosePreview();
}

void TLTaskTemplateInfoFrame::ClosePreview()
{
    // Forgetting the request keeps a late reply from filling the panel after it was closed.
    m_contentId = 0;
    // Puts the chooser's items back in step when the panel is closed with the collapse button
    // instead of from an item.
    m_chooser->SetItemsViewMode();
    SetFrameFixedSize(530, 540);
    m_loadingArea->hide();
    m_spinner->SetPlaying(false);
    m_previewArea->show();
    m_previewPanel->hide();
}

// Sorts replies by sequence number: a template list fills the chooser, the awaited preview goes to
// OnShowSubtaskTplDetail, and the rest is ignored.
void TLTaskTemplateInfoFrame::onReplyRes(QByteArray data, int seq)
{
    if (m_templateListIds.contains(seq)) {
        m_templateListIds.removeAll(seq);
        BllGetSubtaskTplsResStructOut res;
        decodeBllGetSubtaskTplsResStructOut(data.constData(), &res);
        TL_LOG_INFO << "TLTaskTemplateInfoFrame getSubtaskTpls" << res.resultCode << res.resultDesc;
        m_chooser->SetTaskTemplateList(res.subtaskTpls);
        // The template can be checked only once the list is in the chooser. Zero means there is
        // none to preselect. The submit state depends on the checked item, so it is worked out
        // again.
        if (m_preselectedTemplate != 0) {
            m_chooser->SetTaskTemplateChecked(true, m_preselectedTemplate);
            UpdateSubmitButton();
        }
        return;
    }
    // Zero stands for no pending request, so a reply numbered 0 must not match the idle state.
    if (seq != 0 && seq == m_contentId) {
        m_contentId = 0;
        OnShowSubtaskTplDetail(data);
    }
}

void TLTaskTemplateInfoFrame::OnShowSubtaskTplDetail(const QByteArray &data)
{
    BllGetSubtaskTplDetailResStructOut res;
    decodeBllGetSubtaskTplDetailResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLTaskTemplateInfoFrame getSubtaskTplDetail" << res.resultCode << res.resultDesc;
    m_loadingArea->hide();
    m_spinner->SetPlaying(false);
    m_previewArea->show();
    // A fresh viewer is built for each reply. The previous one leaves the layout at once and is
    // deleted from the event loop; before the first preview there is none.
    if (m_preview) {
        m_previewLayout->removeWidget(m_preview);
        m_preview->deleteLater();
    }
    m_preview = new TLMessageReportPreview(3, m_previewArea);
    // Content is kept 10 narrower than the viewer's unscaled width of 400.
    m_preview->media_width = 390;
    m_preview->setFixedWidth(ScaleTruncated(400, GetDpiScale()));
    m_previewLayout->addWidget(m_preview);
    m_preview->ReadReportFile(res.reportTplContent);
    // Result code 1 counts as success. The message comes last, when the spinner has stopped and
    // the panel is already in its final state.
    if (res.resultCode != 1)
        ShowModalMessageBox(tr("Notification"), tr("An error occurred. Please try again."), QMessageBox::Ok, this);
}

void TLTaskTemplateInfoFrame::onShowMemberItem()
{
    // The picker starts from the current assignees, so confirming it yields the complete new list
    // and not just additions.
    TLCrewlyMemberSelecte *picker = OpenAssigneePicker(this, m_assignees, m_groupId);
    connect(picker, &TLCrewlyMemberSelecte::SigOk, this, &TLTaskTemplateInfoFrame::onSigOk);
}

void TLTaskTemplateInfoFrame::onSigOk()
{
    // Works only when run by a picker's signal, because the picker is found through sender(); a
    // direct call changes nothing.
    if (auto *picker = qobject_cast<TLCrewlyMemberSelecte *>(sender())) {
        // Replaces the whole list. The tree is only a display of m_assignees and has to be redrawn
        // after each assignment.
        m_assignees = TakePickedAssignees(picker);
        ShowAssigneeTree();
        UpdateSubmitButton();
    }
}

void TLTaskTemplateInfoFrame::ShowAssigneeTree()
{
    ShowAssigneeNames(this, m_tree, m_assignees);
}

// One way: the row disappears for good and the block stays open as long as the window lives.
void TLTaskTemplateInfoFrame::onShowMoreWidget()
{
    m_showAllArrow->hide();
    m_showAll->hide();
    m_more->show();
}

void TLTaskTemplateInfoFrame::onShowDueTime()
{
    // The text goes in as the starting value and comes back changed. If the dialog is declined,
    // the field keeps what it had. Needs m_dueTime, so this is for types 2 and 3.
    QString text = m_dueTime->text();
    if (AskDueTime(this, &text))
        m_dueTime->setText(text);
}

// Depth-first walk that removes the uuid and everything reachable from it in one direction. With
// links A to B and B to C, following next links from A turns the list A, B, C, D into just D. The
// list must be a copy, because the walk reads m_others while it removes entries.
void TLTaskTemplateInfoFrame::FilterReachable(const QString &uuid, bool followNext, QList<SubtasksStructIn> *list)
{
    // Links that already form a cycle end the walk where it came round.
    if (m_visited.contains(uuid))
        return;
    m_visited.insert(uuid);
    const SubtasksStructIn *record = nullptr;
    for (const SubtasksStructIn &other : m_others) {
        if (other.subtaskUuid == uuid) {
            record = &other;
            break;
        }
    }
    // A uuid without a record in m_others has no known links, so the walk ends there.
    if (!record)
        return;
    RemoveUuid(uuid, list);
    for (const SubtaskDependencyInfo &link : followNext ? record->nextSubtasks : record->preSubtasks)
        FilterReachable(link.subtaskUuid, followNext, list);
}

// Removes the sub-task and all its known predecessors. The caller clears m_visited before the
// first walk of a round; leftover uuids would end a walk early and leave unsuitable candidates in
// the list.
void TLTaskTemplateInfoFrame::onFilterPreDependency(QString uuid, QList<SubtasksStructIn> *list)
{
    FilterReachable(uuid, false, list);
}

// The counterpart that follows next links, with the same need for a cleared m_visited.
void TLTaskTemplateInfoFrame::onFilterNextDependency(QString uuid, QList<SubtasksStructIn> *list)
{
    FilterReachable(uuid, true, list);
}

// Returns the sub-tasks that may follow this one: all but its previous sub-tasks and their
// predecessors. If P comes before this sub-task and Q before P, choosing Q as a next task would
// close a cycle, so both are left out.
QList<SubtasksStructIn> TLTaskTemplateInfoFrame::onGetPreDependency()
{
    QList<SubtasksStructIn> candidates = m_others;
    // Cleared once for all the links, not per link: what one walk has passed is already removed
    // and need not be walked again.
    m_visited.clear();
    for (const SubtaskDependencyInfo &link : m_subtask.preSubtasks) {
        RemoveUuid(link.subtaskUuid, &candidates);
        onFilterPreDependency(link.subtaskUuid, &candidates);
    }
    return candidates;
}

void TLTaskTemplateInfoFrame::onAddPreDependency()
{
    QList<SubtasksStructIn> candidates = m_others;
    m_visited.clear();
    // Only the direct links go, to avoid offering them twice. Their own predecessors stay
    // available, since adding one as a previous task cannot close a cycle.
    for (const SubtaskDependencyInfo &link : m_subtask.preSubtasks)
        RemoveUuid(link.subtaskUuid, &candidates);
    // Whatever follows this sub-task, directly or through others, cannot also come before it.
    for (const SubtaskDependencyInfo &link : m_subtask.nextSubtasks) {
        RemoveUuid(link.subtaskUuid, &candidates);
        onFilterNextDependency(link.subtaskUuid, &candidates);
    }
    // Has to come first, because it sets the m_picker that receives the candidates.
    OpenDependencyPicker(true);
    m_picker->SetSubtaskList(candidates);
}

void TLTaskTemplateInfoFrame::onAddNextDependency()
{
    QList<SubtasksStructIn> candidates = onGetPreDependency();
    // Sub-tasks already linked as next are taken out here; onGetPreDependency leaves them in.
    for (const SubtaskDependencyInfo &link : m_subtask.nextSubtasks)
        RemoveUuid(link.subtaskUuid, &candidates);
    OpenDependencyPicker(false);
    m_picker->SetSubtaskList(candidates);
}

void TLTaskTemplateInfoFrame::OpenDependencyPicker(bool previous)
{
    auto *picker = new TLAddDependencyUI(this);
    m_picker = picker;
    // The direction is fixed by the slot connected here, so OK adds to the list the picker was
    // opened for.
    connect(picker, &TLAddDependencyUI::SigOkClicked, this,
            previous ? &TLTaskTemplateInfoFrame::onPreOkClicked : &TLTaskTemplateInfoFrame::onNextOkClicked);
    picker->showNormal();
    picker->SetTitle(previous ? tr("Add Dependency (Previous Tasks)") : tr("Add Dependency (Next Tasks)"));
}

// Adds the picked sub-tasks to one side of m_subtask and to the matching visible list. The chosen
// sub-tasks' own links in m_others are not changed.
void TLTaskTemplateInfoFrame::AcceptDependencies(bool previous)
{
    // Null when the picker is gone or its answer was already taken.
    if (!m_picker)
        return;
    // Read before closing, since closing may destroy the picker.
    const QList<SubtasksStructIn> chosen = m_picker->GetDependencyList();
    m_picker->close();
    // A repeated OK now finds no picker and cannot add the same links twice.
    m_picker = nullptr;
    QList<SubtaskDependencyInfo> &links = previous ? m_subtask.preSubtasks : m_subtask.nextSubtasks;
    TLTipTemplateDependencyUI *list = previous ? m_preList : m_nextList;
    for (const SubtasksStructIn &record : chosen) {
        // Row and link are added together, so the visible list and the count taken from the links
        // agree.
        list->AddDependencyItem(record, 0);
        SubtaskDependencyInfo link;
        link.subtaskUuid = record.subtaskUuid;
        link.subtaskName = record.subtaskName;
        links.append(link);
    }
    previous ? updataPreDependencyNumber() : updataNextDependencyNumber();
}

void TLTaskTemplateInfoFrame::onPreOkClicked()
{
    AcceptDependencies(true);
}

void TLTaskTemplateInfoFrame::onNextOkClicked()
{
    AcceptDependencies(false);
}

void TLTaskTemplateInfoFrame::onPreDeleteItem(QString uuid)
{
    // Only the record and the count need updating here. The candidates are worked out afresh each
    // time a picker opens, so the removed sub-task can be offered again.
    RemoveFirstLink(uuid, &m_subtask.preSubtasks);
    updataPreDependencyNumber();
}

void TLTaskTemplateInfoFrame::onNextDeleteItem(QString uuid)
{
    RemoveFirstLink(uuid, &m_subtask.nextSubtasks);
    updataNextDependencyNumber();
}

// Runs from the timer started in SetSubtaskInfo and shows the links the record came with, using
// m_others as set by then.
void TLTaskTemplateInfoFrame::onInitDependency()
{
    AddDependencyRows(m_subtask.preSubtasks, m_others, m_preList, 0);
    updataPreDependencyNumber();
    AddDependencyRows(m_subtask.nextSubtasks, m_others, m_nextList, 0);
    updataNextDependencyNumber();
}

void TLTaskTemplateInfoFrame::updataPreDependencyNumber()
{
    // Counts the links in the record, not the rows, so it must be called after every change to
    // them.
    m_preCount->setText(DependencyCountText(true, m_subtask.preSubtasks.size()));
}

void TLTaskTemplateInfoFrame::updataNextDependencyNumber()
{
    m_nextCount->setText(DependencyCountText(false, m_subtask.nextSubtasks.size()));
}

// Builds a fresh record from the widgets and from m_subtask, then emits it with the window's type
// so that one receiver can tell adding from editing.
void TLTaskTemplateInfoFrame::onSubmit()
{
    const QString name = m_name->text().trimmed();
    // A name of spaces only enables the button but is stopped here after trimming.
    if (name.isEmpty())
        return;
    SubtasksStructIn record;
    record.subtaskName = name;
    record.subtaskAssginees = m_assignees;
    record.reportTplId = m_chooser->GetCheckedTaskTemplate().reportTplId;
    // Tells whether the template id above applies: 0 with a template, 1 without. The id is filled
    // in from the chooser in both cases.
    record.subtaskType = m_useTemplate->isChecked() ? 0 : 1;
    // The sequence and key are not shown in the window; they pass through so that an edited record
    // keeps its place and identity.
    record.subtaskSqe = m_subtask.subtaskSqe;
    record.itemKey = m_subtask.itemKey;
    // Without a due time field, as for types 0 and 1, the record carries 0.
    record.dueTime = m_dueTime ? DueTimeMsecs(m_dueTime->text()) : 0;
    // An existing uuid is kept because other sub-tasks' links refer to it; a sub-task that has
    // none gets a new one.
    record.subtaskUuid = m_subtask.subtaskUuid.isEmpty() ? NewSubtaskUuid() : m_subtask.subtaskUuid;
    record.preSubtasks = m_subtask.preSubtasks;
    record.nextSubtasks = m_subtask.nextSubtasks;
    emit SigAddTlpTemplateRes(m_type, record);
}

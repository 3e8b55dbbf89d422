/*
 * Builds the small controls, the assignee block and the dependency sections of the editors, and
 * converts the data shown in them. Due times travel as text in one translated format: AskDueTime
 * rewrites the text and DueTimeMsecs reads it back, so the formats must stay alike. Assignees
 * enter the picker through OpenAssigneePicker and come back through TakePickedAssignees, which
 * also closes it. Heights and margins set through ScaleTruncated are worked out once, when the
 * widget is built.
 */
#include "tl_task_editor_parts.h"

#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_tree_widget.h"
#include "tl_calendar.h"
#include "tl_crewly_member_selecte.h"
#include "tl_dpi_scale.h"
#include "tl_line_edit.h"
#include "report_form/tl_report_preview_fields.h"
#include "tl_task_report_view_frame.h"
#include "tl_tip_template_dependency_ui.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// A sub-task name made safe for the editors' rich texts, in bold.
QString BoldSubtaskName(const QString &name)
{
    // The name is escaped before the tags go round it, so an angle bracket or ampersand in a name
    // shows as typed and cannot end the bold part early.
    return QStringLiteral("<font style=\"font-weight:bold;\">") + name.toHtmlEscaped() + QStringLiteral("</font>");
}

} // namespace

QPushButton *TaskEditorAddButton(QWidget *parent)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    // The style sheet below selects by this object name; change both together or the size rule no
    // longer applies.
    button->setObjectName(QStringLiteral("create_group_add_alert_type_btn"));
    button->SetScaledFixedSize(16, 16);
    // Style sheet pixels are taken literally, so the scaled size is written in here: 16 becomes 24
    // at scale 1.5.
    button->setStyleSheet(QStringLiteral("#create_group_add_alert_type_btn { width: %1px; height: %1px; }")
                              .arg(ScaleTruncated(16, button->GetDpiScale())));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *TaskEditorIconButton(const QString &picture, const QString &toolTip, QWidget *parent)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->SetScaledFixedSize(20, 20);
    button->setIcon(QIcon(picture));
    button->SetScaledIconSize(QSize(18, 18));
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

TLLineEdit *TaskEditorLineEdit(const QString &background, QWidget *parent)
{
    auto *edit = new TLLineEdit(parent);
    edit->SetMaxLength(255, false);
    QFont font = edit->font();
    font.setPixelSize(14);
    edit->SetScaledFont(font);
    edit->setFixedHeight(ScaleTruncated(30, edit->GetDpiScale()));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setStyleSheet(QStringLiteral("background-color: %1;border: 1px; border-color: rgb(219, 219, 219); "
                                       "border-radius: 6px; border-style: inset;padding-left:10px; "
                                       "padding-right:10px;")
                            .arg(background));
    return edit;
}

QLabel *TaskEditorLabel(const QString &text, int pixelSize, int height, const QString &styleSheet, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    // Plain by default, so markup in a caption shows as typed. A label meant to carry markup must
    // be switched afterwards, as SetDependencyExplainTexts does.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->SetScaledFont(font);
    // A height of 0 leaves the label free to grow, which the word-wrapped dependency explanation
    // needs.
    if (height > 0)
        label->setFixedHeight(ScaleTruncated(height, label->GetDpiScale()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!styleSheet.isEmpty())
        label->setStyleSheet(styleSheet);
    label->setText(text);
    return label;
}

QString DueTimeText(qint64 msecs)
{
    // A 0 is formatted like any other value, as the epoch in local time; a caller that means "no
    // due time" has to show an empty text itself.
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QObject::tr("MM/dd/yyyy hh:mm:ss"));
}

qint64 DueTimeMsecs(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QDateTime time = QDateTime::fromString(text, QObject::tr("MM/dd/yyyy hh:mm:ss"));
    // The format stops at seconds, so milliseconds are lost on the way through text: 1500 is shown
    // as its whole second and reads back as 1000.
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

bool AskDueTime(QWidget *owner, QString *text)
{
    auto *calendar = new UICalendar(nullptr, 1);
    QScreen *shown = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QPoint at = ReportCalendarPosition(QCursor::pos(), shown->geometry(), GetDpiScaleFactor());
    calendar->MoveTo(at.x(), at.y());
    if (text->isEmpty()) {
        calendar->SetSelectedDate(QDate::currentDate());
        calendar->SetTime(QDateTime());
    } else {
        const QDateTime current = QDateTime::fromString(*text, QObject::tr("MM/dd/yyyy hh:mm:ss"));
        calendar->SetSelectedDate(current.date());
        calendar->SetTime(current);
    }
    // The owner's page may go while the calendar is open: then it takes no answer.
    const QPointer<QWidget> asking(owner);
    calendar->exec();
    if (!asking) {
        // Parentless, so the calendar outlives the owner and is released here as well as at the
        // end.
        calendar->deleteLater();
        return false;
    }
    // A calendar closed without clearing or accepting leaves the caller's text as it was and
    // reports false.
    bool changed = false;
    if (calendar->IsCleared()) {
        text->clear();
        changed = true;
    } else if (calendar->IsAccepted() && !calendar->GetResultText().isEmpty()) {
        *text = QStringLiteral("%1 %2").arg(calendar->GetSelectedDate().toString(QObject::tr("MM/dd/yyyy")),
                                            calendar->GetDateTime().toString(QObject::tr("hh:mm:ss")));
        changed = true;
    }
    calendar->deleteLater();
    return changed;
}


// Both out pointers are written without a check, so the caller must pass real addresses; the
// button and tree belong to the returned block. At scale 1 the height of 235, less the bottom
// margin of 15, the header of 25 and the spacing of 5, leaves 190 for the frame. Its layout
// margins of 5 and 8 leave 177 for the tree, room for five rows of 35.
QWidget *TaskAssigneeBlock(QWidget *parent, QPushButton **add, BasicTreeWidget **tree)
{
    auto *block = new BasicDpiAwareWidget<QWidget>(parent);
    const double scale = block->GetDpiScale();
    auto px = [scale](int value) { return ScaleTruncated(value, scale); };
    block->setFixedHeight(px(235));
    *add = TaskEditorAddButton(block);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(TaskEditorLabel(QObject::tr("Assignee"), 14, 25, QStringLiteral("color: #32383e;"), block));
    header->addSpacing(px(8));
    header->addWidget(*add);
    header->addStretch();
    auto *frame = new TLTaskReportViewFrame(block);
    auto *names = new BasicTreeWidget(frame);
    names->setHeaderHidden(true);
    names->setRootIsDecorated(false);
    names->setFocusPolicy(Qt::NoFocus);
    names->setColumnCount(2);
    // The hidden column holds the user id that ShowAssigneeNames writes, so a row can still be
    // matched to its user after sorting, even when two users share a name.
    names->setColumnHidden(1, true);
    names->setColumnWidth(0, px(430));
    names->setStyleSheet(
        QObject::tr("QTreeWidget{background-color: white;}QTreeWidget::item{height:%1px;}").arg(px(35)));
    names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names->setFrameShape(QFrame::NoFrame);
    QFont font = names->font();
    font.setPixelSize(14);
    names->SetScaledFont(font);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(px(8), px(5), px(2), px(8));
    frameLayout->addWidget(names);
    auto *layout = new QVBoxLayout(block);
    layout->setSpacing(px(5));
    layout->setContentsMargins(0, 0, 0, px(15));
    layout->addLayout(header);
    layout->addWidget(frame, 1);
    *tree = names;
    return block;
}

void ShowAssigneeNames(QWidget *window, BasicTreeWidget *tree, const QList<SubtaskAssgineeInfo> &assignees)
{
    window->setCursor(Qt::WaitCursor);
    // Deletes the old rows, so a QTreeWidgetItem pointer kept from before this call must not be
    // used again.
    tree->clear();
    for (const SubtaskAssgineeInfo &assignee : assignees) {
        auto *row = new QTreeWidgetItem(tree);
        row->setText(0, assignee.userName);
        row->setText(1, QString::number(assignee.userId));
    }
    tree->sortItems(0, Qt::AscendingOrder);
    window->setCursor(Qt::ArrowCursor);
}

// The widgets are children of the parent at once, but the section's layout has no owner until the
// caller adds it to another layout. The count caption starts empty and is meant for a text such as
// DependencyCountText gives.
TaskDependencySection MakeTaskDependencySection(const QString &explanation, QWidget *parent)
{
    const double scale = GetDpiScaleFactor();
    TaskDependencySection section;
    section.count = TaskEditorLabel(QString(), 14, 25, QString(), parent);
    section.add = TaskEditorAddButton(parent);
    auto *header = new QHBoxLayout;
    header->setSpacing(ScaleTruncated(5, scale));
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(section.count);
    header->addWidget(section.add);
    header->addStretch();
    section.explain = TaskEditorLabel(explanation, 12, 0, QString(), parent);
    section.explain->setObjectName(QStringLiteral("explain"));
    section.explain->setWordWrap(true);
    section.list = new TLTipTemplateDependencyUI(parent, 60);
    section.layout = new QVBoxLayout;
    section.layout->setSpacing(ScaleTruncated(5, scale));
    section.layout->setContentsMargins(0, 0, 0, 0);
    section.layout->addLayout(header);
    section.layout->addWidget(section.explain);
    section.layout->addWidget(section.list);
    return section;
}

QString DependencyCountText(bool previous, int count)
{
    // Each direction is a whole sentence of its own for the translators; with previous set and a
    // count of 3 the result is "Dependency (Previous Sub-tasks: 3)".
    return (previous ? QObject::tr("Dependency (Previous Sub-tasks: %1)") : QObject::tr("Dependency (Next Sub-tasks: %1)"))
        .arg(count);
}

void SetDependencyExplainTexts(QLabel *previous, QLabel *next, const QString &name)
{
    const QString bold = BoldSubtaskName(name);
    // TaskEditorLabel makes plain-text labels; without this switch the bold tags would be shown as
    // characters.
    previous->setTextFormat(Qt::RichText);
    previous->setText(QObject::tr("Sub-tasks that must be completed before this sub-task (%1) starts.").arg(bold));
    next->setTextFormat(Qt::RichText);
    next->setText(QObject::tr("Sub-tasks that cannot start until this sub-task (%1) is completed.").arg(bold));
}

void AddDependencyRows(const QList<SubtaskDependencyInfo> &links, const QList<SubtasksStructIn> &others,
                       TLTipTemplateDependencyUI *list, int rowType)
{
    // Rows follow the order of the links, not of the other sub-tasks. Links to B, A and X with A
    // and B among the others give the rows B, A; X has no match and is passed over. The inner
    // break takes the first match only, so one link adds at most one row. Nothing is cleared
    // first: rows already in the list are left to the caller.
    for (const SubtaskDependencyInfo &link : links) {
        for (const SubtasksStructIn &other : others) {
            if (other.subtaskUuid == link.subtaskUuid) {
                list->AddDependencyItem(other, rowType);
                break;
            }
        }
    }
}

TLCrewlyMemberSelecte *OpenAssigneePicker(QWidget *owner, const QList<SubtaskAssgineeInfo> &assignees,
                                          qint64 groupId)
{
    // The picker is shown without waiting for an answer, so this returns while it is still open.
    // The choice arrives later, through the signal the caller connects, and is then read with
    // TakePickedAssignees.
    auto *picker = new TLCrewlyMemberSelecte(owner);
    picker->showNormal();
    picker->SetSelectedMembers(assignees);
    picker->SetGroupId(groupId);
    return picker;
}

QList<SubtaskAssgineeInfo> TakePickedAssignees(TLCrewlyMemberSelecte *picker)
{
    // The selection is taken out before close(), so the result does not depend on what closing
    // does to the picker.
    const QMap<quint64, QString> selected = picker->GetSelectedMembers();
    picker->close();
    QList<SubtaskAssgineeInfo> assignees;
    // A QMap runs in ascending key order, so the assignees come out by user id, each id once:
    // ticking 30, 7 and 12 gives 7, 12, 30.
    for (auto it = selected.constBegin(); it != selected.constEnd(); ++it)
        assignees.append(SubtaskAssgineeInfo{qint64(it.key()), it.value()});
    return assignees;
}

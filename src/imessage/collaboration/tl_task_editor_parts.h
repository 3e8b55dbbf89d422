#pragma once

#include "records/tl_task_records.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QWidget;
class TLLineEdit;

// Pieces the task template editor and the sub-task editors share.

// The 16 x 16 "+" of a section header.
QPushButton *TaskEditorAddButton(QWidget *parent);
// A 20 x 20 picture button with an 18 x 18 picture and a tool tip.
QPushButton *TaskEditorIconButton(const QString &picture, const QString &toolTip, QWidget *parent);
// The grey rounded one-line field of the editors: 30 high, 14 px, at most
// 255 bytes of UTF-8.
TLLineEdit *TaskEditorLineEdit(const QString &background, QWidget *parent);
// A caption label (plain text) of the pixel size, height and style given.
QLabel *TaskEditorLabel(const QString &text, int pixelSize, int height, const QString &styleSheet, QWidget *parent);

// A due time as the editors show it ("MM/dd/yyyy hh:mm:ss", local time),
// and back: 0 for an empty text or one that does not read.
QString DueTimeText(qint64 msecs);
qint64 DueTimeMsecs(const QString &text);

// Opens the date-and-time picker beside the mouse cursor for the due time
// shown in `text` (empty: none); true with the new text in `text` when the
// user cleared it (empty) or accepted a date; false when the owner went
// while the picker was open.
bool AskDueTime(QWidget *owner, QString *text);

class BasicTreeWidget;
class QVBoxLayout;
class TLTipTemplateDependencyUI;

// The "Assignee" block of the sub-task editors (235 high): the caption, its
// "+" and the names in a framed tree.
QWidget *TaskAssigneeBlock(QWidget *parent, QPushButton **add, BasicTreeWidget **tree);
// The tree shows the names sorted; the list keeps its own order.
void ShowAssigneeNames(QWidget *window, BasicTreeWidget *tree, const QList<SubtaskAssgineeInfo> &assignees);

// One dependency section: the count caption and its "+", the explanation
// and the list of the chosen sub-tasks.
struct TaskDependencySection
{
    QLabel *count;
    QPushButton *add;
    QLabel *explain;
    TLTipTemplateDependencyUI *list;
    QVBoxLayout *layout;
};
TaskDependencySection MakeTaskDependencySection(const QString &explanation, QWidget *parent);
// "Dependency (Previous Sub-tasks: %1)" or its next-sub-task twin.
QString DependencyCountText(bool previous, int count);
// The two explanations naming the sub-task, in bold.
void SetDependencyExplainTexts(QLabel *previous, QLabel *next, const QString &name);
// A row of the given type for each link found among the other sub-tasks.
void AddDependencyRows(const QList<SubtaskDependencyInfo> &links, const QList<SubtasksStructIn> &others,
                       TLTipTemplateDependencyUI *list, int rowType);

class TLCrewlyMemberSelecte;

// The assignee picker over `owner`, shown, with the assignees ticked and the
// group's members loading; the caller connects its SigOk().
TLCrewlyMemberSelecte *OpenAssigneePicker(QWidget *owner, const QList<SubtaskAssgineeInfo> &assignees,
                                          qint64 groupId);
// The picker's ticked members as assignees, in its own order; closes it.
QList<SubtaskAssgineeInfo> TakePickedAssignees(TLCrewlyMemberSelecte *picker);

/*
 * Stacks one TLAssignedMeListItem per task in a column and forwards their sub-task signals. The
 * owner clears the groups, adds tasks in order and passes in the width, as this widget does not
 * follow its own resizing. The empty label starts hidden, and its text and visibility are left to
 * the owner.
 */
#include "tl_assigned_task_groups.h"

#include "tl_assigned_me_list_item.h"
#include "tl_dpi_scale.h"
#include "tl_layout_widgets.h"
#include "tl_task_row_parts.h"

#include <QLabel>
#include <QVBoxLayout>

TLAssignedTaskGroups::TLAssignedTaskGroups(const QString &emptyStyle, int emptyHeight, QWidget *parent)
    : QWidget(parent)
    , m_rowsLayout(new QVBoxLayout)
    , m_emptyLabel(TaskRowLabel(14, emptyStyle, this))
{
    const double scale = GetDpiScaleFactor();
    m_emptyLabel->setFixedHeight(ScaleRounded(emptyHeight, scale));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->hide();
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_emptyLabel, 0, Qt::AlignHCenter);
    column->addLayout(m_rowsLayout);
    column->addSpacing(ScaleRounded(30, scale));
    column->addStretch();
}

TLAssignedTaskGroups::~TLAssignedTaskGroups() = default;

QList<TLAssignedMeListItem *> TLAssignedTaskGroups::Groups() const
{
    return WidgetsInLayout<TLAssignedMeListItem>(m_rowsLayout);
}

// Emptying the hash as well as the layout makes IsEmpty() true at once and lets the same task ids
// be added again.
void TLAssignedTaskGroups::ClearTaskItems()
{
    for (TLAssignedMeListItem *group : Groups()) {
        m_rowsLayout->removeWidget(group);
        group->deleteLater();
    }
    m_groups.clear();
}

void TLAssignedTaskGroups::AddTaskItem(const AssignedTaskMInfo &task, bool isLast, int width)
{
    if (m_groups.contains(task.taskMId))
        return;
    auto *group = new TLAssignedMeListItem(this);
    connect(group, &TLAssignedMeListItem::SigSubTasksAssignedToUserInfo, this,
            &TLAssignedTaskGroups::SigSubTasksAssignedToUserInfo);
    // The width must be set before SetTaskInfo, which reads width() to elide the task name and
    // size the sub-task rows.
    group->setFixedWidth(width);
    group->SetBottomLineVisible(isLast);
    group->SetTaskInfo(task);
    m_rowsLayout->addWidget(group);
    m_groups.insert(task.taskMId, group);
}

void TLAssignedTaskGroups::SetGroupsWidth(int width)
{
    for (TLAssignedMeListItem *group : m_groups)
        group->setFixedWidth(width);
}

/*
 * Draws one task as a grey header with its assigned sub-tasks below, and passes their signals up
 * to its owner. SetTaskInfo keeps the task, fits its name to the header and adds a row per
 * distinct sub-task. Text and rows depend on the widget's width, so the owner sets the width
 * first, and resizeEvent works both out again when it changes.
 */
#include "tl_assigned_me_list_item.h"

#include "tl_layout_widgets.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_sub_assigned_me_list_item.h"
#include "tl_task_row_parts.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

TLAssignedMeListItem::TLAssignedMeListItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(TaskRowLabel(15, QString(), this))
    , bottom_line(TaskRowLine(this))
    , m_rowsLayout(new QVBoxLayout)
{
    const double scale = GetDpiScale();
    const QString headerStyle = QStringLiteral("background-color: rgba(242, 242, 242, 77);color: #32383e;");
    QFont bold = name_label->font();
    bold.setBold(true);
    name_label->setFont(bold);
    name_label->setFixedHeight(ScaleRounded(40, scale));
    name_label->setWordWrap(true);
    name_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name_label->setStyleSheet(headerStyle);
    auto *block = new QWidget(this);
    block->setAttribute(Qt::WA_StyledBackground);
    block->setFixedSize(ScaleRounded(10, scale), ScaleRounded(40, scale));
    block->setStyleSheet(headerStyle);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(block);
    header->addWidget(name_label, 1);
    m_rowsLayout->setSpacing(0);
    // These side margins of 10 are the 20 units taken off wherever a row's width is worked out.
    m_rowsLayout->setContentsMargins(ScaleRounded(10, scale), 0, ScaleRounded(10, scale), 0);
    bottom_line->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TaskRowLine(this));
    layout->addLayout(header);
    layout->addWidget(TaskRowLine(this));
    layout->addLayout(m_rowsLayout);
    layout->addWidget(bottom_line);
}

TLAssignedMeListItem::~TLAssignedMeListItem() = default;

QList<TLSubAssignedMeListItem *> TLAssignedMeListItem::Rows() const
{
    return WidgetsInLayout<TLSubAssignedMeListItem>(m_rowsLayout);
}

void TLAssignedMeListItem::SetTaskInfo(const AssignedTaskMInfo &info)
{
    m_info = info;
    // Text is measured in unscaled units: at scale 1, a widget 400 wide leaves 380 for the name.
    SetTaskName(UnscaledWidth(width(), GetDpiScale()) - 20);
    // The last sub-task gets no separator: of three, indexes 0 and 1 have one and index 2 has
    // none.
    for (int index = 0; index < info.subTasks.size(); ++index)
        AddSubTaskItem(info.subTasks.at(index), index != info.subTasks.size() - 1);
}

// Elides from the stored full name, not from the label's text, so a name cut short earlier can
// grow back when the widget widens. The tooltip holds the full name.
void TLAssignedMeListItem::SetTaskName(int width)
{
    name_label->setText(ElideTextToWidth(TaskNameOnOneLine(m_info.taskMName), width, name_label->font()));
    SetRichTextToolTip(name_label, m_info.taskMName);
}

void TLAssignedMeListItem::AddSubTaskItem(const GetSubTasksAssignedToUserSubTaskInfo &sub, bool showSeparator)
{
    // Sub-task ids are unique within the group; a repeated one is dropped.
    if (m_rows.contains(sub.subTaskId))
        return;
    GetSubTasksAssignedToUserSubTaskInfo copy = sub;
    // The row gets a copy carrying the id of the enclosing task, because the receiver of the
    // signal opens the details with both the sub-task id and the task id.
    copy.taskMId = m_info.taskMId;
    auto *row = new TLSubAssignedMeListItem(this);
    row->setFixedWidth(qMax(0, width() - ScaleRounded(20, GetDpiScale())));
    connect(row, &TLSubAssignedMeListItem::SigSubTasksAssignedToUserInfo, this,
            &TLAssignedMeListItem::SigSubTasksAssignedToUserInfo);
    row->SetSubTaskInfo(copy);
    row->SetSeparatorVisible(showSeparator);
    m_rowsLayout->addWidget(row);
    m_rows.insert(sub.subTaskId, row);
}

void TLAssignedMeListItem::SetBottomLineVisible(bool visible)
{
    bottom_line->setVisible(visible);
}

void TLAssignedMeListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Clamped at 0, since a widget narrower than the margins would give a negative width.
    const int rowWidth = qMax(0, event->size().width() - ScaleRounded(20, GetDpiScale()));
    SetTaskName(UnscaledWidth(rowWidth, GetDpiScale()));
    for (TLSubAssignedMeListItem *row : m_rows)
        row->setFixedWidth(rowWidth);
}

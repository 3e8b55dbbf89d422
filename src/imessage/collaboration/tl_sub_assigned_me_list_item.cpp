/*
 * Shows one sub-task as a row and emits its whole record when the row or its chevron is pressed.
 * SetSubTaskInfo stores the record and fills the labels from it. On a resize the name is shortened
 * again from the stored record, because the label itself holds only the elided text and could not
 * grow back. The name goes through TaskNameOnOneLine before each eliding, while the tooltip gets
 * it unchanged.
 */
#include "tl_sub_assigned_me_list_item.h"

#include "tl_rich_text_tool_tip.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

QString TaskNameOnOneLine(const QString &name)
{
    QString line = name;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The match is exact and case-sensitive: "A<br>B" becomes "A B", but "<BR>" or "<br/>" stays
    // in the name.
    line.replace(QLatin1String("<br>"), QLatin1String(" "));
    return line;
}

TLSubAssignedMeListItem::TLSubAssignedMeListItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(TaskRowLabel(14, QStringLiteral("color: #32383e;"), this))
    , due_label(TaskRowLabel(14, QStringLiteral("color: rgb(84,84,84)"), this))
    , status_label(TaskRowLabel(14, QString(), this))
    , separator(TaskRowLine(this))
{
    const double scale = GetDpiScale();
    name_label->setFixedHeight(ScaleRounded(30, scale));
    due_label->setFixedHeight(ScaleRounded(30, scale));
    due_label->hide();
    status_label->setFixedWidth(ScaleRounded(85, scale));
    status_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPushButton *chevron = TaskRowChevron(this);
    auto *column = new QVBoxLayout;
    column->setSpacing(ScaleRounded(2, scale));
    column->addWidget(name_label);
    column->addWidget(due_label);
    auto *body = new QHBoxLayout;
    body->setSpacing(ScaleRounded(3, scale));
    body->setContentsMargins(ScaleRounded(5, scale), 0, 0, 0);
    // Stretch 1 gives the column the spare width, which keeps the status and the chevron at the
    // right edge.
    body->addLayout(column, 1);
    body->addWidget(status_label, 0, Qt::AlignVCenter);
    body->addWidget(chevron, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, ScaleRounded(5, scale), 0, 0);
    layout->addLayout(body);
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addWidget(separator);
    setCursor(Qt::PointingHandCursor);
    // The button consumes a left press on itself, so mousePressEvent does not see it and the
    // chevron needs its own way to the signal.
    connect(chevron, &QPushButton::clicked, this, &TLSubAssignedMeListItem::onViewFlage);
}

TLSubAssignedMeListItem::~TLSubAssignedMeListItem() = default;

void TLSubAssignedMeListItem::SetSubTaskInfo(const GetSubTasksAssignedToUserSubTaskInfo &info)
{
    m_info = info;
    const int width = UnscaledWidth(this->width(), GetDpiScale()) - 130;
    name_label->setText(ElideTextToWidth(TaskNameOnOneLine(info.subTaskName), width, name_label->font()));
    SetRichTextToolTip(name_label, info.subTaskName);
    // Zero or less means no due time. Hiding the label also frees its height, and both branches
    // set the visibility because the same row can be filled again.
    if (info.dueTime > 0) {
        due_label->setText(tr("Due Time: %1").arg(TaskTimeText(info.dueTime)));
        due_label->setStyleSheet(info.isExpire != 0 ? QStringLiteral("color: red;") : QStringLiteral("color: rgb(84,84,84);"));
        due_label->show();
    } else {
        due_label->hide();
    }
    switch (info.subTaskState) {
    case 0:
        status_label->setText(tr("Open"));
        status_label->setStyleSheet(QStringLiteral("color: red"));
        break;
    case 1:
        status_label->setText(tr("In Progress"));
        status_label->setStyleSheet(QStringLiteral("color: #0599e9"));
        break;
    case 2:
        status_label->setText(tr("Completed"));
        status_label->setStyleSheet(QStringLiteral("color: #94da74"));
        break;
    // A state outside 0 to 2 leaves the label's text and colour untouched.
    default:
        break;
    }
}

void TLSubAssignedMeListItem::SetSeparatorVisible(bool visible)
{
    separator->setVisible(visible);
}

void TLSubAssignedMeListItem::onViewFlage()
{
    emit SigSubTasksAssignedToUserInfo(m_info);
}

void TLSubAssignedMeListItem::mousePressEvent(QMouseEvent *event)
{
    // QWidget's handler ignores the event, so after the signal Qt still offers the press to the
    // parent widget.
    QWidget::mousePressEvent(event);
    emit SigSubTasksAssignedToUserInfo(m_info);
}

void TLSubAssignedMeListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = UnscaledWidth(event->size().width(), GetDpiScale()) - 115;
    name_label->setText(ElideTextToWidth(TaskNameOnOneLine(m_info.subTaskName), width, name_label->font()));
}

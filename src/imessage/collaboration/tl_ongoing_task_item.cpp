/*
 * Builds one clickable row for an ongoing task and fills it from a record. The constructor lays
 * out empty labels, SetTaskInfo stores the record and sets the texts, and ElideTexts shortens the
 * name and starter again whenever the row's width changes. Both a press on the row and a click on
 * its chevron emit the stored record, so SetTaskInfo has to come first for the signal to carry a
 * task.
 */
#include "tl_ongoing_task_item.h"

#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TLOngoingTaskItem::TLOngoingTaskItem(QWidget *parent, bool isLast)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(TaskRowLabel(15, QString(), this))
    , due_label(TaskRowLabel(14, QStringLiteral("color: rgb(84,84,84)"), this))
    , starter_label(TaskRowLabel(12, QString(), this))
    , start_time_label(TaskRowLabel(10, QString(), this))
    , view_button(TaskRowChevron(this))
{
    const double scale = GetDpiScale();
    due_label->setFixedHeight(ScaleRounded(30, scale));
    // Stays hidden until SetTaskInfo gets a record with a due time, so a task without one leaves
    // no gap in the column.
    due_label->hide();
    auto *starterLine = new QHBoxLayout;
    starterLine->setSpacing(ScaleRounded(5, scale));
    starterLine->addWidget(starter_label);
    starterLine->addWidget(TaskRowBar(1, 15, this));
    starterLine->addWidget(start_time_label);
    starterLine->addStretch();
    auto *column = new QVBoxLayout;
    column->setSpacing(ScaleRounded(2, scale));
    column->addWidget(name_label);
    column->addWidget(due_label);
    column->addLayout(starterLine);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(ScaleRounded(15, scale), 0, ScaleRounded(10, scale), 0);
    body->setSpacing(ScaleRounded(5, scale));
    body->addLayout(column, 1);
    body->addWidget(view_button, 0, Qt::AlignVCenter);
    auto *separator = TaskRowLine(this);
    // The last row draws no line below itself; isLast is read only here, so a row that stops being
    // last has to be built anew.
    separator->setVisible(!isLast);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ScaleRounded(5, scale), 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body);
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addWidget(separator);
    setCursor(Qt::PointingHandCursor);
    // The button accepts a left press itself, so that press does not reach the row's
    // mousePressEvent; without this connection the chevron would do nothing.
    connect(view_button, &QPushButton::clicked, this, &TLOngoingTaskItem::onViewVlicked);
}

TLOngoingTaskItem::~TLOngoingTaskItem() = default;

void TLOngoingTaskItem::SetTaskInfo(const GetOngoingTaskMListInfo &info)
{
    m_info = info;
    // Zero or a negative time means the task has no due time.
    if (info.dueTime > 0) {
        due_label->setText(tr("Due Time: %1").arg(TaskTimeText(info.dueTime)));
        // Both colours are set explicitly, so a row filled a second time loses the red of an
        // expired task.
        due_label->setStyleSheet(info.isExpire != 0 ? QStringLiteral("color: red;") : QStringLiteral("color: rgb(84,84,84)"));
        due_label->show();
    } else {
        due_label->hide();
    }
    start_time_label->setText(TaskTimeText(info.startTime));
    // The tooltips take the full texts, since the labels may show only shortened ones.
    SetRichTextToolTip(name_label, info.taskMName);
    SetRichTextToolTip(starter_label, info.startUserName);
    // Must follow the assignment to m_info, because ElideTexts reads the texts from there.
    ElideTexts(UnscaledWidth(width(), GetDpiScale()) - 40);
}

// Takes an unscaled width. With 300 the name label is fixed at 300 scaled, its text is cut to 290
// and the starter's to 150, which leaves room for the start time on the same line. Cutting starts
// from m_info and not from the label, so a widened row gets its full text back.
void TLOngoingTaskItem::ElideTexts(int width)
{
    name_label->setFixedWidth(ScaleRounded(width, GetDpiScale()));
    name_label->setText(ElideTextToWidth(m_info.taskMName, width - 10, name_label->font()));
    starter_label->setText(ElideTextToWidth(m_info.startUserName, width - 150, starter_label->font()));
}

void TLOngoingTaskItem::onViewVlicked()
{
    emit SigOngoingTaskMInfo(m_info);
}

// Emits on the press, without waiting for the release, while the chevron emits on a completed
// click.
void TLOngoingTaskItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit SigOngoingTaskMInfo(m_info);
}

void TLOngoingTaskItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ElideTexts(UnscaledWidth(event->size().width(), GetDpiScale()) - 45);
}

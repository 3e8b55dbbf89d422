/*
 * Builds one clickable sub-task row with Qt layouts: texts on the left, arrow and status on the
 * right, and a line below. The row keeps a copy of its sub-task record, and both a press on the
 * row and a click on the arrow send that copy out through SigClicked. Name and assignees are
 * elided again from the stored record on every resize, while due time, dependency count, status
 * and expiry show only what their setters were last given. So a caller stores the record first and
 * then calls those setters itself.
 */
#include "tl_collaboration_report_details_item.h"

#include "tl_collaboration_user.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_details_texts.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

CollaborationReportDetailsItem::CollaborationReportDetailsItem(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    // Registering the record by name lets Qt copy it when SigClicked is delivered through a queued
    // connection.
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    setCursor(Qt::PointingHandCursor);
    const double scale = GetDpiScale();
    m_name = TaskRowLabel(14, QStringLiteral("color:#32383e;"), this);
    m_assignee = TaskRowLabel(12, QStringLiteral("color: #545454;"), this);
    m_dueTime = TaskRowLabel(12, QStringLiteral("color: rgb(84,84,84);"), this);
    m_dependency = TaskRowLabel(12, QStringLiteral("color: rgb(84,84,84);"), this);
    m_status = TaskRowLabel(12, QStringLiteral("color: red"), this);
    m_status->setFixedWidth(qRound(130 * scale));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Due time and dependency start hidden and appear only once their setters get a value above 0,
    // so a sub-task without them takes up no empty lines.
    m_dueTime->hide();
    m_dependency->hide();

    m_arrow = new QPushButton(this);
    m_arrow->setFlat(true);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    m_arrow->setCursor(Qt::PointingHandCursor);
    m_arrow->setFixedSize(qRound(12 * scale), qRound(12 * scale));
    m_arrow->setIcon(QIcon(QStringLiteral(":/message/channel_goin_icon.png")));
    // The icon size is read back from the button, so the fixed size has to be set before it.
    m_arrow->setIconSize(m_arrow->size());
    m_arrow->setStyleSheet(QStringLiteral("border: none;"));
    connect(m_arrow, &QPushButton::clicked, this, &CollaborationReportDetailsItem::onViewFlag);

    auto *left = new QVBoxLayout;
    left->setSpacing(qRound(2 * scale));
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_name);
    left->addWidget(m_assignee);
    left->addWidget(m_dueTime);
    left->addWidget(m_dependency);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, qRound(5 * scale), qRound(20 * scale), 0);
    right->addWidget(m_arrow, 0, Qt::AlignRight | Qt::AlignTop);
    right->addStretch();
    right->addWidget(m_status, 0, Qt::AlignRight | Qt::AlignBottom);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(qRound(5 * scale));
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left);
    columns->addStretch();
    columns->addLayout(right);

    m_separator = TaskRowLine(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(qRound(10 * scale));
    layout->addLayout(columns);
    layout->addSpacing(qRound(10 * scale));
    layout->addWidget(m_separator);
}

CollaborationReportDetailsItem::~CollaborationReportDetailsItem() = default;

void CollaborationReportDetailsItem::SetSeparatorVisible(bool visible)
{
    m_separator->setVisible(visible);
}

// The width is in unscaled units: the label's fixed width is multiplied by the DPI scale here. The
// tooltip carries the full name, since the label may show only a cut one.
void CollaborationReportDetailsItem::SetNameText(int width, const QString &name)
{
    m_name->setFixedWidth(qRound(width * GetDpiScale()));
    m_name->setText(ElideTextToWidth(name, width, m_name->font()));
    SetRichTextToolTip(m_name, name);
}

void CollaborationReportDetailsItem::SetAssigneeText(int width)
{
    m_assignee->setFixedWidth(qRound(width * GetDpiScale()));
    const QList<TaskAssigneeInfo> &assignees = m_subtask.assignee;
    if (assignees.isEmpty()) {
        m_assignee->clear();
        return;
    }
    const QString joined = JoinedAssigneeNames(assignees, GetMyUserId());
    SetRichTextToolTip(m_assignee, joined);
    if (assignees.size() == 1) {
        m_assignee->setText(ElideTextToWidth(tr("Assignee: %1").arg(joined), width, m_assignee->font()));
        return;
    }
    // With several assignees the count is measured first and its width taken off the space for the
    // names. For three people the names are cut to make room and " (3)" still stands whole at the
    // end.
    const QString suffix = tr(" (%1)").arg(assignees.size());
    const int suffixWidth = QFontMetrics(m_assignee->font()).horizontalAdvance(suffix);
    m_assignee->setText(ElideTextToWidth(tr("Assignee: %1").arg(joined), width - suffixWidth, m_assignee->font()) + suffix);
}

void CollaborationReportDetailsItem::SetDueTimeText(qint64 due_time)
{
    m_dueTime->setVisible(due_time > 0);
    if (due_time > 0)
        m_dueTime->setText(tr("Due Time: %1").arg(TaskTimeText(due_time)));
}

void CollaborationReportDetailsItem::SetDependencyNumber(int number)
{
    m_dependency->setVisible(number > 0);
    if (number > 0)
        m_dependency->setText(tr("Dependency: %1").arg(number));
}

void CollaborationReportDetailsItem::SetStatus(int status)
{
    static const char *const kStyles[] = {"color: red", "color: #0599e9", "color: #94da74"};
    // The status indexes the style table, so only 0, 1 and 2 pass. Any other value leaves the
    // previous colour and text as they were.
    if (status < 0 || status > 2)
        return;
    m_status->setStyleSheet(QLatin1String(kStyles[status]));
    m_status->setText(SubtaskStatusText(status));
}

// Changes only the colour and not the text or visibility, so it can be called before or after
// SetDueTimeText.
void CollaborationReportDetailsItem::SetExpired(bool expired)
{
    m_dueTime->setStyleSheet(expired ? QStringLiteral("color: red;") : QStringLiteral("color: rgb(84,84,84);"));
}

void CollaborationReportDetailsItem::onViewFlag()
{
    emit SigClicked(m_subtask);
}

void CollaborationReportDetailsItem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    emit SigClicked(m_subtask);
}

void CollaborationReportDetailsItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The setters expect unscaled widths, so the event's pixel width is converted first. The right
    // column takes 130 for the status, 20 of margin and 5 of spacing, 155 in all, so taking off
    // 160 keeps the name clear of it. A row 600 wide gives the name 440 and the assignees 430.
    const int width = UnscaledWidth(event->size().width(), GetDpiScale());
    SetNameText(width - 160, m_subtask.subtaskName);
    SetAssigneeText(width - 170);
}

/*
 * Draws one completed task as a clickable row with its name, a line for the person who started it
 * and a line for the one who completed it. SetTaskInfo stores the record and fills tooltips and
 * times, then LayOutTexts elides the texts to the current width. A resize runs LayOutTexts again
 * from the stored record. A press on the row and a click on the chevron both emit SigClicked with
 * that record.
 */
#include "tl_collaboration_complete_frame_item.h"

#include "tl_rich_text_tool_tip.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Puts name, thin bar and time in one line. The returned layout has no parent yet; the caller's
// addLayout takes it over.
QHBoxLayout *PersonLine(QLabel *name, QLabel *time, QWidget *parent)
{
    const double scale = GetDpiScaleFactor();
    time->setFixedSize(ScaleRounded(120, scale), ScaleRounded(25, scale));
    auto *line = new QHBoxLayout;
    line->setSpacing(ScaleRounded(5, scale));
    line->addWidget(name);
    line->addWidget(TaskRowBar(1, 18, parent), 0, Qt::AlignVCenter);
    line->addWidget(time, 0, Qt::AlignVCenter);
    line->addStretch();
    return line;
}

} // namespace

TLCollaborationCompleteFrameItem::TLCollaborationCompleteFrameItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_label(TaskRowLabel(15, QStringLiteral("color: #32383e;"), this))
    , starter_label(TaskRowLabel(12, QStringLiteral("color: #656b70;"), this))
    , start_time_label(TaskRowLabel(10, QStringLiteral("color: #717980;"), this))
    , completer_label(TaskRowLabel(12, QStringLiteral("color: #656b70;"), this))
    , end_time_label(TaskRowLabel(10, QStringLiteral("color: #717980;"), this))
{
    const double scale = GetDpiScale();
    auto *column = new QVBoxLayout;
    column->setSpacing(ScaleRounded(2, scale));
    column->addWidget(title_label);
    column->addLayout(PersonLine(starter_label, start_time_label, this));
    column->addLayout(PersonLine(completer_label, end_time_label, this));
    QPushButton *chevron = TaskRowChevron(this);
    auto *body = new QHBoxLayout;
    body->setSpacing(ScaleRounded(5, scale));
    body->setContentsMargins(ScaleRounded(15, scale), 0, ScaleRounded(20, scale), 0);
    body->addLayout(column, 1);
    body->addWidget(chevron, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleRounded(10, scale));
    layout->addLayout(body);
    layout->addSpacing(ScaleRounded(10, scale));
    layout->addWidget(TaskRowLine(this));
    setCursor(Qt::PointingHandCursor);
    // The button accepts a left press itself, so the row's mousePressEvent doesn't see it and the
    // chevron needs its own connection.
    connect(chevron, &QPushButton::clicked, this, &TLCollaborationCompleteFrameItem::onViewFlag);
}

TLCollaborationCompleteFrameItem::~TLCollaborationCompleteFrameItem() = default;

void TLCollaborationCompleteFrameItem::SetTaskInfo(const GetCompletedtaskMListInfo &info)
{
    // Stored before LayOutTexts runs, because that method reads the names from m_info.
    m_info = info;
    SetRichTextToolTip(title_label, info.taskMName);
    SetRichTextToolTip(starter_label, info.startUserName);
    SetRichTextToolTip(completer_label, info.endUserName);
    // A time of 0 or less shows as blank; the label keeps its fixed size, so the line doesn't
    // shift.
    start_time_label->setText(info.startTime > 0 ? TaskTimeText(info.startTime) : QString());
    end_time_label->setText(info.endTime > 0 ? TaskTimeText(info.endTime) : QString());
    LayOutTexts(UnscaledWidth(width(), GetDpiScale()) - 60);
}

// Takes the unscaled width left after 60 units are taken off the row. A row of 460 units gives
// 400: the title is elided at 340 and the person texts at 245, which leaves room for the bar and
// the 120 wide time label.
void TLCollaborationCompleteFrameItem::LayOutTexts(int width)
{
    QFont titleFont = title_label->font();
    titleFont.setPixelSize(ScaleRounded(14, GetDpiScale()));
    // The clamp keeps a row narrower than 60 units from asking for a negative width.
    title_label->setFixedWidth(ScaleRounded(qMax(0, width), GetDpiScale()));
    title_label->setText(ElideTextToWidth(m_info.taskMName, width - 60, titleFont));
    starter_label->setText(ElideTextToWidth(tr("Started By: %1").arg(m_info.startUserName), width - 155, starter_label->font()));
    completer_label->setText(ElideTextToWidth(tr("Completed By: %1").arg(m_info.endUserName), width - 155, completer_label->font()));
}

void TLCollaborationCompleteFrameItem::onViewFlag()
{
    emit SigClicked(m_info);
}

void TLCollaborationCompleteFrameItem::mousePressEvent(QMouseEvent *event)
{
    // The base class ignores the press, so the parent widget can still receive it after this
    // handler.
    QWidget::mousePressEvent(event);
    emit SigClicked(m_info);
}

void TLCollaborationCompleteFrameItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutTexts(UnscaledWidth(event->size().width(), GetDpiScale()) - 60);
}

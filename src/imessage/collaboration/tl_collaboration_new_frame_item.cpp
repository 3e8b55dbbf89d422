/*
 * Draws one row of the template list: name and sub-task count on the left, arrow, edit and delete
 * buttons on the right. Clicks on these parts are passed on as the row's own signals, and the row
 * itself changes nothing. SetTemplate or SetBlank decides what the row stands for. Both go through
 * SetNameWidth, as does every resize, so the name always fits the current width.
 */
#include "tl_collaboration_new_frame_item.h"

#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_row_parts.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

TLLabel *RowLabel(int pixelSize, const QString &style, QWidget *parent)
{
    auto *label = new TLLabel(parent);
    // Template names are shown literally, even if they contain something that looks like markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->SetScaledFont(font);
    label->setStyleSheet(style);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QPushButton *IconButton(const QString &icon, int size, const QString &tip, QWidget *parent)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setIcon(QIcon(icon));
    button->SetScaledFixedSize(size, size);
    button->SetScaledIconSize(QSize(size, size));
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // The arrow button passes an empty tip and so gets no tooltip.
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

} // namespace

TLCollaborationNewFrameItem::TLCollaborationNewFrameItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(RowLabel(14, QStringLiteral("color: #32383e;"), this))
    , count_label(RowLabel(12, QStringLiteral("color: #545454;"), this))
    , arrow_button(IconButton(QStringLiteral(":/message/channel_goin_icon.png"), 12, QString(), this))
    , edit_button(IconButton(QStringLiteral(":/message/edit_blue_btn.png"), 18, tr("Edit"), this))
    , delete_button(IconButton(QStringLiteral(":/message/delete_red_btn.png"), 18, tr("Delete"), this))
{
    const double scale = GetDpiScale();
    auto *left = new QVBoxLayout;
    left->setSpacing(ScaleRounded(5, scale));
    left->addWidget(name_label);
    left->addWidget(count_label);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(ScaleRounded(6, scale));
    buttons->addWidget(edit_button);
    buttons->addWidget(delete_button);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(arrow_button, 0, Qt::AlignRight);
    right->addLayout(buttons);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(ScaleRounded(15, scale), 0, ScaleRounded(15, scale), 0);
    body->addLayout(left);
    body->addStretch();
    body->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, ScaleRounded(10, scale), 0, 0);
    layout->addLayout(body);
    layout->addSpacing(ScaleRounded(10, scale));
    layout->addWidget(TaskRowLine(this));
    // Connecting signal to signal makes the row the sender that a receiving slot sees, not the
    // label or button. TLCollaborationNewFrame depends on this when it casts sender() to a row.
    connect(name_label, &TLLabel::clicked, this, &TLCollaborationNewFrameItem::SigViewClicked);
    connect(count_label, &TLLabel::clicked, this, &TLCollaborationNewFrameItem::SigViewClicked);
    connect(arrow_button, &QPushButton::clicked, this, &TLCollaborationNewFrameItem::SigViewClicked);
    connect(edit_button, &QPushButton::clicked, this, &TLCollaborationNewFrameItem::SigEditClicked);
    connect(delete_button, &QPushButton::clicked, this, &TLCollaborationNewFrameItem::SigDeleteClicked);
}

TLCollaborationNewFrameItem::~TLCollaborationNewFrameItem() = default;

void TLCollaborationNewFrameItem::SetTemplate(qint64 template_id, const QString &name, int subtask_count)
{
    m_templateId = template_id;
    m_name = name;
    // Uses the width the row has now, so the caller should size the row first; a later resize fits
    // the name again.
    SetNameWidth(UnscaledWidth(width(), GetDpiScale()), name);
    count_label->setText(tr("%1 Sub-task(s)").arg(subtask_count));
}

void TLCollaborationNewFrameItem::SetBlank(const QString &name)
{
    // Marks a row without a template. With the edit and delete buttons hidden, clicks can only
    // lead to SigViewClicked.
    m_templateId = -1;
    m_name = name;
    SetNameWidth(UnscaledWidth(width(), GetDpiScale()), name);
    count_label->hide();
    edit_button->hide();
    delete_button->hide();
}

void TLCollaborationNewFrameItem::SetNameWidth(int width, const QString &name)
{
    // The width parameter is unscaled. A row of 400 leaves 315 for the name, and one narrower than
    // 85 leaves 0, since a widget cannot have a negative width.
    const int nameWidth = qMax(0, width - 85);
    name_label->setFixedWidth(ScaleRounded(nameWidth, GetDpiScale()));
    name_label->setText(ElideTextToWidth(name, nameWidth, name_label->font()));
    // The tooltip gets the full name, because the label may show only a shortened one.
    SetRichTextToolTip(name_label, name);
}

void TLCollaborationNewFrameItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Starts again from the stored full name. Shortening the label's own text would lose
    // characters for good, and they would not return when the row grows wider.
    SetNameWidth(UnscaledWidth(event->size().width(), GetDpiScale()), m_name);
}

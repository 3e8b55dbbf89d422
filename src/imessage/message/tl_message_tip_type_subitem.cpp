/*
 * Lays out one clickable line with three stacked texts on the left and a badge and an arrow button
 * on the right. The title is kept in full beside its wrapped form, so that each resize can wrap it
 * again for the new width. A press on the line is reported through clicked().
 */
#include "tl_message_tip_type_subitem.h"

#include "tl_basic_badge_number.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

QFont PixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

BasicDpiAwareWidget<QLabel> *NewLineLabel(QWidget *parent, int pixels, const char *style)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    label->SetScaledFont(PixelFont(pixels));
    label->setWordWrap(true);
    // Plain text makes names and other outside strings appear literally, with no markup
    // interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

} // namespace

TLMessageTipTypeSubitem::TLMessageTipTypeSubitem(int titleWidth, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_label(NewLineLabel(this, 14, "color: rgb(50, 56, 62);"))
    , second_label(NewLineLabel(this, 12, "color: rgb(102, 107, 113);"))
    , third_label(NewLineLabel(this, 10, "color: rgb(113, 121, 128);"))
    , badge(new BasicBadgeNumber(-1, 0, this))
    , icon_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    // The width arrives unscaled and holds until the first resize replaces it.
    title_label->setMaximumWidth(ScaleTruncated(titleWidth, dpi_scale_));
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title_label);
    column->addSpacing(ScaleTruncated(5, dpi_scale_));
    column->addWidget(second_label);
    column->addSpacing(ScaleTruncated(5, dpi_scale_));
    column->addWidget(third_label);

    badge->SetBadgeSize(9);
    badge->setStyleSheet(QStringLiteral("border:none;"));
    badge->SetNumber(-1);
    // The fixed-size box keeps its place in the row when HideBadge hides the badge, so the arrow
    // and the texts do not shift.
    auto *badgeBox = new QWidget(this);
    badgeBox->setFixedSize(ScaleTruncated(20, dpi_scale_), ScaleTruncated(12, dpi_scale_));
    auto *badgeLayout = new QHBoxLayout(badgeBox);
    badgeLayout->setSpacing(0);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    badgeLayout->addWidget(badge, 0, Qt::AlignCenter);

    icon_button->SetScaledFixedSize(10, 10);
    icon_button->SetScaledIconSize(QSize(10, 10));
    icon_button->setObjectName(QStringLiteral("msg_list_icon"));
    icon_button->setFocusPolicy(Qt::NoFocus);
    icon_button->setCursor(Qt::PointingHandCursor);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addWidget(badgeBox);
    row->addSpacing(ScaleTruncated(5, dpi_scale_));
    row->addWidget(icon_button);
    row->addSpacing(ScaleTruncated(5, dpi_scale_));
    setCursor(Qt::PointingHandCursor);
}

TLMessageTipTypeSubitem::~TLMessageTipTypeSubitem() = default;

// Wraps for an unscaled width of 410 for now; resizeEvent wraps again from full_title.
void TLMessageTipTypeSubitem::SetTitleText(const QString &text)
{
    full_title = text;
    QFont font;
    font.setPixelSize(14);
    title_label->setText(WrapWordsToWidth(text, font, 410));
}

void TLMessageTipTypeSubitem::HideBadge()
{
    badge->hide();
}

// Fires on the press, not the release, and for any mouse button.
void TLMessageTipTypeSubitem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
    emit clicked();
}

// Takes nine tenths of the unscaled width. With both scale factors at 1.5, a width of 600 gives
// 400 and then 360, so the label may grow to 540 and the words wrap at 320.
void TLMessageTipTypeSubitem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const double s = GetDpiScaleFactor();
    const int a = static_cast<int>(event->size().width() / s * 9 / 10);
    title_label->setMaximumWidth(static_cast<int>(a * dpi_scale_));
    QFont font;
    font.setPixelSize(14);
    // Wraps from full_title, since the label's own text already carries the breaks for the
    // previous width.
    title_label->setText(WrapWordsToWidth(full_title, font, a - 40));
}

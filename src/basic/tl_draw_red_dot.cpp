/*
 * Draws a red pill behind a centred white number. Both setters end in ShowCount, which picks the
 * text, the size and the visibility and then asks for a repaint. paintEvent derives the shape from
 * the current size alone, so a changed width needs no further bookkeeping.
 */
#include "tl_draw_red_dot.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Widths before scaling: 7 gives 16, 42 gives 18, 500 gives 26 and 1500 gives 34. A capped 1500
// stays at 26, because its text is only "99+".
int PillWidth(int count, bool capped)
{
    if (count <= 9)
        return 16;
    if (count <= 99)
        return 18;
    if (count <= 999 || capped)
        return 26;
    return 34;
}

} // namespace

TLDrawRedDot::TLDrawRedDot(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    SetScaledFixedSize(16, 16);
    number_label_ = new BasicDpiAwareWidget<QLabel>(this);
    number_label_->setStyleSheet(
        QStringLiteral("border:none;background-color:transparent;color: rgb(255, 255, 255)"));
    number_label_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    number_label_->setFixedHeight(ScaleTruncated(16, dpi_scale_));
    // Small enough for "99+" and four digits in their pills.
    QFont numberFont = number_label_->font();
    numberFont.setPixelSize(11);
    number_label_->SetScaledFont(numberFont);
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(number_label_, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
}

TLDrawRedDot::~TLDrawRedDot() = default;

void TLDrawRedDot::SetCount(int count)
{
    ShowCount(count, false);
}

void TLDrawRedDot::SetCountCapped(int count)
{
    ShowCount(count, true);
}

void TLDrawRedDot::ShowCount(int count, bool capped)
{
    if (count < 0) {
        // Without this, Text() would still return the number shown before.
        number_label_->clear();
        SetScaledFixedSize(9, 9);
        show();
    } else if (count > 0) {
        const QString text = capped && count > 99 ? tr("99+") : tr("%1").arg(count, 0, 10, QLatin1Char(' '));
        number_label_->setText(text);
        SetScaledFixedSize(PillWidth(count, capped), 16);
        // In a wider font the pill grows to hold the whole number.
        const int needed = number_label_->fontMetrics().horizontalAdvance(text) + ScaleTruncated(2, dpi_scale_);
        // The fixed size was set again just above, so a pill widened for a long number does not
        // stay wide for a shorter one.
        if (needed > width())
            setFixedWidth(needed);
        show();
    } else {
        number_label_->clear();
        hide();
    }
    update();
}

void TLDrawRedDot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit SigClicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TLDrawRedDot::paintEvent(QPaintEvent *)
{
    const int w = width();
    // Half the height serves as the radius, in whole pixels. A 9 by 9 dot gets 4, so its left arc
    // spans x from 1 to 7 and its right arc from 2 to 8.
    const int r = height() / 2;
    QPainterPath shape;
    shape.moveTo(r, 1);
    // Angles run counter-clockwise from three o'clock: this cap goes from the top over the left
    // side to the bottom, the other from the bottom over the right side back up.
    shape.arcTo(QRectF(1, 1, 2 * r - 2, 2 * r - 2), 90, 180);
    shape.lineTo(w - r - 1, 2 * r - 1);
    shape.arcTo(QRectF(w - 2 * r + 1, 1, 2 * r - 2, 2 * r - 2), 270, 180);
    shape.closeSubpath();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor red(255, 0, 0);
    painter.setPen(QPen(red, 1));
    painter.setBrush(red);
    painter.drawPath(shape);
}

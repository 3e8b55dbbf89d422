/*
 * Builds the icon button and label that the tip bars share, and paints the bars' background.
 */
#include "tl_message_tip_parts.h"

#include "tl_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

QPushButton *NewTipIconButton(QWidget *bar, const char *picture)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(bar);
    button->SetScaledFixedSize(12, 12);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);color: rgb(255, 255, 255);}").arg(QLatin1String(picture)));
    return button;
}

TLLabel *NewTipLabel(QWidget *bar)
{
    auto *label = new TLLabel(bar);
    // Plain text keeps markup in a name or message from being interpreted; it appears as typed.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(12, label->GetDpiScale()));
    label->setFont(font);
    label->SetScaledContentsMargins(5, 0, 5, 0);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    return label;
}

void PaintTipBar(QWidget *bar, bool tabShape)
{
    QPainter painter(bar);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(68, 151, 227, 178);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(colour);
    if (!tabShape) {
        painter.drawRect(bar->rect());
        return;
    }
    const int w = bar->width();
    const int h = bar->height();
    // Rounds the height down to even so that the arc starts exactly where the top line ends. With
    // h = 25, d is 24: the line stops at x = 12 and the half circle runs from (12, 0) round the
    // left to (12, 24).
    const int d = h - h % 2;
    QPainterPath path;
    path.moveTo(w, 0);
    path.lineTo(h / 2, 0);
    path.arcTo(QRectF(0, 0, d, d), 90, 180);
    path.lineTo(w, d);
    path.closeSubpath();
    painter.drawPath(path);
}

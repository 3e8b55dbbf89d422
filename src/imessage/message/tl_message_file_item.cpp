/*
 * Draws the square tile with an icon and a caption that stands at the left of a bubble. The kind
 * given to the constructor fixes both for good, while the clickable flag is only stored here: the
 * owner asks for it in its own hit test, as TLMessageFileFrame does.
 */
#include "tl_message_file_item.h"

#include "tl_message_row_metrics.h"

#include <QCoreApplication>
#include <QPainter>

TLMessageFileItem::TLMessageFileItem(int kind)
{
    // Any kind other than 2 or 3 keeps this file icon and caption.
    const char *path = ":/common/chat_file_icon_1.png";
    const char *caption = "File";
    if (kind == 2) {
        path = ":/common/chat_email_icon1.png";
        caption = "Email";
    } else if (kind == 3) {
        path = ":/common/chat_sms_icon1.png";
        caption = "SMS";
    }
    const double s = GetDpiScaleFactor();
    const QPixmap picture(QString::fromLatin1(path));
    // If the picture cannot be loaded, icon_ stays null and Paint leaves its space empty.
    if (!picture.isNull())
        icon_ = picture.scaled(qRound(23 * s), qRound(18 * s), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    caption_ = QCoreApplication::translate("TLMessageFileItem", caption);
}

void TLMessageFileItem::SetClickable(bool clickable)
{
    clickable_ = clickable;
}

int TLMessageFileItem::Side() const
{
    // Rounded, not truncated: at a scale factor of 1.25 the side is 87.5 and becomes 88.
    return qRound(70 * GetDpiScaleFactor());
}

void TLMessageFileItem::Paint(QPainter &painter, const QPoint &topLeft) const
{
    const double s = GetDpiScaleFactor();
    const int side = Side();
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(219, 219, 219), 1));
    painter.setBrush(Qt::NoBrush);
    // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the line on whole
    // pixels and inside the tile.
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 5, 5);
    // Icon and caption centred together, as the tile's column stacks them.
    const QFont captionFont = ScaledPixelFont(10);
    const int captionHeight = QFontMetrics(captionFont).height();
    const int iconHeight = qRound(18 * s);
    // With a side of 70, an icon height of 18 and a caption height of 13, the icon starts at 19
    // and the caption at 37.
    const int top = (side - iconHeight - captionHeight) / 2;
    if (!icon_.isNull())
        painter.drawPixmap((side - icon_.width()) / 2, top, icon_);
    painter.setFont(captionFont);
    painter.setPen(QColor(102, 102, 102));
    painter.drawText(QRect(0, top + iconHeight, side, captionHeight), Qt::AlignCenter, caption_);
    painter.restore();
}

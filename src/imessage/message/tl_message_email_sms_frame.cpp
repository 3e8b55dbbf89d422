/*
 * Lays out, draws and hit-tests a message bubble with a tile on the left and a text 240 scaled
 * pixels wide beside it. The constructor and both setters end in Layout(), which works out the two
 * rectangles and the total size. Paint() and HitTest() only read that stored geometry, so new
 * state that affects the size has to go through Layout() too.
 */
#include "tl_message_email_sms_frame.h"

#include "tl_message_frame_outline.h"
#include "tl_message_row_metrics.h"

#include <algorithm>

TLMessageEmailSMSFrame::TLMessageEmailSMSFrame(int tileKind) : tile_(tileKind)
{
    tile_.SetClickable(true);
    text_.setDefaultFont(ScaledPixelFont(14));
    text_.setTextWidth(ScaleTruncated(240, GetDpiScaleFactor()));
    Layout();
}

void TLMessageEmailSMSFrame::SetSide(int side)
{
    side_ = side;
    Layout();
}

void TLMessageEmailSMSFrame::SetText(const QString &text)
{
    text_.setPlainText(text);
    Layout();
}

void TLMessageEmailSMSFrame::Layout()
{
    const double s = GetDpiScaleFactor();
    const bool own = side_ == 2;
    // Side 2 swaps the horizontal margins, so the bubble is equally wide on either side.
    const int left = ScaleTruncated(own ? 10 : 20, s);
    const int right = ScaleTruncated(own ? 20 : 10, s);
    const int vertical = ScaleTruncated(1, s);
    const int tile = tile_.Side();
    const int textHeight = Trunc(text_.size().height()) + 3 + ScaleTruncated(12, s);
    const int rowHeight = std::max(tile, textHeight);
    // The shorter of tile and text is centred on the taller: a tile of 40 beside a text of 60
    // starts 10 below the top margin.
    tile_rect_ = QRect(left, vertical + (rowHeight - tile) / 2, tile, tile);
    text_rect_ = QRect(tile_rect_.right() + 1 + ScaleTruncated(5, s), vertical + (rowHeight - textHeight) / 2,
                       ScaleTruncated(240, s), textHeight);
    size_ = QSize(text_rect_.right() + 1 + right, rowHeight + 2 * vertical);
}

void TLMessageEmailSMSFrame::Paint(QPainter &painter, const QPoint &topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    DrawMessageFrameOutline(painter, size_, side_);
    tile_.Paint(painter, tile_rect_.topLeft());
    const int docHeight = Trunc(text_.size().height());
    DrawDocument(painter, text_, QPoint(text_rect_.left(), text_rect_.top() + (text_rect_.height() - docHeight) / 2),
                 QColor(0x32, 0x38, 0x3e));
    painter.restore();
}

RowHit TLMessageEmailSMSFrame::HitTest(const QPoint &local) const
{
    RowHit hit;
    if (!QRect(QPoint(0, 0), size_).contains(local))
        return hit;
    hit.insideContent = true;
    hit.target = RowTarget::Content;
    // The tile lies inside the bubble, so it is tested last and overrides the general content
    // target.
    if (tile_rect_.contains(local)) {
        hit.target = RowTarget::DetailsTile;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = tile_rect_;
    }
    return hit;
}

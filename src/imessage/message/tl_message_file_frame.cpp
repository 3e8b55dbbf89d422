/*
 * Shows one file in a chat as a bubble that paints itself and reports which part a point falls on.
 * The setters for side, name and download state each end in Layout, which works out every
 * rectangle and the total size in coordinates local to the bubble. Paint and HitTest only read
 * those rectangles, so what is drawn and what can be clicked stay in step. A null rectangle means
 * that the part is not shown at present.
 */
#include "tl_message_file_frame.h"

#include "tl_message_frame_outline.h"
#include "tl_message_row_metrics.h"
#include "tl_shown_file_name.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Layout measures the translated text and Paint draws it, so both must pass the same literal or a
// label no longer fits its rectangle.
QString Tr(const char *text)
{
    return QCoreApplication::translate("TLMessageFileFrame", text);
}

// An action label's width: its text, never below its minimum.
int ActionWidth(const QString &text, int minimum)
{
    // With a minimum of 30 and a scale factor of 1.5 the floor is 45 pixels: a text 38 pixels wide
    // gets 45, one 60 pixels wide gets 60. A longer translation therefore widens its click area
    // too.
    return std::max(QFontMetrics(ScaledPixelFont(14)).horizontalAdvance(text),
                    ScaleTruncated(minimum, GetDpiScaleFactor()));
}

} // namespace

TLMessageFileFrame::TLMessageFileFrame()
{
    // Font and wrap width have to be set before the first Layout, which takes the row height from
    // the document's size.
    name_.setDefaultFont(ScaledPixelFont(14));
    name_.setTextWidth(ScaleTruncated(240, GetDpiScaleFactor()));
    Layout();
}

// Only the value 2 gets the margins of an own bubble; every other value gets the margins of the
// opposite side.
void TLMessageFileFrame::SetSide(int side)
{
    side_ = side;
    Layout();
}

void TLMessageFileFrame::SetText(const QString &text)
{
    name_.setPlainText(ShownFileName(text));
    // The text width is fixed, so a longer name wraps onto more lines and makes the bubble higher.
    Layout();
}

// The tile starts as not clickable and only state 3 turns that on. A value outside 1 to 3 leaves
// the rows and the progress bar as the previous state set them.
void TLMessageFileFrame::SetDownloadState(int state)
{
    state_ = state;
    tile_.SetClickable(false);
    switch (state) {
    case 1:
        progress_.SetProgress(0);
        progress_shown_ = false;
        status_text_.clear();
        status_shown_ = false;
        open_row_ = false;
        save_row_ = true;
        break;
    case 2:
        open_row_ = false;
        save_row_ = false;
        progress_.SetProgress(40);
        progress_shown_ = true;
        status_text_ = QStringLiteral("0%");
        status_shown_ = true;
        break;
    case 3:
        progress_.SetProgress(0);
        progress_shown_ = false;
        status_text_.clear();
        status_shown_ = false;
        save_row_ = false;
        open_row_ = true;
        tile_.SetClickable(true);
        break;
    default:
        break;
    }
    Layout();
}

void TLMessageFileFrame::SetDownloadProgress(double percentage)
{
    // A report that arrives outside state 2 is dropped, so it cannot write a percentage into a
    // bubble that shows actions.
    if (state_ != 2)
        return;
    // The cast drops the fraction, so 57.9 gives the bar 57 and the label "57%". No new layout is
    // needed, because the status rectangle spans the content whatever its text is.
    const int p = static_cast<int>(TLMessageDownloadProgress::Bounded(percentage));
    progress_.SetProgress(p);
    status_text_ = QStringLiteral("%1%").arg(p);
}

void TLMessageFileFrame::Layout()
{
    const double s = GetDpiScaleFactor();
    const bool own = side_ == 2;
    const int left = ScaleTruncated(own ? 10 : 20, s);
    const int top = ScaleTruncated(own ? 10 : 5, s);
    const int right = ScaleTruncated(own ? 20 : 10, s);
    const int bottom = ScaleTruncated(1, s);
    const int tile = tile_.Side();
    const int nameWidth = ScaleTruncated(240, s);
    const int nameHeight = Trunc(name_.size().height()) + 3 + ScaleTruncated(12, s);
    const int rowHeight = std::max(tile, nameHeight);
    // At scale 1 this is 10 + 70 + 5 + 240 + 20 for an own bubble and 20 + 70 + 5 + 240 + 10 for
    // the other side, 345 either way: the side shifts the content but not the width.
    const int width = left + tile + ScaleTruncated(5, s) + nameWidth + right;
    const int contentRight = width - right;

    tile_rect_ = QRect(left, top + (rowHeight - tile) / 2, tile, tile);
    // QRect::right() is the last column inside the rectangle, hence the + 1. With the tile at 20
    // and 70 wide, right() is 89 and the name starts at 95.
    name_rect_ = QRect(tile_rect_.right() + 1 + ScaleTruncated(5, s), top + (rowHeight - nameHeight) / 2, nameWidth,
                       nameHeight);
    int y = top + rowHeight + ScaleTruncated(10, s);
    separator_rect_ = QRect(left, y, contentRight - left, 1);
    y += 1;
    progress_rect_ = QRect();
    if (progress_shown_) {
        progress_rect_ = QRect(left, y, contentRight - left, ScaleTruncated(2, s));
        y += progress_rect_.height();
    }
    y += ScaleTruncated(8, s);
    const int lineHeight = ScaleTruncated(20, s);
    const int gap = ScaleTruncated(10, s);
    // Places two actions from the right edge inwards and moves y below them. With contentRight at
    // 335 and widths of 40 and 60, the second starts at 275 and the first at 225.
    const auto pair = [&](const QString &first, int firstMin, const QString &second, int secondMin, QRect &a,
                          QRect &b) {
        const int secondWidth = ActionWidth(second, secondMin);
        const int firstWidth = ActionWidth(first, firstMin);
        b = QRect(contentRight - secondWidth, y, secondWidth, lineHeight);
        a = QRect(b.left() - gap - firstWidth, y, firstWidth, lineHeight);
        y += lineHeight;
    };
    // Cleared before the rows are placed, so an action left over from an earlier state can be
    // neither drawn nor hit.
    save_rect_ = save_as_rect_ = open_rect_ = open_folder_rect_ = status_rect_ = QRect();
    if (save_row_)
        pair(Tr("Save"), 30, Tr("Save As"), 40, save_rect_, save_as_rect_);
    if (status_shown_) {
        status_rect_ = QRect(left, y, contentRight - left, lineHeight);
        y += lineHeight;
    }
    if (open_row_)
        pair(Tr("Open"), 40, Tr("Open the Folder"), 110, open_rect_, open_folder_rect_);
    // For a one-line name on the other side at scale 1, y runs 5 + 70 + 10 + 1 + 8 + 20 + 8 + 1 =
    // 123; the progress bar adds 2 more while it is shown.
    y += ScaleTruncated(8, s) + bottom;
    size_ = QSize(width, y);
}

void TLMessageFileFrame::Paint(QPainter &painter, const QPoint &topLeft) const
{
    // The translation lets the local rectangles be used unchanged; restore() at the end gives the
    // caller back its own origin, font and pen.
    painter.save();
    painter.translate(topLeft);
    DrawMessageFrameOutline(painter, size_, side_);
    tile_.Paint(painter, tile_rect_.topLeft());
    const int docHeight = Trunc(name_.size().height());
    // The name's rectangle is higher than the document, so the text is centred in it: 36 against
    // 21 leaves 7 pixels above.
    DrawDocument(painter, name_, QPoint(name_rect_.left(), name_rect_.top() + (name_rect_.height() - docHeight) / 2),
                 QColor(0x32, 0x38, 0x3e));
    painter.fillRect(separator_rect_, QColor(219, 219, 219));
    if (progress_shown_)
        progress_.Paint(painter, progress_rect_);
    painter.setFont(ScaledPixelFont(14));
    painter.setPen(QColor(5, 153, 233));
    const auto action = [&painter](const QRect &rect, const char *text) {
        if (!rect.isNull())
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, Tr(text));
    };
    action(save_rect_, "Save");
    action(save_as_rect_, "Save As");
    action(open_rect_, "Open");
    action(open_folder_rect_, "Open the Folder");
    if (status_shown_) {
        painter.setPen(QColor(84, 84, 84));
        painter.drawText(status_rect_, Qt::AlignLeft | Qt::AlignVCenter, status_text_);
    }
    painter.restore();
}

// Takes a point relative to the bubble's top left corner. Outside the bubble the hit stays as
// constructed; inside it is at least Content, and an action or the tile replaces that.
RowHit TLMessageFileFrame::HitTest(const QPoint &local) const
{
    RowHit hit;
    if (!QRect(QPoint(0, 0), size_).contains(local))
        return hit;
    hit.insideContent = true;
    hit.target = RowTarget::Content;
    const auto take = [&](const QRect &rect, RowTarget target) {
        if (rect.isNull() || !rect.contains(local))
            return false;
        hit.target = target;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = rect;
        return true;
    };
    // The chain stops at the first rectangle that takes the point; its overall result is not
    // needed, as take has already filled in hit. The tile counts only while it is clickable.
    take(save_rect_, RowTarget::FileSave) || take(save_as_rect_, RowTarget::FileSaveAs) ||
        take(open_rect_, RowTarget::FileOpen) || take(open_folder_rect_, RowTarget::FileOpenFolder) ||
        (tile_.IsClickable() && take(tile_rect_, RowTarget::FileTile));
    return hit;
}

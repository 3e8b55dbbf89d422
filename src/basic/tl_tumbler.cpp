/*
 * Draws a list as a wheel and turns mouse input into a selection. A drag only stores an offset and
 * asks for a repaint; paintEvent then moves the selection when the offset reaches a whole step.
 * DrawItem records where the selected item landed, and mouseReleaseEvent reads that to decide
 * whether to go on to a neighbour. Painting is thus part of the input handling, not just output.
 * The setters and the mouse wheel change the selection directly and announce it at once.
 */
#include "tl_tumbler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

// No list index is -1, so the first drag to reach the comparison announces its item.
int Tumbler::last_announced_index_ = -1;

Tumbler::Tumbler(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    // The fixed height prevails over the 150 of sizeHint(), of which a layout can then use just
    // the width.
    setFixedHeight(ScaleTruncated(60, dpi_scale_));
    QFont small = font();
    small.setPixelSize(ScaleTruncated(12, dpi_scale_));
    setFont(small);
}

Tumbler::~Tumbler() = default;

QSize Tumbler::sizeHint() const
{
    return ScaleSize(QSize(50, 150), dpi_scale_);
}

QSize Tumbler::minimumSizeHint() const
{
    return ScaleSize(QSize(10, 10), dpi_scale_);
}

int Tumbler::Extent() const
{
    return horizontal_ ? width() : height();
}

int Tumbler::Step() const
{
    // The distance between neighbouring items: 20 for an extent of 60 with three visible.
    return Extent() / visible_count_;
}

int Tumbler::Coordinate(const QMouseEvent *event) const
{
    return horizontal_ ? event->pos().x() : event->pos().y();
}

void Tumbler::Announce(int index)
{
    // The index must lie within the list, as at() does not allow others; the callers see to that.
    // Listeners hear of the index before the value.
    emit currentIndexChanged(index);
    emit currentValueChanged(list_.at(index));
}

void Tumbler::setListValue(QStringList listValue)
{
    // An empty list is ignored, and the wheel keeps its former items and selection.
    if (listValue.isEmpty())
        return;
    list_ = listValue;
    // A new list announces its first item twice, as its owners expect.
    setCurrentIndex(0);
    setCurrentIndex(0);
}

void Tumbler::setCurrentIndex(int index)
{
    if (index < 0 || index >= list_.size())
        return;
    // Index and value are set before the signals go out, so a listener that reads them back gets
    // the new pair. Selecting the same index again announces it again.
    current_index_ = index;
    current_value_ = list_.at(index);
    Announce(index);
    update();
}

void Tumbler::setCurrentValue(QString value)
{
    // Of equal items the first is found. Dragging and painting look the value up in the same way,
    // so the items need to be distinct.
    const int index = list_.indexOf(value);
    if (index < 0)
        return;
    current_value_ = value;
    current_index_ = index;
    Announce(index);
    update();
}

void Tumbler::setHorizontal(bool value)
{
    if (horizontal_ == value)
        return;
    horizontal_ = value;
    update();
}

void Tumbler::setForeground(QColor colour)
{
    if (foreground_ == colour)
        return;
    foreground_ = colour;
    update();
}

void Tumbler::setBackground(QColor colour)
{
    if (background_ == colour)
        return;
    background_ = colour;
    update();
}

void Tumbler::setLineColor(QColor colour)
{
    if (line_color_ == colour)
        return;
    line_color_ = colour;
    update();
}

void Tumbler::setTextColor(QColor colour)
{
    if (text_color_ == colour)
        return;
    text_color_ = colour;
    update();
}

void Tumbler::mousePressEvent(QMouseEvent *event)
{
    pressed_ = true;
    press_position_ = Coordinate(event);
}

void Tumbler::mouseMoveEvent(QMouseEvent *event)
{
    if (list_.size() < 2 || !pressed_)
        return;
    const int position = Coordinate(event);
    const int index = std::max(0, static_cast<int>(list_.indexOf(current_value_)));
    // The wheel does not run past its ends.
    if (index == 0 && position >= press_position_)
        return;
    if (index == list_.size() - 1 && position <= press_position_)
        return;
    const int step = Step();
    // At most one step is stored, so one repaint moves the selection by at most one item.
    drag_offset_ = std::clamp(position - press_position_, -step, step);
    // paintEvent moves the selection without a signal; the next mouse move announces it here.
    if (index != last_announced_index_) {
        Announce(index);
        last_announced_index_ = index;
    }
    update();
}

void Tumbler::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed_)
        return;
    pressed_ = false;
    // The recorded position is the item's top or left edge. With an extent of 60 and a line height
    // of 16 it rests at 22; a drag of 9 brings it to 31, past 30, and selects the previous item.
    const int half = Extent() / 2;
    if (drag_offset_ < 0 && current_text_position_ < half) {
        // Cleared before the announcement, so that listeners reading dragOffset() get 0 and the
        // new item is drawn centred.
        drag_offset_ = 0;
        setCurrentIndex(current_index_ + 1);
    } else if (drag_offset_ >= 0 && current_text_position_ > half) {
        drag_offset_ = 0;
        setCurrentIndex(current_index_ - 1);
    }
}

void Tumbler::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    // Qt reports 120 for one notch of a common mouse wheel. From index 5, a delta of 240 leads to
    // 3; from index 1 it would lead to -1 and stops at 0.
    const int notches = delta / 120;
    const int target = current_index_ - notches;
    if (notches > 0)
        setCurrentIndex(std::max(target, 0));
    else
        setCurrentIndex(std::min(target, static_cast<int>(list_.size()) - 1));
}

void Tumbler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int count = list_.size();
    // With fewer than two items nothing is painted, not even the background.
    if (count < 2)
        return;
    int index = std::max(0, static_cast<int>(list_.indexOf(current_value_)));
    // The step is 0 when the widget is under three pixels long; without the check below, every
    // repaint would then count as a full step.
    const int step = Step();
    // A drag of a whole step brings the neighbour into the middle.
    if (step > 0) {
        // With a step of 20, a press at 10 and a move to 35 store an offset of 20. Here the press
        // point becomes 30 and the offset 0, so the next move is measured from the new item and
        // the drag continues smoothly.
        if (drag_offset_ >= step && index > 0) {
            press_position_ += step;
            drag_offset_ -= step;
            --index;
        }
        if (drag_offset_ <= -step && index < count - 1) {
            press_position_ -= step;
            drag_offset_ += step;
            ++index;
        }
    }
    // Must precede the drawing, because DrawItem recognises the selected item by current_index_.
    current_index_ = index;
    current_value_ = list_.at(index);

    painter.setPen(Qt::NoPen);
    painter.setBrush(background_);
    painter.drawRect(rect());

    QPen guide(line_color_, 1);
    guide.setCapStyle(Qt::RoundCap);
    painter.setPen(guide);
    painter.setBrush(Qt::NoBrush);
    if (horizontal_) {
        painter.drawLine(width() / 3, 10, width() / 3, height() - 10);
        painter.drawLine(2 * (width() / 3), 10, 2 * (width() / 3), height() - 10);
    } else {
        painter.drawLine(10, height() / 3, width() - 10, height() / 3);
        painter.drawLine(10, 2 * (height() / 3), width() - 10, 2 * (height() / 3));
    }

    painter.setPen(text_color_);
    DrawItem(painter, index, drag_offset_);
    painter.setPen(foreground_);
    // The neighbours are shifted by a third of the extent, so they follow the drag together with
    // the selected item.
    if (index > 0)
        DrawItem(painter, index - 1, drag_offset_ - Extent() / visible_count_);
    if (index < count - 1)
        DrawItem(painter, index + 1, drag_offset_ + Extent() / visible_count_);
}

void Tumbler::DrawItem(QPainter &painter, int index, int shift)
{
    QFont itemFont = font();
    itemFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    painter.setFont(itemFont);
    const QFontMetrics metrics(itemFont);
    const QString &text = list_.at(index);
    QRect place;
    if (horizontal_) {
        const int textWidth = metrics.horizontalAdvance(text);
        place = QRect(shift + width() / 2 - textWidth / 2, 0, textWidth, height());
    } else {
        const int lineHeight = metrics.height();
        // The shift counts from the centred place: height 60, line height 16 and shift -20 put the
        // top at 2.
        place = QRect(0, shift + height() / 2 - lineHeight / 2, width(), lineHeight);
    }
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignVCenter, text);
    // Kept for mouseReleaseEvent; the neighbours must not overwrite it.
    if (index == current_index_)
        current_text_position_ = horizontal_ ? place.x() : place.y();
}

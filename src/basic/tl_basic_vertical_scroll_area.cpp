/*
 * Decides where the view goes when the height of the content changes, by the bits in flags_ and
 * the scroll bar's own signals. A range change goes to the new bottom, shifts the view by the
 * growth at the top, or leaves it where it is. The user's wheel, slider press and step actions
 * clear the bits, and the next range change sets FollowBottom again if the view is then near the
 * bottom and not held.
 */
#include "tl_basic_vertical_scroll_area.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

BasicVerticalScrollArea::BasicVerticalScrollArea(QWidget *parent)
    : BasicDpiAwareWidget<QScrollArea>(parent)
    , scroll_bar_(verticalScrollBar())
{
    connect(scroll_bar_, &QScrollBar::rangeChanged, this, &BasicVerticalScrollArea::onRangeChanged);
    connect(scroll_bar_, &QScrollBar::valueChanged, this, &BasicVerticalScrollArea::onValueChanged);
    connect(scroll_bar_, &QScrollBar::sliderPressed, this, &BasicVerticalScrollArea::onSliderPressed);
    connect(scroll_bar_, &QScrollBar::actionTriggered, this, &BasicVerticalScrollArea::onSliderActionTriggered);
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setFocusPolicy(Qt::NoFocus);
    horizontal->setSingleStep(0);
    horizontal->setPageStep(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

BasicVerticalScrollArea::~BasicVerticalScrollArea() = default;

bool BasicVerticalScrollArea::IsNearTheBottom() const
{
    return scroll_bar_->value() >= last_maximum_ - 50 * GetDpiScaleFactor();
}

void BasicVerticalScrollArea::ScrollToBottom()
{
    // Unlike setValue(), triggerAction() emits actionTriggered, so flags_ is cleared on the way.
    scroll_bar_->triggerAction(QAbstractSlider::SliderToMaximum);
}

void BasicVerticalScrollArea::StickToBottom()
{
    flags_ |= FollowBottom;
}

void BasicVerticalScrollArea::ClearScrollFlags(int bits)
{
    flags_ &= ~bits;
}

void BasicVerticalScrollArea::SetHoldPosition(bool hold)
{
    hold_position_ = hold;
}

void BasicVerticalScrollArea::SetLastContentHeight(int height)
{
    last_content_height_ = height;
}

int BasicVerticalScrollArea::ContentHeight() const
{
    return widget() ? widget()->height() : 0;
}

void BasicVerticalScrollArea::onRangeChanged(int min, int max)
{
    // Tested before last_maximum_ takes the new value: at factor 1, with the view at 980 of 1000
    // and a new maximum of 1400, 980 >= 950 holds, while 980 >= 1350 would not.
    if (IsNearTheBottom() && !hold_position_)
        flags_ |= FollowBottom;
    // Set before setValue(), which calls onValueChanged() at once, and that tests against this
    // maximum.
    last_maximum_ = max;
    if ((flags_ & FollowBottom) && !hold_position_) {
        scroll_bar_->setValue(max);
    } else if (flags_ & KeepPosition) {
        // Content grown at the top by d pixels puts the view d pixels further
        // down, on the items it showed before.
        flags_ &= ~KeepPosition;
        // Page step plus range is the new content height: with a page of 400 and content grown
        // from 1000 to 1300, 400 + 900 - 0 - 1000 = 300.
        scroll_bar_->setValue(scroll_bar_->pageStep() + max - min - last_content_height_);
        last_content_height_ = ContentHeight();
    } else if (scroll_bar_->value() == min) {
        flags_ |= KeepPosition;
    }
}

void BasicVerticalScrollArea::onValueChanged(int)
{
    // Zero stands for a height not yet recorded.
    if (last_content_height_ == 0)
        last_content_height_ = ContentHeight();
    if (IsNearTheBottom())
        emit SigScrollBarNearTheBottom();
}

void BasicVerticalScrollArea::onSliderPressed()
{
    flags_ = 0;
}

void BasicVerticalScrollArea::onSliderActionTriggered(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        flags_ = 0;
        break;
    default:
        break;
    }
}

void BasicVerticalScrollArea::wheelEvent(QWheelEvent *event)
{
    // The base class scrolls first, so the turn that reaches the top already counts below.
    QScrollArea::wheelEvent(event);
    flags_ = 0;
    if (scroll_bar_->value() != scroll_bar_->minimum()) {
        wheel_total_ = 0;
        return;
    }
    // One notch is 15 degrees, positive upward.
    wheel_total_ += qRound(event->angleDelta().y() / 8.0);
    // Four notches make 60, which is not enough; the fifth makes 75 and sends the signal.
    if (wheel_total_ > 60) {
        wheel_total_ = 0;
        emit SigScrollBarExceedTopBoundary();
    }
}

void BasicVerticalScrollArea::keyPressEvent(QKeyEvent *event)
{
    // Keypad and Ctrl are masked out; with Shift, say, the key still goes to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
    if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) && modifiers == Qt::NoModifier) {
        scroll_bar_->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                 : QAbstractSlider::SliderToMaximum);
        return;
    }
    QScrollArea::keyPressEvent(event);
}

#include "tl_scroll_area.h"

#include <QScrollBar>
#include <QWheelEvent>

TLScrollArea::TLScrollArea(QWidget *parent)
    : BasicDpiAwareWidget<QScrollArea>(parent)
{
}

TLScrollArea::~TLScrollArea() = default;

void TLScrollArea::wheelEvent(QWheelEvent *event)
{
    // Keep the position and let the event travel on to the parent.
    verticalScrollBar()->setValue(verticalScrollBar()->value());
    event->ignore();
}

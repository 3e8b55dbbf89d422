/*
 * Switches a widget's grey background on and off with hover events, replacing its whole style
 * sheet each time, and tells the caller which events it took.
 */
#include "tl_hover_highlight.h"

#include <QEvent>
#include <QWidget>

bool HandleHoverHighlight(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        widget->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        return true;
    case QEvent::HoverLeave:
        widget->setStyleSheet(QStringLiteral("background-color: none;"));
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return false;
    }
}

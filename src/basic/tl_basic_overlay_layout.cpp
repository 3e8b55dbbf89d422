/*
 * Keeps each layout item together with a sideways offset and hands every item the same rectangle,
 * shifted by that offset. The layout asks for the size of its largest items, and offsets do not
 * count towards it. It owns its items until takeAt gives one away.
 */
#include "tl_basic_overlay_layout.h"

#include "tl_dpi_scale.h"

#include <QWidget>

BasicOverlayLayout::BasicOverlayLayout(QWidget *parent)
    : QLayout(parent)
{
}

BasicOverlayLayout::~BasicOverlayLayout()
{
    while (!entries_.isEmpty())
        delete entries_.takeFirst().item;
}

void BasicOverlayLayout::addItem(QLayoutItem *item)
{
    if (item)
        entries_.append({item, 0});
}

QLayoutItem *BasicOverlayLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_.at(index).item : nullptr;
}

// The caller becomes the owner of the item; its offset is dropped with the entry.
QLayoutItem *BasicOverlayLayout::takeAt(int index)
{
    return index >= 0 && index < entries_.size() ? entries_.takeAt(index).item : nullptr;
}

int BasicOverlayLayout::count() const
{
    return entries_.size();
}

// Width and height grow separately: items of 100x20 and 60x40 give 100x40. Empty items, such as
// those of hidden widgets, add nothing, and with none left the result is 0x0.
template <typename SizeOf>
QSize BasicOverlayLayout::LargestOver(SizeOf sizeOf) const
{
    QSize largest(0, 0);
    for (const Entry &entry : entries_) {
        if (!entry.item->isEmpty())
            largest = largest.expandedTo(sizeOf(entry.item));
    }
    return largest;
}

QSize BasicOverlayLayout::sizeHint() const
{
    return LargestOver([](const QLayoutItem *item) { return item->sizeHint(); });
}

QSize BasicOverlayLayout::minimumSize() const
{
    return LargestOver([](const QLayoutItem *item) { return item->minimumSize(); });
}

void BasicOverlayLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (const Entry &entry : entries_)
        entry.item->setGeometry(rect.translated(entry.offset, 0));
}

// Stores the offset in device pixels; it takes effect when setGeometry next runs. A widget that is
// not in the layout changes nothing.
void BasicOverlayLayout::SetWidgetOffset(QWidget *widget, int dx)
{
    if (!widget)
        return;
    for (Entry &entry : entries_) {
        if (entry.item->widget() == widget)
            entry.offset = ScaleTruncated(dx, GetDpiScaleFactor());
    }
}

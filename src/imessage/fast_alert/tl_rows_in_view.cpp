/*
 * Keeps one slot per index in rows_ and builds a slot's widget the first time it is needed. Reset
 * sizes the slots and measures the first row, SetShown gives each shown index a place and sets the
 * column's height, and MakeRowsInView fills the places that overlap the viewport. That last step
 * runs again on scrolling, showing, moving and resizing. The column has its full height from the
 * start, so the scroll range covers rows that are not built yet.
 */
#include "tl_rows_in_view.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <utility>

namespace {

// The widgets of the row that Tab stops at, in their order.
QList<QWidget *> TabStops(QWidget *row)
{
    QList<QWidget *> stops;
    for (QWidget *widget : row->findChildren<QWidget *>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(row))
            stops << widget;
    }
    return stops;
}

} // namespace

// The scroll area must already have its content widget, which becomes the column's parent.
TLRowsInView::TLRowsInView(QScrollArea *scroll, MakeRow make)
    : QWidget(scroll->widget())
    , scroll_(scroll)
    , make_(std::move(make))
{
    scroll->viewport()->installEventFilter(this);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MakeRowsInView(); });
}

TLRowsInView::~TLRowsInView() = default;

void TLRowsInView::Reset(int count)
{
    // Out of the column before they are hidden: hiding the focus moves it on.
    const QVector<QWidget *> dropped = std::exchange(rows_, QVector<QWidget *>(count, nullptr));
    place_.clear();
    shown_count_ = 0;
    row_height_ = 0;
    for (QWidget *row : dropped) {
        if (row) {
            row->hide();
            // Deleted from the event loop, so a row whose own signal led here is not destroyed in
            // the middle of its handler.
            row->deleteLater();
        }
    }
    setMinimumWidth(0);
    // The first row gives the height of them all.
    if (count > 0)
        Row(0);
    // Row(0) ran while place_ was still empty, which left that row hidden; this gives it its place
    // and shows it.
    SetShown(QVector<bool>(count, true));
}

void TLRowsInView::SetShown(const QVector<bool> &shown)
{
    // There must be one flag per slot of rows_, as other methods read place_ with an index of
    // rows_.
    place_ = QVector<int>(shown.size(), -1);
    shown_count_ = 0;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i))
            place_[i] = shown_count_++;
    }
    // The flags true, false, true give places 0, -1, 1 and, with rows 30 high, a height of 60.
    // place_ must be complete here, since the change of height can run resizeEvent at once, which
    // reads it.
    setFixedHeight(shown_count_ * row_height_);
    PlaceRows();
    MakeRowsInView();
}

QWidget *TLRowsInView::Row(int index)
{
    if (QWidget *made = rows_.at(index))
        return made;
    QWidget *row = make_(index, this);
    // Stored before Place runs, which reads the row from rows_.
    rows_[index] = row;
    if (row_height_ == 0) {
        row_height_ = row->sizeHint().height();
        setMinimumWidth(qMax(row->minimumWidth(), row->minimumSizeHint().width()));
    }
    Place(index);
    return row;
}

void TLRowsInView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    MakeRowsInView();
}

void TLRowsInView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceRows();
    MakeRowsInView();
}

void TLRowsInView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    MakeRowsInView();
}

bool TLRowsInView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        MakeRowsInView();
    return QWidget::eventFilter(watched, event);
}

bool TLRowsInView::focusNextPrevChild(bool next)
{
    // Leaving a row, Tab goes on to the next shown row, made if need be:
    // the rows enter the focus chain in the order they are made.
    QWidget *focus = QApplication::focusWidget();
    const int at = MadeRowHolding(focus);
    if (at >= 0) {
        const QList<QWidget *> stops = TabStops(rows_.at(at));
        // Only Tab from the row's last stop, or Backtab from its first, leaves the row; other
        // moves are left to Qt.
        if (!stops.isEmpty() && focus == (next ? stops.last() : stops.first())) {
            for (int i = NextShown(at, next); i >= 0; i = NextShown(i, next)) {
                const QList<QWidget *> target = TabStops(Row(i));
                if (target.isEmpty())
                    continue;
                QWidget *to = next ? target.first() : target.last();
                to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                scroll_->ensureWidgetVisible(to);
                return true;
            }
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void TLRowsInView::MakeRowsInView()
{
    if (!isVisible() || shown_count_ == 0 || row_height_ <= 0)
        return;
    QWidget *viewport = scroll_->viewport();
    // How far the column's top lies above the viewport's. Scrolled by 95 in a viewport 200 high,
    // with rows of 30: top is 95 and bottom 295, so places 95 / 30 = 3 to 295 / 30 = 9 are built.
    const int top = -mapTo(viewport, QPoint(0, 0)).y();
    const int bottom = top + viewport->height();
    if (bottom < 0)
        return;
    const int first = qMax(0, top / row_height_);
    const int last = qMin(shown_count_ - 1, bottom / row_height_);
    // place counts shown rows only, so hidden indexes are passed over without using up a place.
    for (int i = 0, place = 0; i < rows_.size() && place <= last; ++i) {
        if (place_.at(i) < 0)
            continue;
        if (place >= first)
            Row(i);
        ++place;
    }
}

void TLRowsInView::PlaceRows()
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i))
            Place(i);
    }
}

void TLRowsInView::Place(int index)
{
    QWidget *row = rows_.at(index);
    const int place = index < place_.size() ? place_.at(index) : -1;
    if (place < 0) {
        row->hide();
        return;
    }
    row->setGeometry(0, place * row_height_, width(), row_height_);
    row->show();
}

int TLRowsInView::MadeRowHolding(const QWidget *widget) const
{
    if (!widget || !isAncestorOf(widget))
        return -1;
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i) && (rows_.at(i) == widget || rows_.at(i)->isAncestorOf(widget)))
            return i;
    }
    return -1;
}

int TLRowsInView::NextShown(int index, bool next) const
{
    for (int i = next ? index + 1 : index - 1; i >= 0 && i < rows_.size(); i = next ? i + 1 : i - 1) {
        if (place_.at(i) >= 0)
            return i;
    }
    return -1;
}

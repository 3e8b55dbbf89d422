/*
 * Shows a long list of chat rows as one painted widget inside a scroll area, instead of one widget
 * for each row. A change to a row runs through LayOut for its height, PlaceRowsFrom for the tops
 * and ApplySize for the canvas, with KeepViewWhile holding the view still where rows above it may
 * move. Sync, queued at most once at a time, then brings the rest in line with the view: the child
 * frames of posts, the painters rows may keep, and the animations. One text view is laid over the
 * row under the pointer so that its text can be selected. The range held_first_ to held_last_
 * bounds the rows that may hold painters.
 */
#include "tl_message_chat_canvas.h"

#include "tl_basic_vertical_scroll_area.h"
#include "tl_label.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_post_frames.h"
#include "tl_text_highly_adaptive.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

int Scaled(int value)
{
    return ScaleTruncated(value, GetDpiScaleFactor());
}

} // namespace

TLMessageChatCanvas::TLMessageChatCanvas(BasicVerticalScrollArea *scrollArea, TLLabel *showMore, QWidget *parent)
    : QWidget(parent)
    , scroll_area_(scrollArea)
    , show_more_(showMore)
    , slice_timer_(new QTimer(this))
    , spin_timer_(new QTimer(this))
    , spinner_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
{
    // The canvas paints every pixel itself, so that scrolling can move what
    // is already painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    show_more_->setParent(this);
    // The filter sees the label appear or go, which moves all rows.
    show_more_->installEventFilter(this);
    const int spinnerSide = qRound(18 * GetDpiScaleFactor());
    spinner_->setScaledSize(QSize(spinnerSide, spinnerSide));
    connect(spinner_, &QMovie::frameChanged, this, [this] { update(); });
    // An interval of 0 fires whenever the event loop has nothing else in hand, so input and
    // painting get their turn between two slices.
    slice_timer_->setInterval(0);
    connect(slice_timer_, &QTimer::timeout, this, &TLMessageChatCanvas::LayOutSlice);
    spin_timer_->setInterval(16);
    connect(spin_timer_, &QTimer::timeout, this, [this] { update(); });
    connect(scroll_area_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TLMessageChatCanvas::ScheduleSync);
}

TLMessageChatCanvas::~TLMessageChatCanvas() = default;

// Rows.

int TLMessageChatCanvas::IndexOf(const TLMessageChatInfoItem *row) const
{
    // Compares pointers only and does not touch the row, so a null or unknown row just gives -1.
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [row](const Entry &entry) { return entry.row == row; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

// Puts a row into the list without taking ownership. An index out of range is clamped: -1 inserts
// at the top, a too large one at the end.
void TLMessageChatCanvas::InsertRow(int index, TLMessageChatInfoItem *row, bool visible)
{
    index = std::clamp(index, 0, RowCount());
    // The held range moves with its rows. With 3 to 5 held, an insertion at 3 gives 4 to 6, at 5
    // gives 3 to 6, and at 6 changes nothing.
    if (index <= held_first_)
        ++held_first_;
    if (index <= held_last_)
        ++held_last_;
    Entry entry;
    entry.row = row;
    entry.visible = visible;
    entries_.insert(entries_.begin() + index, entry);
    connect(row, &TLMessageChatInfoItem::SigChanged, this, &TLMessageChatCanvas::onRowChanged);
    if (IsPost(row)) {
        ++post_rows_;
        connect(row, &TLMessageChatInfoItem::SigPostImagesArrived, this, &TLMessageChatCanvas::onPostImagesArrived);
        // Comes before LayOut, so that the row knows its frame's height when it is asked for its
        // own.
        MeasurePost(row);
    }
    // Laid out now, also while hidden: a page of history then shows at once.
    const int heldFirst = held_first_;
    // Saved after the shift above and before LayOut widens the range, so it can be put back if the
    // new row gives up its painters at once.
    const int heldLast = held_last_;
    Entry &placed = entries_[static_cast<size_t>(index)];
    LayOut(placed);
    // Only the rows from here down move. The canvas takes its new size once
    // the events in hand are done: a burst of rows resizes it once, not once
    // a row.
    PlaceRowsFrom(index);
    // A row that lands far from the view gives its painters back at once, so
    // that the rows near the view are all a release has to look at.
    if (!placed.visible || !KeptRect().intersects(QRect(0, placed.top, width_, placed.height))) {
        row->ReleasePainters();
        held_first_ = heldFirst;
        held_last_ = heldLast;
    }
    ScheduleSync();
}

// Removes the row without deleting it; only its frame is deleted here. A row not in the list is
// ignored.
void TLMessageChatCanvas::TakeRow(TLMessageChatInfoItem *row)
{
    const int index = IndexOf(row);
    if (index < 0)
        return;
    // Must come before the removal: the overlay would otherwise go on pointing at a row the canvas
    // no longer has.
    if (overlay_row_ == row)
        HideOverlay();
    disconnect(row, nullptr, this, nullptr);
    row->SetSelectionView(nullptr);
    if (IsPost(row))
        --post_rows_;
    // The reverse of the shift in InsertRow. With 3 to 5 held, taking row 1 gives 2 to 4 and
    // taking row 3 gives 3 to 4; taking the only held row 3 gives 3 to 2, which counts as empty.
    if (index < held_first_)
        --held_first_;
    if (index <= held_last_)
        --held_last_;
    delete entries_[static_cast<size_t>(index)].frame;
    entries_.erase(entries_.begin() + index);
    UpdateOffsets();
}

void TLMessageChatCanvas::ShowRows(const QList<TLMessageChatInfoItem *> &rows)
{
    for (TLMessageChatInfoItem *row : rows) {
        const int index = IndexOf(row);
        if (index < 0)
            continue;
        Entry &entry = entries_[static_cast<size_t>(index)];
        entry.visible = true;
        // Rows are laid out on insertion even while hidden, so this catches only those whose width
        // or content changed since.
        if (entry.laid_width != width_)
            LayOut(entry);
    }
    UpdateOffsets();
}

bool TLMessageChatCanvas::IsRowVisible(const TLMessageChatInfoItem *row) const
{
    const int index = IndexOf(row);
    return index >= 0 && entries_[static_cast<size_t>(index)].visible;
}

QRect TLMessageChatCanvas::RowRect(int index) const
{
    const Entry &entry = entries_[static_cast<size_t>(index)];
    // A hidden row has an empty rectangle: it contains no point, and updating it repaints nothing.
    return QRect(0, entry.top, width_, entry.visible ? entry.height : 0);
}

QWidget *TLMessageChatCanvas::PostFrame(const TLMessageChatInfoItem *row) const
{
    const int index = IndexOf(row);
    return index < 0 ? nullptr : entries_[static_cast<size_t>(index)].frame.data();
}

int TLMessageChatCanvas::RowsWithPainters() const
{
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry &entry) { return entry.row->HasPainters(); }));
}

void TLMessageChatCanvas::MeasurePost(TLMessageChatInfoItem *row)
{
    // The post's height is its frame's, measured on a frame that lives only for that.
    QWidget *frame = CreatePostFrame(row, this);
    // Gives the frame its preferred width, which heightForWidth below needs when the content
    // wraps.
    frame->adjustSize();
    const int height = frame->hasHeightForWidth() ? frame->heightForWidth(frame->width()) : frame->sizeHint().height();
    delete frame;
    row->SetEmbeddedFrameHeight(height);
}

void TLMessageChatCanvas::onPostImagesArrived()
{
    auto *row = qobject_cast<TLMessageChatInfoItem *>(sender());
    const int index = IndexOf(row);
    if (index < 0)
        return;
    // The frame in view is built again from the row's record, at the height the pictures take.
    Entry &entry = entries_[static_cast<size_t>(index)];
    if (entry.frame) {
        // Hidden at once because deleteLater leaves it alive for a while; the entry is cleared so
        // that SyncPostFrames builds a new frame.
        entry.frame->hide();
        entry.frame->deleteLater();
        entry.frame = nullptr;
    }
    MeasurePost(row);
    update(RowRect(index));
    ScheduleSync();
}

void TLMessageChatCanvas::onRowChanged(bool geometry)
{
    // The row is known only as the sender, so this works only when called through the signal.
    auto *row = qobject_cast<TLMessageChatInfoItem *>(sender());
    const int index = IndexOf(row);
    if (index < 0)
        return;
    Entry &entry = entries_[static_cast<size_t>(index)];
    if (!geometry || !entry.visible) {
        if (entry.visible)
            update(RowRect(index));
        if (!geometry)
            return;
        // No width equals -1, so the row counts as not laid out and ShowRows measures it again.
        entry.laid_width = -1;
        return;
    }
    const int before = entry.height;
    LayOut(entry);
    // Only a new height moves the rows below; with the same height, repainting this row is enough.
    if (entry.height != before)
        KeepViewWhile([this] { UpdateOffsets(); });
    else
        update(RowRect(index));
    // The overlay still has the old text and place; the next pointer move lays it anew.
    if (overlay_row_ == row)
        HideOverlay();
}

// Layout.

void TLMessageChatCanvas::LayOut(Entry &entry)
{
    // Sets the height only; the tops are out of date until PlaceRowsFrom runs. The entry must be
    // an element of entries_, since its index is worked out from its address.
    entry.height = entry.row->HeightForWidth(width_);
    entry.laid_width = width_;
    // Measuring a row gives it painters.
    MayHoldPainters(static_cast<int>(&entry - entries_.data()));
}

void TLMessageChatCanvas::MayHoldPainters(int index)
{
    // First above last means that no row is held. Otherwise the range only grows here, possibly
    // over rows without painters: 3 to 5 with row 9 becomes 3 to 9, and ReleaseFarPainters narrows
    // it again.
    if (held_first_ > held_last_) {
        held_first_ = held_last_ = index;
        return;
    }
    held_first_ = std::min(held_first_, index);
    held_last_ = std::max(held_last_, index);
}

void TLMessageChatCanvas::UpdateOffsets()
{
    PlaceRowsFrom(0);
    ApplySize();
    ScheduleSync();
}

// Sets the tops from the given row down, which relies on the row before it being placed. At scale
// 1, rows 40 and 60 high get the tops 20 and 80, and the content height is 160: the spacing after
// the last row serves as the bottom margin.
void TLMessageChatCanvas::PlaceRowsFrom(int first)
{
    const int spacing = Scaled(20);
    int y = Scaled(20);
    // isVisibleTo holds even while the canvas itself is not on screen, so the label's room is kept
    // then too.
    if (first == 0 && show_more_->isVisibleTo(this)) {
        show_more_->move((width_ - show_more_->width()) / 2, y);
        y += show_more_->height() + spacing;
    }
    if (first > 0) {
        const Entry &previous = entries_[static_cast<size_t>(first - 1)];
        y = previous.top + (previous.visible ? previous.height + spacing : 0);
    }
    const int firstTop = y;
    for (auto entry = entries_.begin() + first; entry != entries_.end(); ++entry) {
        entry->top = y;
        // A hidden row takes the top of the next visible one and no room, which keeps the bottoms
        // in ascending order for the search in FirstEntryAt.
        if (entry->visible)
            y += entry->height + spacing;
    }
    content_height_ = std::max(y, 2 * Scaled(20));
    // The rows above did not move. Rows added below the view repaint nothing
    // now: the view painted once it follows them, not once before as well.
    if (first == 0)
        update();
    else
        update(QRect(0, firstTop, width(), std::max(height(), content_height_) - firstTop));
}

void TLMessageChatCanvas::ApplySize()
{
    const int viewport = scroll_area_->viewport()->height();
    // At least as high as the viewport, so that a short list still paints its whole background.
    const QSize size(width_, std::max(content_height_, viewport));
    if (size != this->size())
        resize(size);
}

void TLMessageChatCanvas::SetLayoutWidth(int width)
{
    if (width == width_)
        return;
    HideOverlay();
    width_ = width;
    // The rows in view first, the others in slices.
    const QRect view = ViewRect();
    KeepViewWhile([&] {
        // The heights change here but the tops do not, so each row is still tested at its old
        // place. Rows that are skipped keep their old laid_width, which is how LayOutSlice finds
        // them.
        for (Entry &entry : entries_) {
            if (entry.visible && entry.top + entry.height >= view.top() && entry.top <= view.bottom())
                LayOut(entry);
        }
        UpdateOffsets();
    });
    slice_timer_->start();
}

void TLMessageChatCanvas::LayOutSlice()
{
    QElapsedTimer clock;
    clock.start();
    bool waiting = false;
    bool done = false;
    KeepViewWhile([&] {
        for (Entry &entry : entries_) {
            if (!entry.visible || entry.laid_width == width_)
                continue;
            // Read before each row, so a slice can overrun its time by one row's layout. The next
            // slice starts from the top again and passes over the rows already done.
            if (clock.elapsed() >= kSliceMilliseconds) {
                waiting = true;
                break;
            }
            LayOut(entry);
            done = true;
        }
        if (done)
            UpdateOffsets();
    });
    if (!waiting)
        slice_timer_->stop();
    // Measuring a row gives it painters; only the rows near the view keep them.
    ReleaseFarPainters();
    ScheduleSync();
}

bool TLMessageChatCanvas::IsLayingOut() const
{
    return slice_timer_->isActive();
}

// Lays out at once what the slices have left. Unlike LayOutSlice it does not move the scroll bar
// to hold the view in place.
void TLMessageChatCanvas::FinishLayout()
{
    for (Entry &entry : entries_) {
        if (entry.visible && entry.laid_width != width_)
            LayOut(entry);
    }
    slice_timer_->stop();
    UpdateOffsets();
    ReleaseFarPainters();
}

// Runs the change and scrolls so that the first row in view stays where it was. With the bar at
// 500 and that row's top at 480 the offset is -20; if the change moves the top to 530, the bar
// goes to 550.
void TLMessageChatCanvas::KeepViewWhile(const std::function<void()> &change)
{
    QScrollBar *bar = scroll_area_->verticalScrollBar();
    const int value = bar->value();
    const bool atBottom = value >= bar->maximum();
    const int anchor = FirstEntryAt(value);
    const int anchorOffset = anchor >= 0 ? entries_[static_cast<size_t>(anchor)].top - value : 0;
    // Remembered by pointer, since the change may shift the row to another index.
    const TLMessageChatInfoItem *anchorRow = anchor >= 0 ? entries_[static_cast<size_t>(anchor)].row : nullptr;
    change();
    // The new size comes first: a scroll bar clamps its value to its range, which follows from the
    // canvas height.
    ApplySize();
    if (atBottom || value == 0)
        return; // the scroll area follows the bottom, or keeps the top, itself
    const int index = IndexOf(anchorRow);
    if (index >= 0)
        bar->setValue(entries_[static_cast<size_t>(index)].top - anchorOffset);
}

// A binary search, so the tops must be placed. With rows at 20 to 60 and 80 to 140, y 60 gives the
// first and y 70 the second: in the spacing, the result lies wholly below y.
int TLMessageChatCanvas::FirstEntryAt(int y) const
{
    // The first visible row whose bottom reaches y.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), y, [](const Entry &entry, int value) {
        return entry.top + (entry.visible ? entry.height : 0) < value;
    });
    for (auto it = found; it != entries_.end(); ++it) {
        if (it->visible)
            return static_cast<int>(it - entries_.begin());
    }
    return -1;
}

QRect TLMessageChatCanvas::ViewRect() const
{
    return QRect(0, scroll_area_->verticalScrollBar()->value(), width_, scroll_area_->viewport()->height());
}

int TLMessageChatCanvas::RowIndexAt(const QPoint &point) const
{
    const int index = FirstEntryAt(point.y());
    if (index < 0)
        return -1;
    // Drops the row that FirstEntryAt returns for a point in the spacing above it.
    return RowRect(index).contains(point) ? index : -1;
}

// Painting.

void TLMessageChatCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::white);
    TLRowPaintContext context;
    context.spinner_frame = spinner_->currentPixmap();
    // An exposed strip under the last row (its spacing) has no row to paint.
    for (int index = FirstEntryAt(exposed.top()); index >= 0 && index < RowCount(); ++index) {
        Entry &entry = entries_[static_cast<size_t>(index)];
        if (entry.top > exposed.bottom())
            break;
        if (!entry.visible)
            continue;
        // The entry's height and laid_width stay as they are, so LayOutSlice still sees the row as
        // waiting.
        if (entry.laid_width != width_)
            entry.row->HeightForWidth(width_); // shown in its new layout, placed anew in the next slice
        // Tells the row that the overlay is showing its text at this moment.
        context.text_under_overlay = overlay_ && overlay_->isVisible() && overlay_row_ == entry.row;
        entry.row->Paint(painter, QPoint(0, entry.top), context);
        MayHoldPainters(index);
    }
    ScheduleSync();
}

void TLMessageChatCanvas::ScheduleSync()
{
    // However many changes arrive, one Sync is queued for them; the canvas is the timer's context,
    // so nothing fires after its destruction.
    if (sync_scheduled_)
        return;
    sync_scheduled_ = true;
    QTimer::singleShot(0, this, &TLMessageChatCanvas::Sync);
}

void TLMessageChatCanvas::Sync()
{
    // Cleared first, so that a request made during the steps below queues another pass and is not
    // lost.
    sync_scheduled_ = false;
    // Before the other steps, since a new size can change the scroll position they all read.
    ApplySize();
    SyncPostFrames();
    ReleaseFarPainters();
    UpdateAnimations();
}

void TLMessageChatCanvas::SyncPostFrames()
{
    if (post_rows_ == 0)
        return;
    const QRect view = ViewRect();
    for (Entry &entry : entries_) {
        if (!IsPost(entry.row))
            continue;
        const QRect rect = QRect(0, entry.top, width_, entry.height);
        const bool inView = entry.visible && rect.intersects(view);
        // A post has a child widget only while it is in view; it is built again from the row when
        // the row comes back.
        if (!inView) {
            delete entry.frame;
            continue;
        }
        if (!entry.frame)
            entry.frame = CreatePostFrame(entry.row, this);
        const QRect content = entry.row->ContentRect().translated(0, entry.top);
        entry.frame->setGeometry(content);
        entry.frame->show();
    }
}

void TLMessageChatCanvas::ReleaseFarPainters()
{
    // Only the rows that may hold painters are looked at: a long list costs
    // no more than a short one.
    const QRect kept = KeptRect();
    // The range may be empty or reach past the rows, so both ends are limited to the list.
    const int last = std::min(held_last_, RowCount() - 1);
    int firstHeld = RowCount();
    int lastHeld = -1;
    for (int index = std::max(held_first_, 0); index <= last; ++index) {
        const Entry &entry = entries_[static_cast<size_t>(index)];
        if (!entry.row->HasPainters())
            continue;
        // The overlay's row keeps its painters however far it has been scrolled away.
        if (entry.row != overlay_row_ &&
            (!entry.visible || entry.top > kept.bottom() || entry.top + entry.height < kept.top())) {
            entry.row->ReleasePainters();
            continue;
        }
        firstHeld = std::min(firstHeld, index);
        lastHeld = index;
    }
    // The range shrinks to the rows that kept painters; if none did, it becomes the row count to
    // -1, which is empty.
    held_first_ = firstHeld;
    held_last_ = lastHeld;
}

QRect TLMessageChatCanvas::KeptRect() const
{
    const QRect view = ViewRect();
    // One viewport more on each side: a view 600 high at 1000 keeps the rows from 400 to 2199, so
    // short scrolls find their painters ready.
    return view.adjusted(0, -view.height(), 0, view.height());
}

bool TLMessageChatCanvas::IsPost(const TLMessageChatInfoItem *row)
{
    return row->Content() == TLMessageChatInfoItem::ContentKind::News ||
           row->Content() == TLMessageChatInfoItem::ContentKind::Calendar;
}

// Runs the repaint timer and the movie only while a row in view needs them; otherwise an idle chat
// would go on repainting.
void TLMessageChatCanvas::UpdateAnimations()
{
    const QRect view = ViewRect();
    bool spinning = false;
    bool movie = false;
    for (int index = FirstEntryAt(view.top()); index >= 0 && index < RowCount(); ++index) {
        const Entry &entry = entries_[static_cast<size_t>(index)];
        if (entry.top > view.bottom())
            break;
        if (!entry.visible)
            continue;
        spinning = spinning || entry.row->IsSpinning();
        movie = movie || entry.row->ShowsLoadingMovie();
    }
    // Acts only on a change, as starting an active timer would begin its interval anew.
    if (spinning != spin_timer_->isActive())
        spinning ? spin_timer_->start() : spin_timer_->stop();
    if (movie && spinner_->state() != QMovie::Running)
        spinner_->start();
    else if (!movie && spinner_->state() == QMovie::Running)
        spinner_->stop();
}

// The pointer.

bool TLMessageChatCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The place of the pointer's last move: the list may have scrolled
        // since, so the row hit may lie far from the view.
        const int index = RowIndexAt(help->pos());
        if (index >= 0)
            MayHoldPainters(index);
        const QString tip =
            index >= 0 ? entries_[static_cast<size_t>(index)].row->ToolTipAt(help->pos() - RowRect(index).topLeft())
                       : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        // Handled in either case, so QWidget does not go on to its own tooltip handling.
        return true;
    }
    return QWidget::event(event);
}

bool TLMessageChatCanvas::eventFilter(QObject *watched, QEvent *event)
{
    // These events tell of the label's own visibility, which is what PlaceRowsFrom asks for, and
    // also arrive while the canvas is off screen. At scale 1 a label 30 high moves the rows by 50.
    if (watched == show_more_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        KeepViewWhile([this] { UpdateOffsets(); });
    } else if (overlay_ && watched == overlay_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton && overlay_row_) {
            // Valid without a check, because TakeRow clears overlay_row_ before it removes the
            // row.
            const int index = IndexOf(overlay_row_);
            const QPoint point = overlay_->viewport()->mapTo(this, press->pos());
            overlay_row_->Press(point - RowRect(index).topLeft(), Qt::RightButton);
            // Consumed, so the text view does not act on the right button; other buttons pass
            // through to it for selecting text.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TLMessageChatCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const int index = RowIndexAt(event->pos());
    if (index < 0) {
        setCursor(Qt::ArrowCursor);
        // A selection outlives the pointer leaving the text, so that it can still be used; without
        // one the overlay goes.
        if (!(overlay_ && overlay_->textCursor().hasSelection()))
            HideOverlay();
        return;
    }
    TLMessageChatInfoItem *row = entries_[static_cast<size_t>(index)].row;
    const RowHit hit = row->HitTest(event->pos() - RowRect(index).topLeft());
    setCursor(hit.cursor);
    // Not while a button is held, so a drag does not bring up an overlay. Text in another row does
    // replace the overlay, and its selection with it.
    if ((hit.target == RowTarget::Text || hit.target == RowTarget::Anchor) && event->buttons() == Qt::NoButton)
        PlaceOverlay(index);
    else if (!(overlay_ && overlay_->textCursor().hasSelection()))
        HideOverlay();
}

void TLMessageChatCanvas::mousePressEvent(QMouseEvent *event)
{
    const int index = RowIndexAt(event->pos());
    // A press outside the overlay's row ends the selection; one elsewhere in the same row keeps
    // it.
    if (overlay_ && overlay_row_ && (index < 0 || entries_[static_cast<size_t>(index)].row != overlay_row_))
        HideOverlay();
    if (index < 0)
        return;
    entries_[static_cast<size_t>(index)].row->Press(event->pos() - RowRect(index).topLeft(), event->button());
}

void TLMessageChatCanvas::leaveEvent(QEvent *)
{
    // Only the cursor is reset; the overlay and a selection in it stay.
    setCursor(Qt::ArrowCursor);
}

void TLMessageChatCanvas::PlaceOverlay(int index)
{
    TLMessageChatInfoItem *row = entries_[static_cast<size_t>(index)].row;
    if (overlay_row_ == row && overlay_ && overlay_->isVisible())
        return;
    QRect rect;
    QString text;
    bool rich = false;
    QFont font;
    // Asking for the text may give the row painters, so it enters the range even if it turns out
    // to have no text.
    MayHoldPainters(index);
    if (!row->TextOverlay(&rect, &text, &rich, &font))
        return;
    // Detaches the former row before the shared view takes the new text; after a refusal above,
    // the old overlay is left as it was.
    HideOverlay();
    if (!overlay_) {
        overlay_ = new TLTextHighlyAdaptive(this);
        overlay_->SetLinksOpenOutside(true);
        overlay_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: #32383e;"));
        overlay_->viewport()->setCursor(Qt::IBeamCursor);
        overlay_->viewport()->installEventFilter(this);
    }
    overlay_->setFont(font);
    // Width first: the view takes the height of the text laid out at the
    // row's width, so it never scrolls its text away under a click or a menu.
    overlay_->setFixedWidth(std::max(1, rect.width()));
    overlay_->document()->setTextWidth(rect.width());
    if (rich)
        overlay_->setHtml(text);
    else
        overlay_->setPlainText(text);
    // The rectangle is in the row's coordinates; the row's corner turns it into the canvas's.
    overlay_->move(rect.topLeft() + RowRect(index).topLeft());
    overlay_row_ = row;
    row->SetSelectionView(overlay_);
    overlay_->show();
    overlay_->raise();
    // The overlay's background is transparent, so the row is painted again with text_under_overlay
    // set.
    update(RowRect(index));
}

void TLMessageChatCanvas::HideOverlay()
{
    if (!overlay_ || !overlay_row_)
        return;
    overlay_->hide();
    // Also drops the selection, which the pointer handlers ask about even when the view is hidden.
    overlay_->setPlainText(QString());
    overlay_row_->SetSelectionView(nullptr);
    const int index = IndexOf(overlay_row_);
    overlay_row_ = nullptr;
    // Repainted without the overlay, so that the row draws its text itself again.
    if (index >= 0)
        update(RowRect(index));
}

#include "tl_basic_row_blocks.h"

#include "tl_tick_budget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Hidden by a call, not merely waiting for its parent to show.
bool HiddenOnPurpose(const QWidget *widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The widgets of a row that take the keyboard focus, in the row's own order.
QList<QWidget *> FocusWidgetsOf(QWidget *row)
{
    QList<QWidget *> widgets;
    if (row->focusPolicy() != Qt::NoFocus)
        widgets << row;
    for (QWidget *child : row->findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            widgets << child;
    return widgets;
}

} // namespace

BasicRowBlocks::BasicRowBlocks(int spacing, RowMaker maker, QWidget *parent)
    : QWidget(parent)
    , maker_(std::move(maker))
    , column_(new QVBoxLayout(this))
    , spacing_(spacing)
{
    column_->setSpacing(spacing);
    drop_timer_.setInterval(0);
    connect(&drop_timer_, &QTimer::timeout, this, &BasicRowBlocks::DeleteSomeDropped);
    // Between the event loop's turns, as the fill ticks of a list are.
    make_timer_.setInterval(2);
    connect(&make_timer_, &QTimer::timeout, this, &BasicRowBlocks::MakeSomeRows);
}

void BasicRowBlocks::StartBlock()
{
    auto *shell = new QWidget(this);
    auto *holder = new QVBoxLayout(shell);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setEnabled(layouts_enabled_);
    auto *body = new QWidget(shell);
    auto *rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(spacing_);
    rows->setEnabled(layouts_enabled_);
    holder->addWidget(body);
    // Out of the view, a block keeps its rows unmade, unshown and unmeasured.
    const bool realized = viewport_ == nullptr;
    if (!realized)
        body->hide();
    const bool head = !realized && !isVisible() && (blocks_.isEmpty() || blocks_.last().head) &&
                      StartsInFirstViews(blocks_.size());
    column_->addWidget(shell);
    blocks_.append({shell, body, {}, 0, 0, realized, head});
}

void BasicRowBlocks::AppendRow(bool shown)
{
    if (blocks_.isEmpty() || blocks_.last().shown.size() == kRowsPerBlock)
        StartBlock();
    Block &block = blocks_.last();
    block.shown.append(shown);
    block.shown_count += shown ? 1 : 0;
    ++row_count_;
    if (block.realized || block.head)
        MakeRows(blocks_.size() - 1);
}

QWidget *BasicRowBlocks::Row(int index)
{
    Q_ASSERT(index >= 0 && index < row_count_);
    const int block = index / kRowsPerBlock;
    MakeRows(block);
    return blocks_.at(block).body->layout()->itemAt(index % kRowsPerBlock)->widget();
}

void BasicRowBlocks::MakeRows(int index, int until)
{
    Block &block = blocks_[index];
    const int first_made = block.made;
    until = until < 0 ? block.shown.size() : qMin(until, block.shown.size());
    if (first_made >= until)
        return;
    QLayout *rows = block.body->layout();
    for (; block.made < until; ++block.made) {
        QWidget *row = maker_(index * kRowsPerBlock + block.made, block.body);
        // A row to show is not shown here but with its block: showing it
        // now would lay it out at once, and again when the block shows.
        if (!block.shown.at(block.made))
            row->hide();
        // Styled as it is made, not all at once when its block shows.
        row->ensurePolished();
        rows->addWidget(row);
    }
    KeepTabOrder(index, first_made);
}

void BasicRowBlocks::MakeSomeRows()
{
    const TickBudget tick;
    for (; next_to_make_ < blocks_.size(); ++next_to_make_) {
        const Block &block = blocks_.at(next_to_make_);
        while (block.made < block.shown.size()) {
            if (!tick.Left())
                return;
            MakeRows(next_to_make_, block.made + 1);
        }
    }
    make_timer_.stop();
}

void BasicRowBlocks::KeepTabOrder(int index, int first_made)
{
    // New widgets join the end of the window's tab order; rows made after
    // rows further down (the view jumped) move to their place.
    bool later_made = false;
    for (int block = index + 1; block < blocks_.size() && !later_made; ++block)
        later_made = blocks_.at(block).made > 0;
    if (!later_made)
        return;
    QWidget *previous = LastFocusWidgetBefore(index, first_made);
    if (previous == nullptr)
        return;
    const Block &block = blocks_.at(index);
    for (int row = first_made; row < block.made; ++row)
        for (QWidget *widget : FocusWidgetsOf(block.body->layout()->itemAt(row)->widget())) {
            QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
}

QWidget *BasicRowBlocks::LastFocusWidgetBefore(int index, int row) const
{
    for (int block = index; block >= 0; --block) {
        const Block &made = blocks_.at(block);
        for (int r = (block == index ? row : made.made) - 1; r >= 0; --r) {
            const QList<QWidget *> widgets = FocusWidgetsOf(made.body->layout()->itemAt(r)->widget());
            if (!widgets.isEmpty())
                return widgets.last();
        }
    }
    return nullptr;
}

void BasicRowBlocks::ShowRowsNearViewOf(QScrollArea *area)
{
    Q_ASSERT(blocks_.isEmpty() && viewport_ == nullptr);
    viewport_ = area->viewport();
    bar_ = area->verticalScrollBar();
    viewport_->installEventFilter(this);
    connect(bar_, &QScrollBar::valueChanged, this, &BasicRowBlocks::RealizeNearView);
}

bool BasicRowBlocks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport_ && event->type() == QEvent::Resize)
        RealizeNearView();
    return QWidget::eventFilter(watched, event);
}

void BasicRowBlocks::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    RealizeNearView();
}

void BasicRowBlocks::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RealizeNearView();
}

int BasicRowBlocks::EstimatedHeight(int index)
{
    const Block &block = blocks_.at(index);
    if (block.shown_count == 0)
        return 0;
    if (row_height_ == 0) {
        // Rows are alike: one measured row stands for the others until
        // their block comes near the view.
        MakeRows(index);
        const QWidget *row = block.body->layout()->itemAt(block.shown.indexOf(true))->widget();
        row_height_ = row->sizeHint().expandedTo(row->minimumSize()).height();
    }
    return block.shown_count * row_height_ + (block.shown_count - 1) * spacing_;
}

bool BasicRowBlocks::StartsInFirstViews(int index)
{
    int top = 0;
    for (int block = 0; block < index; ++block)
        if (blocks_.at(block).shown_count > 0)
            top += EstimatedHeight(block) + spacing_;
    return top <= 2 * viewport_->height();
}

void BasicRowBlocks::Realize(int index)
{
    MakeRows(index);
    Block &block = blocks_[index];
    block.realized = true;
    block.shell->setMinimumHeight(0);
    block.shell->setMaximumHeight(QWIDGETSIZE_MAX);
    block.body->show();
}

void BasicRowBlocks::RealizeNearView()
{
    if (viewport_ == nullptr || realizing_)
        return;
    realizing_ = true;
    if (!isVisible()) {
        // Not placed yet: the column will show from its top.
        for (int index = 0; index < blocks_.size() && StartsInFirstViews(index); ++index)
            if (blocks_.at(index).shown_count > 0 && !blocks_.at(index).realized)
                Realize(index);
        realizing_ = false;
        return;
    }
    // The blocks' places, not those of a layout still waiting to be done.
    column_->activate();
    const QRect view(mapFrom(viewport_, QPoint(0, 0)), viewport_->size());
    const int reach = viewport_->height();
    const QRect near = view.adjusted(0, -reach, 0, reach);
    int growth_above = 0;
    for (int index = 0; index < blocks_.size(); ++index) {
        const Block &block = blocks_.at(index);
        if (block.realized || block.shown_count == 0 || !block.shell->geometry().intersects(near))
            continue;
        const int estimate = block.shell->height();
        MakeRows(index);
        QLayout *rows = block.body->layout();
        const int real = rows->hasHeightForWidth() ? rows->totalHeightForWidth(block.shell->width())
                                                   : rows->totalSizeHint().height();
        if (block.shell->y() < view.top())
            growth_above += real - estimate;
        Realize(index);
    }
    if (growth_above != 0) {
        // Keep what the view shows in place as the blocks above it take
        // their real heights.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bar_->setValue(bar_->value() + growth_above);
    }
    realizing_ = false;
}

void BasicRowBlocks::Clear()
{
    // Thousands of rows deleted in one pass would hold the window up.
    for (const Block &block : blocks_) {
        column_->removeWidget(block.shell);
        block.shell->hide();
        dropped_ += block.shell;
    }
    blocks_.clear();
    make_timer_.stop();
    next_to_make_ = 0;
    row_count_ = 0;
    row_height_ = 0;
    if (!dropped_.isEmpty())
        drop_timer_.start();
}

void BasicRowBlocks::DeleteSomeDropped()
{
    const TickBudget tick;
    do
        delete dropped_.takeFirst();
    while (!dropped_.isEmpty() && tick.Left());
    if (dropped_.isEmpty())
        drop_timer_.stop();
}

void BasicRowBlocks::SetLayoutsEnabled(bool enabled)
{
    layouts_enabled_ = enabled;
    column_->setEnabled(enabled);
    for (const Block &block : blocks_) {
        block.shell->layout()->setEnabled(enabled);
        block.body->layout()->setEnabled(enabled);
    }
}

void BasicRowBlocks::SyncBlockVisibility()
{
    for (int index = 0; index < blocks_.size(); ++index) {
        const Block &block = blocks_.at(index);
        const bool any_shown = block.shown_count > 0;
        // Only a change is applied: showing a block lays it out at once.
        if (HiddenOnPurpose(block.shell) == any_shown)
            block.shell->setVisible(any_shown);
        if (!block.realized)
            block.shell->setFixedHeight(EstimatedHeight(index));
    }
    RealizeNearView();
    // The rows far from the view are made a few at a time from here on, so
    // that scrolling to them mostly shows them.
    if (viewport_ != nullptr && row_count_ > 0 && !make_timer_.isActive())
        make_timer_.start();
}

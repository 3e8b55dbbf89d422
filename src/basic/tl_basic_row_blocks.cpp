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

} // namespace

BasicRowBlocks::BasicRowBlocks(int spacing, QWidget *parent)
    : QWidget(parent)
    , column_(new QVBoxLayout(this))
    , spacing_(spacing)
{
    column_->setSpacing(spacing);
    drop_timer_.setInterval(0);
    connect(&drop_timer_, &QTimer::timeout, this, &BasicRowBlocks::DeleteSomeDropped);
}

QWidget *BasicRowBlocks::NextRowParent()
{
    if (rows_in_last_ < kRowsPerBlock)
        return blocks_.last().body;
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
    // Out of the view, a block keeps its rows unshown and unmeasured.
    const bool realized = viewport_ == nullptr;
    if (!realized)
        body->hide();
    column_->addWidget(shell);
    blocks_.append({shell, body, realized});
    rows_in_last_ = 0;
    return body;
}

void BasicRowBlocks::AppendRow(QWidget *row)
{
    Q_ASSERT(!blocks_.isEmpty() && row->parentWidget() == blocks_.last().body);
    blocks_.last().body->layout()->addWidget(row);
    ++rows_in_last_;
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

int BasicRowBlocks::EstimatedHeight(const Block &block)
{
    QLayout *rows = block.body->layout();
    int shown = 0;
    for (int i = 0; i < rows->count(); ++i) {
        QWidget *row = rows->itemAt(i)->widget();
        if (HiddenOnPurpose(row))
            continue;
        // Rows are alike: one measured row stands for the others until
        // their block comes near the view.
        if (row_height_ == 0)
            row_height_ = row->sizeHint().expandedTo(row->minimumSize()).height();
        ++shown;
    }
    return shown == 0 ? 0 : shown * row_height_ + (shown - 1) * spacing_;
}

void BasicRowBlocks::Realize(Block &block)
{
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
    const int reach = viewport_->height();
    if (!isVisible()) {
        // Not placed yet: the column will show from its top.
        int top = 0;
        for (Block &block : blocks_) {
            if (top > 2 * reach)
                break;
            if (HiddenOnPurpose(block.shell))
                continue;
            top += EstimatedHeight(block) + spacing_;
            if (!block.realized)
                Realize(block);
        }
        realizing_ = false;
        return;
    }
    const QRect view(mapFrom(viewport_, QPoint(0, 0)), viewport_->size());
    const QRect near = view.adjusted(0, -reach, 0, reach);
    int growth_above = 0;
    for (Block &block : blocks_) {
        if (block.realized || HiddenOnPurpose(block.shell) || !block.shell->geometry().intersects(near))
            continue;
        const int estimate = block.shell->height();
        QLayout *rows = block.body->layout();
        const int real = rows->hasHeightForWidth() ? rows->totalHeightForWidth(block.shell->width())
                                                   : rows->totalSizeHint().height();
        if (block.shell->y() < view.top())
            growth_above += real - estimate;
        Realize(block);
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
    rows_in_last_ = kRowsPerBlock;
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
    for (const Block &block : blocks_) {
        QLayout *rows = block.body->layout();
        bool any_shown = false;
        for (int i = 0; i < rows->count() && !any_shown; ++i)
            any_shown = !HiddenOnPurpose(rows->itemAt(i)->widget());
        // Only a change is applied: showing a block lays it out at once.
        if (HiddenOnPurpose(block.shell) == any_shown)
            block.shell->setVisible(any_shown);
        if (!block.realized)
            block.shell->setFixedHeight(EstimatedHeight(block));
    }
    RealizeNearView();
}

#include "tl_basic_row_blocks.h"

#include "tl_tick_budget.h"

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
        return blocks_.last();
    auto *block = new QWidget(this);
    auto *rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(spacing_);
    rows->setEnabled(layouts_enabled_);
    column_->addWidget(block);
    blocks_.append(block);
    rows_in_last_ = 0;
    return block;
}

void BasicRowBlocks::AppendRow(QWidget *row)
{
    Q_ASSERT(!blocks_.isEmpty() && row->parentWidget() == blocks_.last());
    blocks_.last()->layout()->addWidget(row);
    ++rows_in_last_;
}

void BasicRowBlocks::Clear()
{
    // Thousands of rows deleted in one pass would hold the window up.
    for (QWidget *block : blocks_) {
        column_->removeWidget(block);
        block->hide();
    }
    dropped_ += blocks_;
    blocks_.clear();
    rows_in_last_ = kRowsPerBlock;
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
    for (QWidget *block : blocks_)
        block->layout()->setEnabled(enabled);
}

void BasicRowBlocks::SyncBlockVisibility()
{
    for (QWidget *block : blocks_) {
        bool any_shown = false;
        for (int i = 0; i < block->layout()->count() && !any_shown; ++i)
            any_shown = !HiddenOnPurpose(block->layout()->itemAt(i)->widget());
        // Only a change is applied: showing a block lays it out at once.
        if (HiddenOnPurpose(block) == any_shown)
            block->setVisible(any_shown);
    }
}

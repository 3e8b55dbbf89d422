/*
 * Builds a popup out of clickable rows and brings its ways of closing together. The rows are
 * children of the content widget, and the menu keeps the height, font, margins and alignment that
 * new rows receive. A row click goes straight to onItemClicked, while loss of focus, a close and
 * Escape pass through Dismiss, which hides the menu first. onItemClicked then deletes the menu
 * later or signals its owner, depending on the close mode.
 */
#include "tl_basic_pop_text_menu.h"

#include "tl_basic_pop_text_menu_item.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

BasicPopTextMenu::BasicPopTextMenu(QWidget *parent, bool autoClose)
    : BasicDialog(parent, false, false, true, BasicShadowParameters(10, 10, 0, 0), false, false)
    , auto_close_(autoClose)
    , items_layout_(new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget()))
{
    // A popup: the window manager cannot stack it under a window that stays
    // on top, and a click elsewhere closes it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // Its owner places it at the button or the cursor.
    centring_pending_ = false;
    setFocus(Qt::OtherFocusReason);
    items_layout_->SetScaledContentsMargins(0, 10, 0, 10);
    items_layout_->setSpacing(ScaleTruncated(5, items_layout_->GetDpiScale()));
    items_layout_->setAlignment(Qt::AlignCenter);
}

BasicPopTextMenu::~BasicPopTextMenu() = default;

// No separate list is kept: AddItem's layout makes the content widget the parent of each row, so a
// deleted row drops out by itself.
QList<BasicPopTextMenuItem *> BasicPopTextMenu::Items() const
{
    return GetContentWidget()->findChildren<BasicPopTextMenuItem *>();
}

void BasicPopTextMenu::ApplyItemHeight(BasicPopTextMenuItem *item) const
{
    item->setFixedHeight(ScaleTruncated(item_height_, item->GetDpiScale()));
}

void BasicPopTextMenu::ApplyItemFont(BasicPopTextMenuItem *item) const
{
    item->SetScaledFont(item_font_);
}

void BasicPopTextMenu::ApplyItemMargins(BasicPopTextMenuItem *item) const
{
    item->SetScaledContentsMargins(item_margins_);
}

// The row takes the settings in force now; the setters also update rows already added, so they may
// be called before or after this.
void BasicPopTextMenu::AddItem(BasicPopTextMenuItem *item)
{
    if (!item)
        return;
    ApplyItemFont(item);
    ApplyItemHeight(item);
    ApplyItemMargins(item);
    item->setAlignment(item_alignment_);
    connect(item, &BasicPopTextMenuItem::OnItemClicked, this, &BasicPopTextMenu::onItemClicked);
    items_layout_->addWidget(item);
}

void BasicPopTextMenu::SetItemHeight(int h)
{
    item_height_ = h;
    for (BasicPopTextMenuItem *item : Items())
        ApplyItemHeight(item);
}

void BasicPopTextMenu::SetItemFont(const QFont &font)
{
    item_font_ = font;
    for (BasicPopTextMenuItem *item : Items())
        ApplyItemFont(item);
}

void BasicPopTextMenu::SetItemContentsMargins(int left, int top, int right, int bottom)
{
    item_margins_ = QMargins(left, top, right, bottom);
    for (BasicPopTextMenuItem *item : Items())
        ApplyItemMargins(item);
}

void BasicPopTextMenu::SetItemAlignment(Qt::Alignment alignment)
{
    item_alignment_ = alignment;
    for (BasicPopTextMenuItem *item : Items())
        item->setAlignment(alignment);
}

void BasicPopTextMenu::SetItemSpacing(int)
{
    items_layout_->setSpacing(0);
}

void BasicPopTextMenu::SetCloseMode(int mode)
{
    close_mode_ = mode;
}

// Without auto close a click leaves the menu open, and Dismiss merely hides it.
void BasicPopTextMenu::onItemClicked()
{
    if (!auto_close_)
        return;
    // The click arrives from inside the row's own mouse handler. Deleting the menu at once would
    // destroy that row while it is still running, so deletion waits for the event loop.
    if (close_mode_ == 0)
        deleteLater();
    else
        emit SigFocusOutEvent();
}

void BasicPopTextMenu::Dismiss()
{
    // A popup closed by a click elsewhere may lose the focus afterwards too.
    if (isHidden())
        return;
    // Hiding comes before the closing step: if it makes the menu lose the focus, the nested
    // Dismiss finds the menu hidden and returns, so the owner is not signalled twice.
    hide();
    onItemClicked();
}

void BasicPopTextMenu::focusOutEvent(QFocusEvent *)
{
    Dismiss();
}

void BasicPopTextMenu::closeEvent(QCloseEvent *event)
{
    event->accept();
    Dismiss();
}

void BasicPopTextMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // close() leads through closeEvent to Dismiss, so Escape ends the menu in the same way as
        // a click elsewhere.
        close();
        return;
    }
    BasicDialog::keyPressEvent(event);
}

void BasicPopTextMenu::resizeEvent(QResizeEvent *event)
{
    // Rows are exactly as wide as the menu (the size is in device pixels already).
    for (BasicPopTextMenuItem *item : Items())
        item->setFixedWidth(event->size().width());
    // The base class still has to fit the rounded mask and the shadow to the new size.
    BasicDialog::resizeEvent(event);
}

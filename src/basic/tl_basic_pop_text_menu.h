#pragma once

#include "tl_basic_dialog.h"

#include <QFont>

class BasicPopTextMenuItem;

// A small frameless, shadowed popup menu of clickable text rows. With auto
// close on it closes itself when a row is clicked, or when it loses the
// focus, is clicked beside or gets Escape: close mode 0 deletes it later,
// close mode 1 signals SigFocusOutEvent() instead.
class BasicPopTextMenu : public BasicDialog
{
    Q_OBJECT

public:
    BasicPopTextMenu(QWidget *parent, bool autoClose);
    ~BasicPopTextMenu() override;

    void AddItem(BasicPopTextMenuItem *item);
    void SetItemHeight(int h);
    void SetItemFont(const QFont &font);
    void SetItemContentsMargins(int left, int top, int right, int bottom);
    void SetItemAlignment(Qt::Alignment alignment);
    // Rows never have space between them.
    void SetItemSpacing(int unused);
    void SetCloseMode(int mode);

signals:
    void SigFocusOutEvent();

public slots:
    void onItemClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hides the menu, then closes it as a row click would.
    void Dismiss();
    QList<BasicPopTextMenuItem *> Items() const;
    void ApplyItemHeight(BasicPopTextMenuItem *item) const;
    void ApplyItemFont(BasicPopTextMenuItem *item) const;
    void ApplyItemMargins(BasicPopTextMenuItem *item) const;

    bool auto_close_;
    int item_height_ = 20;
    Qt::Alignment item_alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QMargins item_margins_;
    QFont item_font_;
    BasicDpiAwareLayout<QVBoxLayout> *items_layout_;
    int close_mode_ = 0;
};

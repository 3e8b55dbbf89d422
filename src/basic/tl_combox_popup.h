#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QVBoxLayout>
#include <QWidget>

// The popup list of a drop-down box: a frameless tool window with a white
// scrollable column of rows. It tells its owner when it loses the focus,
// except to its own scroll bar.
class TLBasicComboxPopup : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLBasicComboxPopup(QWidget *parent = nullptr);
    ~TLBasicComboxPopup() override;

    // The owner puts its rows here.
    BasicDpiAwareLayout<QVBoxLayout> *RowLayout() const { return row_layout_; }
    // An owner that closes the list under the mouse clears the mark, so the
    // next opening closes on focus loss again.
    void ClearMouseInside() { mouse_inside_ = false; }

signals:
    void SigFocusOutEvent();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BasicDpiAwareLayout<QVBoxLayout> *row_layout_;
    bool mouse_inside_ = false;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

class QHBoxLayout;

// The workspace's tab strip inside a scroll area. When the strip is wider
// than the window, an arrow at either end jumps it to the other end; there
// is no stepwise scrolling.
class MessageInfoScrollBar : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit MessageInfoScrollBar(QWidget *parent);
    ~MessageInfoScrollBar() override;

    // Receives the strip's content.
    QHBoxLayout *ContentLayout() const { return content_layout_; }
    QScrollArea *ScrollArea() const { return scroll_area_; }
    QPushButton *LeftButton() const { return left_button_; }
    QPushButton *RightButton() const { return right_button_; }
    bool IsJumpBusy() const { return jump_busy_; }

public slots:
    void onScrollBarRangeChanged(int min, int max);
    void onScrollBarValueChanged(int value);
    void onLeftScrollButtonPressed();
    void onRightScrollButtonPressed();
    void onTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int S(int value) const { return ScaleRounded(value, GetDpiScale()); }
    void UpdateScrollButtons();
    QPushButton *NewScrollButton(const QString &icon, const QString &corner);
    void Jump(bool to_end);

    QWidget *content_;
    QHBoxLayout *content_layout_;
    BasicDpiAwareWidget<QScrollArea> *scroll_area_;
    BasicDpiAwareWidget<QPushButton> *left_button_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *right_button_ = nullptr;
    int scroll_direction_ = 0; // 0 at the start, 1 at the end
    bool jump_busy_ = false;
};

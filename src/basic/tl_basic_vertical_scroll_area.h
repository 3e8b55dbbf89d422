#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QScrollArea>

class QScrollBar;

// The scroll area of message-like lists: vertical only, it follows the
// bottom while the user sits there, keeps the view on the same items when
// older ones are put in at the top, and signals near the bottom and when the
// wheel keeps turning upward at the very top.
class BasicVerticalScrollArea : public BasicDpiAwareWidget<QScrollArea>
{
    Q_OBJECT

public:
    enum ScrollFlag { KeepPosition = 1, FollowBottom = 2 };

    explicit BasicVerticalScrollArea(QWidget *parent = nullptr);
    ~BasicVerticalScrollArea() override;

    bool IsNearTheBottom() const;
    // As the user's own scrolling to the bottom (a scroll bar action).
    void ScrollToBottom();
    void StickToBottom();
    void ClearScrollFlags(int bits);
    void SetHoldPosition(bool hold);
    void SetLastContentHeight(int height);

signals:
    void SigScrollBarExceedTopBoundary();
    void SigScrollBarNearTheBottom();

private slots:
    void onRangeChanged(int min, int max);
    void onValueChanged(int value);
    void onSliderPressed();
    void onSliderActionTriggered(int action);

protected:
    void wheelEvent(QWheelEvent *event) override;
    // Home and End (with Ctrl or without) go to the first and the last item,
    // as the user's own scrolling.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int ContentHeight() const;

    int flags_ = FollowBottom;
    int last_maximum_ = 0;
    int last_content_height_ = 0;
    int wheel_total_ = 0;
    QScrollBar *scroll_bar_;
    bool hold_position_ = false;
};

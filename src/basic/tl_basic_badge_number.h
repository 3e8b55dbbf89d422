#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QWidget>

// The red unread-count badge: a circle with the count, a pill for "99+", or
// a plain dot for the count -1. A count of 0 hides it.
class BasicBadgeNumber : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // The integer before the parent is not used.
    BasicBadgeNumber(int count, int unused, QWidget *parent);
    // A dot that lets clicks through to the widget under it.
    BasicBadgeNumber(int unused, QWidget *parent);
    ~BasicBadgeNumber() override;

    void SetNumber(int count);
    int GetNumber() const;
    // The badge box is (h + 8) x h logical pixels.
    void SetBadgeSize(int h);
    // 0: the circle sits at the right of the box; 1: at the left.
    void SetCircleAlignment(int alignment);
    void ShowBadge();
    void HideBadge();

    void setVisible(bool visible) override;

private:
    QIcon PaintBadgeIcon(const QString &text) const;

    bool may_show_ = true;
    int count_;
    QSize badge_size_;
    BasicDpiAwareWidget<QPushButton> *button_;
    int circle_alignment_ = 0;
};

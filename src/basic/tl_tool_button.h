#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;
class OnGoingAlertCircleWidget;

// A feature tile: a large picture with its caption under it, a red count
// badge and an emergency-call marker at the picture's top right, and a
// ring around the picture while an alert is ongoing. The whole tile is one
// click target.
class UI_ToolButton : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // kind 0: 82 x 100; kind 1: 113 x 120 with a wrapping caption.
    UI_ToolButton(QWidget *parent, int kind);
    ~UI_ToolButton() override;

    void SetIcon(const QIcon &icon);
    void SetText(const QString &text);
    // At most three lines of 100 px, the last cut with "...".
    void SetWrappedText(const QString &text);
    void SetNumber(int count);
    void SetBadgeSize(int height);
    void SetOngoingAlert(bool ongoing);

    OnGoingAlertCircleWidget *Ring() const { return ring_; }
    BasicBadgeNumber *Badge() const { return badge_; }
    QPushButton *PictureButton() const { return picture_button_; }
    QPushButton *E911Marker() const { return e911_marker_; }
    QLabel *Caption() const { return caption_; }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    OnGoingAlertCircleWidget *ring_;
    BasicBadgeNumber *badge_;
    BasicDpiAwareWidget<QPushButton> *picture_button_;
    BasicDpiAwareWidget<QPushButton> *e911_marker_;
    BasicDpiAwareWidget<QLabel> *caption_;
};

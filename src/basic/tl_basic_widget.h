#pragma once

#include "tl_basic_frameless_window.h"

#include <QWidget>

// The frameless widget base of the client's windows; when moved it keeps
// itself on the desktop.
class BasicWidget : public BasicFramelessWindow<QWidget>
{
    Q_OBJECT

public:
    BasicWidget(QWidget *parent = nullptr, bool border = false, bool titleBar = true, bool shadow = true,
                const BasicShadowParameters &parameters = DefaultDialogMetrics(), bool escapePasses = false);
    ~BasicWidget() override;

    // Fixes the frame, not the window.
    void SetFrameFixedSize(int w, int h);
    void SetTitleBarFixedHeight(int h);
    void SetCloseButtonVisible(bool visible);
    void MoveTo(const QPoint &point);
    // Moves the window back when (x, y) would put it (almost) off the
    // desktop; returns true when it moved it.
    bool KeepOnScreen(int x, int y);

signals:
    void ShowSkin();
    void ShowMenu();
    void ShowMin();
    void CloseWnd();

public slots:
    void OnShowMinimized();

protected:
    void moveEvent(QMoveEvent *event) override;
};

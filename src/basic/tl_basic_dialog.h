#pragma once

#include "tl_basic_frameless_window.h"

#include <QDialog>

// The frameless dialog base of the client's windows. With drag and resize on
// it can also be moved by any point and resized by its edges.
class BasicDialog : public BasicFramelessWindow<QDialog>
{
    Q_OBJECT

public:
    BasicDialog(QWidget *parent = nullptr, bool border = false, bool titleBar = true, bool shadow = true,
                const BasicShadowParameters &parameters = DefaultDialogMetrics(), bool escapePasses = false,
                bool dragAndResize = false);
    ~BasicDialog() override;

    BasicTitleBar *GetTitleBar() const;
    // Fixes the window and its frame.
    void SetScaledFixedSize(int w, int h);
    void SetTitleVisible(bool visible);
    void SetTitleIcon(const QString &path);
    void SetTitleIconSize(int w, int h);
    void SetTitleIconVisible(bool visible);
    void SetZoomButtonVisible(bool visible);
    void SetSettingsButtonVisible(bool visible);
    void SetTitleColor(const QColor &colour);
    void SetTitleContentsMargins(int left, int top, int right, int bottom);
    void SetTitleFontSize(int pixelSize);
    void SetModal(bool modal);
    void MoveTo(int x, int y);

signals:
    void ShowSkin();
    void ShowMenu();
    void ShowMin();
    void CloseWnd();
    void ShowSettings();
    void ShowFullScreen(bool fullScreen);

public slots:
    void OnShowMinimized();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum Edge { TopEdge = 1, BottomEdge = 2, LeftEdge = 4, RightEdge = 8 };
    void UpdateResizeRegion();
    void ResizeByEdges(const QPoint &cursor);

    QPoint drag_offset_;
    bool drag_and_resize_;
    int edge_width_;
    int edge_bits_ = 0;
};

#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

class BasicLinearGradientLabel;

// The caption of a frameless window: logo, the window's title, the window
// buttons, and dragging the bar moves the window.
class BasicTitleBar : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit BasicTitleBar(QWidget *window, QWidget *parent = nullptr);
    ~BasicTitleBar() override;

    void SetTitle(const QString &text);
    // The title as the bar shows it.
    QString Title() const;
    void SetTitleVisible(bool visible);
    void SetTitleColor(const QColor &colour);
    void SetTitleContentsMargins(int left, int top, int right, int bottom);
    void SetTitleFontSize(int pixelSize);
    void SetLogo(const QString &path);
    void SetLogoSize(int w, int h);
    void SetLogoVisible(bool visible);
    void SetMinButtonVisible(bool visible);
    void SetCloseButtonVisible(bool visible);
    bool IsCloseButtonShown() const;
    void SetZoomButtonVisible(bool visible);
    void SetSettingsButtonVisible(bool visible);
    void HideMaxButton(bool unused = true);
    QPoint GetSettingsButtonPos() const;
    void SetDragDisabled(bool disabled);
    void SetMoveParentToo(bool moveParent);

signals:
    void ShowSkin();
    void ShowMenu();
    void ShowMin();
    void ShowMax();
    void CloseWnd();
    void MouseRelease();
    void ShowSettings();
    void ShowFullScreen(bool fullScreen);

public slots:
    void onZoomScreen();
    void onReductionScreen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    using Button = BasicDpiAwareWidget<QPushButton>;
    Button *MakeWindowButton(int w, int h, const QString &picture, const QSize &iconSize, const QString &style);

    bool dragging_ = false;
    bool drag_disabled_ = false;
    bool move_parent_too_ = false;
    Button *logo_;
    QWidget *window_;
    BasicLinearGradientLabel *title_;
    Button *min_;
    Button *max_;
    Button *close_;
    Button *settings_;
    Button *zoom_;
    Button *reduction_;
    BasicDpiAwareLayout<QHBoxLayout> *layout_;
    QPoint press_position_;
    QString logo_path_;
};

#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QAbstractSlider;
class QTimer;
class TLScrollArea;

// The picture with its button bar: fitted into the view, zoomed by buttons or
// the wheel, turned by quarter turns and dragged with the mouse.
class TLImageView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLImageView(QWidget *parent = nullptr);
    ~TLImageView() override;

    bool onImageShow(const QString &path);
    bool onImageShowByte(const QByteArray &bytes);
    void adjustScrollBar(QAbstractSlider *bar, double factor);
    // Fits the shown picture into the view's present size.
    void FitAgain();

    double Scale() const { return scale_; }
    QLabel *PictureLabel() const { return label_; }
    const QImage &Picture() const { return picture_; }
    QPushButton *ZoomInButton() const { return zoom_in_; }
    QPushButton *ZoomOutButton() const { return zoom_out_; }
    QPushButton *TurnRightButton() const { return turn_right_; }
    QPushButton *TurnLeftButton() const { return turn_left_; }
    TLScrollArea *ScrollArea() const { return scroll_area_; }
    // The hint the first bytes of a picture file give its reader.
    static const char *FormatHint(const QString &path);

public slots:
    void onZoomIn();
    void onZoomOut();
    void onTimer();
    void onZoomRotate();
    void onZoomInverse();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowPicture();
    void Zoom(double factor);
    void Turn(int degrees);
    void SetDragCursors(Qt::CursorShape label);

    BasicDpiAwareWidget<QLabel> *label_ = nullptr;
    TLScrollArea *scroll_area_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *zoom_in_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *zoom_out_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *turn_right_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *turn_left_ = nullptr;
    QImage picture_;
    double scale_ = 1.0;
    int last_x_ = 0;
    int last_y_ = 0;
    int current_x_ = 0;
    int current_y_ = 0;
    bool dragging_ = false;
    bool turn_lock_ = false;
    int horizontal_range_ = 0;
    int vertical_range_ = 0;
    QTimer *lock_timer_ = nullptr;
};

// The "Show Image" window, one for the process.
class TLImageDialog : public BasicDialog
{
    Q_OBJECT

public:
    static TLImageDialog *GetInstance(QWidget *parent = nullptr);
    static bool IsCreated();

    void ShowImage(const QString &path);
    void ShowImageBytes(const QByteArray &bytes);
    TLImageView *View() const { return view_; }

public slots:
    void onCloseWnd();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    explicit TLImageDialog(QWidget *parent);
    ~TLImageDialog() override;
    void Present(bool shown);

    TLImageView *view_ = nullptr;
    bool fitted_on_show_ = false;
    bool has_picture_ = false;
};

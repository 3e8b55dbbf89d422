#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

class QScrollBar;
class QTimer;
class TLScrollArea;

// Shows one emergency map picture: fitted at first, then zoomed with the
// buttons or the wheel, turned by quarter turns and dragged while it is
// larger than the viewer.
class MapImageView : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit MapImageView(QWidget *parent = nullptr);
    ~MapImageView() override;

    // True when the viewer should be shown: a picture was loaded, or the file
    // is missing and the user was told. False for a file that is no picture.
    bool onImageShow(QString path);
    void ClearImage();
    void ScaleImage(double factor);
    void adjustScrollBar(QScrollBar *scrollBar, double factor);

    double ZoomFactor() const { return zoom_factor_; }
    QLabel *PictureLabel() const { return picture_label_; }
    QPushButton *ZoomInButton() const { return zoom_in_; }
    QPushButton *ZoomOutButton() const { return zoom_out_; }
    QPushButton *TurnAnticlockwiseButton() const { return turn_left_; }
    QPushButton *TurnClockwiseButton() const { return turn_right_; }
    TLScrollArea *ScrollArea() const { return scroll_area_; }

public slots:
    void onZoomIn();
    void onZoomOut();
    void onZoomRotate();
    void onZoomInverse();
    void onTimer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void EnsurePictureLabel();
    void FitToViewer();
    void ResizeLabelToZoom();
    void Turn(qreal degrees);
    BasicDpiAwareWidget<QPushButton> *MakeButton(const char *objectName, const QString &toolTip);

    BasicDpiAwareWidget<QLabel> *picture_label_ = nullptr;
    TLScrollArea *scroll_area_;
    BasicDpiAwareWidget<QPushButton> *zoom_in_;
    BasicDpiAwareWidget<QPushButton> *zoom_out_;
    BasicDpiAwareWidget<QPushButton> *turn_left_;
    BasicDpiAwareWidget<QPushButton> *turn_right_;
    QImage image_;
    double zoom_factor_ = 1;
    QPoint last_position_;
    bool dragging_ = false;
    bool turn_locked_ = false;
    // A new picture is fitted again once the viewer is shown with its real size.
    bool fit_pending_ = false;
    QTimer *turn_timer_;
};

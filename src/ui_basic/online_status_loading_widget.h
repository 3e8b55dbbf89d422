#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPixmap>
#include <QWidget>

class QTimer;

// Spins a picture while the client connects. The angle is shared by every
// spinner and advances by 12 degrees at each paint of any of them.
class OnlineStatusLoadingWidget : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    OnlineStatusLoadingWidget(const QString &image_path, QWidget *parent = nullptr);
    ~OnlineStatusLoadingWidget() override;

    static double RotationAngle();
    QTimer *Timer() const { return m_timer; }
    const QPixmap &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_imagePath;
    QPixmap m_picture;
    QTimer *m_timer;
};

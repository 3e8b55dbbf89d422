#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>

// A label that reports a left click and can show a picture scaled to itself.
class TLLabel : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    explicit TLLabel(QWidget *parent = nullptr);
    ~TLLabel() override;

    // A picture that does not load leaves the label as it was.
    void SetImageFile(const QString &path);
    void SetScaledPixmap(const QPixmap &pixmap);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void PrepareForPicture();
};

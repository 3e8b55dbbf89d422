#pragma once

#include "tl_dpi_scale.h"

#include <QFont>
#include <QMargins>
#include <QSize>

#include <utility>

// A Qt widget class T that keeps the scale factor of the primary screen as it
// was when the object was built. It adds no meta-object: a
// BasicDpiAwareWidget<T>* stands wherever a T* is expected.
template <typename T>
class BasicDpiAwareWidget : public T
{
public:
    template <typename... Args>
    explicit BasicDpiAwareWidget(Args &&...args)
        : T(std::forward<Args>(args)...)
        , dpi_scale_(GetDpiScaleFactor())
    {
    }
    ~BasicDpiAwareWidget() override = default;

    double GetDpiScale() const { return dpi_scale_; }

    void SetScaledFixedSize(int w, int h)
    {
        this->setFixedSize(ScaleRounded(w, dpi_scale_), ScaleRounded(h, dpi_scale_));
    }

    void SetScaledIconSize(const QSize &size) { this->setIconSize(ScaleSize(size, dpi_scale_)); }

    void SetScaledContentsMargins(int left, int top, int right, int bottom)
    {
        SetScaledContentsMargins(QMargins(left, top, right, bottom));
    }

    void SetScaledContentsMargins(const QMargins &margins)
    {
        this->setContentsMargins(ScaleMargins(margins, dpi_scale_));
    }

    // The font must carry a pixel size; a point-sized font keeps its size.
    void SetScaledFont(const QFont &font)
    {
        QFont scaled(font);
        scaled.setPixelSize(ScaleTruncated(font.pixelSize(), dpi_scale_));
        this->setFont(scaled);
    }

protected:
    double dpi_scale_;
};

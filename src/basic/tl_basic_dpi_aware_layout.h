#pragma once

#include "tl_dpi_scale.h"

#include <utility>

// A Qt layout class T that keeps the scale factor of the primary screen as it
// was when the layout was built.
template <typename T>
class BasicDpiAwareLayout : public T
{
public:
    template <typename... Args>
    explicit BasicDpiAwareLayout(Args &&...args)
        : T(std::forward<Args>(args)...)
        , dpi_scale_(GetDpiScaleFactor())
    {
    }
    ~BasicDpiAwareLayout() override = default;

    double GetDpiScale() const { return dpi_scale_; }

    void SetScaledContentsMargins(int left, int top, int right, int bottom)
    {
        this->setContentsMargins(ScaleTruncated(left, dpi_scale_), ScaleTruncated(top, dpi_scale_),
                                 ScaleTruncated(right, dpi_scale_), ScaleTruncated(bottom, dpi_scale_));
    }

protected:
    double dpi_scale_;
};

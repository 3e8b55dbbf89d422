#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_shadow_parameters.h"

#include <QVBoxLayout>
#include <QWidget>

// A translucent, click-through tool window laid over a frameless window: it
// draws the drop shadow around its owner and, while the owner is disabled, a
// grey veil over it. Only the ring around the owner is part of the window.
// Shown only while the desktop composes windows (BasicCompositing).
class BasicStandaloneShadow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    BasicStandaloneShadow(QWidget *owner, const BasicShadowParameters &parameters);
    ~BasicStandaloneShadow() override;

    // Makes the inner frame as large as the owner of that size.
    void FollowSize(const QSize &size);
    // Puts the inner frame exactly under an owner at that position.
    void FollowPosition(const QPoint &point);
    void SetDimmed(bool dimmed);
    void UpdateMask(bool ring);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    BasicShadowParameters parameters_;
    BasicDpiAwareLayout<QVBoxLayout> *layout_;
    BasicDpiAwareWidget<QWidget> *frame_;
};

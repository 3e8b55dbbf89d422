#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>

// The rounded, flat-coloured push button of the dialogs. The style kind
// picks the colours (0 blue, 1 green, 2 grey, 3 red, 4 never styled, 5
// white), the size kind one of the standard sizes (0 to 9; others leave the
// size to the caller).
class BasicButton : public BasicDpiAwareWidget<QPushButton>
{
    Q_OBJECT

public:
    BasicButton(const QString &text, int styleKind, int sizeKind, QWidget *parent = nullptr);
    BasicButton(int styleKind, int sizeKind, QWidget *parent = nullptr);
    ~BasicButton() override;

    void SetButtonType(int styleKind);
    void SetEnabled(bool enabled);
    void SetDisabled(bool disabled);
    // For size kinds 0 to 9 the kind's size wins again at once.
    void SetScaledFixedSize(int w, int h);
    void SetScaledFixedWidth(int w);
    void SetScaledFixedHeight(int h);
    void SetScaledFont(const QFont &font);

signals:
    void SigMouseDoubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void UpdateStyleSheet();
    void ApplySizeKind();

    double radius_ratio_ = 0.5;
    int style_kind_;
    int size_kind_;
};

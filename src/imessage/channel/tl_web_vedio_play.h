#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The one window that plays a video given by its address.
class TLWebVedioPlay : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLWebVedioPlay *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

protected:
    // The window is deleted once closed; the next GetInstance makes a new one.
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLWebVedioPlay(QWidget *parent);
    ~TLWebVedioPlay() override;
};

#pragma once

#include "tl_basic_widget.h"

class BasicButton;
class TLTextHighlyAdaptive;

// Suggests turning on the automatic update of emergency data. Views that
// synchronise emergency data by hand show it until it has been answered
// once: every way out stores "never remind" in the business library.
class UIMapDownloadGuide : public BasicWidget
{
    Q_OBJECT

public:
    // Builds the guide when there is none, then shows and raises it.
    static UIMapDownloadGuide *getInstance(QWidget *parent = nullptr);
    static void getUnInstance();

public slots:
    void onNeverRemind();
    void onSettings();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit UIMapDownloadGuide(QWidget *parent);
    ~UIMapDownloadGuide() override;

    static void StoreNeverRemind();

    TLTextHighlyAdaptive *text_view_;
    BasicButton *not_now_button_;
    BasicButton *settings_button_;
};

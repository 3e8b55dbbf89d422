#pragma once

#include "tl_basic_widget.h"

// The window that suggests turning on the automatic update of emergency data,
// shown when the user starts a synchronisation by hand. One at a time; closing
// destroys it.
class UIMapDownloadGuide : public BasicWidget
{
    Q_OBJECT

public:
    // Builds the guide when there is none, shows it and brings it up.
    static UIMapDownloadGuide *getInstance(QWidget *parent = nullptr);
    static void getUnInstance();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit UIMapDownloadGuide(QWidget *parent);
    ~UIMapDownloadGuide() override;
};

#pragma once

#include "tl_basic_dialog.h"

// Offers to switch on the automatic update of the emergency data.
class UIMapDownloadGuide : public BasicDialog
{
    Q_OBJECT

public:
    // Creates the guide on first use, shows it normal, activates it and returns it.
    static UIMapDownloadGuide *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();

private:
    explicit UIMapDownloadGuide(QWidget *parent);
    ~UIMapDownloadGuide() override;
};

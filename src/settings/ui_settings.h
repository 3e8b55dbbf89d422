#pragma once

#include "tl_basic_dialog.h"

// The settings window. Created on first use; closing it destroys it.
class UI_Settings : public BasicDialog
{
    Q_OBJECT

public:
    static UI_Settings *getInstance();
    static bool HasInstance();
private:
    UI_Settings();
    ~UI_Settings() override;
};

#pragma once

#include "tl_basic_dialog.h"

// The feedback window. Created on first use; closing it destroys it.
class UI_Feedback : public BasicDialog
{
    Q_OBJECT

public:
    static UI_Feedback *getInstance(int origin, QWidget *parent);
    static bool HasInstance();
private:
    UI_Feedback();
    ~UI_Feedback() override;
};

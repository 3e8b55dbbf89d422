#pragma once

#include "tl_basic_dialog.h"

// The client-update window. Created on first use; closing it destroys it.
class UI_Update : public BasicDialog
{
    Q_OBJECT

public:
    static UI_Update *getInstance();
    static bool HasInstance();
    // The waiting update's details, or the page saying there is none.
    void ShowUpdateInfo();

private:
    UI_Update();
    ~UI_Update() override;
};

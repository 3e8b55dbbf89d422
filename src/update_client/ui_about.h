#pragma once

#include "tl_basic_dialog.h"

// The About window. Created on first use; closing it destroys it.
class UI_About : public BasicDialog
{
    Q_OBJECT

public:
    static UI_About *getInstance();
    static bool HasInstance();
private:
    UI_About();
    ~UI_About() override;
};

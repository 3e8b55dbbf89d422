#pragma once

#include "tl_basic_dialog.h"

// The contact profile window. Created on first use; closing it destroys it.
class UIProfile : public BasicDialog
{
    Q_OBJECT

public:
    static UIProfile *GetInstance();
    static bool HasInstance();
private:
    UIProfile();
    ~UIProfile() override;
};

#pragma once

#include "tl_basic_dialog.h"

// The organisation's contacts window. Created on first use; closing it destroys it.
class Contact : public BasicDialog
{
    Q_OBJECT

public:
    static Contact *GetInstance();
    static bool HasInstance();
private:
    Contact();
    ~Contact() override;
};

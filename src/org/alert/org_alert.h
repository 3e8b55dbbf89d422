#pragma once

#include "tl_basic_dialog.h"

// The organisation alert window. Created on first use; closing it destroys it.
class OrgAlert : public BasicDialog
{
    Q_OBJECT

public:
    static OrgAlert *GetInstance();
    static bool HasInstance();
private:
    OrgAlert();
    ~OrgAlert() override;
};

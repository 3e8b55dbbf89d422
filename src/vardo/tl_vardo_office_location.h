#pragma once

#include "tl_basic_dialog.h"

// The organisation's office pages. Created on first use; closing it destroys it.
class TLVardoOfficeLocation : public BasicDialog
{
    Q_OBJECT

public:
    static TLVardoOfficeLocation *getInstance();
    static bool HasInstance();
private:
    TLVardoOfficeLocation();
    ~TLVardoOfficeLocation() override;
};

/*
 * The private constructor and destructor leave getInstance as the way to obtain the one window.
 */
#pragma once

#include "tl_group_details_dialog.h"

// The Circle Details window.
class TLMessageDetailsCircel : public TLGroupDetailsDialog
{
    Q_OBJECT

public:
    static TLMessageDetailsCircel *getInstance();
    static bool HasInstance();

private:
    TLMessageDetailsCircel();
    ~TLMessageDetailsCircel() override;
};

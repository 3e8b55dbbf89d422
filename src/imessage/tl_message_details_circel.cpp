/*
 * Keeps at most one circle window at a time: getInstance builds it on first use, and the
 * destructor clears the shared pointer so a later call builds a fresh one.
 */
#include "tl_message_details_circel.h"

namespace {
TLMessageDetailsCircel *s_instance = nullptr;
}

TLMessageDetailsCircel *TLMessageDetailsCircel::getInstance()
{
    if (!s_instance)
        s_instance = new TLMessageDetailsCircel;
    return s_instance;
}

bool TLMessageDetailsCircel::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageDetailsCircel::TLMessageDetailsCircel()
    : TLGroupDetailsDialog(tr("Circle Details"))
{
}

TLMessageDetailsCircel::~TLMessageDetailsCircel()
{
    s_instance = nullptr;
}

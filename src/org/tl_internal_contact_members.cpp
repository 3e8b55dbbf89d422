#include "tl_internal_contact_members.h"

#include "tl_log_line.h"

TLInternalContactMembers *TLInternalContactMembers::GetInstance()
{
    static TLInternalContactMembers *instance = new TLInternalContactMembers;
    return instance;
}

// The directory's members come with the contacts; until then the load is logged.
void TLInternalContactMembers::StartLoadMembers()
{
    TL_LOG_INFO << "StartLoadMembers";
}

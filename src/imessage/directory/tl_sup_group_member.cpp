/*
 * Makes the picked-member record known to Qt's meta-type system by name.
 */
#include "tl_sup_group_member.h"

void RegisterSupGroupMemberMetaType()
{
    qRegisterMetaType<SupGroupMember>("SupGroupMember");
}

#pragma once

#include "tl_member_email_sms_login_decoders.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// Who an e-mail or SMS to a group can reach: all members of the group, or
// the members of its e-mail or SMS list, in three lists. Each member's
// `spare_code` names its list: 0 has_permission, 1 no_permission,
// 2 unsubscrib.
struct BllSmsOrEmailReceiversMemberStructOut
{
    qint64 group_id = 0;
    qint64 res_seq_id = 0;
    bool download_status = false; // download state of the member data
    int extra_value = 0;          // no key fills it
    QList<SmsOrEmailReceiversMember> has_permission; // can receive
    QList<SmsOrEmailReceiversMember> no_permission;  // no address or number
    QList<SmsOrEmailReceiversMember> unsubscrib;     // unsubscribed
};

Q_DECLARE_METATYPE(BllSmsOrEmailReceiversMemberStructOut)

// A list that is not an array stays empty; true for every object. Member
// texts are read only from JSON strings.
bool decodeBllSmsOrEmailReceiversMemberStructOut(const char *json, BllSmsOrEmailReceiversMemberStructOut *out);

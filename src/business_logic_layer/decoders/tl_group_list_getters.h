#pragma once

#include "records/tl_group_records.h"

#include <QList>
#include <QtGlobal>

// The user's groups as one flat list (all groups, or the groups a notice may
// be forwarded to), appended to the caller's list; false, with the list
// untouched, when "group_arr" is not an array.
bool decodeBllGetAllGroupListStructOut(const char *json, QList<AllGroupInfo> *out);
// Whether an invitation link may be requested: 1 means yes.
bool decodeInvitationReqResult(const char *json, qint64 *out);

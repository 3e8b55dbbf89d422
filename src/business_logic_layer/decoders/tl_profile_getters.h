#pragma once

#include "records/tl_account_records.h"

// The signed-in user's contact profile, from the profile getter and from the
// profile-update event. The crisis groups are appended to the record's list.
bool decodeProfileInfoStruct(const char *json, ProfileInfoStruct *out);

#pragma once

#include "records/tl_tip_records.h"

#include <QList>

// The open (not yet closed) tips of a group, appended to the caller's list;
// false, with the list untouched, when "tip_list" is not an array.
bool decodeOpenTipList(const char *json, QList<GroupOpenTipList> *out);

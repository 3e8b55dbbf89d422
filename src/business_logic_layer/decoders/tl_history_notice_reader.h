#pragma once

#include "records/tl_notice_records.h"

class TLJsonReader;

// Reads one notice object of a notice list: its common fields, its lists,
// the part of its kind and its report steps. False when the part of its
// kind is malformed (a news item without a `sponsors` array, a check-in
// payload that is not the JSON text of the expected objects); the caller
// leaves such a notice out of the list.
bool readHistoryNotice(const TLJsonReader &r, HistoryNoticeInfo *notice);

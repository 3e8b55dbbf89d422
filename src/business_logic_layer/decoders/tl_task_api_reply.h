#pragma once

#include "tl_decoding.h"

// Every reply body of the HTTPS task API is one object: `resultCode`,
// `resultDesc`, `timestamp` and the method's payload under `data`. A record
// filled from a reply begins with those three fields; the decoders pass
// `resultCode` through without judging it.
template <typename Reply>
void readTaskApiReplyHead(const TLJsonReader &reply, Reply *record)
{
    record->resultCode = reply.toInt("resultCode");
    record->resultDesc = reply.toString("resultDesc");
    record->timestamp = reply.toLongLong("timestamp");
}

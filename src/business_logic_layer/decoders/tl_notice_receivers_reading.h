#pragma once

#include "tl_decoding.h"

// The sender and receiver keys that every incoming group notice carries.

// The sender and receiver kinds, then the receiver count, in their narrow fields.
template <typename Notice>
void readReceiverKinds(const TLJsonReader &r, Notice *o)
{
    o->sender_type = r.toUInt8("sender_type");
    o->recever_type = r.toUInt8("recever_type");
    o->recver_number = static_cast<quint16>(r.toInt("recver_number"));
}

// False when "recver_list" is not an array; the sender keys after it are
// then not read.
template <typename Notice>
bool readReceiversAndSender(const TLJsonReader &r, Notice *o)
{
    if (!r.isArray("recver_list"))
        return false;
    appendValues(r.value("recver_list"), &o->recver_list, variantLongLongOf);
    o->sender_name = r.toString("sender_name");
    o->sender_id = r.toLongLong("sender_id");
    o->send_time = r.toLongLong("send_time");
    return true;
}

#pragma once

#include "records/tl_tip_records.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// The VIP lines (organisation and buildings) a group can be bound to.
struct BllVipListGetResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    QList<VipInfo> vip_list;
};

Q_DECLARE_METATYPE(BllVipListGetResStructOut)

// False when `vip_list` is not an array (`result` and `res_seq_id` are
// filled).
bool decodeBllVipListGetResStructOut(const char *json, BllVipListGetResStructOut *out);

#pragma once

#include "records/tl_checkin_records.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// The members picked in the unreported list for one report on their behalf;
// the receiver fills in its own group.
struct UnreportedMutliInfoStruct
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    QList<CheckInReportMemberInfo> member_list;
};

Q_DECLARE_METATYPE(UnreportedMutliInfoStruct)

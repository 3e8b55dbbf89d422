#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class TLJsonReader;

// Pages of a group's check-ins.

struct CheckInOptionReportInfo
{
    QString option_name;
    int option_report_count = 0; // members who reported with this option
};

// One check-in of a list; the views pass it by value in their signals.
struct CheckInMemberInfoStruct
{
    qint64 group_id = 0; // no key fills it: the views set their group before using the record
    QString check_in_title;
    qint64 check_in_id = 0;
    int report_state = 0;
    int reported_count = 0;
    QList<CheckInOptionReportInfo> options;
    qint64 start_time = 0;
    qint64 end_time = 0;
    QString sender_name;
    qint64 sender_user_id = 0;
};

struct BllCompletedCheckInListResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0; // the page is used when it is 1
    qint64 group_id = 0;
    int read_count = 0;
    int read_start_index = 0;
    QList<CheckInMemberInfoStruct> check_in_list;
};

Q_DECLARE_METATYPE(CheckInMemberInfoStruct)
Q_DECLARE_METATYPE(BllCompletedCheckInListResStructOut)

// False when `check_in_list` is not an array; a check-in without an `options`
// array is left out of the page.
bool decodeBllCompletedCheckInListResStructOut(const char *json, BllCompletedCheckInListResStructOut *out);

// One element of a check-in list, the completed and the ongoing one alike;
// false when its `options` is not an array.
bool readCheckInMemberInfo(const TLJsonReader &entry, CheckInMemberInfoStruct *checkIn);

#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_emergency_data_decoders.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A page of a safety channel's earlier news, and one level of the internal
// directory below its top departments.

// One member of the internal directory; every field is text as the library
// sends it.
struct ContactorMemebrInfo
{
    QString uid;
    QString user_account;
    QString first_name;
    QString last_name;
    bool show_permission = false;
    QString short_num;
    QString per_id;
    QString account_type;
    QString role_group;
    QString email;
    QString contact_category;
    QString phone_country_code;
    QString cell_phone;
    QString work_phone;
    QString work_extension;
    QString home_phone;
    QString building_group;
    QString admin_role;
    QString teacher_id;
    QString gmail;
    QString crisis_group;
};

struct BllGetInternalContactorSubDeptStructOut
{
    QString workspace;
    QString dept_id;
    QList<ContactDeptInfo> sub_dept;
    QList<ContactorMemebrInfo> memebr_arr;
};

struct BllGetInternalContactorSubDeptMemberStructOut
{
    QString workspace;
    QString dept_id;
    QString sub_dept_id;
    QList<ContactorMemebrInfo> memebr_arr;
};

Q_DECLARE_METATYPE(ContactorMemebrInfo)
Q_DECLARE_METATYPE(BllGetInternalContactorSubDeptStructOut)
Q_DECLARE_METATYPE(BllGetInternalContactorSubDeptMemberStructOut)

// Appends the news items; false when `news` is not an array. An item without
// a `sponsors` array is left out, the items after it are still read, and the
// decoder returns false.
bool decodeHistorySafetyNewsList(const char *json, QList<BLLForwardNewsInfoStructOut> *news);
// Read directly throughout; no failure beyond the text itself.
bool decodeBllGetInternalContactorSubDeptStructOut(const char *json, BllGetInternalContactorSubDeptStructOut *out);
bool decodeBllGetInternalContactorSubDeptMemberStructOut(const char *json, BllGetInternalContactorSubDeptMemberStructOut *out);

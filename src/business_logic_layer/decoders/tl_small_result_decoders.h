#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results and events of the library that carry one or two keys.

struct BllOrgNoticeGroupMediaFilePathStructOut
{
    QString file_path;  // media file of an organisation notice-group notice
    QString thumb_path; // its thumbnail
};

struct BllCallbackAssessmentToDoNumsUpdateStructOut
{
    qint64 group_id = 0;
    int todo_nums = 0; // assessments still to do in the group
};

struct BllCheckInUnreportCountUpdateStructOut
{
    qint64 group_id = 0;
    int unreported_count = 0;
};

Q_DECLARE_METATYPE(BllOrgNoticeGroupMediaFilePathStructOut)
Q_DECLARE_METATYPE(BllCallbackAssessmentToDoNumsUpdateStructOut)
Q_DECLARE_METATYPE(BllCheckInUnreportCountUpdateStructOut)

bool decodeIsUpdata(const char *json, bool *is_updata);
bool decodeBllOrgNoticeGroupMediaFilePathStructOut(const char *json, BllOrgNoticeGroupMediaFilePathStructOut *out);
bool decodeBllCallbackAssessmentToDoNumsUpdateStructOut(const char *json, BllCallbackAssessmentToDoNumsUpdateStructOut *out);
bool decodeBllCheckInUnreportCountUpdateStructOut(const char *json, BllCheckInUnreportCountUpdateStructOut *out);
// `result` through the variant path: the string "1" gives 1.
bool decodeCleanChannelUnreadNewsResult(const char *json, int *result);
bool decodeDeleteChannelNewsResult(const char *json, int *result);
// `result` read directly: only a JSON number counts.
bool decodeResult(const char *json, int *result);
bool decodeStatus(const char *json, int *status);
bool decodeBoolResult(const char *json, bool *bool_result);

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Group events about assessments, shared maps and member locations.

// An assessment started or closed; the two events are two types with these
// fields.
template <int Event>
struct BllCallbackAssessmentActionInfo
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    bool need_play = false;
    QString group_name;
    qint64 notice_id = 0;
    qint64 assessment_id = 0;
    QString assessment_name;
    quint8 assessment_type = 0;
    qint64 handle_user_id = 0;
    QString sender_name;
    quint8 spare_flag = 0; // no key fills it
    QString handle_user_alias;
    QString handle_information;
    qint64 handle_time = 0;
};
using BllCallbackAssessmentStartInfoStructOut = BllCallbackAssessmentActionInfo<0>;
using BllCallbackAssessmentCloseInfoStructOut = BllCallbackAssessmentActionInfo<1>;

struct AssessmentReadedInfo
{
    qint64 group_id = 0;
    qint64 assessment_id = 0;
    quint8 assessment_state = 0; // the assessment's read state
};

struct BllCallbackNoticeGroupAssessmentReadedInfoStructOut
{
    QList<AssessmentReadedInfo> assessment;
};

// A map share started or closed: one type for both events.
struct BllCallbackMapShareInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString group_name;
    qint64 sender_id = 0;
    QString sender_name;
    qint64 timestamp = 0;
    QString information;
    QString map_name;
    qint64 map_share_id = 0;
};

struct BllCallbackGeoFencingMemberLocationSendInfoStructOut
{
    qint64 group_id = 0;
    qint64 user_id = 0;
    QString user_name;
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
    qint64 send_time = 0;
};

Q_DECLARE_METATYPE(BllCallbackAssessmentStartInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackAssessmentCloseInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackNoticeGroupAssessmentReadedInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackMapShareInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackGeoFencingMemberLocationSendInfoStructOut)

// One decoder fills both assessment event records.
bool decodeBllCallbackAssessmentCloseInfoStructOut(const char *json, BllCallbackAssessmentStartInfoStructOut *out);
bool decodeBllCallbackAssessmentCloseInfoStructOut(const char *json, BllCallbackAssessmentCloseInfoStructOut *out);
// False when `assessment` is not an array.
bool decodeBllCallbackNoticeGroupAssessmentReadedInfoStructOut(const char *json, BllCallbackNoticeGroupAssessmentReadedInfoStructOut *out);
bool decodeBllCallbackMapShareInfoStructOut(const char *json, BllCallbackMapShareInfoStructOut *out);
bool decodeBllCallbackGeoFencingMemberLocationSendInfoStructOut(const char *json, BllCallbackGeoFencingMemberLocationSendInfoStructOut *out);

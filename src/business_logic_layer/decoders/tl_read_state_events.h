#pragma once

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// Read states of the items of notice groups: alerts, check-ins,
// collaborative reports, panics, tasks and roster events, each entry with its
// own group; and the tip reports and notice counts of one group.

struct NoticeGroupAlertReadState
{
    qint64 group_id = 0;
    qint64 alert_id = 0;
    int alert_state = 0;
};

struct NoticeGroupCheckInReadState
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    int check_in_state = 0;
};

struct NoticeGroupReportReadState
{
    qint64 group_id = 0;
    qint64 report_id = 0;
    int report_state = 0;
};

struct NoticeGroupPanicReadState
{
    qint64 group_id = 0;
    qint64 panic_id = 0;
    int panic_state = 0;
};

struct NoticeGroupTaskMReadState
{
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    int taskm_state = 0;
};

struct RosterEventReadState
{
    qint64 group_id = 0;
    qint64 roster_event_id = 0;
    int roster_event_state = 0;
};

struct BllNoticeGroupAlertMessageReadInfoStructOut
{
    QList<NoticeGroupAlertReadState> alerts;
};

struct BllNoticeGroupCheckInMessageReadInfoStructOut
{
    QList<NoticeGroupCheckInReadState> check_in_ids;
};

struct BllNoticeGroupCollaborateReportReadedInfoStructOut
{
    QList<NoticeGroupReportReadState> collaborative_reports;
};

struct BllNoticeGroupPanicMessageReadInfoStructOut
{
    QList<NoticeGroupPanicReadState> panics;
};

struct BllNoticeGroupTaskMReadedInfoStructOut
{
    QList<NoticeGroupTaskMReadState> taskm;
};

struct BllRosterEventReadInfoStructOut
{
    QList<RosterEventReadState> roster_events;
};

// A tip report now read; the event carries only its id.
struct TipReportReadState
{
    qint64 report_id = 0;
    int report_state = 0;
};

struct BllNoticeGroupReportMessageReadInfoStructOut
{
    qint64 group_id = 0;
    int unread_notice_count = 0;
    int unread_tip_count = 0;
    QList<TipReportReadState> report_ids;
};

struct BllNoticeGroupSetReadNoticeInfoStructOut
{
    qint64 group_id = 0;
    int unread_notice_count = 0;
    int unread_tip_count = 0;
};

Q_DECLARE_METATYPE(NoticeGroupAlertReadState)
Q_DECLARE_METATYPE(NoticeGroupCheckInReadState)
Q_DECLARE_METATYPE(NoticeGroupReportReadState)
Q_DECLARE_METATYPE(NoticeGroupPanicReadState)
Q_DECLARE_METATYPE(NoticeGroupTaskMReadState)
Q_DECLARE_METATYPE(RosterEventReadState)
Q_DECLARE_METATYPE(BllNoticeGroupAlertMessageReadInfoStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupCheckInMessageReadInfoStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupCollaborateReportReadedInfoStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupPanicMessageReadInfoStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupTaskMReadedInfoStructOut)
Q_DECLARE_METATYPE(BllRosterEventReadInfoStructOut)
Q_DECLARE_METATYPE(TipReportReadState)
Q_DECLARE_METATYPE(BllNoticeGroupReportMessageReadInfoStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupSetReadNoticeInfoStructOut)

// These five return false when their list is not an array.
bool decodeBllNoticeGroupAlertMessageReadInfoStructOut(const char *json, BllNoticeGroupAlertMessageReadInfoStructOut *out);
bool decodeBllNoticeGroupCheckInMessageReadInfoStructOut(const char *json, BllNoticeGroupCheckInMessageReadInfoStructOut *out);
bool decodeBllNoticeGroupCollaborateReportReadedInfoStructOut(const char *json,
                                                              BllNoticeGroupCollaborateReportReadedInfoStructOut *out);
bool decodeBllNoticeGroupPanicMessageReadInfoStructOut(const char *json, BllNoticeGroupPanicMessageReadInfoStructOut *out);
bool decodeBllRosterEventReadInfoStructOut(const char *json, BllRosterEventReadInfoStructOut *out);
// A `taskm` that is not an array reads as an empty list.
bool decodeBllNoticeGroupTaskMReadedInfoStructOut(const char *json, BllNoticeGroupTaskMReadedInfoStructOut *out);
// False when `report_ids` is not an array (the group and counts are filled).
bool decodeBllNoticeGroupReportMessageReadInfoStructOut(const char *json, BllNoticeGroupReportMessageReadInfoStructOut *out);
bool decodeBllNoticeGroupSetReadNoticeInfoStructOut(const char *json, BllNoticeGroupSetReadNoticeInfoStructOut *out);

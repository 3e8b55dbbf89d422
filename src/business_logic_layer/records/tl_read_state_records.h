#pragma once

#include <QMetaType>
#include <QtGlobal>

// The read-state family: once the user has seen the pop-up of an item, a
// request names the group, the item and the kind of pop-up shown (the
// callers' state codes).

struct BllNoticeGroupAlertMessageSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 alert_id = 0;
    int alert_state = 0;
};

struct BllNoticeGroupPanicMessageSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 panic_id = 0;
    int panic_state = 0;
};

struct BllNoticeGroupCheckInMessageSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 check_in_id = 0;
    int check_in_state = 0;
};

struct BllNoticeGroupRosterEventSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 roster_event_id = 0;
    int roster_event_state = 0;
};

struct BllOrgAlertSetReadedStateStructIn
{
    qint64 alert_id = 0;
    int alert_state = 0;
};

struct BllNoticeGroupTaskMSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    int taskm_state = 0;
};

struct BllNoticeGroupAssessmentSetReadedStateStructIn
{
    qint64 group_id = 0;
    qint64 assessment_id = 0;
    quint8 assessment_state = 0;
};

Q_DECLARE_METATYPE(BllNoticeGroupAlertMessageSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupPanicMessageSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupCheckInMessageSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupRosterEventSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllOrgAlertSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupTaskMSetReadedStateStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupAssessmentSetReadedStateStructIn)

#pragma once

#include "records/tl_notice_report_records.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// A step in the life of a tip or bully report: new, opened, commented,
// closed, forwarded to or from a group, escalated.
struct BllCallbackNewReportInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    QString sender_name;
    bool anonymous = false;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    // Which step the event carries: 0 none, 1 new, 2 close, 3 open,
    // 4 comment, 5 forward from, 6 forward to, 7 escalation from.
    int report_event_type = 0;
    TipOrBullyReportNewInfoStruct report_new;
    TipOrBullyReportOpenInfoStruct report_open;
    TipOrBullyReportCommentInfoStruct report_comment;
    TipOrBullyReportCloseInfoStruct report_close;
    TipOrBullyReportForwardToInfoStruct report_forward_to;
    TipOrBullyReportForwardFromInfoStruct report_forward_from;
    TipOrBullyReportEscalationFromInfoStruct report_escalation_from;
};

Q_DECLARE_METATYPE(BllCallbackNewReportInfoStructOut)

// No failure beyond the text itself: missing steps keep their defaults.
bool decodeBllCallbackNewReportInfoStructOut(const char *json, BllCallbackNewReportInfoStructOut *out);

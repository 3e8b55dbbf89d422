#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The records the tip views hand each other.

// A report type chosen for a new tip or bully report.
struct TipTypeCreateStruct
{
    QString vip_id;           // of the report template
    QString report_file_name; // the template's file name
    qint64 timestamp = 0;     // the template's version time
    quint8 tip_tpl_type = 0;  // 0 Tip, 1 Bully
    QString url;              // the template's download address
    QString type_name;        // the report type's display name
    // 0 unless the report follows a check-in answer.
    qint64 check_in_id = 0;
    qint64 check_in_report_id = 0;
    qint64 check_in_option_id = 0;
};

// The forward target chosen in the forward window.
struct TipForwardStruct
{
    QString dst_group_name;
    qint64 dst_group_id = 0;
    QString comments; // trimmed
};

// The report a tip list asks to open.
struct ChatTipEventViewStruct
{
    QString tip_name; // the report type's name
    qint64 tip_id = 0;
    int tip_processing_state = 0; // 1 new, 2 open
    qint64 send_id = 0;
    QString send_name;
    qint64 send_time = 0; // milliseconds since the epoch
    QString tip_url;      // the answered form's address
    QString tip_title;
    bool tip_delete_purview = false;
    qint64 group_id = 0;
    int tip_type = 0; // 0 tip, 1 bully
};

Q_DECLARE_METATYPE(TipTypeCreateStruct)
Q_DECLARE_METATYPE(TipForwardStruct)
Q_DECLARE_METATYPE(ChatTipEventViewStruct)

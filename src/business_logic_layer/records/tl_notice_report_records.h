/*
 * Plain records that let a notice carry one step of a tip or bully report, from its creation to
 * its closing or its move between groups. Every record repeats the report's id, group, title and
 * handler, so a step can be read without the ones before it. Opening, comment and closing are
 * instances of one template, while the other steps add a list of groups, an anonymity mark or
 * both. The declarations at the end let the records travel inside a QVariant.
 */
#pragma once

#include "tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The steps of a tip or bully report as notices carry them. `report_type`
// is a text in every one of them.

struct TipOrBullyReportNewInfoStruct
{
    qint64 report_id = 0;
    qint64 group_id = 0;
    QString group_name;
    QString report_type;
    QString report_title;
    int report_tpl_type = 0;
    int is_anonymous = 0;
    qint64 handle_user_id = 0;
    QString handle_user_name;
    int handle_user_role = 0;
    QString handle_user_alias;
    qint64 handle_time = 0;
};

// Opening, comment and closing share one layout; the notice's report event
// code (3 open, 4 comment, 2 close) keeps them three types.
template <int ReportEvent>
struct TipOrBullyReportHandlingInfo
{
    // The default 0 stands for a step that was not filled in; a notice's event code comes from a
    // part whose id is not 0.
    qint64 report_id = 0;
    qint64 group_id = 0;
    QString group_name;
    int report_tpl_type = 0;
    QString report_type;
    QString report_title;
    QString report_comment;
    qint64 handle_user_id = 0;
    QString handle_user_name;
    int handle_user_role = 0;
    QString handle_user_alias;
    qint64 handle_time = 0;
};
using TipOrBullyReportOpenInfoStruct = TipOrBullyReportHandlingInfo<3>;
using TipOrBullyReportCommentInfoStruct = TipOrBullyReportHandlingInfo<4>;
using TipOrBullyReportCloseInfoStruct = TipOrBullyReportHandlingInfo<2>;

// Event code 6. The handling layout plus the list of groups in forward_to; a separate type, so it
// has no place in the template's event codes.
struct TipOrBullyReportForwardToInfoStruct
{
    qint64 report_id = 0;
    qint64 group_id = 0;
    QString group_name;
    QList<EscalationGroupInfo> forward_to;
    int report_tpl_type = 0;
    QString report_type;
    QString report_title;
    QString report_comment;
    qint64 handle_user_id = 0;
    QString handle_user_name;
    int handle_user_role = 0;
    QString handle_user_alias;
    qint64 handle_time = 0;
};

// Event code 5, the mirror of the record above. The list has another member name, so code written
// for one direction does not compile for the other.
struct TipOrBullyReportForwardFromInfoStruct
{
    qint64 report_id = 0;
    qint64 group_id = 0;
    QString group_name;
    QList<EscalationGroupInfo> forward_from;
    int report_tpl_type = 0;
    QString report_type;
    QString report_title;
    QString report_comment;
    qint64 handle_user_id = 0;
    QString handle_user_name;
    int handle_user_role = 0;
    QString handle_user_alias;
    qint64 handle_time = 0;
};

// Event code 7. Besides the new report, this is the one step that carries is_anonymous.
struct TipOrBullyReportEscalationFromInfoStruct
{
    qint64 report_id = 0;
    qint64 group_id = 0;
    QString group_name;
    QList<EscalationGroupInfo> escalation_from;
    int is_anonymous = 0;
    int report_tpl_type = 0;
    QString report_type;
    QString report_title;
    QString report_comment;
    qint64 handle_user_id = 0;
    QString handle_user_name;
    int handle_user_role = 0;
    QString handle_user_alias;
    qint64 handle_time = 0;
};

// The template's event code matters here: two aliases with the same number would be one type, and
// declaring it twice would not compile.
Q_DECLARE_METATYPE(TipOrBullyReportNewInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportOpenInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportCommentInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportCloseInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportForwardToInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportForwardFromInfoStruct)
Q_DECLARE_METATYPE(TipOrBullyReportEscalationFromInfoStruct)

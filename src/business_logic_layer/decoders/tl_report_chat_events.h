#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The chat group of a tip or report, the details of a report, the end of a
// template report's chat, and the end of a group's cached messages.

// The create and get results of a report's chat group share this record.
struct BllCallbackReportChatGroupGetResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0; // the chat group
    QString group_name;
};

struct BllCallbackReportDetailsResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    qint64 report_id = 0;
    int report_state = 0;
    QString report_details_xml_url; // address of the report's XML details
    int report_tpl_type = 0;
    qint64 last_op_time = 0;
    QString spare_text; // no key fills it
};

struct BllCallbackTemplateChatGroupEndResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
};

struct BllNoticeGroupCacheMessageCompletedStructOut
{
    qint64 group_id = 0;
};

Q_DECLARE_METATYPE(BllCallbackReportChatGroupGetResStructOut)
Q_DECLARE_METATYPE(BllCallbackReportDetailsResStructOut)
Q_DECLARE_METATYPE(BllCallbackTemplateChatGroupEndResStructOut)
Q_DECLARE_METATYPE(BllNoticeGroupCacheMessageCompletedStructOut)

bool decodeBllCallbackReportChatGroupGetResStructOut(const char *json, BllCallbackReportChatGroupGetResStructOut *out);
bool decodeBllCallbackReportDetailsResStructOut(const char *json, BllCallbackReportDetailsResStructOut *out);
bool decodeBllCallbackTemplateChatGroupEndResStructOut(const char *json, BllCallbackTemplateChatGroupEndResStructOut *out);
bool decodeBllNoticeGroupCacheMessageCompletedStructOut(const char *json, BllNoticeGroupCacheMessageCompletedStructOut *out);

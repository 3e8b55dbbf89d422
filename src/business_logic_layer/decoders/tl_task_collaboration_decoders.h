/*
 * Declares plain value records and one decoder for each, so that callers can go from JSON text to
 * a typed record. Numbers start at 0 and flags at false, which is also how a record looks where
 * nothing was read, so a 0 id cannot be told from an absent one. The reply records repeat the
 * envelope fields instead of sharing a base, and the templates that fill them rely on the member
 * names. A new record needs three things here: the struct, its metatype line and its decoder.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Task-API replies, task and collaborate-report events, and report attachment
// downloads.

struct BllTaskApiResultHeaderStructOut
{
    // readTaskApiReplyHead assigns these three members by name, so every reply record must keep
    // the names. The default 0 differs from 1, the success code of the detail replies.
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
};

// Reply whose payload is a single number, lifted out of `data` and stored beside the envelope.
struct BllGetTaskMTplIdResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    // Stays 0 when `data` is missing or is not an object, although the decoder returns true.
    qint64 taskMTplId = 0;
};

// Replies of createSubTasks, deleteDependency and endCollaborateTask.
struct BllGetSubtaskIdResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 subtaskId = 0;
};

// Has the same fields as the plain header record, yet must remain a struct of its own: as an alias
// it would make Q_DECLARE_METATYPE specialise one type twice.
struct BllAddDependencyResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
};

// A task started or closed; the two events are two types with these fields.
template <int Event>
struct BllTaskMActionInfo
{
    // No field depends on the `Event` parameter; it exists to make <0> and <1> different types.
    // With a single type, the two decoder overloads and the two metatype lines would collide.
    qint64 sql_id = 0;
    bool need_play = false;
    qint64 group_id = 0;
    QString group_name;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 handle_user_id = 0;
    QString sender_name;
    QString handle_information;
    qint64 handle_time = 0;
};
using BllTaskMStartInfoStructOut = BllTaskMActionInfo<0>;
using BllTaskMCloseInfoStructOut = BllTaskMActionInfo<1>;

// Contents of the object embedded in a start event. It is decoded only as part of that event and
// has no decoder or metatype line of its own.
struct CollaborateReportStartJsonStruct
{
    qint64 spare_id = 0;
    qint64 collaborate_report_id = 0;
    QString collaborate_report_name;
    qint64 send_user_id = 0;
    QString send_information;
    qint64 send_time = 0;
};

// The close event's counterpart; it tells who ended the report, when, and with what text.
struct CollaborateReportCloseJsonStruct
{
    qint64 collaborate_report_id = 0;
    QString collaborate_report_name;
    qint64 end_user_id = 0;
    QString end_information;
    qint64 end_time = 0;
    qint64 spare_id = 0;
};

// Outer part of the start event. Its scalar members must match those of the close record by name,
// because one template fills both.
struct BllCollaborativeReportStartInfoStructOut
{
    qint64 sql_id = 0;
    bool need_play = false;
    qint64 group_id = 0;
    QString group_name;
    QString sender_name;
    int ongoing_report_count = 0;
    // Holds decoded fields, not JSON text, despite the suffix. It keeps its defaults when the
    // decoder returns false because the member was not an object.
    CollaborateReportStartJsonStruct collaborate_report_start_json;
};

// Same outer members as the start record, with the close object embedded instead.
struct BllCollaborativeReportCloseInfoStructOut
{
    qint64 sql_id = 0;
    bool need_play = false;
    qint64 group_id = 0;
    QString group_name;
    QString sender_name;
    int ongoing_report_count = 0;
    CollaborateReportCloseJsonStruct collaborate_report_close_json;
};

// Three ids meet here: the collaborate report, the single report handed in for it, and the task.
// They are not interchangeable.
struct CollaborateReportSubmitJsonStruct
{
    qint64 collaborate_report_id = 0;
    QString collaborate_report_name;
    qint64 report_id = 0; // the submitted report
    qint64 task_id = 0;   // the task it reports on
    QString task_name;
    qint64 report_user_id = 0;
    qint64 report_time = 0;
    qint64 spare_id = 0;
};

// Carries fewer outer fields than the start and close records, so its decoder does not use their
// shared reader.
struct BllCollaborativeReportSubmitInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString sender_name;
    CollaborateReportSubmitJsonStruct collaborate_report_submit_json;
};

// A count for one group; `group_id` says which group's figure to replace.
struct BllCallbackCollaborateReportAssignCountUpdateStructOut
{
    qint64 group_id = 0;
    int assigned_collaborate_report_count = 0;
};

// Outcome of submitting a report. The three ids identify the submission, and `result` is the raw
// code.
struct BllCallbackSubmitCollaborativeReportStructOut
{
    qint64 group_id = 0;
    qint64 collaborate_report_id = 0;
    qint64 task_id = 0;
    int result = 0;
};

// As above for a task's report, identified by `taskm_id` and `task_id`.
struct BllCallbackSubmitTaskMReportStructOut
{
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    int result = 0;
};

// The start or look-up of a report attachment download; the later progress
// and status events of the download carry the same `http_id`.
struct BllDownloadTaskMReportAttachFileStructOut
{
    qint64 http_id = 0;
    QString file_path;
    int file_status = 0;
};

// Progress of one download. Match it by `http_id`; the other ids tell what the attachment belongs
// to.
struct BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 collaborate_report_id = 0;
    qint64 task_id = 0;
    double percentage = 0;
};

// Adds the file's name and path to the ids of the progress record, with a raw status code in place
// of the percentage.
struct BllCallbackDownloadCollaborateReportAttachFileStatusStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 collaborate_report_id = 0;
    qint64 task_id = 0;
    QString file_name;
    QString file_path;
    int status = 0;
};

// Task-report variant of the progress record, with `taskm_id` as the owner.
struct BllCallbackDownloadTaskMReportAttachFilePercentageStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    double percentage = 0;
};

// Task-report variant of the status record.
struct BllCallbackDownloadTaskMReportAttachFileStatusStructOut
{
    qint64 http_id = 0;
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    QString file_name;
    QString file_path;
    int status = 0;
};

// These lines let the records travel in a QVariant. They must stay at global scope and after the
// full definitions, since the macro specialises a Qt template and needs complete types.
Q_DECLARE_METATYPE(BllTaskApiResultHeaderStructOut)
Q_DECLARE_METATYPE(BllGetTaskMTplIdResStructOut)
Q_DECLARE_METATYPE(BllGetSubtaskIdResStructOut)
Q_DECLARE_METATYPE(BllAddDependencyResStructOut)
Q_DECLARE_METATYPE(BllTaskMStartInfoStructOut)
Q_DECLARE_METATYPE(BllTaskMCloseInfoStructOut)
Q_DECLARE_METATYPE(BllCollaborativeReportStartInfoStructOut)
Q_DECLARE_METATYPE(BllCollaborativeReportCloseInfoStructOut)
Q_DECLARE_METATYPE(BllCollaborativeReportSubmitInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackCollaborateReportAssignCountUpdateStructOut)
Q_DECLARE_METATYPE(BllCallbackSubmitCollaborativeReportStructOut)
Q_DECLARE_METATYPE(BllCallbackSubmitTaskMReportStructOut)
Q_DECLARE_METATYPE(BllDownloadTaskMReportAttachFileStructOut)
Q_DECLARE_METATYPE(BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut)
Q_DECLARE_METATYPE(BllCallbackDownloadCollaborateReportAttachFileStatusStructOut)
Q_DECLARE_METATYPE(BllCallbackDownloadTaskMReportAttachFilePercentageStructOut)
Q_DECLARE_METATYPE(BllCallbackDownloadTaskMReportAttachFileStatusStructOut)

// Task-API replies: true whenever the body is an object, whatever `resultCode`
// says; a missing or non-object `data` gives a payload of 0.
bool decodeBllTaskApiResultHeaderStructOut(const char *json, BllTaskApiResultHeaderStructOut *out);
bool decodeBllGetTaskMTplIdResStructOut(const char *json, BllGetTaskMTplIdResStructOut *out);
bool decodeBllGetSubtaskIdResStructOut(const char *json, BllGetSubtaskIdResStructOut *out);
bool decodeBllAddDependencyResStructOut(const char *json, BllAddDependencyResStructOut *out);

// One decoder fills both task event records.
bool decodeBllTaskMCloseInfoStructOut(const char *json, BllTaskMStartInfoStructOut *out);
// Chosen by the type of `out`; the JSON itself is not checked for which event it describes.
bool decodeBllTaskMCloseInfoStructOut(const char *json, BllTaskMCloseInfoStructOut *out);

// False when the `_json` member is not an object; the outer fields are filled.
bool decodeBllCollaborativeReportStartInfoStructOut(const char *json, BllCollaborativeReportStartInfoStructOut *out);
bool decodeBllCollaborativeReportCloseInfoStructOut(const char *json, BllCollaborativeReportCloseInfoStructOut *out);
bool decodeBllCollaborativeReportSubmitInfoStructOut(const char *json, BllCollaborativeReportSubmitInfoStructOut *out);

// The decoders from here on treat no key as required, so check the ids before relying on them.
bool decodeBllCallbackCollaborateReportAssignCountUpdateStructOut(const char *json, BllCallbackCollaborateReportAssignCountUpdateStructOut *out);
bool decodeBllCallbackSubmitCollaborativeReportStructOut(const char *json, BllCallbackSubmitCollaborativeReportStructOut *out);
bool decodeBllCallbackSubmitTaskMReportStructOut(const char *json, BllCallbackSubmitTaskMReportStructOut *out);
bool decodeBllDownloadTaskMReportAttachFileStructOut(const char *json, BllDownloadTaskMReportAttachFileStructOut *out);
bool decodeBllCallbackDownloadCollaborateReportAttachFilePercentageStructOut(
    const char *json, BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut *out);
bool decodeBllCallbackDownloadCollaborateReportAttachFileStatusStructOut(
    const char *json, BllCallbackDownloadCollaborateReportAttachFileStatusStructOut *out);
bool decodeBllCallbackDownloadTaskMReportAttachFilePercentageStructOut(
    const char *json, BllCallbackDownloadTaskMReportAttachFilePercentageStructOut *out);
bool decodeBllCallbackDownloadTaskMReportAttachFileStatusStructOut(
    const char *json, BllCallbackDownloadTaskMReportAttachFileStatusStructOut *out);

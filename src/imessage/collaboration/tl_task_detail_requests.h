#pragma once

#include <QByteArray>
#include <QtGlobal>

// Task-API requests the detail pages share; each returns the sequence id of
// the reply to wait for. The user id is the signed-in user's.

int RequestSubTaskList(qint64 group_id, qint64 taskm_id);
// history_type 1: the task `id`; 2: the sub-task `id`. Pages of 10.
int RequestTaskHistory(qint64 group_id, int history_type, qint64 id, int page_index);
// modify_type 1: the task's due time (subtask_id 0); 2: a sub-task's. 0 clears it.
int RequestDueTimeChange(qint64 group_id, int modify_type, qint64 taskm_id, qint64 subtask_id, qint64 due_time);

// A task-API reply decoded into its record; one that does not decode keeps
// the record's defaults (resultCode 0).
template <typename Reply>
Reply DecodeTaskReply(const QByteArray &data, bool (*decode)(const char *, Reply *))
{
    Reply reply;
    const QByteArray json = data + '\0';
    decode(json.constData(), &reply);
    return reply;
}

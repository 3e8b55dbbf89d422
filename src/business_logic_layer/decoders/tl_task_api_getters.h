#pragma once

#include "tl_list_getters.h"
#include "tl_task_api_reply.h"

// The frame of the task-API reply decoders: the envelope from the root
// object, then the method's `data` with the lists it holds. Data that is not
// an object reads as an empty object, except for the methods that require one.
enum class TaskApiData
{
    AnyValue,
    MustBeObject, // otherwise false, with the envelope stored
};

template <typename Reply, typename ReadData>
bool decodeTaskApiReply(const char *json, Reply *out, ReadData readData, TaskApiData rule = TaskApiData::AnyValue)
{
    return decodeObjectWithLists(json, out, [&](const TLJsonReader &root, Reply *reply, TLListReader *lists) {
        readTaskApiReplyHead(root, reply);
        if (rule == TaskApiData::MustBeObject && !root.isObject("data"))
            return false;
        return runReader(readData, root.child("data"), reply, lists);
    });
}

// Assignees of a sub-task: "userId", then "userName".
template <typename Assignee>
void appendTaskAssignees(const QJsonValue &arrayValue, QList<Assignee> *assignees, TLListReader *lists)
{
    lists->append(arrayValue, assignees, [](const TLJsonReader &r, Assignee *assignee) {
        assignee->userId = r.toLongLong("userId");
        assignee->userName = r.toString("userName");
    });
}

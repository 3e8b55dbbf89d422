#include "tl_task_status_getters.h"

#include "tl_task_api_getters.h"

bool decodeBllGetTaskMStatusByIdResStructOut(const char *json, BllGetTaskMStatusByIdResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMStatusByIdResStructOut *o, TLListReader *) {
        o->taskMStatus = data.toInt("taskMStatus");
        o->taskMId = data.toLongLong("taskMId");
    });
}

bool decodeBllGetModifyTaskMStatusResStructOut(const char *json, BllGetModifyTaskMStatusResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetModifyTaskMStatusResStructOut *o, TLListReader *) {
        o->status = data.toInt("status");
        o->taskMId = data.toLongLong("taskMId");
    });
}

bool decodeBllGetToDoTaskNumsResStructOut(const char *json, BllGetToDoTaskNumsResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetToDoTaskNumsResStructOut *o, TLListReader *) {
        o->toDoNum = data.toLongLong("toDoNum");
    });
}

bool decodeBllGetTaskMAndSubtaskHistoryResStructOut(const char *json, BllGetTaskMAndSubtaskHistoryResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMAndSubtaskHistoryResStructOut *o, TLListReader *lists) {
        o->total = data.toLongLong("total");
        o->pageTotal = data.toInt("pageTotal");
        o->pageIndex = data.toInt("pageIndex");
        lists->append(data.value("operation"), &o->operation, [](const TLJsonReader &r, TaskMHistoryOperation *operation) {
            operation->operationDescription = r.jsonString("operationDescription");
            operation->time = r.toLongLong("time");
        });
    });
}

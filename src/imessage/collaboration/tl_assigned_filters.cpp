/*
 * Holds the three filters for sub-tasks assigned to the user in one place: their captions, their
 * empty-list texts and the request they lead to. The filter index ties these together, so the
 * order in AssignedFilterText and StatusOf must stay in step.
 */
#include "tl_assigned_filters.h"

#include "records/tl_task_encoders.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_dropdown_box.h"
#include "tl_task_filter_row.h"

#include <QCoreApplication>

namespace {

// The status sent is not the index: filter 0 sends 3, while 1 and 2 send their own number. Any
// other index sends 0.
int StatusOf(int index)
{
    switch (index) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

} // namespace

QString AssignedFilterText(int index)
{
    switch (index) {
    case 0:
        return QCoreApplication::translate("TLOngoningAssignedMeListFrame", "My uncompleted sub-tasks");
    case 1:
        return QCoreApplication::translate("TLOngoningAssignedMeListFrame", "All sub-tasks assigned to me");
    case 2:
        return QCoreApplication::translate("TLOngoningAssignedMeListFrame", "My completed sub-tasks");
    default:
        return QString();
    }
}

void AddAssignedFilterRows(TLTaskFilterRow *row)
{
    row->Box()->SetText(AssignedFilterText(0));
    for (int index = 0; index < 3; ++index)
        row->addFilterBoxPopupItem(AssignedFilterText(index), index);
}

QString AssignedFilterEmptyText(int index)
{
    return index == 0 ? QCoreApplication::translate("TLOngoningAssignedMeListFrame", "No To-Do sub-tasks found.")
                      : QCoreApplication::translate("TLOngoningAssignedMeListFrame", "No matching records found.");
}

// The caller needs the returned id to recognise its reply among those on the shared reply signal.
int RequestAssignedSubTasks(qint64 group_id, int index)
{
    BllGetSubTasksAssignedToUserReqStructIn in;
    in.groupId = group_id;
    in.userId = GetMyUserId();
    in.status = StatusOf(index);
    QByteArray body;
    encodeBllGetSubTasksAssignedToUserReqStructIn(body, in);
    return TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubTasksAssignedToUser"), body);
}

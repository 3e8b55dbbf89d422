#include "bridge/tl_bllcontroller.h"

#include "records/tl_directory_encoders.h"
#include "records/tl_read_state_encoders.h"
#include "records/tl_single_key_encoders.h"

// Checklists, rosters, contacts, maps and buildings kept by the library.

void BLLController::BllDownloadChecklist(bool *bool_result)
{
    get<BllExport::DownloadChecklist>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult);
}

void BLLController::BllDownloadExtContactor(bool *bool_result)
{
    get<BllExport::DownloadExtContactor>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult);
}

void BLLController::BllDownloadInternalContactor(bool *bool_result)
{
    get<BllExport::DownloadInternalContactor>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult);
}

void BLLController::BllDownloadMap(bool *bool_result)
{
    get<BllExport::DownloadMap>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult);
}

void BLLController::BllDownloadRoster(bool *bool_result)
{
    get<BllExport::DownloadRoster>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult);
}

void BLLController::BllGetChecklistDownloadStatus(int *status)
{
    get<BllExport::GetChecklistDownloadStatus>(TL_BLL_LOG_SITE, status, decodeStatus);
}

void BLLController::BllGetExtContactorDownloadStatus(int *status)
{
    get<BllExport::GetExtContactorDownloadStatus>(TL_BLL_LOG_SITE, status, decodeStatus);
}

void BLLController::BllGetInternalContactorDownloadStatus(int *status)
{
    get<BllExport::GetInternalContactorDownloadStatus>(TL_BLL_LOG_SITE, status, decodeStatus);
}

void BLLController::BllGetMapDownloadStatus(int *status)
{
    get<BllExport::GetMapDownloadStatus>(TL_BLL_LOG_SITE, status, decodeStatus);
}

void BLLController::BllGetRosterDownloadStatus(int *status)
{
    get<BllExport::GetRosterDownloadStatus>(TL_BLL_LOG_SITE, status, decodeStatus);
}

void BLLController::BllChecklistsCheckedCleanup()
{
    passThrough<BllExport::ChecklistsCheckedCleanup>();
}

void BLLController::BllChecklistsClearAction(const BllChecklistsClearActionStructIn &in, bool *bool_result)
{
    get<BllExport::ChecklistsClearAction>(TL_BLL_LOG_SITE, encoded(encodeBllChecklistsClearActionStructIn, in), bool_result, decodeBoolResult, RequestLog::RequestAtInfoFirst);
}

void BLLController::BllChecklistsItemCancel(const BllChecklistsItemCancelStructIn &in, bool *bool_result)
{
    get<BllExport::ChecklistsItemCancel>(TL_BLL_LOG_SITE, encoded(encodeBllChecklistsItemCancelStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllChecklistsItemCheckedOrUpdate(const BllChecklistsItemCheckedOrUpdateStructIn &in, bool *bool_result)
{
    get<BllExport::ChecklistsItemCheckedOrUpdate>(TL_BLL_LOG_SITE, encoded(encodeBllChecklistsItemCheckedOrUpdateStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllGetChecklist(QList<ChecklistRoleItemInfo> *roles)
{
    get<BllExport::GetChecklist>(TL_BLL_LOG_SITE, roles, decodeChecklistRoleItemInfoList);
}

void BLLController::BllGetChecklistRoleInfo(const QByteArray &id, BllGetChecklistRoleInfoStructOut *out)
{
    get<BllExport::GetChecklistRoleInfo>(TL_BLL_LOG_SITE, encoded(encodeId, id), out, decodeBllGetChecklistRoleInfoStructOut);
}

void BLLController::BllGetChecklistsByAction(const BllChecklistsClearActionStructIn &in, QList<ChecklistCheckedItemInfo> *items)
{
    get<BllExport::GetChecklistsByAction>(TL_BLL_LOG_SITE, encoded(encodeBllChecklistsClearActionStructIn, in), items, decodeChecklistCheckedItemInfoList);
}

void BLLController::BllGetExtContactorInfo(BllGetExtContactorInfoStructOut *out)
{
    get<BllExport::GetExtContactorInfo>(TL_BLL_LOG_SITE, out, decodeBllGetExtContactorInfoStructOut);
}

void BLLController::BllGetExtContactsStatus(BllGetExtContactsStatusStructOut *out)
{
    get<BllExport::GetExtContactsStatus>(TL_BLL_LOG_SITE, out, decodeBllGetExtContactsStatusStructOut);
}

void BLLController::BllGetInternalContactor(BllGetInternalContactorStructOut *out)
{
    get<BllExport::GetInternalContactor>(TL_BLL_LOG_SITE, out, decodeBllGetInternalContactorStructOut);
}

void BLLController::BllGetInternalContactorDept(BllGetInternalContactorDeptStructOut *out)
{
    get<BllExport::GetInternalContactorDept>(TL_BLL_LOG_SITE, out, decodeBllGetInternalContactorDeptStructOut);
}

void BLLController::BllGetInternalContactorSubDept(const QByteArray &dept_id, BllGetInternalContactorSubDeptStructOut *out)
{
    get<BllExport::GetInternalContactorSubDept>(TL_BLL_LOG_SITE, encoded(encodeDeptId, dept_id), out, decodeBllGetInternalContactorSubDeptStructOut);
}

void BLLController::BllGetInternalContactorSubDeptMember(const BllGetInternalContactorSubDeptMemberStructIn &in,
                                                         BllGetInternalContactorSubDeptMemberStructOut *out)
{
    get<BllExport::GetInternalContactorSubDeptMember>(TL_BLL_LOG_SITE, encoded(encodeBllGetInternalContactorSubDeptMemberStructIn, in), out, decodeBllGetInternalContactorSubDeptMemberStructOut);
}

void BLLController::BllGetMapUnit(BllGetMapUnitStructOut *out)
{
    get<BllExport::GetMapUnit>(TL_BLL_LOG_SITE, out, decodeBllGetMapUnitStructOut);
}

void BLLController::BllGetMapsImage(const QByteArray &unit_id, BllGetMapsImageStructOut *out)
{
    get<BllExport::GetMapsImage>(TL_BLL_LOG_SITE, encoded(encodeUnitId, unit_id), out, decodeBllGetMapsImageStructOut);
}

void BLLController::BllGetRoster(QList<RosterInfo> *rosters)
{
    get<BllExport::GetRoster>(TL_BLL_LOG_SITE, rosters, decodeRosterList);
}

void BLLController::BllGetRosterGrade(const QByteArray &unit_id, BllGetRosterGradeStructOut *out)
{
    get<BllExport::GetRosterGrade>(TL_BLL_LOG_SITE, encoded(encodeUnitId, unit_id), out, decodeBllGetRosterGradeStructOut);
}

void BLLController::BllGetRosterGradeStudent(const BllGetRosterGradeStudentStructIn &in, BllGetRosterGradeStudentStructOut *out)
{
    get<BllExport::GetRosterGradeStudent>(TL_BLL_LOG_SITE, encoded(encodeBllGetRosterGradeStudentStructIn, in), out, decodeBllGetRosterGradeStudentStructOut);
}

void BLLController::BllGetRosterSectionStudent(const BllGetRosterSectionStudentStructIn &in,
                                               BllGetRosterSectionStudentStructOut *out)
{
    get<BllExport::GetRosterSectionStudent>(TL_BLL_LOG_SITE, encoded(encodeBllGetRosterSectionStudentStructIn, in), out, decodeBllGetRosterSectionStudentStructOut);
}

void BLLController::BllGetRosterStaff(const QByteArray &unit_id, BllGetRosterStaffStructOut *out)
{
    get<BllExport::GetRosterStaff>(TL_BLL_LOG_SITE, encoded(encodeUnitId, unit_id), out, decodeBllGetRosterStaffStructOut);
}

void BLLController::BllGetRosterStaffSection(const BllGetRosterStaffSectionStructIn &in, BllGetRosterStaffSectionStructOut *out)
{
    get<BllExport::GetRosterStaffSection>(TL_BLL_LOG_SITE, encoded(encodeBllGetRosterStaffSectionStructIn, in), out, decodeBllGetRosterStaffSectionStructOut);
}

void BLLController::BllGetRosterCheckByPeriodId(const BllGetRosterCheckByPeriodIdStructIn &in,
                                                QList<RosterCheckStudentInfo> *checks)
{
    get<BllExport::GetRosterCheckByPeriodId>(TL_BLL_LOG_SITE, encoded(encodeBllGetRosterCheckByPeriodIdStructIn, in), checks, decodeRosterStudentCheckList);
}

void BLLController::BllRosterCheckStudent(const BllRosterCancelStudentStructIn &in, bool *bool_result)
{
    get<BllExport::RosterCheckStudent>(TL_BLL_LOG_SITE, encoded(encodeBllRosterCancelStudentStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllRosterCancelStudent(const BllRosterCancelStudentStructIn &in, bool *bool_result)
{
    get<BllExport::RosterCancelStudent>(TL_BLL_LOG_SITE, encoded(encodeBllRosterCancelStudentStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllRosterRemovByPeriod(const BllGetRosterCheckByPeriodIdStructIn &in, bool *bool_result)
{
    get<BllExport::RosterRemovByPeriod>(TL_BLL_LOG_SITE, encoded(encodeBllGetRosterCheckByPeriodIdStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllRosterRemoveByUnit(const BllRosterRemoveByUnitStructIn &in, bool *bool_result)
{
    get<BllExport::RosterRemoveByUnit>(TL_BLL_LOG_SITE, encoded(encodeBllRosterRemoveByUnitStructIn, in), bool_result, decodeBoolResult);
}

void BLLController::BllNoticeGroupRosterEventSetReadedState(const BllNoticeGroupRosterEventSetReadedStateStructIn &in)
{
    command<BllExport::NoticeGroupRosterEventSetReadedState>(TL_BLL_LOG_SITE, encoded(encodeBllNoticeGroupRosterEventSetReadedStateStructIn, in));
}

void BLLController::BllGetBuildingInfo(BllOrgInfoStructOut *out)
{
    get<BllExport::GetBuildingInfo>(TL_BLL_LOG_SITE, out, decodeBllOrgInfoStructOut, RequestLog::NameResultThenReplyAtInfo);
}

void BLLController::BllGetUserOrgProperty(BllGetUserOrgPropertyStructOut *out)
{
    get<BllExport::GetUserOrgProperty>(TL_BLL_LOG_SITE, out, decodeBllGetUserOrgPropertyStructOut);
}

/*
 * Declares the functions that write the checklist, roster and directory requests as JSON. The
 * caller owns the byte array and passes it first; the record comes second and is not changed. The
 * returned reference lets a call stand directly as an argument, and it must not outlive the array
 * it refers to.
 */
#pragma once

#include "tl_directory_records.h"

#include <QByteArray>

// Serves ChecklistsClearAction and GetChecklistsByAction.
QByteArray &encodeBllChecklistsClearActionStructIn(QByteArray &out, const BllChecklistsClearActionStructIn &in);
QByteArray &encodeBllChecklistsItemCancelStructIn(QByteArray &out, const BllChecklistsItemCancelStructIn &in);
// The one encoder here that mixes texts with a number, a flag and a list of texts.
QByteArray &encodeBllChecklistsItemCheckedOrUpdateStructIn(QByteArray &out, const BllChecklistsItemCheckedOrUpdateStructIn &in);
QByteArray &encodeBllGetInternalContactorSubDeptMemberStructIn(QByteArray &out, const BllGetInternalContactorSubDeptMemberStructIn &in);
QByteArray &encodeBllGetRosterGradeStudentStructIn(QByteArray &out, const BllGetRosterGradeStudentStructIn &in);
QByteArray &encodeBllGetRosterSectionStudentStructIn(QByteArray &out, const BllGetRosterSectionStudentStructIn &in);
QByteArray &encodeBllGetRosterStaffSectionStructIn(QByteArray &out, const BllGetRosterStaffSectionStructIn &in);
// Serves RosterCancelStudent and RosterCheckStudent.
QByteArray &encodeBllRosterCancelStudentStructIn(QByteArray &out, const BllRosterCancelStudentStructIn &in);
// Serves GetRosterCheckByPeriodId and RosterRemovByPeriod.
QByteArray &encodeBllGetRosterCheckByPeriodIdStructIn(QByteArray &out, const BllGetRosterCheckByPeriodIdStructIn &in);
QByteArray &encodeBllRosterRemoveByUnitStructIn(QByteArray &out, const BllRosterRemoveByUnitStructIn &in);

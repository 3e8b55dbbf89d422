#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Checklists, class rosters, the organisation directory and storage: the
// requests of their views and the elements of their getters' lists. Roster
// ids are the roster's own text ids.

// Every checklist request names the step's context by role, crisis type
// (disaster), action and building.

// Serves ChecklistsClearAction and GetChecklistsByAction.
struct BllChecklistsClearActionStructIn
{
    QString role;
    QString disaster;
    QString action;
    QString building_id;
};

struct BllChecklistsItemCancelStructIn
{
    QString role;
    QString disaster;
    QString action;
    QString building_id;
    QString checkitemId;
};

struct BllChecklistsItemCheckedOrUpdateStructIn
{
    QString role;
    QString disaster;
    QString action;
    QString building_id;
    QString checkitem_id;
    QString type;
    qint64 timestamp = 0; // when the step was checked, in milliseconds since the epoch
    QString comment;
    bool is_checked = false;
    QString text_info;
    QStringList option; // the chosen drop-down entries
};

struct BllGetInternalContactorSubDeptMemberStructIn
{
    QString dept_id;
    QString sub_dept_id;
};

struct BllGetRosterGradeStudentStructIn
{
    QString unit_id;
    QString grade_id;
};

struct BllGetRosterSectionStudentStructIn
{
    QString uint_id; // carries the unit id
    QString staff_id;
    QString section_id;
};

struct BllGetRosterStaffSectionStructIn
{
    QString unit_id;
    QString staff_id;
};

// Serves RosterCheckStudent and RosterCancelStudent.
struct BllRosterCancelStudentStructIn
{
    QString workspace;
    QString unit_id;
    QString staff_id;
    QString section_id;
    QString period_id;
    QString student_id;
};

// Serves GetRosterCheckByPeriodId and RosterRemovByPeriod.
struct BllGetRosterCheckByPeriodIdStructIn
{
    QString workspace;
    QString unit_id;
    QString staff_id;
    QString section_id;
    QString period_id;
};

struct BllRosterRemoveByUnitStructIn
{
    QString workspace;
    QString unit_id;
};

struct OrgGroupInfo
{
    qint64 group_id = 0;
    QString group_name;
    qint64 creator = 0;
};

struct OrgGroupMemberInfo
{
    qint64 short_num = 0;
    QString first_name;
    QString last_name;
};

struct RosterInfo
{
    QString workspace;
    QString id;
    QString name;
    bool is_updata = false;
};

// One class section of a staff member.
struct RosterSectionInfo
{
    QString name;
    QString id;
    QString coursenumber;
    QString coursename;
    QString subject;
    QString enddate;
    QString startdate;
    QString term;
    QString room;
    QString grade;
    QString period;
};

// One student of a section.
struct RosterStudentInfo
{
    QString id;
    QString lastname;
    QString firstname;
    QString emergency_contactors;
    QString grade;
};

// One attendance mark of a period.
struct RosterCheckStudentInfo
{
    QString workspace;
    QString unit_id;
    QString staff_id;
    QString section_id;
    QString period_id;
    QString student_id;
};

struct RosterGradeInfo
{
    QString grade_id;
    int student_num = 0;
};

// The storage a group's files take.
struct GroupStorageInfo
{
    quint64 group_id = 0;
    QString group_name;
    quint64 file_size = 0;
};

Q_DECLARE_METATYPE(OrgGroupInfo)
Q_DECLARE_METATYPE(OrgGroupMemberInfo)
Q_DECLARE_METATYPE(RosterInfo)
Q_DECLARE_METATYPE(RosterSectionInfo)
Q_DECLARE_METATYPE(RosterStudentInfo)
Q_DECLARE_METATYPE(RosterCheckStudentInfo)
Q_DECLARE_METATYPE(RosterGradeInfo)
Q_DECLARE_METATYPE(GroupStorageInfo)
Q_DECLARE_METATYPE(BllChecklistsClearActionStructIn)
Q_DECLARE_METATYPE(BllChecklistsItemCancelStructIn)
Q_DECLARE_METATYPE(BllChecklistsItemCheckedOrUpdateStructIn)
Q_DECLARE_METATYPE(BllGetInternalContactorSubDeptMemberStructIn)
Q_DECLARE_METATYPE(BllGetRosterGradeStudentStructIn)
Q_DECLARE_METATYPE(BllGetRosterSectionStudentStructIn)
Q_DECLARE_METATYPE(BllGetRosterStaffSectionStructIn)
Q_DECLARE_METATYPE(BllRosterCancelStudentStructIn)
Q_DECLARE_METATYPE(BllGetRosterCheckByPeriodIdStructIn)
Q_DECLARE_METATYPE(BllRosterRemoveByUnitStructIn)

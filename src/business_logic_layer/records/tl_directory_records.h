#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Organisation directory, class rosters and storage: the elements of their
// getters' lists. Roster ids are the roster's own text ids.

struct OrgGroupInfo
{
    quint32 group_id = 0; // the low 32 bits of the number read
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

#pragma once

#include "records/tl_directory_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Getters of the class rosters that the library keeps after a roster
// download. Every value is read as the JSON type it should have: a number
// where a text is expected reads as empty text.

// One staff member of a unit.
struct RosterStaffInfo
{
    QString name;
    QString id;
    QString lastname;
    QString firstname;
};

// The staff of a unit.
struct BllGetRosterStaffStructOut
{
    QString workspace;
    QString dayalain; // the unit's day configuration, as JSON text
    QString unit_name;
    QString unit_id;
    QString url;
    QList<RosterStaffInfo> staff_arr;
};

// The class sections a staff member teaches.
struct BllGetRosterStaffSectionStructOut
{
    QString workspace;
    QString unit_id;
    QString staff_id;
    QList<RosterSectionInfo> section_arr;
};

// The students of a class section; the library names the unit "uint_id".
struct BllGetRosterSectionStudentStructOut
{
    QString workspace;
    QString uint_id;
    QString staff_id;
    QString section_id;
    QList<RosterStudentInfo> student_arr;
};

// The grades of a unit.
struct BllGetRosterGradeStructOut
{
    QString workspace;
    QString unit_name;
    QString unit_id;
    QString url;
    QList<RosterGradeInfo> grade_arr;
};

// One student of a grade.
struct RosterGradeStudentInfo
{
    QString id;
    QString lastname;
    QString firstname;
    QString emergency_contactors;
};

// The students of a grade.
struct BllGetRosterGradeStudentStructOut
{
    QString workspace;
    QString unit_id;
    QString grade_id;
    QList<RosterGradeStudentInfo> student_arr;
};

Q_DECLARE_METATYPE(RosterStaffInfo)
Q_DECLARE_METATYPE(BllGetRosterStaffStructOut)
Q_DECLARE_METATYPE(BllGetRosterStaffSectionStructOut)
Q_DECLARE_METATYPE(BllGetRosterSectionStudentStructOut)
Q_DECLARE_METATYPE(BllGetRosterGradeStructOut)
Q_DECLARE_METATYPE(RosterGradeStudentInfo)
Q_DECLARE_METATYPE(BllGetRosterGradeStudentStructOut)

bool decodeRosterList(const char *json, QList<RosterInfo> *out);
bool decodeBllGetRosterStaffStructOut(const char *json, BllGetRosterStaffStructOut *out);
bool decodeBllGetRosterStaffSectionStructOut(const char *json, BllGetRosterStaffSectionStructOut *out);
bool decodeBllGetRosterSectionStudentStructOut(const char *json, BllGetRosterSectionStudentStructOut *out);
// The students already checked in a period.
bool decodeRosterStudentCheckList(const char *json, QList<RosterCheckStudentInfo> *out);
bool decodeBllGetRosterGradeStructOut(const char *json, BllGetRosterGradeStructOut *out);
bool decodeBllGetRosterGradeStudentStructOut(const char *json, BllGetRosterGradeStudentStructOut *out);

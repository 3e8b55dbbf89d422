#pragma once

#include "records/tl_directory_records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a roster report needs of the chosen section, copied when the
// submission starts.
struct RosterReportInput
{
    QString unitId;
    QString staffId;
    QString sectionId;
    QString period;
    QString subject;
    QString grade;
    QString room;
    QString courseName;
    QString courseNumber;
    QString staffFirstName;
    QString staffLastName;
    QString dayType;

    bool isEmpty() const { return sectionId.isEmpty(); }
};

// Who reports, and when.
struct RosterReportSender
{
    QString account;
    QString role;
    QString unit; // the profile's unit
    QString time; // "yyyy-MM-dd hh:mm:ss"
};

// The report's JSON (compact, members in key order): one staff member, one
// section, its students in the given order marked "Check" when their key
// (unit,staff,section,student) is among the checked keys.
QByteArray RosterReportJson(const RosterReportInput &input, const QString &comment, const RosterReportSender &sender,
                            const QString &keyPrefix, const QList<RosterStudentInfo> &students,
                            const QStringList &checkedKeys);

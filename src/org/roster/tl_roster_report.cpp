/*
 * Assembles the JSON body of a roster report from values already gathered, without touching the
 * library or the window. It builds from the inside out: students go into a section, the section
 * into a staff member, and that into the report under "Data". Nothing is checked here, so an empty
 * section or student list still yields a document.
 */
#include "tl_roster_report.h"

#include "tl_roster_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray RosterReportJson(const RosterReportInput &input, const QString &comment, const RosterReportSender &sender,
                            const QString &keyPrefix, const QList<RosterStudentInfo> &students,
                            const QStringList &checkedKeys)
{
    QJsonArray studentList;
    for (const RosterStudentInfo &student : students) {
        // The prefix must end with a comma and use the same field order as the checked keys.
        // Prefix "U1,S2,C3," and student "17" look for "U1,S2,C3,17"; the match is exact,
        // including case.
        const bool checked = checkedKeys.contains(keyPrefix + student.id);
        studentList.append(QJsonObject{{QStringLiteral("Id"), student.id},
                                       {QStringLiteral("StudentFirstName"), student.firstname},
                                       {QStringLiteral("StudentLastName"), student.lastname},
                                       {QStringLiteral("EmergencyContact"), student.emergency_contactors},
                                       {QStringLiteral("EmergencyPhone"), QString()},
                                       {QStringLiteral("Grade"), student.grade},
                                       {QStringLiteral("Status"), checked ? QStringLiteral("Check") : QStringLiteral("Uncheck")}});
    }
    const QString dayType = input.dayType;
    // A blank day type counts as all days, as does the marker constant. Only a real day is added
    // to the period: period "3" with day "A" is sent as "3(A)", otherwise as "3".
    const bool allDays = dayType.trimmed().isEmpty() || dayType == kRosterAllDays;
    const QJsonObject section{{QStringLiteral("Id"), input.sectionId},
                              {QStringLiteral("Period"), allDays ? input.period : QStringLiteral("%1(%2)").arg(input.period, dayType)},
                              {QStringLiteral("Subject"), input.subject},
                              {QStringLiteral("Grade"), input.grade},
                              {QStringLiteral("Room"), input.room},
                              {QStringLiteral("CourseName"), input.courseName},
                              {QStringLiteral("CourseNumber"), input.courseNumber},
                              {QStringLiteral("StudentList"), studentList}};
    // SectionList and StaffList are arrays although each holds a single entry here.
    const QJsonObject staff{{QStringLiteral("Id"), input.staffId},
                            {QStringLiteral("StaffFirstName"), input.staffFirstName},
                            {QStringLiteral("StaffLastName"), input.staffLastName},
                            {QStringLiteral("Unit"), input.unitId},
                            {QStringLiteral("SectionList"), QJsonArray{section}}};
    // CrisisType is the four-letter text "null", not a JSON null. Date and timestamp share one
    // string taken by the caller, so they cannot differ.
    const QJsonObject report{{QStringLiteral("Comment"), comment},
                             {QStringLiteral("Account"), sender.account},
                             {QStringLiteral("Role"), sender.role},
                             {QStringLiteral("Date"), sender.time},
                             {QStringLiteral("CrisisType"), QStringLiteral("null")},
                             {QStringLiteral("Unit"), sender.unit},
                             {QStringLiteral("StaffList"), QJsonArray{staff}},
                             {QStringLiteral("timestamp"), sender.time}};
    // QJsonObject keeps its members in key order, as the service reads them.
    return QJsonDocument(QJsonObject{{QStringLiteral("Data"), report}}).toJson(QJsonDocument::Compact);
}

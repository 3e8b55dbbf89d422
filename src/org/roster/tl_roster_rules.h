#pragma once

#include "tl_pinyin.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The day type that stands for every day of the week.
extern const QString kRosterAllDays;

// A unit's day configuration: the day-type keys in the order met and the
// names of the days they stand for.
struct RosterDayConfig
{
    QStringList keys;
    QMap<QString, QString> names;
};

// Reads a unit's "dayalain" text (an object of key to day name, or an array
// of such objects). The keys are always emptied first; the names are only
// replaced when the text parses, else error and code describe why.
bool ParseRosterDays(const QString &text, RosterDayConfig *config, QString *error, int *code);

// The day letters a period names: "1(A-E)" gives A to E, "2(A,C)" A and C,
// "3" itself.
QStringList RosterPeriodDays(const QString &period);

// What the By Teacher tree shows as a section's period under the day type:
// no value when the filter hides the section.
std::optional<QString> RosterDisplayPeriod(const QString &period, const QString &dayType, const RosterDayConfig &days);

// The day type a days-box entry stands for: a day name becomes the first
// key, in key order, that carries it.
QString RosterDayTypeOfEntry(const QString &entry, const RosterDayConfig &days);

// The orders in which the roster's grades and students are read; texts
// compare by code units. The trees then show names in the name order.
bool lessGradeId(const QString &a, const QString &b);
// By last name (padded with blanks to the longer), then first name.
bool lessStudentName(const QString &lastA, const QString &firstA, const QString &lastB, const QString &firstB);
template <typename Student>
bool lessStudentName(const Student &a, const Student &b)
{
    return lessStudentName(a.lastname, a.firstname, b.lastname, b.firstname);
}

// "Today" of the day choice; tests may set their own clock.
QDate RosterToday();
void SetRosterClock(std::function<QDate()> clock);

// One emergency contact of a student.
struct RosterContact
{
    QString name;
    QString relationship;
    QString phone;
};

// A student's contact list text (one object or an array of objects) in the
// order the panel shows it: mothers, fathers, parents, then the others, each
// group by name. No value when the text is not JSON.
std::optional<QList<RosterContact>> OrderedRosterContacts(const QByteArray &text, QString *error);

// The centred square of a picture, as large as its shorter side.
QImage CentredSquare(const QImage &picture);

/*
 * Holds the rules for roster data that need no window: reading the day configuration, deciding
 * which periods a day shows, and ordering grades, students and contacts. ParseRosterDays fills the
 * RosterDayConfig that RosterDisplayPeriod and RosterDayTypeOfEntry then read. Apart from the
 * replaceable clock behind RosterToday, the functions work on their arguments alone.
 */
#include "tl_roster_rules.h"

#include "tl_contact_name_less.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

const QString kRosterAllDays = QStringLiteral("RosterAllDaysTypeSymbol");

namespace {

// A key whose value is blank or not a string still enters keys but gets no name, so the day exists
// for filtering and simply has no label.
void ReadDayObject(const QJsonObject &object, RosterDayConfig *config)
{
    // QJsonObject keeps its keys in ascending order.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString value = it.value().toString();
        if (!it.key().trimmed().isEmpty())
            config->keys << it.key();
        if (!it.key().trimmed().isEmpty() && !value.trimmed().isEmpty())
            config->names.insert(it.key(), value);
    }
}

std::function<QDate()> &Clock()
{
    // Created on first use, so it is ready even if called during static initialisation. An empty
    // function means the system date.
    static std::function<QDate()> clock;
    return clock;
}

QString JsonText(const QJsonValue &value)
{
    // Seventeen digits keep a phone number given as a JSON number readable: 5551234567 stays as it
    // is, where the default six digits would give 5.55123e+09.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

} // namespace

bool ParseRosterDays(const QString &text, RosterDayConfig *config, QString *error, int *code)
{
    // Cleared before parsing, so after a failure RosterDisplayPeriod finds no days and shows every
    // period unfiltered.
    config->keys.clear();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = parse.errorString();
        *code = parse.error;
        return false;
    }
    config->names.clear();
    if (document.isObject()) {
        ReadDayObject(document.object(), config);
    } else {
        // Entries that are not objects convert to empty ones and add nothing.
        for (const QJsonValue &entry : document.array())
            ReadDayObject(entry.toObject(), config);
    }
    return true;
}

// Gets the day letters from a period's last parenthesis. "3(A-C)" leaves "A-C" and gives A, B, C;
// "3(A,C)" leaves "A,C" and gives A, C. Without a parenthesis the whole text is treated as the day
// list.
QStringList RosterPeriodDays(const QString &period)
{
    static const QRegularExpression upToLastParenthesis(QStringLiteral("^.*\\("));
    QString rest = period;
    rest.remove(upToLastParenthesis);
    rest.remove(QLatin1Char(')'));
    if (rest.size() == 3 && rest.at(1) == QLatin1Char('-')) {
        const ushort first = rest.at(0).unicode();
        const ushort last = rest.at(2).unicode();
        QStringList letters{rest.left(1)};
        for (ushort c = first + 1; c < last; ++c)
            letters << QString(QChar(c));
        letters << rest.right(1);
        return letters;
    }
    return rest.split(QLatin1Char(','));
}

// No value means the period is not held on that day and should not be shown. With A named Red and
// C named Blue, "3(A,C)" on day "a" gives "3(A,C)(Red,Blue)", and on day "B" gives nothing.
std::optional<QString> RosterDisplayPeriod(const QString &period, const QString &dayType, const RosterDayConfig &days)
{
    if (days.keys.isEmpty() || dayType == kRosterAllDays)
        return period;
    const QStringList letters = RosterPeriodDays(period);
    const QString wanted = dayType.toUpper();
    if (std::none_of(letters.cbegin(), letters.cend(), [&](const QString &l) { return l.toUpper() == wanted; }))
        return std::nullopt;
    QStringList names;
    for (const QString &letter : letters) {
        // The look-up is by capital letter, so names stored under lower-case keys are not found;
        // letters without a name are left out.
        const auto name = days.names.constFind(letter.toUpper());
        if (name != days.names.cend())
            names << name.value();
    }
    const QString joined = names.join(QLatin1Char(','));
    if (joined.trimmed().isEmpty())
        return period;
    return period + QLatin1Char('(') + joined + QLatin1Char(')');
}

QString RosterDayTypeOfEntry(const QString &entry, const RosterDayConfig &days)
{
    for (auto it = days.names.cbegin(); it != days.names.cend(); ++it)
        if (it.value() == entry)
            return it.key();
    // Text that matches no name is passed through, so an entry that is already a key or the
    // all-days marker survives.
    return entry;
}

// Whole numbers compare by value, so "9" precedes "10", and they come before other text: "12"
// precedes "K".
bool lessGradeId(const QString &a, const QString &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const qlonglong aValue = a.toLongLong(&aNumber, 10);
    const qlonglong bValue = b.toLongLong(&bNumber, 10);
    if (aNumber && bNumber)
        return aValue < bValue;
    if (aNumber != bNumber)
        return aNumber;
    return ToPinyin(a) < ToPinyin(b);
}

bool lessStudentName(const QString &lastA, const QString &firstA, const QString &lastB, const QString &firstB)
{
    QString a = ToPinyin(lastA);
    QString b = ToPinyin(lastB);
    const int width = std::max(a.size(), b.size());
    // Padding makes the last name decide first. For pinyin "li" "zed" and "lin" "an", the plain
    // joins would put "linan" before "lized"; padded, "li zed" comes first, since a space sorts
    // below letters.
    a = a.leftJustified(width, QLatin1Char(' ')) + ToPinyin(firstA);
    b = b.leftJustified(width, QLatin1Char(' ')) + ToPinyin(firstB);
    return a < b;
}

QDate RosterToday()
{
    return Clock() ? Clock()() : QDate::currentDate();
}

void SetRosterClock(std::function<QDate()> clock)
{
    Clock() = std::move(clock);
}

// No value means unreadable JSON, with the reason in error; a valid empty array gives an empty
// list instead.
std::optional<QList<RosterContact>> OrderedRosterContacts(const QByteArray &text, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = parse.errorString();
        return std::nullopt;
    }
    QList<QJsonValue> entries;
    if (document.isObject())
        entries << document.object();
    // For a document that is an object, array() is empty, so the single contact added above is not
    // doubled.
    for (const QJsonValue &entry : document.array())
        entries << entry;
    QList<RosterContact> contacts;
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        contacts << RosterContact{JsonText(object.value(QLatin1String("NAME"))),
                                  JsonText(object.value(QLatin1String("RELATIONSHIP"))),
                                  JsonText(object.value(QLatin1String("PHONE")))};
    }
    std::sort(contacts.begin(), contacts.end(),
              [](const RosterContact &a, const RosterContact &b) { return ContactNameLessThan(a.name, b.name); });
    // The order of this list is the order of the groups, and each group keeps the name order from
    // the sort. Friend Ann, father Bob and mother Cid come out as Cid, Bob, Ann.
    const QStringList first{QStringLiteral("mother"), QStringLiteral("father"), QStringLiteral("parent")};
    QList<RosterContact> ordered;
    for (const QString &relationship : first)
        for (const RosterContact &contact : qAsConst(contacts))
            if (contact.relationship.toLower() == relationship)
                ordered << contact;
    // Takes exactly those the loops above passed over, so no contact is lost or repeated.
    for (const RosterContact &contact : qAsConst(contacts))
        if (!first.contains(contact.relationship.toLower()))
            ordered << contact;
    return ordered;
}

// Cuts equally from both ends of the longer side: a 100 by 60 picture gives the 60 by 60 square
// starting at x 20, y 0.
QImage CentredSquare(const QImage &picture)
{
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

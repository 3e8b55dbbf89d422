/*
 * Derives the display texts of an alert from its record: crisis key, sender, target, time and
 * escaped lines. The functions share no state, and apart from EscapedLines none of them escapes
 * for HTML, so callers do that for names.
 */
#include "tl_org_alert_texts.h"

#include "tl_name_order.h"
#include "tl_pinyin.h"
#include "tl_sort_by_key.h"

#include <QCoreApplication>
#include <QDateTime>

QString OrgAlertCrisisKey(const QString &alertType, const QString &action)
{
    // "Fire" with the action "Drill" gives "Fire:Drill"; a blank action leaves "Fire" without a
    // colon.
    if (action.trimmed().isEmpty())
        return alertType;
    return alertType + QLatin1Char(':') + action;
}

QString OrgAlertCrisisKey(const CallbackV50BizAlertInfoStructOut &alert)
{
    return OrgAlertCrisisKey(alert.alert_type, alert.action);
}

QStringList SortUnitNames(QStringList names)
{
    // The lower-cased pinyin serves only as the sort key; the names themselves come back
    // unchanged.
    SortByKey(&names, [](const QString &name) { return ToPinyin(name.toLower()); }, NameLessThan);
    return names;
}

QString SortedUnitNames(const QStringList &names)
{
    return SortUnitNames(names).join(QStringLiteral(", "));
}

QStringList UnitNames(const QList<BizAlertUnitInfo> &units)
{
    QStringList names;
    for (const BizAlertUnitInfo &unit : units)
        names << unit.unit_name;
    return names;
}

QStringList UnitNames(const QList<BizAlertSenderUnitInfo> &units)
{
    QStringList names;
    for (const BizAlertSenderUnitInfo &unit : units)
        names << unit.unit_name;
    return names;
}

QString OrgAlertSenderText(const QString &senderName, const QString &senderUnits)
{
    if (senderUnits.trimmed().isEmpty())
        return senderName;
    return senderName + QStringLiteral(" (") + senderUnits + QStringLiteral(") ");
}

QString OrgAlertTargetText(const CallbackV50BizAlertInfoStructOut &alert)
{
    // Scope 2 is a district, where a blank name means all units; 3 lists units, 4 names a group,
    // and other scopes give an empty text.
    switch (alert.alert_scope) {
    case 2:
        return alert.district_name.trimmed().isEmpty() ? QCoreApplication::translate("OrgAlert", "All units")
                                                       : alert.district_name;
    case 3:
        return SortedUnitNames(UnitNames(alert.alert_units));
    case 4:
        return alert.alert_group_name;
    default:
        return QString();
    }
}

QString HtmlPixelSize(double pixels)
{
    return QString::number(pixels, 'g', 6);
}

QString OrgAlertTimeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(
        QCoreApplication::translate("OrgAlert", "MM/dd/yyyy hh:mm:ss"));
}

QString EscapedLines(const QString &text)
{
    // Escaping comes first, or the inserted "<br>" would itself be escaped.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

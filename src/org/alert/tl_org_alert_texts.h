#pragma once

#include "decoders/tl_org_alert_records.h"

#include <QString>
#include <QStringList>

// The texts every view of an organisation alert derives from its record.

// The alert type, with ":" and the action when the action is not blank.
QString OrgAlertCrisisKey(const QString &alertType, const QString &action);
QString OrgAlertCrisisKey(const CallbackV50BizAlertInfoStructOut &alert);
// The names sorted by the pinyin of their lower-cased form in the name
// order (numbers by value); joined by ", ".
QStringList SortUnitNames(QStringList names);
QString SortedUnitNames(const QStringList &names);
QStringList UnitNames(const QList<BizAlertUnitInfo> &units);
QStringList UnitNames(const QList<BizAlertSenderUnitInfo> &units);
// Who sent the alert: the name, with the units in parentheses when there are any.
QString OrgAlertSenderText(const QString &senderName, const QString &senderUnits);
// Whom the alert went to: the district, the alert group or the units.
QString OrgAlertTargetText(const CallbackV50BizAlertInfoStructOut &alert);
// A pixel size written into HTML: general format, six significant digits.
QString HtmlPixelSize(double pixels);
// Seconds since the epoch as local "MM/dd/yyyy hh:mm:ss".
QString OrgAlertTimeText(qint64 seconds);
// Escaped for HTML with its line breaks as "<br>".
QString EscapedLines(const QString &text);

#pragma once

#include <QString>
#include <QVariant>

// Writes one value to the signed-in account's settings file; without a
// usable account nothing is written and that is logged. A value that does
// not reach the file stays in force for the run (AccountSettingInForce).
// False when it did not reach the file.
bool WriteAccountSetting(const QString &key, const QVariant &value);

// The signed-in account's value as this run holds it; missing without an account.
QVariant AccountSettingInForce(const QString &key, const QVariant &missing = QVariant());

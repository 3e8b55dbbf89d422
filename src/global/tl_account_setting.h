#pragma once

#include <QString>
#include <QVariant>

// Writes one value to the signed-in account's settings file; without a
// usable account nothing is written and that is logged.
void WriteAccountSetting(const QString &key, const QVariant &value);

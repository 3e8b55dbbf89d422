#pragma once

#include <QString>
#include <QVariant>

// Per-user values that live in the registry on other platforms; here in an
// INI file of the user's configuration folder. Keys are paths below the
// user's root, e.g. "Software/tolvaren/tolvaren apps/uuid".
QVariant RegistryValue(const QString &key, const QVariant &fallback = QVariant());
// False when the value could not be stored.
bool SetRegistryValue(const QString &key, const QVariant &value);

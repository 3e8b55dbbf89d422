#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// Changes an INI settings file all at once or not at all. The change is made
// on a copy beside the file, which replaces the file only once it reads back
// complete: on a full disk or any other failure the file keeps its previous
// content, and a file that cannot be read is not changed. The file's lock is waited for a bounded time only; a lock that
// stays held, or a stale one that cannot be removed, skips the change. Every
// failure is logged. What a garbled file held that could not be read does not
// survive the change: that is logged too. False when the change did not reach
// the file.
bool WriteSettings(const QString &path, const std::function<void(QSettings &)> &change);

// Values the user chose: when they do not reach the file, they stay in force
// for the rest of the run (SettingInForce reads them) until a later write of
// the same key reaches the file. False when they did not reach it.
bool WriteSettingValues(const QString &path, const QVariantMap &values);

// The common case of one value.
bool WriteSetting(const QString &path, const QString &key, const QVariant &value);

// The key's value as this run holds it: one written in this run that did not
// reach the file, else the file's.
QVariant SettingInForce(const QString &path, const QString &key, const QVariant &missing = QVariant());

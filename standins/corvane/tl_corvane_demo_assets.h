#pragma once

#include "tl_corvane_feature.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace corvane {

// Whether the account is named in the entry's list (members, subscribers, ...).
bool listsAccount(const QJsonObject &entry, const char *key, const QString &account);
// The demo's entries of a section that list the account under the key.
QJsonArray entriesOf(const ServiceState &state, const char *section, const char *key, const QString &account);

// Copies a picture of the demo's asset folder into the library's cache
// folder and returns the copy's path; empty when there is no such picture or
// no cache folder yet. Only the bare file name is kept.
QString copyAssetToCache(const ServiceState &state, const QString &relativePath);
QString cacheFolder(const ServiceState &state);

// A time of the demo data, in milliseconds since the epoch: "today" a few
// minutes ago (never before this day began); anything else 0.
qint64 demoTime(const QString &when);

} // namespace corvane

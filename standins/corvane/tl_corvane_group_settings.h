#pragma once

#include "tl_corvane_feature.h"

#include <QJsonArray>
#include <QJsonObject>

namespace corvane {

// A group's settings as the service holds them: the group's own entry, the
// demo's "group_settings" entry for it, then the changes of this run.
QJsonObject groupSettings(const ServiceState &state, const QJsonObject &group);

// The account's groups with this run's changes: settings applied, groups
// created by the account added, groups the account left or that were
// deleted taken out.
QJsonArray withChangedGroups(const ServiceState &state, const QJsonArray &groups);

// The people of a group as its member file lists them: {id, name, type}.
QJsonArray groupPeople(const QJsonObject &settings);

} // namespace corvane

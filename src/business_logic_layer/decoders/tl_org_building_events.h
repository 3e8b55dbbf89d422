#pragma once

#include "records/tl_org_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The buildings of the user's organisation: the user's main building, the
// other buildings and those within the user's management scope.
struct BllOrgInfoStructOut
{
    QString main_building_uid;
    QString main_building_name;
    QList<BuildingInfo> other_buildings;
    QList<MgtScopeBuildingInfo> mgt_scope_buildings;
};

Q_DECLARE_METATYPE(BllOrgInfoStructOut)

// The names of the main building and the other buildings, in that order,
// followed by those of the management scope when asked for.
QStringList BuildingNames(const BllOrgInfoStructOut &info, bool withManagementScope);

// Every text is read only from JSON strings. False at the first part of the
// wrong type, in the order `main_building` (an object), `other_buildings`
// (an array), `mgt_scope` (an object) and its `buildings` (an array); the
// parts before it stay filled.
bool decodeBllOrgInfoStructOut(const char *json, BllOrgInfoStructOut *out);

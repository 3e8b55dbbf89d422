#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The organisation's buildings as its information lists them.

struct BuildingInfo
{
    QString building_uid;
    QString building_name;
};

// One building of the user's management scope; `type` is the scope's own,
// copied into every entry.
struct MgtScopeBuildingInfo
{
    int type = 0;
    QString building_uid;
    QString building_name;
};

Q_DECLARE_METATYPE(BuildingInfo)
Q_DECLARE_METATYPE(MgtScopeBuildingInfo)

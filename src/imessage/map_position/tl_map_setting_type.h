#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The page settings of a group map. They pass by value between the small and
// the large map, so that the one that takes over shows what the other showed;
// map type, compass and zoom are also saved per group.
struct MapSettingType
{
    qint64 group_id = 0;
    QString track_key; // the followed person's key when the record is handed over
    bool compass = false;
    bool zoom = true;
    bool auto_status = true; // the page's automatic view
    QString map_type;        // as the page reports it
    int map_ratio = 10;
    QString center_point; // as the page reports it
};

Q_DECLARE_METATYPE(MapSettingType)

// Registers the record under its name, for queued signals that carry it.
void RegisterMapSettingType();

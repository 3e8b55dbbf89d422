#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One building of an alert's location.
struct LocationShowBuilding
{
    QString building_address;
    QString building_name;
    QString detail_address;
    double latitude = 0;
    double longitude = 0;
    int radius = 0; // of the alert's area around the building, as the page takes it
};

// What the location window shows: one place, or the buildings of an alert.
struct LocationShowInfo
{
    qint64 time = 0; // ms since the epoch
    double longitude = 0;
    double latitude = 0;
    qint64 sender_id = 0;
    QString address;
    int kind = 0; // 1 an alert's buildings, anything else one place
    QList<LocationShowBuilding> buildings;
};

Q_DECLARE_METATYPE(LocationShowInfo)

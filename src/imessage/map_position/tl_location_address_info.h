#pragma once

#include <QMetaType>
#include <QString>

// A place picked on the map for a form's location field.
struct LocationAddressInfo
{
    double latitude = 0;
    double longitude = 0;
    QString address; // as the map page named it
};

Q_DECLARE_METATYPE(LocationAddressInfo)

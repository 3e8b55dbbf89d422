#pragma once

#include "records/tl_badge_pass_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Replies of the service's web API that the badge-pass views and the
// roster's emergency contacts read themselves. Each begins with the reply
// envelope; the receivers act only when `resultCode` is 1.

struct BllGetQrCodeInfoResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int qrSwitch = 0;   // not 0: the bottom bar offers the badge pass
    int permission = 0; // not 0: the badge-pass menu offers the scanner
    QString myQrCodeUrl;
    QString preSelfCertificationUrl;
};

struct ScanQrCodeResultDataStruct
{
    QString qrType;
    int userType = 0;
    qint64 workSpaceId = 0;
    QString qrCodeId;
    qint64 categoryId = 0;
    QString categoryName;
    QString categoryColor;
    int soundType = 0;
    QString unitName;
    QString organizationName;
    qint64 reportTime = 0;
    QString userName;
    QString userNum;
    QList<BadgeCategoryInfo> categoryList;
};

struct BllGetScanQrCodeResultResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    ScanQrCodeResultDataStruct data;
};

struct BllGetStudentGuardianMedialInfoResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int alertGuardian = 0;
    int alertGuardianIsExpires = 0;
    int alertMedial = 0;
    int alertMedialIsExpires = 0;
};

Q_DECLARE_METATYPE(BllGetQrCodeInfoResStructOut)
Q_DECLARE_METATYPE(ScanQrCodeResultDataStruct)
Q_DECLARE_METATYPE(BllGetScanQrCodeResultResStructOut)
Q_DECLARE_METATYPE(BllGetStudentGuardianMedialInfoResStructOut)

// True for every object, whatever `resultCode` says; a `data` that is not an
// object leaves the answer's fields empty.
bool decodeBllGetQrCodeInfoResStructOut(const char *json, BllGetQrCodeInfoResStructOut *out);
bool decodeBllGetScanQrCodeResultResStructOut(const char *json, BllGetScanQrCodeResultResStructOut *out);
bool decodeBllGetStudentGuardianMedialInfoResStructOut(const char *json, BllGetStudentGuardianMedialInfoResStructOut *out);

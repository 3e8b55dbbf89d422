#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The badge pass and the student emergency-contact card: the bodies their
// views post to the service's HTTPS API, and one category of a scan result.
// `token` is the signed-in user's online token, `source` the caller's client
// code.

struct BllGetQrCodeInfoReqStructIn
{
    qint64 userId = 0;
    QString token;
    int source = 0;
};

struct BllGetScanQrCodeResultReqStructIn
{
    qint64 userId = 0;
    QString token;
    int source = 0;
    QString qrCodeId; // the scanned code
    QString timeZone; // the local offset from UTC, see timeZoneText
};

struct BllGetStaffPhotoInfoReqStructIn
{
    qint64 userId = 0;
    int source = 0;
    QString token;
    qint64 workSpaceId = 0;
    int type = 0;
    QString staffId;
};

struct BllGetScanStudentPhotoInfoReqStructIn
{
    qint64 userId = 0;
    int source = 0;
    QString token;
    qint64 groupId = 0;
    qint64 workSpaceId = 0;
    int type = 0;
    QString stuId;
};

// Serves "getStudentPhotoInfo" and "getStudentGuardianMedialInfo" of the contact card.
struct BllGetStudentPhotoInfoReqStructIn
{
    qint64 userId = 0;
    int source = 0;
    QString token;
    qint64 groupId = 0;
    int type = 0;
    QString schUid; // the unit id
    QString stuId;
};

struct BadgeCategoryInfo
{
    qint64 categoryId = 0;
    QString categoryName;
    QString categoryColor;
};

Q_DECLARE_METATYPE(BadgeCategoryInfo)
Q_DECLARE_METATYPE(BllGetQrCodeInfoReqStructIn)
Q_DECLARE_METATYPE(BllGetScanQrCodeResultReqStructIn)
Q_DECLARE_METATYPE(BllGetStaffPhotoInfoReqStructIn)
Q_DECLARE_METATYPE(BllGetScanStudentPhotoInfoReqStructIn)
Q_DECLARE_METATYPE(BllGetStudentPhotoInfoReqStructIn)

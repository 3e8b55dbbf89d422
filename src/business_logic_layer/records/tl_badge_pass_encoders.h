#pragma once

#include "tl_badge_pass_records.h"

#include <QByteArray>
#include <QDateTime>

QByteArray &encodeBllGetQrCodeInfoReqStructIn(QByteArray &out, const BllGetQrCodeInfoReqStructIn &in);
QByteArray &encodeBllGetScanQrCodeResultReqStructIn(QByteArray &out, const BllGetScanQrCodeResultReqStructIn &in);
QByteArray &encodeBllGetStaffPhotoInfoReqStructIn(QByteArray &out, const BllGetStaffPhotoInfoReqStructIn &in);
QByteArray &encodeBllGetScanStudentPhotoInfoReqStructIn(QByteArray &out, const BllGetScanStudentPhotoInfoReqStructIn &in);
// Serves "getStudentPhotoInfo" and "getStudentGuardianMedialInfo".
QByteArray &encodeBllGetStudentPhotoInfoReqStructIn(QByteArray &out, const BllGetStudentPhotoInfoReqStructIn &in);

// The zone's real offset from UTC at that moment, daylight saving included,
// in hours as decimal text: "+8", "0", "-5", "+5.5", "+5.75".
QString timeZoneText(const QDateTime &moment);

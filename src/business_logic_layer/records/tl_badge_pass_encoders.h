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
// in whole hours truncated toward zero: "+8", "0", "-5", "+5" for UTC+5:30.
QString timeZoneText(const QDateTime &moment);

#include "tl_badge_pass_encoders.h"

#include "tl_json_encoding.h"

namespace {

void writeCaller(TLJsonObjectWriter &w, qint64 userId, int source, const QString &token)
{
    w.number("userId", userId);
    w.number("source", source);
    w.text("token", token);
}

} // namespace

QByteArray &encodeBllGetQrCodeInfoReqStructIn(QByteArray &out, const BllGetQrCodeInfoReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) { writeCaller(w, in.userId, in.source, in.token); });
}

QByteArray &encodeBllGetScanQrCodeResultReqStructIn(QByteArray &out, const BllGetScanQrCodeResultReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCaller(w, in.userId, in.source, in.token);
        w.text("qrCodeId", in.qrCodeId);
        w.text("timeZone", in.timeZone);
    });
}

QByteArray &encodeBllGetStaffPhotoInfoReqStructIn(QByteArray &out, const BllGetStaffPhotoInfoReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCaller(w, in.userId, in.source, in.token);
        w.number("type", in.type);
        w.directText("staffId", in.staffId);
        w.number("workSpaceId", in.workSpaceId);
    });
}

QByteArray &encodeBllGetScanStudentPhotoInfoReqStructIn(QByteArray &out, const BllGetScanStudentPhotoInfoReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCaller(w, in.userId, in.source, in.token);
        w.number("type", in.type);
        w.directText("stuId", in.stuId);
        w.number("groupId", in.groupId);
        w.number("workSpaceId", in.workSpaceId);
    });
}

QByteArray &encodeBllGetStudentPhotoInfoReqStructIn(QByteArray &out, const BllGetStudentPhotoInfoReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        writeCaller(w, in.userId, in.source, in.token);
        w.number("groupId", in.groupId);
        w.number("type", in.type);
        w.text("schUid", in.schUid);
        w.text("stuId", in.stuId);
    });
}

QString timeZoneText(const QDateTime &moment)
{
    // Whole hours, truncated toward zero: UTC+5:30 is "+5".
    const int hours = moment.offsetFromUtc() / 3600;
    return hours > 0 ? QStringLiteral("+%1").arg(hours) : QString::number(hours);
}

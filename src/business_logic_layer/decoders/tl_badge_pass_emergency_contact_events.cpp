/*
 * Turns three web API replies into typed records. The public decoders hand their JSON to
 * decodeWebApiReply, which fills the envelope from the root object and then lets the decoder's own
 * lambda copy the answer out of the nested `data` object. None of the lambdas returns a verdict,
 * so an error reply decodes like a good one and the caller has to look at `resultCode` before
 * using the answer.
 */
#include "tl_badge_pass_emergency_contact_events.h"

#include "tl_decoding.h"
#include "tl_task_api_reply.h"

namespace {

// The envelope, then the method's answer from `data`; a `data` that is not
// an object reads as empty.
template <typename Reply, typename ReadData>
bool decodeWebApiReply(const char *json, Reply *out, ReadData readData)
{
    // The callback is held by reference, so this lambda must not outlive the call it is passed to.
    return decodeJsonObject(json, out, [&readData](const TLJsonReader &r, Reply *o) {
        readTaskApiReplyHead(r, o);
        // Only the child reader is handed on, so a lambda cannot reach the envelope keys by name;
        // those have to come from the root reader above.
        readData(r.child("data"), o);
    });
}

} // namespace

bool decodeBllGetQrCodeInfoResStructOut(const char *json, BllGetQrCodeInfoResStructOut *out)
{
    return decodeWebApiReply(json, out, [](const TLJsonReader &data, BllGetQrCodeInfoResStructOut *o) {
        o->qrSwitch = data.toInt("qrSwitch");
        o->permission = data.toInt("permission");
        o->myQrCodeUrl = data.toString("myQrCodeUrl");
        o->preSelfCertificationUrl = data.toString("preSelfCertificationUrl");
    });
}

bool decodeBllGetScanQrCodeResultResStructOut(const char *json, BllGetScanQrCodeResultResStructOut *out)
{
    return decodeWebApiReply(json, out, [](const TLJsonReader &data, BllGetScanQrCodeResultResStructOut *o) {
        // This reply keeps its answer in a nested record, unlike the other two, whose answer
        // fields sit beside the envelope.
        ScanQrCodeResultDataStruct &scan = o->data;
        scan.qrType = data.toString("qrType");
        scan.userNum = data.toString("userNum");
        scan.userName = data.toString("userName");
        scan.qrCodeId = data.toString("qrCodeId");
        scan.unitName = data.toString("unitName");
        scan.userType = data.toInt("userType");
        scan.soundType = data.toInt("soundType");
        scan.categoryId = data.toLongLong("categoryId");
        scan.reportTime = data.toLongLong("reportTime");
        scan.workSpaceId = data.toLongLong("workSpaceId");
        scan.categoryName = data.toString("categoryName");
        scan.categoryColor = data.toString("categoryColor");
        scan.organizationName = data.toString("organizationName");
        // The entries repeat key names used just above: categoryId on `data` belongs to the scan
        // itself, categoryId on an entry to one selectable category.
        appendElements(data.value("categoryList"), &scan.categoryList, [](const TLJsonReader &e, BadgeCategoryInfo *category) {
            category->categoryId = e.toLongLong("categoryId");
            category->categoryName = e.toString("categoryName");
            category->categoryColor = e.toString("categoryColor");
        });
    });
}

bool decodeBllGetStudentGuardianMedialInfoResStructOut(const char *json, BllGetStudentGuardianMedialInfoResStructOut *out)
{
    return decodeWebApiReply(json, out, [](const TLJsonReader &data, BllGetStudentGuardianMedialInfoResStructOut *o) {
        o->alertMedial = data.toInt("alertMedial");
        o->alertGuardian = data.toInt("alertGuardian");
        o->alertMedialIsExpires = data.toInt("alertMedialIsExpires");
        o->alertGuardianIsExpires = data.toInt("alertGuardianIsExpires");
    });
}

#include "bridge/tl_bllcontroller.h"

// The shapes every request method takes. A missing entry point behaves as if
// the library had returned no text: nothing is called and nothing released.

const char *BLLController::callForText(BllExport which, const QByteArray *request) const
{
    switch (bllExportForm(which)) {
    case BllExportForm::NoArg:
        if (auto call = entryPoint<CorvaneNoArgExport>(which))
            return call();
        return nullptr;
    case BllExportForm::Text:
    case BllExportForm::Send:
        if (auto call = entryPoint<CorvaneTextExport>(which))
            return call(request ? request->constData() : "");
        return nullptr;
    default:
        Q_ASSERT_X(false, "BLLController::callForText", "export does not return a text");
        return nullptr;
    }
}

void BLLController::releaseText(const char *text) const
{
    if (!text)
        return;
    if (auto release = entryPoint<CorvaneReleaseExport>(BllExport::ReleaseJsonBuffer))
        release(text);
}

void BLLController::sequencedRequest(const BllLogSite &site, BllExport which, const QByteArray &request,
                                     quint64 *req_seq_id) const
{
    const char *reply = callForText(which, &request);
    const bool decoded = decodeReqSeqId(reply, req_seq_id);
    bllDebugLine(site) << decoded;
    releaseText(reply);
}

void BLLController::sequencedSend(const BllLogSite &site, BllExport which, const QByteArray &request,
                                  NoticeReqReturnStruct *ids, SendPointerCheck check) const
{
    if (check == SendPointerCheck::Logged) {
        bllDebugLine(site);
        if (!ids)
            bllInfoLine(site) << "nullptr NoticeReqReturnStruct*.";
    }
    const char *reply = callForText(which, &request);
    const bool decoded = decodeReqSeqIdAndDbSeqId(reply, ids);
    bllDebugLine(site) << decoded;
    releaseText(reply);
}

void BLLController::command(BllExport which, const QByteArray &request) const
{
    // The reply is not read, but it is the library's text and goes back to it.
    releaseText(callForText(which, &request));
}

void BLLController::command(BllExport which) const
{
    releaseText(callForText(which, nullptr));
}

void BLLController::passThrough(BllExport which) const
{
    if (auto call = entryPoint<CorvaneVoidExport>(which))
        call();
}

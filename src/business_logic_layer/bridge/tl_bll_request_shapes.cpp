#include "bridge/tl_bllcontroller.h"

// What every request shape shares. A missing entry point behaves as if the
// library had returned no text: nothing is called and nothing released.

namespace {

template <typename... Parts>
void writeLine(const BllLogSite &site, bool atInfo, const Parts &...parts)
{
    QDebug line = atInfo ? bllInfoLine(site) : bllDebugLine(site);
    ((line << parts), ...);
}

} // namespace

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

BLLController::RequestLines BLLController::linesOf(RequestLog log)
{
    constexpr LogLevel no = LogLevel::None;
    constexpr LogLevel debug = LogLevel::Debug;
    constexpr LogLevel info = LogLevel::Info;
    // name, place check, request, reply before decoding, result, reply after it
    switch (log) {
    case RequestLog::Result: return {no, false, no, no, debug, no};
    case RequestLog::ResultAtInfo: return {no, false, no, no, info, no};
    case RequestLog::Unlogged: return {no, false, no, no, no, no};
    case RequestLog::NameFirst: return {debug, false, no, no, debug, no};
    case RequestLog::RequestFirst: return {no, false, debug, no, debug, no};
    case RequestLog::RequestAtInfoFirst: return {no, false, info, no, debug, no};
    case RequestLog::NameThenRequest: return {debug, false, debug, no, debug, no};
    case RequestLog::PlaceChecked: return {debug, true, no, no, debug, no};
    case RequestLog::PlaceCheckedWithRequest: return {debug, true, debug, no, debug, no};
    case RequestLog::ReplyInstead: return {no, false, no, debug, no, no};
    case RequestLog::ReplyAtInfoInstead: return {no, false, no, info, no, no};
    case RequestLog::ReplyThenResult: return {no, false, no, debug, debug, no};
    case RequestLog::ReplyAtInfoThenResult: return {no, false, no, info, debug, no};
    case RequestLog::ResultThenReply: return {no, false, no, no, debug, debug};
    case RequestLog::NameResultThenReplyAtInfo: return {debug, false, no, no, debug, info};
    case RequestLog::RequestReplyResult: return {no, false, debug, debug, debug, no};
    case RequestLog::NameOnly: return {debug, false, no, no, no, no};
    case RequestLog::RequestAtInfoOnly: return {no, false, info, no, no, no};
    }
    return {no, false, no, no, no, no};
}

bool BLLController::exchange(const BllLogSite &site, BllExport which, const QByteArray *request, RequestLog log,
                             const char *missingPlace, const ReplyReader &read) const
{
    const RequestLines lines = linesOf(log);
    if (lines.name != LogLevel::None)
        writeLine(site, lines.name == LogLevel::Info);
    if (lines.placeCheck && missingPlace)
        bllInfoLine(site) << missingPlace;
    if (lines.request != LogLevel::None)
        writeLine(site, lines.request == LogLevel::Info, request ? QString::fromUtf8(*request) : QString());

    const char *reply = callForText(which, request);
    if (lines.replyBefore != LogLevel::None)
        writeLine(site, lines.replyBefore == LogLevel::Info, jsonTextToString(reply));
    const bool decoded = read && read(reply);
    if (lines.result != LogLevel::None)
        writeLine(site, lines.result == LogLevel::Info, decoded);
    if (lines.replyAfter != LogLevel::None)
        writeLine(site, lines.replyAfter == LogLevel::Info, jsonTextToString(reply));
    releaseText(reply);
    return decoded;
}

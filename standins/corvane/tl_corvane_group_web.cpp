#include "tl_corvane_web_host.h"

namespace corvane {

namespace {

// Files the group pages offer for download: /group/files/<name> answers a
// small body of known size; any other name is not found.
WebReply serveGroupFile(const WebRequest &request)
{
    WebReply reply;
    if (request.path != QLatin1String("/group/files/site-plan.pdf")) {
        reply.status = 404;
        reply.body = "<!DOCTYPE html><title>Not Found</title>";
        return reply;
    }
    reply.contentType = "application/pdf";
    reply.body = QByteArray("%PDF-1.4\n% demo site plan\n") + QByteArray(4096, 'x') + "\n%%EOF\n";
    return reply;
}

} // namespace

CORVANE_WEB_ROUTE("/group/files/", serveGroupFile);

} // namespace corvane

#include "tl_file_download.h"

#include "tl_log_line.h"

#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrl>

namespace {

constexpr int kMaximumRedirects = 5;

} // namespace

QNetworkRequest FileDownloadRequest(const QUrl &address)
{
    QNetworkRequest request(address);
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaximumRedirects);
    return request;
}

bool ReplyBroughtFile(const QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300)
        return true;
    TL_LOG_INFO << "download answered with status" << status;
    return false;
}

/*
 * Posts a body to the service's main address followed by the subclass's prefix and the method, and
 * hands the outcome to Deliver. Post returns a sequence id at once, and onPostReply finds it again
 * by the reply pointer. A request has its own network manager, which is released together with the
 * reply.
 */
#include "tl_web_api_transport.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_url_for_log.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// Read when a request is posted, so a change leaves running requests as they were.
int g_transferTimeoutMs = 30000;

} // namespace

void TLWebApiTransport::SetTransferTimeout(int milliseconds)
{
    g_transferTimeoutMs = milliseconds;
}

TLWebApiTransport::TLWebApiTransport(const QString &prefix, QObject *parent)
    : QObject(parent)
    , m_prefix(prefix)
{
}

TLWebApiTransport::~TLWebApiTransport() = default;

int TLWebApiTransport::Post(const QString &method, const QByteArray &body)
{
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    const QUrl url(addresses.api_service_main_url + m_prefix + method);
    TL_LOG_INFO << "QNetworkRequest:" << UrlForLog(url);
    const int seq_id = ++m_counter;
    if (url.scheme() != QLatin1String("https")) {
        // Personal data never travels unencrypted: refused, reported as failed.
        TL_LOG_INFO << "not an https address; nothing sent.";
        // Delivered from the event loop, so the caller already holds the returned id when the
        // failure arrives; with this as context, nothing fires after the object is gone.
        QTimer::singleShot(0, this, [this, seq_id] { Deliver(QByteArray(), seq_id, false); });
        return seq_id;
    }
    QNetworkRequest request(url);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(g_transferTimeoutMs);
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &TLWebApiTransport::onPostReply);
    QNetworkReply *reply = manager->post(request, body);
    m_sequenceIds.insert(reply, seq_id);
    m_managers.insert(reply, manager);
    return seq_id;
}

void TLWebApiTransport::onPostReply(QNetworkReply *repay)
{
    const int seq_id = m_sequenceIds.take(repay);
    QNetworkAccessManager *manager = m_managers.take(repay);
    TL_LOG_INFO << "PostReply: " << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(repay->error());
    // A failed request delivers its body too: an HTTP 500 answer arrives with ok false and
    // whatever text the service sent.
    const QByteArray body = repay->readAll();
    const bool ok = repay->error() == QNetworkReply::NoError;
    repay->deleteLater();
    if (manager)
        manager->deleteLater();
    Deliver(body, seq_id, ok);
}

/*
 * Sends one report at a time to an https address and ends it with the finished signal. submit
 * drops what went before, posts the body directly and keeps address and body; onDirectReply either
 * ends the submission or lets handToLibrary pass the same pair to the business library, whose
 * answer comes back in onLibraryStatus. Three members tell a current answer from a stale one:
 * m_reply for the direct post, m_httpId for the hand-over and m_submission for the delayed refusal
 * of other addresses. The static helpers build address and body and judge replies.
 */
#include "tl_web_entry_transport.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_registered_secrets.h"
#include "tl_secret_store.h"
#include "tl_settings_file.h"
#include "tl_url_for_log.h"
#include "tl_whole_number.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

const QString kUserNameKey = QStringLiteral("WebEntry/username");
const QString kPasswordKey = QStringLiteral("WebEntry/password");
const QString kFormContentType = QStringLiteral("application/x-www-form-urlencoded");

int g_transferTimeoutMs = 30000;

// "Result" as the service means it: a number rounded, a numeric text, true as
// 1. A number beyond int reads as 0: cut to int it could read as 1.
int ResultValue(const QJsonValue &result)
{
    // 0.6 and 1.4 both round to 1 and so confirm a report; 1.5 rounds to 2 and does not.
    if (result.isDouble())
        return WholeNumberOf<int>(std::round(result.toDouble())).value_or(0);
    // toInt gives 0 for text that is not a whole number: "1" confirms, "1.0" does not.
    if (result.isString())
        return result.toString().toInt();
    if (result.isBool())
        return result.toBool() ? 1 : 0;
    return 0;
}

bool IsHttps(const QString &url)
{
    // The text before the first colon must be "https" in lower case; "http" and an empty address
    // are refused.
    return url.section(QLatin1Char(':'), 0, 0) == QLatin1String("https");
}

} // namespace

TLWebEntryTransport::TLWebEntryTransport(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // Connected for the object's whole life, so the answer to a hand-over is heard however late it
    // comes.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackSubmitHttpDataStatus, this,
            &TLWebEntryTransport::onLibraryStatus);
}

TLWebEntryTransport::~TLWebEntryTransport()
{
    // Ends the post while the members still exist, so that its end cannot call into a
    // half-destroyed object.
    abandonDirectPost();
}

QString TLWebEntryTransport::UserName()
{
    SettingsFile settings(GetGlobalUserIniPath());
    return settings.value(kUserNameKey, QStringLiteral("webentry")).toString();
}

QString TLWebEntryTransport::Password()
{
    SettingsFile settings(GetGlobalUserIniPath());
    const QString plain = settings.value(kPasswordKey).toString();
    // A password in the file wins over the stored one. Its line is removed below only once
    // WriteSecret has succeeded, so a failed move does not lose it.
    const QString password = plain.isEmpty() ? ReadSecret(kPasswordKey) : plain;
    RegisterSecretForLog(password);
    if (plain.isEmpty())
        return password;
    // A password written into the file by hand: kept from now on where only the user can read it.
    if (WriteSecret(kPasswordKey, plain))
        WriteSettings(GetGlobalUserIniPath(), [](QSettings &file) { file.remove(kPasswordKey); });
    else
        TL_LOG_WARN << "the web-entry password could not be moved to the secret store";
    return plain;
}

QByteArray TLWebEntryTransport::FormBody(const QByteArray &formKey, const QByteArray &json)
{
    // The percent sign goes first, so that the escapes made after it stay as they are.
    QByteArray escaped = json;
    // "5%+" becomes "5%25%2B"; with the percent sign last, the "%2B" would turn into "%252B".
    escaped.replace("%", "%25")
        .replace("/", "%2F")
        .replace("?", "%3F")
        .replace("#", "%23")
        .replace("=", "%3D")
        .replace("&", "%26")
        .replace("+", "%2B");
    // The key goes in unescaped, so it must hold none of these characters itself.
    return formKey + '=' + escaped;
}

QString TLWebEntryTransport::SubmissionUrl(const QString &base, const QString &method, const QString &workspace)
{
    QUrl url(base);
    // Starting from the base's own query keeps its parameters, ahead of the four added here.
    QUrlQuery query(url);
    const QList<QPair<QString, QString>> pairs{{QStringLiteral("method"), method},
                                               {QStringLiteral("username"), UserName()},
                                               {QStringLiteral("password"), Password()},
                                               {QStringLiteral("workspace"), workspace}};
    // Encoded before it goes in, a "&" inside a value arrives as "%26" and does not start a new
    // parameter.
    for (const auto &pair : pairs)
        query.addQueryItem(pair.first, QString::fromLatin1(QUrl::toPercentEncoding(pair.second)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

bool TLWebEntryTransport::ConfirmsReport(const QByteArray &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    // A reply that is not JSON parses to a null document and fails isObject; a missing "Result"
    // reads as 0.
    return document.isObject() && ResultValue(document.object().value(QLatin1String("Result"))) == 1;
}

void TLWebEntryTransport::SetTransferTimeout(int milliseconds)
{
    // submit reads this at each post, so a post already under way keeps the timeout it started
    // with.
    g_transferTimeoutMs = milliseconds;
}

void TLWebEntryTransport::submit(const QString &url, const QByteArray &body)
{
    // These steps retire the earlier submission: its post is dropped, a late library status
    // matches no id, and a refusal still waiting finds another number.
    abandonDirectPost();
    m_httpId = 0;
    const int submission = ++m_submission;
    m_url = url;
    m_body = body;
    const QUrl address(url);
    TL_LOG_INFO << "web-entry report to" << UrlForLog(address) << body.size() << "bytes";
    if (!IsHttps(url)) {
        // A report and the account with it never travel unencrypted, by either road.
        TL_LOG_WARN << "not an https address; nothing sent";
        // Goes through the event loop so that finished is not emitted while the caller is still
        // inside submit.
        QTimer::singleShot(0, this, [this, submission] {
            if (submission == m_submission)
                finish(false);
        });
        return;
    }
    QNetworkRequest request(address);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kFormContentType);
    // A timeout ends the reply with an error, which sends the report on to the library.
    request.setTransferTimeout(g_transferTimeoutMs);
    m_reply = m_network->post(request, body);
    connect(m_reply, &QNetworkReply::finished, this, &TLWebEntryTransport::onDirectReply);
}

void TLWebEntryTransport::abandonDirectPost()
{
    if (!m_reply)
        return;
    // The member is cleared and the signals are cut before abort, because abort emits finished at
    // once and onDirectReply would hand the dropped report to the library.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TLWebEntryTransport::onDirectReply()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before finish, since a listener may call submit from within the signal.
    m_reply = nullptr;
    TL_LOG_INFO << "web-entry reply:"
                << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    if (reply->error() == QNetworkReply::NoError && ConfirmsReport(reply->readAll())) {
        finish(true);
        return;
    }
    handToLibrary();
}

void TLWebEntryTransport::handToLibrary()
{
    BllSubmitHttpDataStructIn in;
    in.url = m_url;
    in.content_data = QString::fromUtf8(m_body);
    in.http_header = kFormContentType;
    qint64 httpId = 0;
    BLLController::GetInstance()->BllSubmitHttpData(in, &httpId);
    TL_LOG_INFO << "web-entry report handed to the library, http_id" << httpId;
    // Without a positive id there is no status to wait for, so the submission ends here.
    if (httpId <= 0) {
        finish(false);
        return;
    }
    m_httpId = httpId;
}

void TLWebEntryTransport::onLibraryStatus(BllCallbackSubmitHttpDataStatusStructOut tag)
{
    // The library reports every hand-over of the process here; only ours count.
    if (m_httpId <= 0 || tag.http_id != m_httpId)
        return;
    // Cleared first, so that a second status with this id is ignored and a submit made from the
    // signal keeps its own state.
    m_httpId = 0;
    TL_LOG_INFO << "web-entry status of the library:" << tag.status;
    // Status 1 is not enough: the service's own reply has to confirm the report too.
    finish(tag.status == 1 && ConfirmsReport(tag.response_data.toUtf8()));
}

void TLWebEntryTransport::finish(bool confirmed)
{
    TL_LOG_INFO << "web-entry report" << (confirmed ? "confirmed" : "not confirmed");
    emit finished(confirmed);
}

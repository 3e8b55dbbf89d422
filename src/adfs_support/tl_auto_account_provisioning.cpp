/*
 * Asks a web service for an account on behalf of a computer or a user and reports the outcome by
 * signal. Both entry points take the directory's answer, test it against the customer group, build
 * a JSON body and hand it to the shared post(), whose reply comes back in onGetReply(). The
 * helpers in the namespace keep no state of their own; the object holds just the reply timeout and
 * the network manager of the current request. A check that fails on the way emits SigFallback.
 */
#include "tl_auto_account_provisioning.h"

#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_registered_secrets.h"
#include "tl_text_for_log.h"
#include "tl_url_for_log.h"
#include "tl_settings_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace provisioning {

// "CN=WS12,OU=Desks,DC=corp" splits at the commas, then its first item splits at "=" and yields
// "WS12". The loop returns at the first match, so a later CN item that names a container is not
// reached.
QString ComputerNameFromDn(const QString &distinguishedName)
{
    const QStringList items = distinguishedName.split(QLatin1Char(','));
    for (const QString &item : items) {
        // Attribute types in a DN are compared ignoring case: a server may
        // spell the type "cn".
        if (item.contains(QLatin1String("CN="), Qt::CaseInsensitive))
            return item.split(QLatin1Char('=')).value(1);
    }
    return QString();
}

// A case-sensitive substring match: the filter "Sales" accepts "CN=Sales-EU,DC=corp" but not
// "CN=sales,DC=corp".
QString FirstGroupContaining(const QStringList &groups, const QString &filter)
{
    int looked = 0;
    QString found;
    for (const QString &group : groups) {
        if (++looked <= kLoggedItems)
            TL_LOG_INFO << CutForLog(group);
        if (group.contains(filter)) {
            found = group;
            break;
        }
    }
    // looked stops at the match, so it counts the groups examined and not the length of the list.
    if (looked > kLoggedItems)
        TL_LOG_INFO << "groups looked at:" << MoreForLog(kLoggedItems, looked);
    return found;
}

// {"customer_id":"7","memberof":["a","b"]} gives "request body: 40 bytes: customer_id, memberof (2
// values)".
QString BodyForLog(const QJsonObject &body)
{
    QStringList keys;
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        keys << (it.value().isArray() ? QStringLiteral("%1 (%2 values)").arg(it.key()).arg(it.value().toArray().size())
                                      : it.key());
    }
    return QStringLiteral("request body: %1 bytes: %2")
        .arg(QJsonDocument(body).toJson(QJsonDocument::Compact).size())
        .arg(keys.join(QStringLiteral(", ")));
}

QJsonObject ComputerRequestBody(const QString &customerId, const QString &computerName,
                                const QString &computerDn, const QStringList &groups)
{
    QJsonObject body;
    body.insert(QStringLiteral("customer_id"), customerId);
    body.insert(QStringLiteral("computer_name"), computerName);
    body.insert(QStringLiteral("computer_dn"), computerDn);
    body.insert(QStringLiteral("memberof"), QJsonArray::fromStringList(groups));
    return body;
}

// A value that is not a JSON string becomes an empty attribute name. Text that does not parse to
// an object gives an empty map, which makes QueryAdUserDomain() skip the directory.
QMap<QString, QString> ParseFieldMap(const QString &parseFields)
{
    QMap<QString, QString> fieldMap;
    const QJsonObject object = QJsonDocument::fromJson(parseFields.toUtf8()).object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        fieldMap.insert(it.key(), it.value().toString());
        TL_LOG_INFO << CutForLog(it.key()) << CutForLog(it.value().toString());
    }
    TL_LOG_INFO << "attributes:" << fieldMap.size();
    return fieldMap;
}

// With the field map {"email": "mail"} and a single-valued mail of "a@b", the body gains "email":
// "a@b". An attribute missing from the answer leaves its key out of the body, not set to null.
QJsonObject UserRequestBody(const QString &customerId, const QMap<QString, QString> &fieldMap,
                            const tolvaren::adfs::ADUserInfoMap &answer)
{
    QJsonObject body;
    body.insert(QStringLiteral("customer_id"), customerId);
    body.insert(QStringLiteral("memberof"),
                QJsonArray::fromStringList(answer.value(QStringLiteral("memberOf")).values));
    // This runs after the fixed keys are set, so a field map entry named "memberof" or
    // "customer_id" replaces the value inserted above.
    for (auto it = fieldMap.constBegin(); it != fieldMap.constEnd(); ++it) {
        if (!answer.contains(it.value()))
            continue;
        const tolvaren::adfs::ADUserInfo &info = answer[it.value()];
        TL_LOG_INFO << CutForLog(it.key()) << CutForLog(it.value());
        // The attribute's kind decides the JSON type, not the number of values: a multi-valued
        // attribute with one value is still sent as an array. A single-valued one without values
        // becomes an empty string.
        if (info.multi_valued)
            body.insert(it.key(), QJsonArray::fromStringList(info.values));
        else
            body.insert(it.key(), info.values.value(0));
    }
    return body;
}

ProvisioningReply ParseReply(const QByteArray &body)
{
    ProvisioningReply reply;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return reply;
    const QJsonObject object = document.object();
    // Going through QVariant accepts both the number 1 and the string "1"; a missing code converts
    // to 0 and counts as failure.
    const int resultCode = object.value(QLatin1String("result_code")).toVariant().toInt();
    TL_LOG_INFO << "result_code" << resultCode;
    reply.success = resultCode == 1;
    reply.account = object.value(QLatin1String("account")).toString().trimmed();
    reply.password = object.value(QLatin1String("password")).toString().trimmed();
    // Registered before the reply leaves this function, so the password is known to the log code
    // before a caller can write a line with it.
    RegisterSecretForLog(reply.password);
    return reply;
}

} // namespace provisioning

using namespace provisioning;

TLAutoAccountProvisioning::TLAutoAccountProvisioning(QObject *parent, int replyTimeoutMs)
    : QObject(parent)
    , m_replyTimeoutMs(replyTimeoutMs)
{
}

TLAutoAccountProvisioning::~TLAutoAccountProvisioning() = default;

void TLAutoAccountProvisioning::QueryAdDomain(const QString &customer_id, const QString &customer_group,
                                              const QString &api_url)
{
    TL_LOG_INFO << CutForLog(customer_id) << CutForLog(customer_group);
    // The strings are captured by value because this method returns before the answer arrives.
    // Passing this as the context keeps the callback from running on a destroyed object.
    tolvaren::adfs::QueryADComputerGroups(this, [=](const tolvaren::adfs::ADComputerGroups &answer) {
        onComputerGroups(answer, customer_id, customer_group, api_url);
    });
}

void TLAutoAccountProvisioning::onComputerGroups(const tolvaren::adfs::ADComputerGroups &answer,
                                                 const QString &customer_id, const QString &customer_group,
                                                 const QString &api_url)
{
    if (!answer.found) {
        TL_LOG_INFO << "GetADComputerGroups failed.";
        emit SigFallback();
        return;
    }
    TL_LOG_INFO << CutForLog(answer.computer_dn);
    const QString computerName = ComputerNameFromDn(answer.computer_dn);
    bool valid = !computerName.isEmpty();
    // Without a customer group the computer name alone decides. The lookup is skipped, since even
    // an empty filter finds nothing when the computer has no groups.
    if (valid && !customer_group.isEmpty())
        valid = !FirstGroupContaining(answer.groups, customer_group).isEmpty();
    if (!valid) {
        TL_LOG_INFO << "invalid ADFS info.";
        emit SigFallback();
        return;
    }
    const QJsonObject body = ComputerRequestBody(customer_id, computerName, answer.computer_dn, answer.groups);
    TL_LOG_INFO << BodyForLog(body);
    post(api_url, body);
}

void TLAutoAccountProvisioning::QueryAdUserDomain(const QString &customer_id, const QString &customer_group,
                                                  const QString &api_url, const QString &parse_fields)
{
    TL_LOG_INFO << CutForLog(customer_id) << CutForLog(customer_group) << UrlForLog(api_url) << CutForLog(parse_fields);
    QMap<QString, QString> fieldMap;
    if (!parse_fields.isEmpty())
        fieldMap = ParseFieldMap(parse_fields);
    const auto withAnswer = [=](const tolvaren::adfs::ADUserInfoMap &answer) {
        onUserInformations(answer, fieldMap, customer_id, customer_group, api_url);
    };
    // With no fields to look up, the handler runs inside this call with an empty answer. Its
    // memberof is then empty too, so a customer group that is set cannot match and the result is
    // SigFallback.
    if (fieldMap.isEmpty())
        withAnswer(tolvaren::adfs::ADUserInfoMap());
    else
        tolvaren::adfs::QueryADUserInformations(this, fieldMap.values(), withAnswer);
}

void TLAutoAccountProvisioning::onUserInformations(const tolvaren::adfs::ADUserInfoMap &answer,
                                                   const QMap<QString, QString> &fieldMap,
                                                   const QString &customer_id, const QString &customer_group,
                                                   const QString &api_url)
{
    // The directory's answer logged each group as it read it.
    const QStringList groups = answer.value(QStringLiteral("memberOf")).values;
    const bool matched = std::any_of(groups.cbegin(), groups.cend(),
                                     [&](const QString &group) { return group.contains(customer_group); });
    // Built and logged ahead of the group test, so the log shows the body for a user who is then
    // turned down as well.
    const QJsonObject body = UserRequestBody(customer_id, fieldMap, answer);
    TL_LOG_INFO << BodyForLog(body);
    if (!customer_group.isEmpty() && !matched) {
        TL_LOG_INFO << "load from local.No custom group:" << customer_group;
        emit SigFallback();
        return;
    }
    post(api_url, body);
}

void TLAutoAccountProvisioning::post(const QString &apiUrl, const QJsonObject &body)
{
    const QUrl url(apiUrl);
    // The reply carries a password: only a verified TLS connection may bring it.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        TL_LOG_WARN << "QNetworkRequest:" << UrlForLog(url)
                    << "refused: not an https address";
        emit SigFallback();
        return;
    }
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);

    // A new request displaces the one before: deleting the old manager also deletes the reply it
    // owns, and that request ends without a signal of its own if it had not finished.
    if (m_requestInFlight)
        m_requestInFlight->deleteLater();
    m_requestInFlight = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_requestInFlight->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The abort set up below also emits finished, so a timeout arrives in onGetReply() as a
    // network error and takes the fallback path there.
    connect(reply, &QNetworkReply::finished, this, &TLAutoAccountProvisioning::onGetReply);
    // The whole wait is bounded: a service that sends a byte now and then
    // would keep a bound of silence waiting for ever.
    QTimer::singleShot(m_replyTimeoutMs, reply, &QNetworkReply::abort);
}

void TLAutoAccountProvisioning::onGetReply()
{
    TL_LOG_INFO;
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // The manager owns the reply, so it is only scheduled for deletion; the reply stays readable
    // until control returns to the event loop.
    if (m_requestInFlight) {
        m_requestInFlight->deleteLater();
        m_requestInFlight = nullptr;
    }
    if (!reply)
        return;
    TL_LOG_INFO << reply->error() << reply->errorString();
    // Starts out as a failure, so a network error that skips the parsing falls into the same test
    // as a refusal by the service.
    ProvisioningReply answer;
    // The body is never logged: it carries the password.
    if (reply->error() == QNetworkReply::NoError)
        answer = ParseReply(reply->readAll());
    reply->deleteLater();
    TL_LOG_INFO << answer.success << CutForLog(answer.account);
    if (!answer.success || answer.account.isEmpty() || answer.password.isEmpty()) {
        emit SigFallback();
        return;
    }
    // Only the account name is stored here; the password is passed on in the signal alone. Writing
    // comes first so that a slot reading the setting finds the new account.
    WriteSetting(GetGlobalUserIniPath(), QStringLiteral("AutoAccount/account"), answer.account);
    emit SigAccountProvisioned(answer.account, answer.password);
}

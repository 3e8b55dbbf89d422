#pragma once

#include "tl_adfs_queries.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// What the provisioning service answered.
struct ProvisioningReply
{
    bool success = false;
    QString account;
    QString password;
};

// Everything but the posting, so each step can be checked alone.
namespace provisioning {
// The name in the first "CN=" item of the distinguished name; empty without one.
QString ComputerNameFromDn(const QString &distinguishedName);
// The first group that contains the filter; empty when none does.
QString FirstGroupContaining(const QStringList &groups, const QString &filter);
QJsonObject ComputerRequestBody(const QString &customerId, const QString &computerName,
                                const QString &computerDn, const QStringList &groups);
// Request key to directory attribute; empty when the map is not a non-empty
// JSON object.
QMap<QString, QString> ParseFieldMap(const QString &parseFields);
QJsonObject UserRequestBody(const QString &customerId, const QMap<QString, QString> &fieldMap,
                            const tolvaren::adfs::ADUserInfoMap &answer);
// The body as the log shows it: its size and keys, with the number of
// values of each list; the values were logged where they were read.
QString BodyForLog(const QJsonObject &body);
ProvisioningReply ParseReply(const QByteArray &body);
} // namespace provisioning

// Obtains an account for this workstation or user from the organisation's
// provisioning service, by what the directory says about them. One request
// at a time; every failure ends in SigFallback(). The directory is asked on
// a thread of its own: both queries return at once and the outcome comes
// from the event loop.
class TLAutoAccountProvisioning : public QObject
{
    Q_OBJECT

public:
    // Give up on the service after this long.
    static constexpr int kReplyTimeoutMs = 30000;

    explicit TLAutoAccountProvisioning(QObject *parent = nullptr, int replyTimeoutMs = kReplyTimeoutMs);
    ~TLAutoAccountProvisioning() override;

    void QueryAdDomain(const QString &customer_id, const QString &customer_group, const QString &api_url);
    void QueryAdUserDomain(const QString &customer_id, const QString &customer_group, const QString &api_url,
                           const QString &parse_fields);

signals:
    // The account is stored as the provisioned one before this is emitted.
    void SigAccountProvisioned(QString account, QString password);
    void SigFallback();

private slots:
    void onGetReply();

private:
    void onComputerGroups(const tolvaren::adfs::ADComputerGroups &answer, const QString &customer_id,
                          const QString &customer_group, const QString &api_url);
    void onUserInformations(const tolvaren::adfs::ADUserInfoMap &answer, const QMap<QString, QString> &fieldMap,
                            const QString &customer_id, const QString &customer_group, const QString &api_url);
    void post(const QString &apiUrl, const QJsonObject &body);

    int m_replyTimeoutMs;
    QPointer<QNetworkAccessManager> m_requestInFlight;
};

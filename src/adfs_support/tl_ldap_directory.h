#pragma once

#include "tl_ad_directory.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tolvaren::adfs {

// How long the directory may take. A controller can be unreachable or slow,
// a credential cache or name service can hang; the start must go on.
struct DirectoryTimeLimits
{
    // To reach a server.
    std::chrono::milliseconds network{3000};
    // For the server to answer one bind or search.
    std::chrono::milliseconds operation{5000};
    // The most one whole query takes, whatever it blocks on.
    std::chrono::milliseconds query{13000};
};

// The directory of this workstation over LDAP: found as the platform's tools
// find it, bound with SASL (Kerberos credentials or the local socket's), TLS
// certificates always verified. Result codes are LDAP result codes.
// The login name of the user this process runs as, as the name service
// gives it.
QString ProcessLoginName();

class LdapDirectory : public ADDirectory
{
public:
    // Defined with the implementation: the open connection, and what one
    // step against it came to.
    struct Session;
    struct Outcome;

    // The user is looked up by loginName where no ticket names one.
    explicit LdapDirectory(DirectoryTimeLimits limits = {}, const QString &loginName = ProcessLoginName());
    ~LdapDirectory() override;

    long OpenRootDse(DomainMember member) override;
    void CloseRootDse() override;
    bool ReadDefaultNamingContext(QString *context) override;
    long ComputerName(QString *distinguishedName) override;
    long UserName(QString *distinguishedName) override;
    long OpenSearch(const QString &distinguishedName, std::unique_ptr<ADSearch> *search) override;
    QString LastError() const override;
    std::chrono::milliseconds QueryBound() const override { return m_limits.query; }

    // One search below base, for the search objects this directory opens.
    long Search(const QString &base, const QString &filter, const QStringList &attributes, QList<ADRow> *rows);

private:
    // Runs one step against the open directory.
    long runStep(const QString &step, const std::function<Outcome(Session &)> &work);
    // The distinguished name of the one entry below the naming context that
    // the filter finds.
    long findEntry(const QString &step, const QString &filter, QString *distinguishedName);
    long findLoggedOnUser(const QString &step, QString *distinguishedName);
    long fail(const QString &step, long code, const QString &text);

    DirectoryTimeLimits m_limits;
    // When the query that opened the directory is given up by its bound.
    std::chrono::steady_clock::time_point m_deadline;
    QString m_loginName;
    std::unique_ptr<Session> m_session;
    QString m_lastError;
};

} // namespace tolvaren::adfs

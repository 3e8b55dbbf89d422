#include "tl_directory_location.h"

#include "tl_domain_join.h"
#include "tl_kerberos_identity.h"
#include "tl_ldap_configuration.h"

#include <QStringList>

#include <ldap.h>

namespace tolvaren::adfs {

namespace {

// What libldap answers for the URI when nothing names one: the LDAP port of
// this machine.
bool isLibraryDefault(const QString &uri)
{
    LDAPURLDesc *parsed = nullptr;
    if (ldap_url_parse(uri.toUtf8().constData(), &parsed) != LDAP_URL_SUCCESS)
        return false;
    const bool isDefault = !parsed->lud_next && qstrcmp(parsed->lud_scheme, "ldap") == 0
        && (!parsed->lud_host || !*parsed->lud_host || qstrcmp(parsed->lud_host, "localhost") == 0)
        && (parsed->lud_port == 0 || parsed->lud_port == LDAP_PORT);
    ldap_free_urldesc(parsed);
    return isDefault;
}

QString takeText(char *text)
{
    const QString copy = QString::fromUtf8(text);
    if (text)
        ldap_memfree(text);
    return copy;
}

// Whether the connection to the URI carries a TLS client certificate: TLS
// from the start (ldaps) or StartTLS asked for by the URI's extension.
bool carriesClientCertificate(const LDAPURLDesc &url, bool clientCertificate)
{
    if (!clientCertificate)
        return false;
    if (qstricmp(url.lud_scheme, "ldaps") == 0)
        return true;
    for (char **extension = url.lud_exts; extension && *extension; ++extension) {
        const char *name = **extension == '!' ? *extension + 1 : *extension;
        if (qstricmp(name, "StartTLS") == 0 || qstricmp(name, "X-StartTLS") == 0)
            return true;
    }
    return false;
}

// Where the connection itself proves who is asking (a socket of this
// machine, a client certificate its TLS carries), that proof; elsewhere the
// user's Kerberos credentials. Every URI of a list has to carry the proof.
QString defaultMechanism(const QString &uris, bool clientCertificate)
{
    for (const QString &uri : uris.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        LDAPURLDesc *url = nullptr;
        if (ldap_url_parse(uri.toUtf8().constData(), &url) != LDAP_URL_SUCCESS)
            return QStringLiteral("GSSAPI");
        const bool proves = qstricmp(url->lud_scheme, "ldapi") == 0 || carriesClientCertificate(*url, clientCertificate);
        ldap_free_urldesc(url);
        if (!proves)
            return QStringLiteral("GSSAPI");
    }
    return QStringLiteral("EXTERNAL");
}

} // namespace

QString MemberDomainRealm(DomainMember member)
{
    // The keytab is the computer's own account, the ticket the user's: each
    // speaks first for its own domain.
    const bool computer = member == DomainMember::Computer;
    QString realm = computer ? KeytabMachineAccount().realm : TicketRealm();
    if (realm.isEmpty())
        realm = computer ? TicketRealm() : KeytabMachineAccount().realm;
    return realm.isEmpty() ? JoinedDomainRealm() : realm;
}

DirectoryLocation FindDirectory(DomainMember member)
{
    DirectoryLocation location;
    QString configuredUri;
    QString configuredMechanism;
    bool clientCertificate = false;
    LDAP *defaults = nullptr;
    if (ldap_initialize(&defaults, nullptr) == LDAP_SUCCESS) {
        char *text = nullptr;
        ldap_get_option(defaults, LDAP_OPT_URI, &text);
        configuredUri = takeText(text);
        text = nullptr;
        ldap_get_option(defaults, LDAP_OPT_X_SASL_MECH, &text);
        configuredMechanism = takeText(text);
        text = nullptr;
        // TLS files stay with the library's defaults, not with a connection.
        ldap_get_option(nullptr, LDAP_OPT_X_TLS_CERTFILE, &text);
        clientCertificate = !takeText(text).isEmpty();
        ldap_unbind_ext_s(defaults, nullptr, nullptr);
    }
    if (!configuredUri.isEmpty() && (!isLibraryDefault(configuredUri) || LdapConfigurationNamesServer())) {
        location.uri = configuredUri;
        location.mechanism = configuredMechanism.isEmpty() ? defaultMechanism(configuredUri, clientCertificate)
                                                           : configuredMechanism;
        return location;
    }

    const QString realm = MemberDomainRealm(member);
    if (realm.isEmpty()) {
        location.code = kNoDirectory;
        location.reason = QStringLiteral("no directory: the LDAP client configuration names no URI and this machine "
                                         "is in no domain (no Kerberos ticket, no readable machine keytab, no "
                                         "SSSD or winbind join)");
        return location;
    }
    const QByteArray domain = realm.toLower().toUtf8();
    char *list = nullptr;
    const int code = ldap_domain2hostlist(domain.constData(), &list);
    const QString hosts = takeText(list);
    if (code != LDAP_SUCCESS || hosts.isEmpty()) {
        location.code = code == LDAP_SUCCESS ? LDAP_SERVER_DOWN : code;
        location.reason = QStringLiteral("finding the controllers of %1: %2")
                              .arg(QString::fromUtf8(domain), QString::fromUtf8(ldap_err2string(int(location.code))));
        return location;
    }
    QStringList uris;
    for (const QString &host : hosts.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        uris << QStringLiteral("ldap://") + host;
    location.uri = uris.join(QLatin1Char(' '));
    location.mechanism = configuredMechanism.isEmpty() ? QStringLiteral("GSSAPI") : configuredMechanism;
    return location;
}

} // namespace tolvaren::adfs

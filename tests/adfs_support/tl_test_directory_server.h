#pragma once

#include "tl_slow_wait.h"
#include "tl_test_kerberos_realm.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

// A directory server of the test's own (slapd) on loopback ports and a
// socket in its own folder, serving the test domain: a root DSE with its
// naming context, two computer objects and a user, and with a Kerberos realm
// the user's and the machine's binds by ticket. The naming context is hidden
// from the realm's "visitor", the schema from its "auditor"; of the realm's
// users only alex.moreno is mapped to an entry of its own, which "Who am I?"
// then names. The domain's NetBIOS name is not its DNS name's first label;
// only a client on the socket may read it.
class TestDirectoryServer
{
public:
    TestDirectoryServer(const QSslCertificate &authority, const QSslCertificate &certificate, const QSslKey &key,
                        const TestKerberosRealm *realm)
        : m_realm(realm)
    {
        if (!m_dir.isValid() || testservers::findTool("slapd").isEmpty() || !write("ca.pem", authority.toPem())
            || !write("server.pem", certificate.toPem()) || !write("server.key", key.toPem()) || !writeData())
            return;
        for (int attempt = 0; attempt < 3 && !m_running; ++attempt)
            m_running = writeConfig() && (attempt > 0 || load()) && launch();
    }
    ~TestDirectoryServer() { testservers::stop(m_slapd); }

    bool isRunning() const { return m_running; }
    QString ldapUri() const { return QStringLiteral("ldap://127.0.0.1:%1/").arg(m_port); }
    // The host name the realm's service principal names.
    QString kerberosUri() const { return QStringLiteral("ldap://localhost:%1/").arg(m_port); }
    QString ldapsUri() const { return QStringLiteral("ldaps://127.0.0.1:%1/").arg(m_tlsPort); }
    QString startTlsUri() const { return ldapUri() + QStringLiteral("?\?\?\?!StartTLS"); }
    QString ldapiUri() const
    {
        return QStringLiteral("ldapi://") + QString::fromUtf8(QUrl::toPercentEncoding(socketPath())) + "/";
    }
    QString socketPath() const { return path("ldapi"); }
    QString authorityFile() const { return path("ca.pem"); }
    // Also good as a client certificate, which the server accepts.
    QString certificateFile() const { return path("server.pem"); }
    QString keyFile() const { return path("server.key"); }

    // This computer's distinguished name, as the server spells it, and what
    // the client looks for when no keytab names the computer or the user.
    static QString hostAccount() { return QSysInfo::machineHostName().section('.', 0, 0).left(15).toUpper(); }
    static QString loginName()
    {
        const passwd *entry = getpwuid(geteuid());
        return entry ? QString::fromUtf8(entry->pw_name) : QString();
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    bool write(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    bool writeData() const
    {
        QFile fixture(QStringLiteral(TL_FIXTURES_DIR "/adfs_support/ldap/directory.ldif"));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        QByteArray data = fixture.readAll();
        data.replace("@HOST@", hostAccount().toUtf8()).replace("@LOGIN@", loginName().toUtf8());
        const QByteArray rootDse = "dn:\ndefaultNamingContext: DC=harbour,DC=example\n"
                                   "configurationNamingContext: CN=Configuration,DC=harbour,DC=example\n";
        return write("data.ldif", data) && write("rootdse.ldif", rootDse) && QDir().mkpath(path("db"));
    }

    bool writeConfig()
    {
        const QList<quint16> ports = testservers::freePorts(2);
        m_port = ports.at(0);
        m_tlsPort = ports.at(1);
        const QByteArray dir = m_dir.path().toUtf8();
        return write("slapd.conf",
                     "include " TL_FIXTURES_DIR "/adfs_support/ldap/directory.schema\n"
                     "pidfile " + dir + "/slapd.pid\n"
                     "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
                     "rootDSE " + dir + "/rootdse.ldif\n"
                     "sasl-host localhost\nsasl-realm HARBOUR.EXAMPLE\n"
                     "TLSCACertificateFile " + dir + "/ca.pem\n"
                     "TLSCertificateFile " + dir + "/server.pem\n"
                     "TLSCertificateKeyFile " + dir + "/server.key\n"
                     "TLSVerifyClient try\n"
                     "authz-regexp \"uid=alex.moreno,cn=harbour.example,cn=gssapi,cn=auth\"\n"
                     "  \"CN=Alex Moreno,OU=Staff,DC=harbour,DC=example\"\n"
                     "access to dn.base=\"\" attrs=defaultNamingContext\n"
                     "  by dn.exact=\"uid=visitor,cn=harbour.example,cn=gssapi,cn=auth\" none by * read\n"
                     "access to dn.base=\"cn=Subschema\"\n"
                     "  by dn.exact=\"uid=auditor,cn=harbour.example,cn=gssapi,cn=auth\" search by * read\n"
                     "access to dn.subtree=\"CN=Configuration,DC=harbour,DC=example\"\n"
                     "  by dn.subtree=\"cn=peercred,cn=external,cn=auth\" read by * none\n"
                     "access to * by * read\n"
                     "database mdb\nsuffix \"DC=harbour,DC=example\"\ndirectory " + dir + "/db\n");
    }

    bool load() const { return testservers::runTool("slapadd", {"-f", path("slapd.conf"), "-l", path("data.ldif")}); }

    bool launch()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (m_realm && m_realm->isRunning()) {
            environment.insert("KRB5_CONFIG", m_realm->config());
            environment.insert("KRB5_KTNAME", m_realm->serviceKeytab());
        }
        m_slapd.setProcessEnvironment(environment);
        testservers::startWatched(m_slapd, "slapd",
                                  {"-f", path("slapd.conf"), "-d", "0", "-h",
                                   ldapUri() + " " + ldapsUri() + " " + ldapiUri()});
        if (m_slapd.waitForStarted(kSlowWaitMs) && testservers::waitForPort(m_port, m_slapd)
            && testservers::waitForPort(m_tlsPort, m_slapd))
            return true;
        testservers::stop(m_slapd);
        return false;
    }

    const TestKerberosRealm *m_realm;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    QProcess m_slapd;
    bool m_running = false;
};

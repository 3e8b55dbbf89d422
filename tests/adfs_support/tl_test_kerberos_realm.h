/*
 * Sets up and runs a throwaway Kerberos realm in a temporary folder. The constructor does all the
 * work in order: configuration files, the principal database with its keytabs, the KDC process,
 * then a ticket for each user. Every tool is pointed at the folder's files through environment(),
 * so the system's own Kerberos configuration is not used. Callers check isRunning() first, then
 * take the paths of the configuration, keytabs and caches.
 */
#pragma once

#include "tl_slow_wait.h"
#include "tl_test_server_tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

// A Kerberos realm of the test's own: a KDC on a loopback port, a keytab for
// the directory's service, one for this computer's machine account WS-042$,
// and a ticket cache for each user principal.
class TestKerberosRealm
{
public:
    static constexpr const char *kRealm = "HARBOUR.EXAMPLE";

    explicit TestKerberosRealm(const QStringList &users)
    {
        // Without these programs nothing is started, and failure() tells the caller why.
        if (!m_dir.isValid() || testservers::findTool("krb5kdc").isEmpty()
            || testservers::findTool("kdb5_util").isEmpty() || testservers::findTool("kinit").isEmpty()) {
            m_failure = "the Kerberos KDC and client programs are not installed";
            return;
        }
        // A port taken between the probe and the KDC is another try's.
        bool prepared = configure() && createDatabase(users);
        // The first try uses the files just written; later ones call configure() again for a new
        // port. The database is made only once, as its place in the folder does not depend on the
        // port.
        for (int attempt = 0; prepared && attempt < 3 && !m_running; ++attempt)
            m_running = (attempt == 0 || configure()) && launch() && obtainTickets(users);
        if (!m_running)
            m_failure = "the test's KDC did not start";
    }
    // The KDC is stopped here, before the members are destroyed and m_dir removes the folder with
    // its database and log.
    ~TestKerberosRealm() { testservers::stop(m_kdc); }

    bool isRunning() const { return m_running; }
    QString failure() const { return m_failure; }
    QString config() const { return path("krb5.conf"); }
    QString serviceKeytab() const { return path("service.keytab"); }
    QString machineKeytab() const { return path("machine.keytab"); }
    // The prefix names the cache type, as KRB5CCNAME expects; for the user "visitor" the file is
    // visitor.cc.
    QString ticketCache(const QString &user) const { return "FILE:" + path(user + ".cc"); }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    bool write(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    // Adds to the system's environment instead of replacing it, so the tools still see PATH and
    // the rest.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KRB5_CONFIG", config());
        environment.insert("KRB5_KDC_PROFILE", path("kdc.conf"));
        return environment;
    }

    bool configure()
    {
        m_port = testservers::freePorts(1).first();
        const QByteArray port = QByteArray::number(m_port);
        const QByteArray dir = m_dir.path().toUtf8();
        // The client has to find this KDC with no help from DNS, so both lookups are off. With
        // rdns off, localhost is not renamed by a reverse lookup and still matches the principal
        // ldap/localhost. The UDP limit of 1 byte makes clients try TCP first.
        return write("krb5.conf", "[libdefaults]\n default_realm = HARBOUR.EXAMPLE\n dns_lookup_kdc = false\n"
                                  " dns_lookup_realm = false\n rdns = false\n udp_preference_limit = 1\n"
                                  "[realms]\n HARBOUR.EXAMPLE = {\n  kdc = 127.0.0.1:" + port + "\n }\n")
            && write("kdc.conf", "[kdcdefaults]\n kdc_ports = " + port + "\n kdc_tcp_ports = " + port +
                                     "\n[realms]\n HARBOUR.EXAMPLE = {\n  database_name = " + dir +
                                     "/principal\n  key_stash_file = " + dir + "/stash\n  acl_file = " + dir +
                                     "/kadm5.acl\n }\n[logging]\n kdc = FILE:" + dir + "/kdc.log\n");
    }

    bool createDatabase(const QStringList &users)
    {
        // The master password is random and not kept: -s writes the key to the stash file, from
        // which the KDC and kadmin.local read it without asking.
        const QString master = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!testservers::runTool("kdb5_util", {"create", "-s", "-r", kRealm, "-P", master}, environment()))
            return false;
        // Order matters: a principal has to exist before ktadd can write its keys to a keytab. For
        // the user "visitor" the loop below adds one addprinc and one ktadd into visitor.keytab.
        QStringList queries = {"addprinc -randkey ldap/localhost", "addprinc -randkey WS-042$",
                               "ktadd -k " + serviceKeytab() + " ldap/localhost",
                               "ktadd -k " + machineKeytab() + " WS-042$"};
        for (const QString &user : users)
            queries << "addprinc -randkey " + user << "ktadd -k " + path(user + ".keytab") + " " + user;
        // kadmin.local opens the database directly, so this works before the KDC runs.
        for (const QString &query : queries) {
            if (!testservers::runTool("kadmin.local", {"-q", query}, environment()))
                return false;
        }
        return true;
    }

    bool launch()
    {
        m_kdc.setProcessEnvironment(environment());
        // With -n the KDC stays in the foreground, so m_kdc is the serving process itself and
        // stopping it stops the KDC.
        testservers::startWatched(m_kdc, "krb5kdc", {"-n", "-P", path("kdc.pid")});
        // A started process may not be listening yet, so the port is waited for as well before
        // tickets are asked for.
        if (m_kdc.waitForStarted(kSlowWaitMs) && testservers::waitForPort(m_port, m_kdc))
            return true;
        // Leaves m_kdc free for the next try.
        testservers::stop(m_kdc);
        return false;
    }

    bool obtainTickets(const QStringList &users)
    {
        for (const QString &user : users) {
            QProcessEnvironment client = environment();
            // Each user gets a separate cache; in a shared one, each kinit would replace the
            // ticket before it.
            client.insert("KRB5CCNAME", ticketCache(user));
            // The key comes from the keytab, so kinit does not ask for a password. The bare user
            // name gets its realm from default_realm.
            if (!testservers::runTool("kinit", {"-k", "-t", path(user + ".keytab"), user}, client))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QProcess m_kdc;
    bool m_running = false;
    // Empty while the realm runs; otherwise the reason it does not.
    QString m_failure;
};

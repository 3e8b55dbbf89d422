#pragma once

#include "tl_program_run.h"
#include "tl_slow_wait.h"
#include "tl_test_private_host.h"
#include "tl_test_server_tools.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QUuid>

// An Active Directory domain of the test's own, harbour.test: Samba's domain
// controller, provisioned into a folder of the test's own and serving on a
// loopback address of the test's private machine (PrivateHost). That machine
// becomes the domain's workstation ws-042: its name service finds the
// controller, and its Kerberos configuration names the realm and finds the
// KDC through the domain's DNS, as a joined workstation's does. The domain
// holds the workstation's computer account, the user alex (with a ticket in a
// cache of his own) and the groups of samba/domain.ldif.
class TestSambaDc
{
public:
    static constexpr const char *kRealm = "HARBOUR.TEST";
    static constexpr const char *kControllerAddress = "127.0.0.2";
    // Where the domain's own name leads on the workstation. The search
    // references a controller returns at the domain root name it; nothing of
    // the domain answers there.
    static constexpr const char *kDomainNameAddress = "127.0.0.3";
    static constexpr const char *kWorkstation = "ws-042";
    static constexpr const char *kComputer = "CN=WS-042,OU=Workstations,DC=harbour,DC=test";

    TestSambaDc()
    {
        m_unavailable = whyUnavailable();
        if (!m_unavailable.isEmpty())
            return;
        m_running = m_dir.isValid() && joinWorkstation() && provision() && launch() && fill();
    }
    ~TestSambaDc() { testservers::stop(m_samba); }

    // Why no domain controller can run here; empty where one can.
    QString unavailable() const { return m_unavailable; }
    bool isRunning() const { return m_running; }
    QString failure() const { return m_failure; }

    QString kerberosConfig() const { return path("krb5.conf"); }
    QString userTicketCache() const { return QStringLiteral("FILE:") + path("alex.cc"); }

    // Puts the workstation's computer in count more groups, one LDAP add
    // each (a few milliseconds a group: 1,600 take about 5 s), and gives
    // their names in the order the controller lists the computer's groups.
    // Samba answers a request for memberOf with every value, also past
    // Active Directory's MaxValRange of 1,500, and a ranged request
    // ("memberOf;range=1500-*") as Active Directory does.
    QStringList addComputerGroups(int count)
    {
        QStringList groups;
        QByteArray ldif;
        const int first = m_addedGroups + 1;
        for (int number = first; number < first + count; ++number) {
            groups << QStringLiteral("CN=Added Group %1,OU=Groups,DC=harbour,DC=test").arg(number, 5, 10, QChar('0'));
            ldif += "dn: " + groups.last().toUtf8() + "\nchangetype: add\nobjectClass: group\nmember: " + kComputer
                + "\n\n";
        }
        if (!write("groups.ldif", ldif) || !modify(path("groups.ldif")))
            return QStringList();
        m_addedGroups += count;
        return groups;
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    bool write(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    static QString whyUnavailable()
    {
        if (!PrivateHost::isEntered())
            return PrivateHost::failure();
        for (const char *tool : {"samba", "samba-tool", "samba_spnupdate"}) {
            if (testservers::findTool(tool).isEmpty())
                return QStringLiteral("Samba's domain controller (samba-ad-dc) is not installed");
        }
        for (const char *tool : {"ip", "kinit", "ldapmodify"}) {
            if (testservers::findTool(tool).isEmpty())
                return QStringLiteral("%1 is not installed").arg(tool);
        }
        return QString();
    }

    // Runs a tool to its end, with the tickets of the cache given; on
    // failure, what it said becomes the failure.
    bool run(const QString &step, const QString &tool, const QStringList &arguments,
             const QString &ticketCache = QString(), const QByteArray &input = QByteArray())
    {
        QProcessEnvironment environment = m_environment;
        if (!ticketCache.isEmpty())
            environment.insert("KRB5CCNAME", "FILE:" + path(ticketCache));
        const ProgramRun done =
            RunProgram(testservers::findTool(tool), arguments, environment, QProcess::MergedChannels, input);
        if (!done.ok)
            m_failure = step + QStringLiteral(" failed: ") + QString::fromUtf8(done.output.right(2000) + done.errors);
        return done.ok;
    }

    bool joinWorkstation()
    {
        const QByteArray controller = kControllerAddress;
        m_environment.insert("KRB5_CONFIG", kerberosConfig());
        m_environment.insert("LDAPNOINIT", "1");
        if (!write("hosts", "127.0.0.1 localhost\n" + controller + " dc1.harbour.test dc1\n" + kDomainNameAddress
                                + " harbour.test\n")
            || !write("resolv.conf", "nameserver " + controller + "\n")
            || !write("krb5.conf", QByteArray("[libdefaults]\n default_realm = ") + kRealm
                                       + "\n dns_lookup_kdc = true\n dns_lookup_realm = false\n rdns = false\n")
            || !PrivateHost::setHostName(kWorkstation) || !PrivateHost::replaceFile("/etc/hosts", path("hosts"))
            || !PrivateHost::replaceFile("/etc/resolv.conf", path("resolv.conf"))) {
            m_failure = QStringLiteral("the workstation's name service and Kerberos configuration were not set up");
            return false;
        }
        return run("bringing up the loopback device", "ip", {"link", "set", "lo", "up"})
            && run("adding the controller's address", "ip", {"address", "add", controller + "/8", "dev", "lo"});
    }

    bool provision()
    {
        const QString dc = path("dc");
        m_adminPassword = "Tl-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        // Only the directory, the KDC and the domain's DNS run; the databases
        // skip their disk syncs, which only a crash would need.
        return QDir().mkpath(dc + "/run")
            && run("provisioning the domain", "samba-tool",
                   {"domain", "provision", "--server-role=dc", "--dns-backend=SAMBA_INTERNAL", "--targetdir=" + dc,
                    QStringLiteral("--realm=") + kRealm, "--domain=HARBOUR", "--host-name=dc1",
                    QStringLiteral("--host-ip=") + kControllerAddress, "--adminpass=" + m_adminPassword,
                    QStringLiteral("--option=interfaces=") + kControllerAddress, "--option=bind interfaces only=yes",
                    "--option=server services=ldap kdc dns", "--option=ldb:nosync=true",
                    "--option=pid directory=" + dc + "/run"})
            // The controller's own service names, which its running services
            // would add later.
            && run("adding the controller's service names", "samba_spnupdate", {"-s", smbConf()});
    }

    QString smbConf() const { return path("dc/etc/smb.conf"); }

    bool launch()
    {
        m_samba.setProcessEnvironment(m_environment);
        // Names outside the domain get no answer rather than go round to
        // this server, which provisioning took from resolv.conf.
        testservers::startWatched(m_samba, "samba",
                                  {"-s", smbConf(), "-i", "--debuglevel=0", "--option=dns forwarder="});
        const QHostAddress controller{QString::fromLatin1(kControllerAddress)};
        if (m_samba.waitForStarted(kSlowWaitMs)) {
            bool listening = true;
            for (quint16 port : {389, 88, 53})
                listening = listening && testservers::waitForPort(port, m_samba, controller);
            if (listening)
                return true;
        }
        m_failure = QStringLiteral("the domain controller did not start");
        testservers::stop(m_samba);
        return false;
    }

    bool fill()
    {
        const QString userPassword = "Tl-" + QUuid::createUuid().toString(QUuid::Id128);
        QFile domain(QStringLiteral(TL_FIXTURES_DIR "/adfs_support/samba/domain.ldif"));
        return domain.exists() && ticket("Administrator", m_adminPassword, "admin.cc")
            && run("adding the user", "samba-tool",
                   {"user", "create", "alex", userPassword, "--use-username-as-cn", "--given-name=Alex",
                    "--surname=Moreno", "--mail-address=alex.moreno@harbour.test", "-s", smbConf()})
            && modify(domain.fileName()) && ticket("alex", userPassword, "alex.cc");
    }

    bool ticket(const QString &user, const QString &password, const QString &cache)
    {
        return run("a ticket for " + user, "kinit", {user + "@" + kRealm}, cache, password.toUtf8() + "\n");
    }

    // Changes the domain as its administrator.
    bool modify(const QString &ldif)
    {
        return run("changing the domain", "ldapmodify",
                   {"-Q", "-Y", "GSSAPI", "-H", "ldap://dc1.harbour.test", "-f", ldif}, "admin.cc");
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QString m_adminPassword;
    QProcess m_samba;
    int m_addedGroups = 0;
    bool m_running = false;
    QString m_unavailable;
    QString m_failure;
};

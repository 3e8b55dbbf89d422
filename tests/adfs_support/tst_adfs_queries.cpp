#include "tl_adfs_queries.h"
#include "tl_domain_join.h"
#include "tl_fixture_directory.h"
#include "tl_user_information_table.h"

#include <QtTest>

using namespace tolvaren::adfs;

class TestAdfsQueries : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetADDirectory(nullptr); }
    void computerGroups_data();
    void computerGroups();
    void userInformation_data();
    void userInformation();
    void domainJoins_data();
    void domainJoins();
};

void TestAdfsQueries::computerGroups_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("computerDn");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("joined workstation")
        << "joined" << true << "CN=WS-042,OU=Workstations,DC=harbour,DC=example"
        << QStringList{"CN=Front Office PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example"};
    QTest::newRow("outside any domain") << "outside_domain" << false << "" << QStringList();
    QTest::newRow("no naming context") << "no_naming_context" << true << "" << QStringList();
}

void TestAdfsQueries::computerGroups()
{
    QFETCH(QString, scenario);
    QFETCH(bool, found);
    QFETCH(QString, computerDn);
    QFETCH(QStringList, groups);
    SetADDirectory(std::make_unique<FixtureDirectory>(scenario));
    QString dn;
    QStringList memberOf;
    QCOMPARE(GetADComputerGroups(&dn, &memberOf), found);
    QCOMPARE(dn, computerDn);
    QCOMPARE(memberOf, groups);
}

void TestAdfsQueries::userInformation_data()
{
    AddUserInformationColumns("scenario");

    QTest::newRow("one and two values") << "joined" << QStringList{"mail", "proxyAddresses"}
                                        << QStringList{"mail:single", "memberOf:multi", "proxyAddresses:multi"};
    QTest::newRow("number attribute left out") << "joined" << QStringList{"employeeNumber"}
                                               << QStringList{"memberOf:multi"};
    QTest::newRow("memberOf not asked twice") << "joined" << QStringList{"memberOf", "mail"}
                                              << QStringList{"mail:single", "memberOf:multi"};
    QTest::newRow("every string attribute") << "joined" << QStringList()
                                            << QStringList{"mail:single", "memberOf:multi", "proxyAddresses:multi"};
    QTest::newRow("outside any domain") << "outside_domain" << QStringList{"mail"} << QStringList();
}

void TestAdfsQueries::userInformation()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, expected);
    SetADDirectory(std::make_unique<FixtureDirectory>(scenario));
    const ADUserInfoMap map = GetADUserInformations(attributes);
    QCOMPARE(DescribedAttributes(map), expected);
    if (map.contains("memberOf"))
        QCOMPARE(map["memberOf"].values.size(), 2);
}

void TestAdfsQueries::domainJoins_data()
{
    QTest::addColumn<QString>("sssdFolder");
    QTest::addColumn<QString>("sambaConfiguration");
    QTest::addColumn<QString>("realm");

    const QString join = QStringLiteral(TL_FIXTURES_DIR "/adfs_support/join/");
    const QString none = QStringLiteral("/nonexistent/none");
    QTest::newRow("SSSD serves the domain") << join + "sssd" << none << "HARBOUR.EXAMPLE";
    QTest::newRow("winbind member of the domain") << none << join + "member_smb.conf" << "HARBOUR.EXAMPLE";
    QTest::newRow("a file server's realm is no join") << none << join + "standalone_smb.conf" << "";
    QTest::newRow("nothing joined") << none << none << "";
}

void TestAdfsQueries::domainJoins()
{
    QFETCH(QString, sssdFolder);
    QFETCH(QString, sambaConfiguration);
    QFETCH(QString, realm);
    QCOMPARE(JoinedDomainRealm(sssdFolder, sambaConfiguration), realm);
}

QTEST_GUILESS_MAIN(TestAdfsQueries)
#include "tst_adfs_queries.moc"

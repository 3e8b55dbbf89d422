#include "tl_url_for_log.h"

#include <QUrl>
#include <QtTest>

class TestUrlForLog : public QObject
{
    Q_OBJECT

private slots:
    void secretsLeftOut_data();
    void secretsLeftOut();
    void typedServerAddress_data();
    void typedServerAddress();
};

void TestUrlForLog::secretsLeftOut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    QTest::newRow("query") << "https://sso.example/result?token=s3cret&code=1" << "https://sso.example/result";
    QTest::newRow("user information") << "https://alex:pw@proxy.example:8080/x" << "https://proxy.example:8080/x";
    QTest::newRow("fragment") << "https://sso.example/cb#access_token=s3cret" << "https://sso.example/cb";
    QTest::newRow("plain") << "https://demo.tolvaren.example/sso" << "https://demo.tolvaren.example/sso";
}

// A server address as a person types it into the login dialog.
void TestUrlForLog::typedServerAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    QTest::newRow("host") << "demo.tolvaren.example" << "demo.tolvaren.example";
    QTest::newRow("host and port") << "demo.tolvaren.example:8443" << "demo.tolvaren.example:8443";
    QTest::newRow("with scheme") << "https://user:pw@host.example/p?token=abc" << "https://host.example/p";
    QTest::newRow("without scheme") << "user:pw@host.example/p?token=abc" << "host.example/p";
    QTest::newRow("empty") << "" << "";
}

void TestUrlForLog::typedServerAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(UrlForLog(address), logged);
}

void TestUrlForLog::secretsLeftOut()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(UrlForLog(address), logged);
    QCOMPARE(UrlForLog(QUrl(address)), logged);
}

QTEST_GUILESS_MAIN(TestUrlForLog)
#include "tst_url_for_log.moc"

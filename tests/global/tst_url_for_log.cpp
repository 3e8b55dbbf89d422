#include "tl_url_for_log.h"

#include <QUrl>
#include <QtTest>

class TestUrlForLog : public QObject
{
    Q_OBJECT

private slots:
    void secretsLeftOut_data();
    void secretsLeftOut();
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

void TestUrlForLog::secretsLeftOut()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(UrlForLog(address), logged);
    QCOMPARE(UrlForLog(QUrl(address)), logged);
}

QTEST_GUILESS_MAIN(TestUrlForLog)
#include "tst_url_for_log.moc"

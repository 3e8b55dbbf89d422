/*
 * Checks chain verification against an explicit list of anchors, the reading of anchors from a
 * folder, and their addition to the default TLS configuration. The certificates are made once and
 * shared by the tests. ChainVerifiesAgainst is handed its anchors on each call, whereas
 * TrustInAdditionToTheSystem changes the configuration of the whole process, and that change
 * outlasts its test.
 */
#include "tl_loopback_https_server.h"
#include "tl_trust_anchors.h"

#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// False when the file cannot be opened or takes fewer bytes than given; the file is closed on
// return, so a reader finds it complete.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QSslCertificate BuiltCertificate(const QString &name)
{
    const QList<QSslCertificate> read = QSslCertificate::fromPath(QStringLiteral(TL_BIN_DIR "/certs/") + name);
    // An unreadable or missing file gives an empty list, and value(0) turns that into a null
    // certificate, which the caller checks for.
    return read.value(0);
}

} // namespace

// Which chains the program's own certificate authorities vouch for.
class TstTrustAnchors : public QObject
{
    Q_OBJECT

    TestCertificates m_certificates;

private slots:
    void initTestCase() { QVERIFY(m_certificates.isValid()); }

    void chains_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<bool>("verifies");
        QTest::newRow("signed by the anchor, for its address") << "server" << "127.0.0.1" << true << true;
        QTest::newRow("signed by the anchor, for its name") << "server" << "localhost" << true << true;
        // Peer and anchor are those of the rows that verify, so the refusal here can come only
        // from the host.
        QTest::newRow("signed by the anchor, another name") << "server" << "demo.example" << true << false;
        QTest::newRow("signed by the anchor, another address") << "server" << "127.0.0.2" << true << false;
        QTest::newRow("self-signed by a stranger") << "stranger" << "127.0.0.1" << true << false;
        // Differs from the first row only in the empty anchor list: without anchors nothing
        // verifies.
        QTest::newRow("no anchors") << "server" << "127.0.0.1" << false << false;
        // An empty host is refused; it does not mean that the name goes unchecked.
        QTest::newRow("no host") << "server" << "" << true << false;
    }

    void chains()
    {
        QFETCH(QString, which);
        QFETCH(QString, host);
        QFETCH(bool, anchored);
        QFETCH(bool, verifies);
        const QSslCertificate peer = which == QLatin1String("server") ? m_certificates.server() : m_certificates.stranger();
        const QList<QSslCertificate> anchors =
            anchored ? QList<QSslCertificate>{m_certificates.authority()} : QList<QSslCertificate>{};
        QCOMPARE(ChainVerifiesAgainst({peer}, host, anchors), verifies);
        // The anchor sent along with the chain changes nothing.
        QCOMPARE(ChainVerifiesAgainst({peer, m_certificates.authority()}, host, anchors), verifies);
    }

    // A certificate the stranger sends as its own authority is no anchor.
    void aChainMayNotBringItsOwnRoot()
    {
        // The self-signed certificate stands both as the peer and as its own issuer, so the chain
        // is complete in itself and must still fail for want of the given anchor.
        QVERIFY(!ChainVerifiesAgainst({m_certificates.stranger(), m_certificates.stranger()},
                                      QStringLiteral("127.0.0.1"), {m_certificates.authority()}));
    }

    void anchorsAreTheAuthoritiesInTheFolder()
    {
        QTemporaryDir folder;
        QVERIFY(Write(folder.filePath("authority.pem"), m_certificates.authority().toPem()));
        QVERIFY(Write(folder.filePath("server.crt"), m_certificates.server().toPem()));
        QVERIFY(Write(folder.filePath("notes.txt"), m_certificates.authority().toPem()));
        QVERIFY(QDir(folder.path()).mkdir("loopback"));
        QVERIFY(Write(folder.filePath("loopback/other.pem"), m_certificates.stranger().toPem()));
        // The comparison is exact: the server's certificate, the authority under a .txt name and
        // the certificate in the subfolder must all stay out, and the authority must appear once.
        QCOMPARE(TrustAnchorsIn(folder.path()), QList<QSslCertificate>{m_certificates.authority()});
        QVERIFY(TrustAnchorsIn(folder.filePath("missing")).isEmpty());
    }

    // What the build made beside the program: the authority the client
    // trusts and the loopback certificate the stand-in serves.
    void theBuiltCertificatesBelongTogether()
    {
        const QList<QSslCertificate> anchors = TrustAnchorsIn(QStringLiteral(TL_BIN_DIR "/certs"));
        QCOMPARE(anchors.size(), 1);
        const QSslCertificate server = BuiltCertificate(QStringLiteral("loopback/server.pem"));
        QVERIFY(!server.isNull());
        QVERIFY(ChainVerifiesAgainst({server}, QStringLiteral("127.0.0.1"), anchors));
        QVERIFY(ChainVerifiesAgainst({server}, QStringLiteral("localhost"), anchors));
        // The same chain fails against the test's own authority, so the two passes above are owed
        // to the built anchor.
        QVERIFY(!ChainVerifiesAgainst({server}, QStringLiteral("127.0.0.1"), {m_certificates.authority()}));
    }

    // The program's authorities come in addition to those trusted, once
    // each, and without reading the system's whole list at start: the
    // handshake looks a system authority up when it needs one.
    void theAnchorsComeInAddition()
    {
        // Taken first because the default configuration may already hold certificates; the result
        // must be this list plus one entry, although the authority is added twice.
        const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
        TrustInAdditionToTheSystem({m_certificates.authority()});
        TrustInAdditionToTheSystem({m_certificates.authority()});
        const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
        QCOMPARE(trusted, before + QList<QSslCertificate>{m_certificates.authority()});
        // The first system authority serves as a sample: finding it among the trusted would mean
        // the system's list had been loaded. A machine without such a list has nothing to compare.
        const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        if (!system.isEmpty())
            QVERIFY(!trusted.contains(system.first()));
    }
};

QTEST_GUILESS_MAIN(TstTrustAnchors)
#include "tst_trust_anchors.moc"

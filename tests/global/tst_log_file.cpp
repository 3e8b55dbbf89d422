#include "tl_log.h"
#include "tl_secrets_for_log.h"
#include "tl_slow_wait.h"
#include "tl_thread_processor_time.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <limits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

class TstLogFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    void write(QtMsgType type, const QString &text)
    {
        LogMessageHandler(type, QMessageLogContext(), text);
    }

    QByteArray contents() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        m_path = m_dir.path() + QStringLiteral("/Tolvaren.txt");
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral(".old"));
        SetLogFilePath(m_path);
    }

    void levelIsClamped_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("stored");
        QTest::newRow("below range") << -1 << 1;
        QTest::newRow("above range") << 6 << 1;
        QTest::newRow("highest") << 5 << 5;
        QTest::newRow("lowest") << 0 << 0;
    }

    void levelIsClamped()
    {
        QFETCH(int, level);
        QFETCH(int, stored);
        SetLogLevel(level);
        QCOMPARE(GetLogLevel(), stored);
    }

    void levelFiltersTypes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("written");
        QTest::newRow("debug at 1") << 1 << int(QtDebugMsg) << true;
        QTest::newRow("debug at 2") << 2 << int(QtDebugMsg) << false;
        QTest::newRow("info at 2") << 2 << int(QtInfoMsg) << true;
        QTest::newRow("warning at 2") << 2 << int(QtWarningMsg) << true;
        QTest::newRow("info at 3") << 3 << int(QtInfoMsg) << false;
        QTest::newRow("warning at 3") << 3 << int(QtWarningMsg) << false;
        QTest::newRow("critical at 5") << 5 << int(QtCriticalMsg) << true;
        QTest::newRow("fatal at 5") << 5 << int(QtFatalMsg) << true;
    }

    void levelFiltersTypes()
    {
        QFETCH(int, level);
        QFETCH(int, type);
        QFETCH(bool, written);
        SetLogLevel(level);
        write(QtMsgType(type), QStringLiteral("message"));
        QCOMPARE(!contents().isEmpty(), written);
    }

    void recordFormat()
    {
        SetLogLevel(2);
        write(QtInfoMsg, QStringLiteral("main.cpp 12 main hello \u00e9"));
        write(QtFatalMsg, QStringLiteral("boom"));
        const QString text = QString::fromUtf8(contents());
        const QRegularExpression info(QStringLiteral("^ \\d\\d \\d\\d:\\d\\d:\\d\\d \\d\\d\\d -- main\\.cpp 12 main hello \u00e9\r\n"));
        QVERIFY2(info.match(text).hasMatch(), qPrintable(text));
        const QRegularExpression fatal(QStringLiteral("\r\nFatal  \\d\\d \\d\\d:\\d\\d:\\d\\d \\d\\d\\d -- boom\r\n$"));
        QVERIFY2(fatal.match(text).hasMatch(), qPrintable(text));
    }

    // Whoever writes the line, the client, Qt's own code or a library, the
    // file keeps no token, password or web address query.
    void secretsNeverReachTheFile_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Qt's browser warning")
            << "Unable to detect a web browser to launch 'https://dash.example/safety-check-in?user_id=7&token=T0k3n'"
            << "Unable to detect a web browser to launch 'https://dash.example/safety-check-in'";
        QTest::newRow("an address as Qt's debug stream writes it")
            << "QUrl(\"https://alex:Pa55@sso.example/cb?code=1#access_token=T0k3n\") failed"
            << "QUrl(\"https://sso.example/cb\") failed";
        QTest::newRow("capital scheme") << "GET HTTPS://a.example/x?SID=42 done" << "GET HTTPS://a.example/x done";
        QTest::newRow("link of another scheme")
            << "open tolvaren://u:pw@login/open?account=alex&adfs_token=T0k3n&logintype=2"
            << "open tolvaren://login/open?account=alex&adfs_token=***&logintype=2";
        QTest::newRow("link with percent-encoded keys")
            << "open tolvaren://login/open?to%6Ben=T0k3n&%74oken=T0k3n&P%57D=T0k3n&account=alex#sess%69on=T0k3n"
            << "open tolvaren://login/open?to%6Ben=***&%74oken=***&P%57D=***&account=alex#sess%69on=***";
        QTest::newRow("link with a secret holding a fragment mark")
            << "open tolvaren://login/open?account=alex&token=T0k#3n&logintype=2"
            << "open tolvaren://login/open?account=alex&token=***&logintype=2";
        QTest::newRow("link whose key cannot be read") << "open tolvaren://login/open?account=alex&to%6=T0k3n done"
                                                       << "open tolvaren://login/open done";
        QTest::newRow("percent-encoded key outside an address") << "retry with tok%65n=T0k3n" << "retry with tok%65n=***";
        QTest::newRow("pairs outside an address")
            << "retry with pwd=Pa55 session_id=abc Password=Pa55&x=1 user=alex"
            << "retry with pwd=*** session_id=*** Password=***&x=1 user=alex";
        QTest::newRow("address without a host") << "mailto:a@example.org?subject=hi" << "mailto:a@example.org?subject=hi";
        QTest::newRow("an address the client already left out")
            << "src.cpp 9 f open \"https://dash.example/safety-check-in\""
            << "src.cpp 9 f open \"https://dash.example/safety-check-in\"";
        QTest::newRow("nothing secret") << "a = b; c://" << "a = b; c://";

        // A secret pair inside another pair's value, whatever joins them.
        QTest::newRow("after a semicolon") << "a=1;token=abc123" << "a=1;token=***";
        QTest::newRow("after a comma") << "cookie a=1,session_id=abc123" << "cookie a=1,session_id=***";
        QTest::newRow("after a slash") << "user=alex/password=abc123" << "user=alex/password=***";
        QTest::newRow("after a bar") << "x=1|pwd=abc123" << "x=1|pwd=***";
        QTest::newRow("in a path's query") << "GET path=/api/signin?token=abc123 200"
                                           << "GET path=/api/signin?token=*** 200";
        QTest::newRow("keys in any case, repeated") << "TOKEN=abc123 PassWord=abc123&token=def456"
                                                    << "TOKEN=*** PassWord=***&token=***";
        QTest::newRow("beside other letters") << "gr\u00f6\u00dfe=1;token=abc123 pwd=ab\u00a0cd"
                                              << "gr\u00f6\u00dfe=1;token=*** pwd=***";
        QTest::newRow("link: after a semicolon") << "open tolvaren://login/open?account=alex.moreno;token=abc123"
                                                 << "open tolvaren://login/open?account=alex.moreno;token=***";
        QTest::newRow("link: after a comma and a bar")
            << "open tolvaren://login/open?account=alex.moreno,session=abc123|pwd=def456&logintype=2"
            << "open tolvaren://login/open?account=alex.moreno,session=***&logintype=2";
        QTest::newRow("link inside a link's query")
            << "open tolvaren://login/open?account=alex.moreno&next=tolvaren://u:pw@login/open?token=abc123&logintype=2"
            << "open tolvaren://login/open?account=alex.moreno&next=tolvaren://login/open?token=***&logintype=2";
        QTest::newRow("web address inside a link's query")
            << "open tolvaren://login/open?next=https://sso.example/cb?code=1&token=abc123"
            << "open tolvaren://login/open?next=https://sso.example/cb&token=***";

        // Percent-encoded addresses are read as far as they nest.
        QTest::newRow("encoded link inside a query")
            << "open tolvaren://login/open?account=alex.moreno&next=tolvaren%3A%2F%2Flogin%2Fopen%3Ftoken%3Dabc123&logintype=2"
            << "open tolvaren://login/open?account=alex.moreno&next=tolvaren://login/open?token=***&logintype=2";
        QTest::newRow("encoded twice")
            << "open tolvaren://login/open?next=tolvaren%253A%252F%252Flogin%252Fopen%253Ftoken%253Dabc123"
            << "open tolvaren://login/open?next=tolvaren://login/open?token=***";
        QTest::newRow("encoded pairs of an encoded link")
            << "next=tolvaren%3A%2F%2Flogin%2Fopen%3Faccount%3Dalex%26pwd%3Dabc123"
            << "next=tolvaren://login/open?account=alex&pwd=***";
        QTest::newRow("encoded web address") << "open tolvaren://login/open?next=https%3A%2F%2Fsso.example%2Fcb%3Fcode%3D1"
                                             << "open tolvaren://login/open?next=https://sso.example/cb";
        QTest::newRow("a line break read from an encoding stays encoded")
            << "next=tolvaren%3A%2F%2Fx%2Fa%0D%0Ab%3Fpwd%3D1" << "next=tolvaren://x/a%0D%0Ab?pwd=***";
        QTest::newRow("encoded, nothing secret") << "open tolvaren://login/open?account=alex%40harbour.example 100%25"
                                                 << "open tolvaren://login/open?account=alex%40harbour.example 100%25";

        // Pairs and members with blanks and quotes.
        QTest::newRow("blanks around the equals sign") << "token = abc123 done" << "token = *** done";
        QTest::newRow("JSON member") << "{\"token\":\"abc123\"}" << "{\"token\":\"***\"}";
        QTest::newRow("JSON members with blanks")
            << "{\"access_token\": \"abc 123\", \"expires_in\": 3600, \"session_id\":12345,\"user\":\"alex\"}"
            << "{\"access_token\": \"***\", \"expires_in\": 3600, \"session_id\":***,\"user\":\"alex\"}";
        QTest::newRow("JSON key in escapes") << "{\"\\u0074oken\":\"abc123\"}" << "{\"\\u0074oken\":\"***\"}";
        QTest::newRow("reply as Qt's debug stream quotes it")
            << "reply \"{\\\"user\\\":\\\"alex\\\",\\\"token\\\":\\\"abc\\\\\\\"123\\\"}\""
            << "reply \"{\\\"user\\\":\\\"alex\\\",\\\"token\\\":\\\"***\\\"}\"";
        QTest::newRow("single quotes") << "{'password': 'abc 123'}" << "{'password': '***'}";
        QTest::newRow("a key and its quoted value, as the debug stream writes them")
            << "header \"Authorization\" \"Bearer abc123\" token \"abc123\"" << "header \"Authorization\" \"***\" token \"***\"";

        // Credential headers keep their name only.
        QTest::newRow("authorization header") << "Authorization: Bearer abc123" << "Authorization: ***";
        QTest::newRow("quoted proxy authorization header") << "sent \"Proxy-Authorization: Basic YWxleDpwYXNz\" 200"
                                                           << "sent \"Proxy-Authorization: ***\" 200";
        QTest::newRow("cookie header") << "Cookie: a=1; theme=dark; session_id=abc123" << "Cookie: ***";
        QTest::newRow("set-cookie header") << "Set-Cookie: sid=abc123; Path=/; HttpOnly" << "Set-Cookie: ***";
        QTest::newRow("token header") << "X-Auth-Token: abc123" << "X-Auth-Token: ***";
        QTest::newRow("auth header") << "X-Auth: abc123" << "X-Auth: ***";
        QTest::newRow("bare auth header") << "auth: abc123" << "auth: ***";
        QTest::newRow("auth in running text") << "proxy auth: abc123" << "proxy auth: ***";
        QTest::newRow("auth and its quoted value") << "\"auth\" \"abc123\"" << "\"auth\" \"***\"";
        QTest::newRow("credentials as a pair") << "authorization=Bearer abc123 sent" << "authorization=*** sent";
        QTest::newRow("credentials alone") << "sending Bearer abc123" << "sending Bearer ***";

        // The debug stream's own forms: a label and its quoted value, and
        // the entries of pairs, maps and variants.
        QTest::newRow("a label with its colon and a quoted value") << "token: \"abc123\" X-Auth-Token: \"abc 123\" sent"
                                                                   << "token: \"***\" X-Auth-Token: \"***\" sent";
        QTest::newRow("pairs of headers")
            << "QList(QPair(\"X-Auth-Token\",\"abc123\"), QPair(\"Cookie\",\"abc123\"), QPair(\"Accept\",\"*/*\"))"
            << "QList(QPair(\"X-Auth-Token\",\"***\"), QPair(\"Cookie\",\"***\"), QPair(\"Accept\",\"*/*\"))";
        QTest::newRow("a map of texts") << "QHash((\"token\", \"abc123\")(\"user\", \"alex\"))"
                                        << "QHash((\"token\", \"***\")(\"user\", \"alex\"))";
        QTest::newRow("a map of variants")
            << "QMap((\"password\", QVariant(QString, \"abc 123\"))(\"session_id\", QVariant(qlonglong, 12345))(\"user\", "
               "QVariant(QString, \"alex\")))"
            << "QMap((\"password\", QVariant(QString, \"***\"))(\"session_id\", QVariant(qlonglong, ***))(\"user\", "
               "QVariant(QString, \"alex\")))";
        QTest::newRow("a variant holding a map")
            << "QMap((\"auth\", QVariant(QVariantMap, QMap((\"key\", QVariant(QString, \"abc123\")))))(\"n\", QVariant(int, 1)))"
            << "QMap((\"auth\", QVariant(QVariantMap, ***))(\"n\", QVariant(int, 1)))";

        // A secret member's value is hidden whole, also a list or an object.
        QTest::newRow("JSON list") << "{\"tokens\":[\"abc123\",\"def456\"],\"user\":\"alex\"}"
                                   << "{\"tokens\":***,\"user\":\"alex\"}";
        QTest::newRow("JSON object holding a bracket")
            << "{\"credentials\": {\"user\":\"alex\",\"key\":\"abc]1\\\"}23\"}, \"n\":1}"
            << "{\"credentials\": ***, \"n\":1}";
        QTest::newRow("JSON list as the debug stream quotes it")
            << "reply \"{\\\"tokens\\\":[\\\"abc]123\\\"],\\\"user\\\":\\\"alex\\\"}\""
            << "reply \"{\\\"tokens\\\":***,\\\"user\\\":\\\"alex\\\"}\"";
        QTest::newRow("JSON list never closed") << "{\"tokens\":[\"abc123\", \"def" << "{\"tokens\":***";

        // An address whose slashes a JSON text escapes.
        QTest::newRow("JSON-escaped address")
            << "{\"next\":\"https:\\/\\/alex:pw@sso.example\\/cb?code=abc123\",\"user\":\"alex\"}"
            << "{\"next\":\"https:\\/\\/sso.example\\/cb\",\"user\":\"alex\"}";

        // User information whose password holds what ends an address's host
        // is hidden whole, and said to be.
        QTest::newRow("password with a fragment mark") << "https://alex:p#ss@proxy:8080/" << "https://***@proxy:8080/";
        QTest::newRow("password with a question mark") << "https://alex:p?ss@proxy:8080/x?y=1"
                                                       << "https://***@proxy:8080/x";
        QTest::newRow("password with a slash") << "proxy \"http://alex:p/ss@proxy:8080\""
                                               << "proxy \"http://***@proxy:8080\"";
        QTest::newRow("password with an at sign") << "http://alex:p@ss@proxy:8080/" << "http://proxy:8080/";
        QTest::newRow("password of more digits than a port") << "https://alex:123456/x@proxy:8080/"
                                                             << "https://***@proxy:8080/";

        // What only looks like a secret stays readable.
        QTest::newRow("at sign in a path") << "GET https://files.example/u/alex@example.org/photo"
                                           << "GET https://files.example/u/alex@example.org/photo";
        // A host and its port end the authority, as every address reader has it.
        QTest::newRow("at sign after a port") << "GET https://files.example:8443/u/alex@example.org/photo?email=a@b.com 200"
                                              << "GET https://files.example:8443/u/alex@example.org/photo 200";
        QTest::newRow("at sign after a bracketed host's port")
            << "open tolvaren://[::1]:8080/open?account=a@b.com" << "open tolvaren://[::1]:8080/open?account=a@b.com";
        // Pairs before an address's first "/" are no host.
        QTest::newRow("pairs where a link's host stands")
            << "open tolvaren://account=alex&adfs_token=T0k3n&logintype=2"
            << "open tolvaren://account=alex&adfs_token=***&logintype=2";
        QTest::newRow("a pair after a link's account") << "tolvaren://alex&token=T0k3n" << "tolvaren://alex&token=***";
        QTest::newRow("a pair after a link's host") << "open tolvaren://login&adfs_token=T0k3n"
                                                    << "open tolvaren://login&adfs_token=***";
        QTest::newRow("a pair where a link's host stands") << "open tolvaren://token=T0k3nAB&x=1"
                                                           << "open tolvaren://token=***&x=1";
        QTest::newRow("a quoted pair where a link's host stands") << "open tolvaren://pwd=\"T0k 3n\" done"
                                                                  << "open tolvaren://pwd=\"***\" done";
        QTest::newRow("a quoted value holding a key, where a host stands")
            << "x://token=\"Authorization=\"=\"session_id " << "x://token=\"***\"=\"session_id ";
        // A secret's value past the end of the address that holds its key.
        QTest::newRow("a path's key, its value after blanks") << "GET https://h/p;pwd = LEAK" << "GET https://h/p;pwd = ***";
        QTest::newRow("a query's key, its value quoted") << "GET https://h/p?token=\"L3AK\" 200" << "GET https://h/p 200";
        QTest::newRow("a link's key, its value quoted") << "open tolvaren://x/open?token=\"L3 AK\" done"
                                                        << "open tolvaren://x/open?token=\"***\" done";
        // A header's quotes are its own.
        QTest::newRow("digest credentials") << "Authorization: Digest username=\"alex\", response=\"6629fae4\""
                                            << "Authorization: ***";
        QTest::newRow("a cookie header with a quoted value") << "Cookie: remember=\"abc123\"; theme=dark"
                                                             << "Cookie: ***";
        QTest::newRow("a quoted header with a quoted value") << "sent \"Cookie: a=\"abc 123\"; b=1\" 200"
                                                             << "sent \"Cookie: ***\" 200";
        // A password that holds "@" and "/", or whose host is missing.
        QTest::newRow("password with an at sign and a slash") << "http://alex:p@ss/w0rd@proxy.example:8080"
                                                              << "http://***@proxy.example:8080";
        QTest::newRow("password without a host after it") << "proxy http://alex:p4ssw0rd @proxy.example"
                                                           << "proxy http://alex:*** @proxy.example";
        QTest::newRow("a percent before a header's name") << "50%Cookie: a=1" << "50%Cookie: ***";

        // Lines about a refusal or a state name what they are about.
        QTest::newRow("the proxy's refusal")
            << "tl_proxy_sign_in.cpp 116 operator() the proxy \"proxy.example\" 8080 refused the user name or password"
            << "tl_proxy_sign_in.cpp 116 operator() the proxy \"proxy.example\" 8080 refused the user name or password";
        QTest::newRow("a principal without a ticket") << "Kerberos auth: no ticket for alex@HARBOUR.EXAMPLE"
                                                      << "Kerberos auth: no ticket for alex@HARBOUR.EXAMPLE";
        QTest::newRow("a flag and a count") << "isAuthorized=false sessionCount=3" << "isAuthorized=false sessionCount=3";
        QTest::newRow("an account is no count") << "tokenAccount=abc123 {\"secret_account\": \"abc123\"}"
                                                << "tokenAccount=*** {\"secret_account\": \"***\"}";
        QTest::newRow("a count that is no number") << "sessionCount=3abc123" << "sessionCount=***";
        QTest::newRow("a secret's key holding a flag") << "pwd=true password=False isAuthorized=true"
                                                       << "pwd=*** password=*** isAuthorized=true";
        QTest::newRow("a secret's value spelling a count or a flag")
            << "pwd=sessionCount=123456 token=isAuthorized=true sessionCount=3"
            << "pwd=sessionCount=*** token=isAuthorized=*** sessionCount=3";
        QTest::newRow("words that hold a secret's name")
            << "VIPPasswordLineEdit: focusOutEvent UILogin::onAuthAccount \"alex\" session lock WTSRegisterSessionNotification: true"
            << "VIPPasswordLineEdit: focusOutEvent UILogin::onAuthAccount \"alex\" session lock WTSRegisterSessionNotification: true";
    }
    void secretsNeverReachTheFile()
    {
        QFETCH(QString, message);
        QFETCH(QString, kept);
        SetLogLevel(2);
        write(QtWarningMsg, message);
        const QString text = QString::fromUtf8(contents());
        QVERIFY2(text.endsWith(QStringLiteral(" -- ") + kept + QStringLiteral("\r\n")), qPrintable(text));
        // Hidden once is hidden for good.
        QCOMPARE(SecretsHiddenForLog(kept), kept);
    }

    // Qt's handler has one road into the file: a message of a logging
    // category, as Qt's modules and the libraries write them, takes it too.
    void categoryMessagesAreHiddenToo()
    {
        SetLogLevel(2);
        const QtMessageHandler previous = qInstallMessageHandler(LogMessageHandler);
        static const QLoggingCategory network("qt.network.test");
        qCWarning(network) << QUrl(QStringLiteral("https://a.example/p?token=T0k3n"));
        qInstallMessageHandler(previous);
        QVERIFY(contents().contains("QUrl(\"https://a.example/p\")"));
        QVERIFY(!contents().contains("T0k3n"));
    }

    // However a line is made, the filter reads it in time that grows with its
    // length: a hostile line never holds the writing thread.
    void aHostileLineIsReadInItsLengthsTime_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("unit");
        QTest::newRow("keys") << "" << "token=";
        QTest::newRow("pairs") << "" << "a=";
        QTest::newRow("addresses inside addresses") << "" << "x://a?b=";
        QTest::newRow("hosts that could be passwords") << "" << "x://a:b/@!";
        QTest::newRow("unclosed members") << "" << "{\"token\":\"";
        QTest::newRow("quoted keys") << "" << "\"token\" ";
        QTest::newRow("escaped keys") << "" << "\\\"token\\\":";
        QTest::newRow("encoding nested without end") << "%" << "25";
        QTest::newRow("encoded words") << "" << "%3D%26 ";
        QTest::newRow("backslashes") << "" << "\\";
        QTest::newRow("one long key") << "" << "a";
        QTest::newRow("brackets after at signs") << "x://a:b/" << "@[";
        QTest::newRow("blanks after a key") << "token" << " ";
        QTest::newRow("unclosed lists") << "" << "{\"token\":[\"";
        QTest::newRow("variants of map entries") << "" << "(\"token\", QVariant(T, ";
        QTest::newRow("labels before quotes") << "" << "token: \"";
        QTest::newRow("backslashes after an address") << "GET https://h/p?a=1" << "\\";
        QTest::newRow("keys at addresses' ends") << "" << "https://h/p;pwd ";
        QTest::newRow("quoted headers holding quotes") << "\"Cookie: " << "a=\"";
    }
    void aHostileLineIsReadInItsLengthsTime()
    {
        QFETCH(QString, head);
        QFETCH(QString, unit);
        const auto line = [&](int length) {
            return head + unit.repeated(length / unit.size()) + QStringLiteral(" tolvaren://x?token=L3AK");
        };
        const auto cost = [](const QString &text) {
            const qint64 start = ThreadProcessorNs();
            const bool hidden = !SecretsHiddenForLog(text).contains(QLatin1String("L3AK"))
                                && !SecretsHiddenInTextForLog(text).contains(QLatin1String("L3AK"));
            return hidden ? ThreadProcessorNs() - start : -1;
        };
        qint64 shortCost = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run)
            shortCost = qMin(shortCost, cost(line(1 << 15)));
        const qint64 longCost = cost(line(1 << 18));
        QVERIFY(shortCost >= 0 && longCost >= 0);
        // Eight times the length: about eight times the work when the reading
        // keeps in proportion, sixty-four times when it is quadratic.
        QVERIFY2(longCost < 24 * qMax<qint64>(shortCost, 1),
                 qPrintable(QStringLiteral("%1 ns against %2 ns").arg(longCost).arg(shortCost)));
    }

    void rotationBoundary_data()
    {
        QTest::addColumn<qint64>("sizeAfterWrite");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("exactly 2 MiB stays") << kLogRotateSize << false;
        QTest::newRow("one byte more rotates") << kLogRotateSize + 1 << true;
    }

    void rotationBoundary()
    {
        QFETCH(qint64, sizeAfterWrite);
        QFETCH(bool, rotated);
        SetLogLevel(2);
        {
            QFile old(m_path + QStringLiteral(".old"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older rotation");
        }
        const QString message = QStringLiteral("x");
        // " dd hh:mm:ss zzz -- " is 20 characters, then the message and CR LF.
        const qint64 recordSize = 20 + message.size() + 2;
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(sizeAfterWrite - recordSize, 'a'));
        }
        write(QtInfoMsg, message);
        QFile old(m_path + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        if (rotated) {
            QVERIFY(!QFile::exists(m_path));
            QCOMPARE(old.size(), sizeAfterWrite);
        } else {
            QCOMPARE(QFileInfo(m_path).size(), sizeAfterWrite);
            QCOMPARE(old.readAll(), QByteArray("older rotation"));
        }
    }

    // Another user's file behind the log's name is never written or copied.
    void onlyARegularFileOfOurOwnIsWritten_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::newRow("link to another file") << QStringLiteral("link");
        QTest::newRow("link to a file past the rotation size") << QStringLiteral("large link");
        QTest::newRow("a pipe") << QStringLiteral("pipe");
        QTest::newRow("another user's file") << QStringLiteral("foreign");
    }
    void onlyARegularFileOfOurOwnIsWritten()
    {
        QFETCH(QString, inPlace);
        SetLogLevel(2);
        const QString target = m_dir.path() + QStringLiteral("/someone-elses.txt");
        QFile::remove(target);
        const QByteArray targetContent = inPlace == QLatin1String("large link")
            ? QByteArray(kLogRotateSize + 100, 't')
            : QByteArray("their own lines\n");
        {
            QFile file(inPlace == QLatin1String("foreign") ? m_path : target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(targetContent);
        }
        if (inPlace.endsWith(QLatin1String("link"))) {
            QVERIFY(QFile::link(target, m_path));
        } else if (inPlace == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        } else {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(m_path).constData(), 65534, 65534), 0);
        }

        write(QtInfoMsg, QStringLiteral("a record"));

        QFile check(inPlace == QLatin1String("foreign") ? m_path : target);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), targetContent);
        QVERIFY(!QFile::exists(m_path + QStringLiteral(".old")));
        QFile::remove(m_path);
    }

    // A log that cannot be written is said once on standard error; once it
    // can be written again, its first line counts what was lost.
    void aLostLogIsSaidOnceAndCountedWhenItIsBack_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link in the log's place") << "link" << "a link in its place, which is never followed";
        QTest::newRow("no folder for the log") << "no folder" << "No such file or directory";
    }
    void aLostLogIsSaidOnceAndCountedWhenItIsBack()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        SetLogLevel(2);
        const QString folder = m_dir.path() + QStringLiteral("/TolvarenLog");
        QDir(folder).removeRecursively();
        m_path = folder + QStringLiteral("/Tolvaren.txt");
        SetLogFilePath(m_path);
        const QString target = m_dir.path() + QStringLiteral("/elsewhere.txt");
        QFile::remove(target);
        if (inPlace == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(target, m_path));
        }

        QTemporaryFile standardError;
        QVERIFY(standardError.open());
        std::fflush(stderr);
        const int savedError = ::dup(STDERR_FILENO);
        ::dup2(standardError.handle(), STDERR_FILENO);
        for (int i = 0; i < 3; ++i)
            write(QtInfoMsg, QStringLiteral("lost record %1").arg(i));
        std::fflush(stderr);
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
        QVERIFY(standardError.seek(0));
        const QString said = QString::fromLocal8Bit(standardError.readAll());
        QCOMPARE(said.count(QStringLiteral("tolvaren: the log file cannot be written, records are lost until it can: %1 (%2)\n")
                                .arg(m_path, reason)),
                 1);
        QVERIFY(!QFile::exists(target));

        QFile::remove(m_path);
        QVERIFY(QDir().mkpath(folder));
        write(QtInfoMsg, QStringLiteral("back again"));
        write(QtInfoMsg, QStringLiteral("and on"));
        const QList<QByteArray> lines = contents().split('\n');
        QCOMPARE(lines.size(), 4);
        const QRegularExpression note(QStringLiteral(
            "^ \\d\\d \\d\\d:\\d\\d:\\d\\d \\d\\d\\d -- tl_log\\.cpp \\d+ \\S+ the log file could not be written from "
            "\\d\\d \\d\\d:\\d\\d:\\d\\d on, 3 records were lost\r$"));
        QVERIFY2(note.match(QString::fromUtf8(lines.at(0))).hasMatch(), lines.at(0).constData());
        QVERIFY(lines.at(1).endsWith("-- back again\r"));
        QVERIFY(lines.at(2).endsWith("-- and on\r"));
        QVERIFY(!contents().contains("lost record"));
    }

    void concurrentWritersKeepRecordsWhole()
    {
        SetLogLevel(2);
        const int threads = 8;
        const int perThread = 300;
        std::vector<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers.push_back(QThread::create([t, perThread] {
                for (int i = 0; i < perThread; ++i)
                    LogMessageHandler(QtInfoMsg, QMessageLogContext(),
                                      QStringLiteral("thread %1 record %2 ").arg(t).arg(i) + QString(40, QLatin1Char('z')));
            }));
            workers.back()->start();
        }
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(kSlowWaitMs));
            delete worker;
        }
        const QList<QByteArray> lines = contents().split('\n');
        QCOMPARE(lines.size(), threads * perThread + 1);
        const QRegularExpression whole(QStringLiteral("^ \\d\\d \\d\\d:\\d\\d:\\d\\d \\d\\d\\d -- thread \\d record \\d+ z{40}\r$"));
        for (int i = 0; i < lines.size() - 1; ++i)
            QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
    }

    // The log holds personal data: the file and its folder are the owner's
    // alone, whatever the umask and whatever an earlier run left.
    void theLogAndItsFolderAreOwnerOnly_data()
    {
        QTest::addColumn<bool>("leftReadable");
        QTest::newRow("new log") << false;
        QTest::newRow("log left readable to all") << true;
    }
    void theLogAndItsFolderAreOwnerOnly()
    {
        QFETCH(bool, leftReadable);
        const mode_t previous = ::umask(022);
        const QString folder = m_dir.path() + QStringLiteral("/TolvarenLog");
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        m_path = folder + QStringLiteral("/Tolvaren.txt");
        if (leftReadable) {
            QFile old(m_path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.setPermissions(QFile::Permissions(0x6444));
        }
        StartLogFile(folder);
        qInstallMessageHandler(nullptr);
        write(QtCriticalMsg, QStringLiteral("phone 555-0100"));
        ::umask(previous);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0600);
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0700);
        QVERIFY(contents().contains("phone 555-0100"));
        QFile::remove(m_path);
    }
};

QTEST_GUILESS_MAIN(TstLogFile)
#include "tst_log_file.moc"

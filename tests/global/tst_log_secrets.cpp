#include "tl_log.h"
#include "tl_registered_secrets.h"
#include "tl_thread_processor_time.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <limits>
#include <vector>

namespace {

// A secret the client holds, made of what every encoding changes (a letter
// outside ASCII before a hexadecimal digit splits a byte array's quote in
// the debug stream).
const QString kHeld = QStringLiteral("Qz7+K/x9 W\"v&2L=m4\u00e9b%<j>");
// One it never held (another account's link, a server's text): only the
// key before it tells what it is.
const QString kForeign = QStringLiteral("Ux3Jr8Nd5Tq");

struct Encoding
{
    const char *name;
    std::function<QString(const QString &)> spell;
};

QString percentEncoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString lowerHex(const QString &encoded)
{
    QString lower = encoded;
    for (int at = lower.indexOf(QLatin1Char('%')); at >= 0 && at + 2 < lower.size(); at = lower.indexOf(QLatin1Char('%'), at + 1)) {
        lower[at + 1] = lower.at(at + 1).toLower();
        lower[at + 2] = lower.at(at + 2).toLower();
    }
    return lower;
}

QString everyByteEncoded(const QString &text)
{
    QString encoded;
    for (const char byte : text.toUtf8())
        encoded += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return encoded;
}

QString jsonEscaped(const QString &text)
{
    const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(2, array.size() - 4);
}

QString debugStreamEscaped(const QString &text)
{
    QString written;
    QDebug(&written).nospace() << text;
    return written.mid(1, written.lastIndexOf(QLatin1Char('"')) - 1);
}

QString byteArrayInDebugStream(const QString &text)
{
    QString written;
    QDebug(&written).nospace() << text.toUtf8();
    return written.mid(1, written.lastIndexOf(QLatin1Char('"')) - 1);
}

QString base64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

const std::vector<Encoding> &encodings()
{
    static const std::vector<Encoding> all = {
        {"raw", [](const QString &s) { return s; }},
        {"percent-encoded", percentEncoded},
        {"percent-encoded in small letters", [](const QString &s) { return lowerHex(percentEncoded(s)); }},
        {"every byte percent-encoded", everyByteEncoded},
        {"form-encoded", [](const QString &s) {
             return QString::fromLatin1(QUrl::toPercentEncoding(s, " ")).replace(QLatin1Char(' '), QLatin1Char('+'));
         }},
        {"percent-encoded twice", [](const QString &s) { return percentEncoded(percentEncoded(s)); }},
        {"JSON-escaped", jsonEscaped},
        {"debug-stream-escaped", debugStreamEscaped},
        {"JSON in the debug stream", [](const QString &s) { return debugStreamEscaped(jsonEscaped(s)); }},
        {"a byte array in the debug stream", byteArrayInDebugStream},
        {"JSON percent-encoded", [](const QString &s) { return percentEncoded(jsonEscaped(s)); }},
        {"HTML-escaped", [](const QString &s) { return s.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")); }},
        {"HTML by numbers", [](const QString &s) {
             QString escaped;
             for (const uint code : s.toUcs4())
                 escaped += QStringLiteral("&#%1;").arg(code);
             return escaped;
         }},
        {"Base64", base64},
        {"Base64 of user and value", [](const QString &s) { return base64(QStringLiteral("alex:") + s); }},
        {"Base64 of a longer user, web alphabet", [](const QString &s) {
             return base64(QStringLiteral("alex.moreno:") + s).replace(QLatin1Char('+'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('_'));
         }},
    };
    return all;
}

// What stands before, between and after the parts of a line.
const QStringList kSeparators = {QString(), " ", "&", ";", ",", "|", "/", ":", "=", "\"", "'", "\\\"", "\t",
                                 "<", ">", "(", ")", "\\", "%", "#", "?", "@", "+", "\r\n"};

// The client's own log shapes, each with the place of a secret's value after
// a key that names it.
const QStringList kKeyedShapes = {
    // The start arguments and the links handed over, as the debug stream writes a list.
    "tl_tolvarenapp_start.cpp 40 LoadLastLoginInfoAndinitApp TolvarenApp::LoadLastLoginInfoAndinitApp "
    "(\"tolvaren://login/open?account=alex&token=%1&logintype=2\")",
    "tl_tolvarenapp_start.cpp 213 onSingleApplicationMessage 7 (\"-m\", \"tolvaren://login/open?adfs_token=%1\")",
    "ui_login.cpp 1070 onAuthAccount UILogin::onAuthAccount \"alex.moreno;token=%1\"",
    "open tolvaren://adfs_token=%1&logintype=2",
    // Qt's warnings.
    "Unable to detect a web browser to launch 'https://dash.example/safety-check-in?user_id=7&token=%1'",
    "QUrl(\"https://alex:%1@sso.example/cb?code=1\") failed",
    // Headers and the debug stream's forms.
    "Authorization: Bearer %1",
    "sent \"Proxy-Authorization: Basic %1\" 200",
    "Cookie: remember=\"%1\"; theme=dark",
    "Authorization: Digest username=\"alex\", response=\"%1\"",
    "header \"X-Auth-Token\" \"%1\"",
    "QMap((\"password\", QVariant(QString, \"%1\"))(\"user\", QVariant(QString, \"alex\")))",
    "QList(QPair(\"X-Auth-Token\",\"%1\"), QPair(\"Accept\",\"*/*\"))",
    // A server's body.
    "ui_feedback.cpp 321 onReply feedback reply: \"{\\\"result\\\":1,\\\"session_id\\\":\\\"%1\\\"}\"",
    "{\"access_token\": \"%1\", \"expires_in\": 3600}",
    "retry with pwd=%1 user=alex",
    "GET https://files.example/p;pwd = %1",
    "proxy http://alex:%1@proxy.example:8080",
};

// A line that names a registered secret and an unregistered one as the
// client may: the keyed shape holds the unregistered one, ended by the
// separator, and the registered one stands before the line, after it or
// after the unregistered value, joined by the separator.
struct Line
{
    QString text;
    QStringList spellings;
};

std::vector<Line> generatedLines()
{
    std::vector<Line> lines;
    for (const QString &shape : kKeyedShapes) {
        for (const Encoding &encoding : encodings()) {
            const QString held = encoding.spell(kHeld);
            for (const QString &separator : kSeparators) {
                const QString keyed = shape.arg(kForeign + separator);
                lines.push_back({held + separator + keyed, {held}});
                lines.push_back({shape.arg(kForeign + separator + held), {held}});
                lines.push_back({keyed + separator + held, {held}});
            }
            // In the place of the value itself.
            lines.push_back({shape.arg(held), {held}});
        }
    }
    return lines;
}

// Whether a run of the secret's characters (or of its spelling) stands in
// the text.
bool holdsRunOf(const QString &text, const QString &secret, int run)
{
    for (int at = 0; at + run <= secret.size(); ++at) {
        if (text.contains(secret.midRef(at, run)))
            return true;
    }
    return secret.size() < run && text.contains(secret);
}

} // namespace

class TstLogSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // The line as the real handler writes it to the file, without its time.
    QString logged(const QString &message)
    {
        QFile::remove(m_path);
        LogMessageHandler(QtWarningMsg, QMessageLogContext(), message);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QString record = QString::fromUtf8(file.readAll());
        const int start = record.indexOf(QLatin1String(" -- "));
        return record.mid(start + 4, record.size() - start - 6);
    }

private slots:
    void initTestCase()
    {
        m_path = m_dir.path() + QStringLiteral("/Tolvaren.txt");
        SetLogFilePath(m_path);
        SetLogLevel(2);
        RegisterSecretForLog(kHeld);
    }

    // Whatever surrounds them and however they are spelled, neither secret
    // reaches the file, and a line passed again comes out as it did once.
    void noSecretReachesTheFile()
    {
        const std::vector<Line> lines = generatedLines();
        QStringList faults;
        for (const Line &line : lines) {
            const QString once = logged(line.text);
            const bool leaks = once.isEmpty() || holdsRunOf(once, kHeld, 4) || holdsRunOf(once, kForeign, 4)
                || std::any_of(line.spellings.cbegin(), line.spellings.cend(),
                               [&once](const QString &spelling) { return holdsRunOf(once, spelling, 8); });
            if (leaks)
                faults << line.text + QStringLiteral("\n    logged as  ") + once;
            const QString twice = logged(once);
            if (twice != once)
                faults << once + QStringLiteral("\n    became  ") + twice;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, the first:\n")
                                              + faults.mid(0, 40).join(QLatin1Char('\n'))));
    }

    // What a value shorter than the bound spells is left to the keys: a
    // word of ordinary text that happens to match it stays.
    void aShortValueHidesNoOrdinaryWord()
    {
        RegisterSecretForLog(QStringLiteral("alex1"));
        QCOMPARE(logged(QStringLiteral("signed in as alex1")), QStringLiteral("signed in as alex1"));
        QCOMPARE(logged(QStringLiteral("pwd=alex1")), QStringLiteral("pwd=***"));
    }

    // A registered value hides nothing around it, whatever its spelling.
    void theTextAroundARegisteredValueStays_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        QTest::newRow("in running text") << "sent " + kHeld + " to alex" << "sent *** to alex";
        QTest::newRow("as Basic credentials, the whole word")
            << "Basic " + base64("alex:" + kHeld) + " sent" << "Basic *** sent";
        QTest::newRow("percent-encoded in a path") << "GET /a/" + percentEncoded(kHeld) + "/b 200" << "GET /a/***/b 200";
        QTest::newRow("twice in a row") << kHeld + kHeld + " done" << "*** done";
        QTest::newRow("as Base64 in a path") << "GET https://api.example.com/v1/users/alex/avatar/" + base64(kHeld) + " 200"
                                             << "GET https://api.example.com/v1/users/alex/avatar/*** 200";
        QTest::newRow("as Base64 of user and value in a path") << "GET /u/" + base64("alex:" + kHeld) + " 200"
                                                               << "GET /u/*** 200";
        QTest::newRow("percent-encoded five times")
            << "sent " + percentEncoded(percentEncoded(percentEncoded(percentEncoded(percentEncoded(kHeld))))) + " to alex"
            << "sent *** to alex";
    }
    void theTextAroundARegisteredValueStays()
    {
        QFETCH(QString, message);
        QTEST(logged(message), "kept");
    }

    // However long a line of the client's shapes, each of its characters
    // costs the filter about as much: from a kilobyte to a megabyte.
    void timePerCharacterStaysFlat_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("unit");
        for (const QString &shape : kKeyedShapes)
            QTest::newRow(qPrintable(shape.left(48))) << QString() << shape.arg(kHeld) + QLatin1Char(' ');
        QTest::newRow("backslashes after an address") << "GET https://h/p?a=1" << "\\";
        QTest::newRow("registered value's spellings")
            << "" << percentEncoded(kHeld) + jsonEscaped(kHeld) + base64(kHeld) + QLatin1Char(' ');
        QTest::newRow("a secret's beginning, over and over") << "" << kHeld.left(kHeld.size() - 1);
        QTest::newRow("hosts after at signs") << "x://alex:p" << "@h/";
        QTest::newRow("keys past an address's end") << "" << "https://h/p;pwd ";
        QTest::newRow("quoted headers") << "" << "\"Cookie: a=\\\"";
    }
    void timePerCharacterStaysFlat()
    {
        QFETCH(QString, head);
        QFETCH(QString, unit);
        const auto line = [&](int length) { return head + unit.repeated(qMax(1, length / unit.size())); };
        const auto costPerCharacter = [this](const QString &text) {
            const qint64 start = ThreadProcessorNs();
            LogMessageHandler(QtWarningMsg, QMessageLogContext(), text);
            return double(ThreadProcessorNs() - start) / text.size();
        };
        double small = std::numeric_limits<double>::max();
        const QString kilobyte = line(1 << 10);
        for (int run = 0; run < 9; ++run)
            small = qMin(small, costPerCharacter(kilobyte));
        const QString megabyte = line(1 << 20);
        double large = 0;
        large = costPerCharacter(megabyte);
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral(".old"));
        // A thousand times the length: a quadratic reading would cost each
        // character a thousand times as much.
        QVERIFY2(large < 8 * small, qPrintable(QStringLiteral("%1 ns against %2 ns a character").arg(large).arg(small)));
    }

    // A held value may spell what the scanner reads (a key, a header's name,
    // a scheme): the value after it is hidden still. Last, as the words stay
    // registered.
    void aValueSpellingAKeyKeepsTheKeysValueHidden_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a JSON member's key") << "{\"password\":\"Fo7reignVal9\"}" << "{\"***\":\"***\"}";
        QTest::newRow("a part of a pair's key") << "client_secret=Fo7reignVal9" << "client_***=***";
        QTest::newRow("a header's name") << "Cookie: remember=Fo7reignVal9; theme=dark" << "***: ***";
        QTest::newRow("a credentials header") << "sent \"Authorization: Bearer Fo7reignVal9\" 200" << "sent \"***: ***\" 200";
        QTest::newRow("a link's scheme") << "proxy tolvaren://alex:Pr0xyPw9@login/open" << "proxy ***://login/open";
        QTest::newRow("a link's scheme, its token") << "open tolvaren://login/open?account=alex&token=Fo7reignVal9"
                                                    << "open ***://login/open?account=alex&token=***";
    }
    void aValueSpellingAKeyKeepsTheKeysValueHidden()
    {
        for (const char *word : {"password", "secret", "Cookie", "Authorization", "tolvaren"})
            RegisterSecretForLog(QLatin1String(word));
        QFETCH(QString, message);
        const QString once = logged(message);
        QTEST(once, "kept");
        QCOMPARE(logged(once), once);
    }

    // The library hands over a token with each event: registering one costs
    // about as much with hundreds held as with a few, and each stays hidden.
    void registeringStaysCheapWithManyValues()
    {
        const auto token = [](int index) {
            return QString::fromLatin1(
                QCryptographicHash::hash(QByteArray::number(index), QCryptographicHash::Sha256).toBase64());
        };
        const auto costPerValue = [&token](int from, int to) {
            const qint64 start = ThreadProcessorNs();
            for (int index = from; index < to; ++index)
                RegisterSecretForLog(token(index));
            return double(ThreadProcessorNs() - start) / (to - from);
        };
        const double few = costPerValue(0, 32);
        const double many = costPerValue(32, 512);
        // Sixteen times as many values: each registration rebuilding them
        // all would cost each about ten times as much.
        QVERIFY2(many < 6 * few, qPrintable(QStringLiteral("%1 ns against %2 ns a value").arg(many).arg(few)));
        for (const int index : {0, 31, 32, 511})
            QCOMPARE(logged("event " + token(index) + " done"), QStringLiteral("event *** done"));
    }
};

QTEST_GUILESS_MAIN(TstLogSecrets)
#include "tst_log_secrets.moc"

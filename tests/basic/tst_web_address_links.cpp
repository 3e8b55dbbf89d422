/*
 * Checks the functions that turn message text into HTML with links and those that decide which
 * addresses count as web addresses. TextToHtmlWithLinks is compared with complete output strings,
 * so a changed blank or attribute fails a row. IsWebAddress judges raw text, while MayOpenOutside
 * judges a parsed QUrl, and the two differ on purposefully similar input such as a scheme in
 * capitals. The finders underneath report their match through an output argument.
 */
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QUrl>

#include <QTest>

namespace {
// Spells the anchor exactly as it is expected, with no blank before style and one before the
// closing bracket. The two-argument form of arg fills both places in one pass, so a percent
// sequence inside target is not taken for a marker.
QString BlueAnchor(const QString &target, const QString &visible)
{
    return QStringLiteral("<a href=\"%1\"style=\"color:#0599E9;\" >%2</a>").arg(target, visible);
}
} // namespace

class TstWebAddressLinks : public QObject
{
    Q_OBJECT

private slots:
    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // Only true is checked by links(). A row with false says nothing about the flag, it merely
        // skips that check.
        QTest::addColumn<bool>("rich");

        QTest::newRow("scheme address") << "see https://example.com/a?b=1 now"
                                        << "see " + BlueAnchor("https://example.com/a?b=1", "https://example.com/a?b=1") + " now"
                                        << true;
        QTest::newRow("capitals keep their case") << "HTTP://EXAMPLE.COM"
                                                  << BlueAnchor("HTTP://EXAMPLE.COM", "HTTP://EXAMPLE.COM") << true;
        // The full stop keeps the whole word from becoming a link, yet the flag is still expected
        // to be set: rich does not mean that an anchor was written.
        QTest::newRow("trailing full stop stays text") << "go http://example.com." << "go http://example.com." << true;
        QTest::newRow("www gets a scheme") << "www.example.org" << BlueAnchor("http://www.example.org", "www.example.org")
                                           << true;
        // Without a scheme the link ends right behind the suffix: example.com is wrapped and given
        // http, and /path follows as plain text. With a scheme, as in the first row, the path
        // belongs to the link.
        QTest::newRow("domain links up to its suffix") << "example.com/path"
                                                       << BlueAnchor("http://example.com", "example.com") + "/path" << true;
        QTest::newRow("suffix inside a word sets rich") << "xcomputer" << "xcomputer" << false;
        QTest::newRow("suffix in the middle of a word") << "a.community" << BlueAnchor("http://a.com", "a.com") + "munity"
                                                        << true;
        QTest::newRow("line break inside a word") << "first\nhttp://x.org" << "first\n" + BlueAnchor("http://x.org", "http://x.org")
                                                  << true;
        QTest::newRow("empty first line becomes a blank") << "\nhttp://x.org" << " \n" + BlueAnchor("http://x.org", "http://x.org")
                                                           << true;
        // Another scheme never becomes an http link to its scheme or host.
        QTest::newRow("ftp address") << "get ftp://ftp.example.com/f" << "get ftp://ftp.example.com/f" << true;
        QTest::newRow("file address") << "file:///etc/passwd.com" << "file:///etc/passwd.com" << true;
        QTest::newRow("ftp www address") << "ftp://www.example.org" << "ftp://www.example.org" << true;
        QTest::newRow("http beside ftp") << "ftp://a.org http://b.org"
                                         << "ftp://a.org " + BlueAnchor("http://b.org", "http://b.org") << true;
        // An http address inside a word with a second scheme links from its
        // own scheme on.
        QTest::newRow("text before the scheme") << "text.http://a.com" << "text." + BlueAnchor("http://a.com", "http://a.com")
                                                << true;
        QTest::newRow("second scheme in the path") << "http://a.com/ftp://x"
                                                   << BlueAnchor("http://a.com/ftp://x", "http://a.com/ftp://x") << true;
        QTest::newRow("http after another scheme") << "ftp://a.org/https://b.org"
                                                   << "ftp://a.org/" + BlueAnchor("https://b.org", "https://b.org") << true;
        // A word with user information before its host opens no other host.
        QTest::newRow("mail link") << "mailto:a@example.org" << "mailto:a@example.org" << true;
        QTest::newRow("mail address") << "write to a@example.org" << "write to a@example.org" << true;
        // What stands before the @ is user information and the real host is behind it, so a link
        // would show one host and open another. The word stays plain text. Further down an @
        // behind the first slash of the path is harmless to the host, and that address is linked
        // whole.
        QTest::newRow("host after a user") << "http://bank.example.com@evil.org/x"
                                           << "http://bank.example.com@evil.org/x" << true;
        QTest::newRow("www after a user") << "www.bank.com@evil.org" << "www.bank.com@evil.org" << true;
        QTest::newRow("@ in the path") << "https://example.org/@alice"
                                       << BlueAnchor("https://example.org/@alice", "https://example.org/@alice") << true;
        // Two characters come back as three, with one blank added at the end; the next row shows
        // that three are left as they are.
        QTest::newRow("short text is padded") << "ok" << "ok " << false;
        QTest::newRow("three characters unchanged") << "abc" << "abc" << false;
    }

    void links()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(bool, rich);
        bool isRich = false;
        QCOMPARE(TextToHtmlWithLinks(text, &isRich, 0), html);
        if (rich)
            QVERIFY(isRich);
    }

    void escapedAnchorsStayEscaped()
    {
        // Markup in a message text is never turned back into markup.
        const QString text = QStringLiteral("<a href=\"javascript:x\">click</a>").toHtmlEscaped();
        bool rich = false;
        const QString html = TextToHtmlWithLinks(text, &rich, 0);
        QVERIFY(!html.contains(QLatin1Char('<')));
        QVERIFY(!rich);
    }

    void angleBracketsBeforeSchemeAddressAreEscaped()
    {
        bool rich = false;
        // With 1 as the last argument the link is white instead of the blue that 0 gives, so the
        // anchor is written out here and not built by BlueAnchor. The markup before the scheme is
        // escaped, and the link starts at http.
        QCOMPARE(TextToHtmlWithLinks(QStringLiteral("<b>http://a.org"), &rich, 1),
                 QStringLiteral("&lt;b&gt;<a href=\"http://a.org\"style=\"color:#FFFFFF;\" >http://a.org</a>"));
    }

    void webAddressTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::newRow("https") << "https://a.b/c" << true;
        QTest::newRow("ftp") << "ftp://host/file" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("trimmed") << "  http://a.org  " << true;
        QTest::newRow("ends in comma") << "http://a.org," << false;
        // The raw text is compared with regard to case, so capitals are refused here although
        // links() turns such an address into a link.
        QTest::newRow("upper case scheme") << "HTTP://a.org" << false;
        QTest::newRow("no scheme") << "a.org" << false;
    }

    void webAddressTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        QCOMPARE(IsWebAddress(text), address);
    }

    void onlyWebAddressesLeaveTheProgram_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.org/a?b=c" << true;
        // QUrl turns the scheme into lower case while parsing, so capitals pass here.
        QTest::newRow("http in capitals") << "HTTP://EXAMPLE.ORG" << true;
        QTest::newRow("mail") << "mailto:help@example.org" << true;
        // Three slashes leave the host empty and make the rest a path. The right scheme alone is
        // not enough, just as mailto needs an address behind it in the last row.
        QTest::newRow("no host") << "http:///etc/passwd" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.org/file" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty mail") << "mailto:" << false;
    }

    void onlyWebAddressesLeaveTheProgram()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(MayOpenOutside(QUrl(address)), allowed);
    }

    void findersReportTheTextAsWritten()
    {
        QString matched;
        QVERIFY(ContainsWww(QStringLiteral("go WWW.x.org"), matched));
        QCOMPARE(matched, QStringLiteral("WWW."));
        // Two known suffixes are in the text, and the one reported is .com although .NET stands
        // first.
        QVERIFY(ContainsKnownDomain(QStringLiteral("a.NET b.com"), matched));
        QCOMPARE(matched, QStringLiteral(".com"));
        // The search ignores case and takes the last occurrence; matched receives the letters as
        // they stand in the text and not as they were asked for.
        QVERIFY(FindFromEnd(QStringLiteral("a.Com b.cOm"), QStringLiteral(".com"), matched));
        QCOMPARE(matched, QStringLiteral(".cOm"));
        QVERIFY(!ContainsHttps(QStringLiteral("http://x"), matched));
    }
};

// No application object is created: these functions work on strings and QUrl and need no event
// loop.
QTEST_APPLESS_MAIN(TstWebAddressLinks)
#include "tst_web_address_links.moc"

/*
 * Feeds handmade result pages to ReadSsoResultPage and compares the code, account and token it
 * extracts. Small helpers build the markup, so each data row shows only what differs from a normal
 * page. A last test checks a side effect of the reading: the token it found is masked in text that
 * passes through the log's filter.
 */
#include "tl_registered_secrets.h"
#include "tl_sso_result_page.h"

#include <QtTest>

namespace {

// The hidden attribute matters: the rows below expect paragraphs without it to be passed over.
QString paragraph(const QString &text)
{
    return QStringLiteral("<p hidden=\"hidden\">%1</p>").arg(text);
}

QString page(const QString &body)
{
    return QStringLiteral("<html><head><title>Print Env Variables</title></head><body>%1</body></html>").arg(body);
}

// A complete description as the page carries it: a prefix, a colon, then a JSON object which
// itself contains colons.
const QString kDescription =
    QStringLiteral("retAdfsDesc:{\"account\":\"alex.moreno\",\"token\":\"tok-1\",\"result_code\":1,"
                   "\"result_desc\":\"ok\",\"error_code\":\"0\"}");

} // namespace

class TestSsoResultPage : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void theTokenIsHiddenFromTheLog();
};

void TestSsoResultPage::reading_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("token");

    QTest::newRow("code then description")
        << page(paragraph("retAdfsCode:1") + paragraph(kDescription)) << "1" << "alex.moreno" << "tok-1";
    QTest::newRow("description then code")
        << page(paragraph(kDescription) + paragraph("retAdfsCode:1")) << "1" << "alex.moreno" << "tok-1";
    // A second colon makes the code unreadable and leaves it empty, yet the description with its
    // many colons is still read. The two are judged separately.
    QTest::newRow("three parts at the colons")
        << page(paragraph("retAdfsCode:1:2") + paragraph(kDescription)) << "" << "alex.moreno" << "tok-1";
    // A missing token leaves only that field empty; the account is kept.
    QTest::newRow("account without token")
        << page(paragraph("retAdfsCode:1") + paragraph("retAdfsDesc:{\"account\":\"alex.moreno\"}")) << "1"
        << "alex.moreno" << "";
    QTest::newRow("blanks trimmed")
        << page(paragraph("retAdfsCode:1") + paragraph("retAdfsDesc:{\"account\":\"  alex \",\"token\":\" t \"}"))
        << "1" << "alex" << "t";
    // Line breaks around and inside the paragraphs must not matter, and the visible paragraph at
    // the end, with its other account, must not replace the hidden one.
    QTest::newRow("paragraphs over several lines")
        << page("\n" + paragraph("\n  retAdfsCode:1\n") + "\n<p hidden=\"hidden\">\n" + kDescription +
                "\n</p>\n<p>retAdfsDesc:{\"account\":\"other\",\"token\":\"x\"}</p>\n")
        << "1" << "alex.moreno" << "tok-1";
    // The text becomes a hidden paragraph, then a visible one with "trailing". Reading stops at
    // the first closing tag, so the JSON stays intact; the code is empty because this page has
    // none.
    QTest::newRow("cut at the first closing tag")
        << page(paragraph(kDescription + "</p><p>trailing") + "</p>") << "" << "alex.moreno" << "tok-1";
    // An array is valid JSON but has no named fields, so account and token stay empty while the
    // code is still reported.
    QTest::newRow("description not an object")
        << page(paragraph("retAdfsCode:1") + paragraph("retAdfsDesc:[1,2]")) << "1" << "" << "";
    QTest::newRow("no hidden paragraphs") << page("<p>retAdfsCode:1</p>") << "" << "" << "";
    QTest::newRow("empty page") << QString() << "" << "" << "";
}

void TestSsoResultPage::reading()
{
    QFETCH(QString, html);
    QFETCH(QString, code);
    QFETCH(QString, account);
    QFETCH(QString, token);
    const SsoResultPage result = ReadSsoResultPage(html);
    QCOMPARE(result.code, code);
    QCOMPARE(result.account, account);
    QCOMPARE(result.token, token);
}

// The token the page hands over is known to the log by value once read.
void TestSsoResultPage::theTokenIsHiddenFromTheLog()
{
    // A value used by no other row, so the masking can only come from the reading in this test.
    const QString token = QStringLiteral("Sso-T0ken-77");
    const SsoResultPage result = ReadSsoResultPage(page(
        paragraph("retAdfsCode:1") + paragraph("retAdfsDesc:{\"account\":\"alex.moreno\",\"token\":\"" + token + "\"}")));
    QCOMPARE(result.token, token);
    // Has to follow the reading, which is what makes the token known. Only the token is replaced;
    // the words around it remain.
    QCOMPARE(RegisteredSecretsHidden("the page said " + token), QStringLiteral("the page said ***"));
}

// Reading works on plain strings, so no GUI application, and hence no display, is needed.
QTEST_GUILESS_MAIN(TestSsoResultPage)
#include "tst_sso_result_page.moc"

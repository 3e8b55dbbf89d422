/*
 * Checks, mostly with tables of inputs and expected results, how text from outside becomes sign-in
 * data and how the same text is masked before it is logged. Links go through ParseDeepLink,
 * switches through ParseProvisioningSwitches and then the stored settings, and log text through
 * RedactedForLog. The functions are called directly, without a window. Two things reach beyond a
 * single call: the app data path, set once before the cases, and the secrets a link registers,
 * which later redactions look up by value.
 */
#include "tl_deep_link.h"
#include "tl_device_identity.h"
#include "tl_log_capture.h"
#include "tl_paths.h"
#include "tl_provisioning_parameters.h"
#include "tl_registered_secrets.h"
#include "tl_text_for_log.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// What the client reads from its command line, its sign-in links and the
// system before it signs in.
class TstStartArguments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    // Runs before every case, so files kept under the app data path land in a directory that
    // m_data removes when it is destroyed.
    void initTestCase() { SetAppDataPath(m_data.path()); }

    // isLink tells a text that is no link at all from one that is. For rows with false the last
    // three columns are never compared, since the test returns early.
    void deepLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isLink");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("loginType");

        QTest::newRow("all three") << "tolvaren://login/open?account=alex&token=t0k&logintype=2" << true << "alex"
                                   << "t0k" << "2";
        QTest::newRow("any order") << "tolvaren://login/open?logintype=2&token=t0k&account=alex" << true << "alex"
                                   << "t0k" << "2";
        // %6B is "k" and %65 is "e", so keys are decoded before they are matched.
        QTest::newRow("percent-encoded keys") << "tolvaren://login/open?account=alex&to%6Ben=t0k&logintyp%65=2"
                                              << true << "alex" << "t0k" << "2";
        // %40, %2B and %3D decode to "@", "+" and "=". The plus sign has to survive as a plus, not
        // turn into a blank, and the absent login type reads as empty.
        QTest::newRow("percent-encoded values") << "tolvaren://login/open?account=alex%40harbour.example&token=a%2Bb%3D"
                                                << true << "alex@harbour.example" << "a+b=" << "";
        QTest::newRow("account only") << "tolvaren://login/open?account=alex" << true << "alex" << "" << "";
        QTest::newRow("a sign-on service's token key")
            << "tolvaren://login/open?account=alex&adfs_token=x&logintype=2&mode=z" << true << "alex" << "x" << "2";
        // Both adfs_token=x and xtoken=y end in "token", so both count and the later one gives
        // "y". No underscore is needed before the ending.
        QTest::newRow("a key counts by how it ends")
            << "tolvaren://login/open?adfs_account=alex&adfs_token=x&xtoken=y&adfs_logintype=2" << true << "alex" << "y"
            << "2";
        // These keys contain a known name but do not end with it, so the token and login type stay
        // empty.
        QTest::newRow("other keys count for nothing")
            << "tolvaren://login/open?account=alex&tokens=x&token_type=y&logintypes=2&mode=z" << true << "alex" << ""
            << "";
        QTest::newRow("a later key wins") << "tolvaren://login/open?account=a&account=b&token=1&token=2" << true << "b"
                                          << "2" << "";
        // Only scheme and host are in capitals here; the path keeps its lower case.
        QTest::newRow("scheme and host in capitals") << "TOLVAREN://LOGIN/open?account=alex" << true << "alex" << ""
                                                     << "";
        QTest::newRow("wrong host") << "tolvaren://logout/open?account=alex&token=t" << false << "" << "" << "";
        QTest::newRow("wrong path") << "tolvaren://login/close?account=alex" << false << "" << "" << "";
        QTest::newRow("wrong scheme") << "https://login/open?account=alex" << false << "" << "" << "";
        QTest::newRow("a switch") << "-m" << false << "" << "" << "";
        // The link has to be the whole text; a prefix before the scheme is enough to refuse it.
        QTest::newRow("link inside other text") << "x tolvaren://login/open?account=alex" << false << "" << "" << "";
    }
    void deepLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, isLink);
        const std::optional<DeepLinkSignIn> link = ParseDeepLink(text);
        // Compared before the early return, so a link that is wrongly refused fails here instead
        // of ending the case quietly.
        QCOMPARE(link.has_value(), isLink);
        if (!link)
            return;
        QTEST(link->account, "account");
        QTEST(link->token, "token");
        QTEST(link->loginType, "loginType");
        // An empty reason is what marks a link as fit for signing in; the next test covers links
        // that have one.
        QVERIFY(link->unusable.isEmpty());
    }

    // A text meant as the link that cannot sign in keeps its reason and its
    // login type, and nothing the dialog could sign in with.
    void linksThatCannotSignIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("unusable");
        QTest::newRow("no account") << "tolvaren://login/open?token=t&logintype=2" << "2" << "it names no account";
        // The raw angle brackets and the blank make the address invalid, yet the login type behind
        // them is still read as 2.
        QTest::newRow("markup in the account")
            << "tolvaren://login/open?account=<b>BOLD</b><img src=x>&token=t&logintype=2" << "2"
            << "it is not a valid address";
        // "%zz" is not a hexadecimal escape. No login type is given, so that column is empty too.
        QTest::newRow("broken encoding") << "tolvaren://login/open?account=al%zzex&token=t" << ""
                                         << "it is not a valid address";
    }
    void linksThatCannotSignIn()
    {
        QFETCH(QString, text);
        const std::optional<DeepLinkSignIn> link = ParseDeepLink(text);
        // A missing result would mean "not a link" and lose the reason, so these texts must still
        // give one.
        QVERIFY(link);
        QTEST(link->loginType, "loginType");
        QTEST(link->unusable, "unusable");
        // The second row does carry token=t, and it must be dropped together with the unusable
        // account.
        QVERIFY(link->account.isEmpty() && link->token.isEmpty());
    }

    void logLinesCarryNoSecret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("link") << "tolvaren://login/open?account=alex&token=s3cret&logintype=2"
                              << "tolvaren://login/open?account=alex&token=***&logintype=2";
        QTest::newRow("any token key") << "tolvaren://login/open?account=alex&adfs_token=s3cret"
                                       << "tolvaren://login/open?account=alex&adfs_token=***";
        QTest::newRow("switch") << "-m" << "-m";
        QTest::newRow("provisioning switch") << "-customer_id=42" << "-customer_id=42";
        // For a web address the user information, the query and the fragment all go, while the
        // switch name in front stays readable.
        QTest::newRow("provisioning address") << "-api_address=https://u:pw@provision.example/api?key=K3Y#top"
                                              << "-api_address=https://provision.example/api";
        QTest::newRow("web address") << "https://u:pw@provision.example/api?key=K3Y" << "https://provision.example/api";
        // A sign-in link loses its user information too, but unlike a web address it keeps its
        // query, with only the secrets masked.
        QTest::newRow("link with user information") << "tolvaren://u:pw@login/open?account=alex"
                                                    << "tolvaren://login/open?account=alex";
        // A key counts as the link's reader reads it: percent-decoded, in any case.
        QTest::newRow("percent-encoded token key") << "tolvaren://login/open?account=alex&to%6Ben=SECRET&logintype=2"
                                                   << "tolvaren://login/open?account=alex&to%6Ben=***&logintype=2";
        QTest::newRow("token key in capitals") << "tolvaren://login/open?account=alex&TOKEN=SECRET"
                                               << "tolvaren://login/open?account=alex&TOKEN=***";
        // A secret's value is hidden up to the end of its pair, whatever it holds.
        QTest::newRow("token with a blank") << "tolvaren://login/open?account=alex&token=AAA LEAK2&logintype=2"
                                            << "tolvaren://login/open?account=alex&token=***&logintype=2";
        QTest::newRow("token with a quote") << "tolvaren://login/open?account=alex&token=AAA\"LEAK3"
                                            << "tolvaren://login/open?account=alex&token=***";
        // The "#" does not end the value: "AAA#LEAK5" is masked up to the next "&", and
        // logintype=2 after it stays.
        QTest::newRow("token with a fragment mark") << "tolvaren://login/open?account=alex&token=AAA#LEAK5&logintype=2"
                                                    << "tolvaren://login/open?account=alex&token=***&logintype=2";
        QTest::newRow("token with markup") << "tolvaren://login/open?account=alex&token=tk<script>"
                                           << "tolvaren://login/open?account=alex&token=***";
        QTest::newRow("secret in the fragment") << "tolvaren://login/open?account=alex#token=SECRET"
                                                << "tolvaren://login/open?account=alex#token=***";
        // A key that cannot be decoded might be a secret's, so the whole query is left out, the
        // harmless account included.
        QTest::newRow("a key that cannot be read") << "tolvaren://login/open?account=alex&to%zken=SECRET"
                                                   << "tolvaren://login/open";
        // A secret pair inside another pair's value, or inside a link the
        // link's query holds, plain or percent-encoded.
        QTest::newRow("secret pair inside the account")
            << "tolvaren://login/open?account=alex.moreno;token=AAA LEAK&logintype=2"
            << "tolvaren://login/open?account=alex.moreno;token=***&logintype=2";
        // The mask for session runs to the next "&", so it swallows "S1|pwd=P1" whole and the pwd
        // pair does not appear at all.
        QTest::newRow("pairs joined by a comma and a bar")
            << "tolvaren://login/open?account=alex.moreno,session=S1|pwd=P1&logintype=2"
            << "tolvaren://login/open?account=alex.moreno,session=***&logintype=2";
        QTest::newRow("link inside the query")
            << "tolvaren://login/open?account=alex.moreno&next=tolvaren://login/open?token=T&logintype=2"
            << "tolvaren://login/open?account=alex.moreno&next=tolvaren://login/open?token=***&logintype=2";
        // The inner link is logged in its decoded form. Its token decodes to "T U", and the mask
        // covers the part after the blank as well.
        QTest::newRow("encoded link inside the query")
            << "tolvaren://login/open?account=alex.moreno&next=tolvaren%3A%2F%2Flogin%2Fopen%3Ftoken%3DT%20U&logintype=2"
            << "tolvaren://login/open?account=alex.moreno&next=tolvaren://login/open?token=***&logintype=2";
        // No scheme stands in front here: an account taken from a link is masked as plain text by
        // the same rules.
        QTest::newRow("an account a link brought") << "alex.moreno;token=AAA LEAK" << "alex.moreno;token=***";
        // The slash in "p/w" ends the host part early for a URL parser, so the user information
        // cannot be cut out cleanly. Everything up to the "@" becomes "***" instead, and the query
        // still goes.
        QTest::newRow("provisioning address with a slash in its password")
            << "-api_address=https://u:p/w@provision.example/api?x=1&key=K3Y"
            << "-api_address=https://***@provision.example/api";
        // Inside JSON the field name decides, and the mask runs to the closing quote, past the "&"
        // and the blank. The field "a" keeps its value.
        QTest::newRow("provisioning fields") << "-parse_fields={\"pwd\":\"a&b c\",\"a\":\"b\"}"
                                             << "-parse_fields={\"pwd\":\"***\",\"a\":\"b\"}";
        // Long texts are cut to their first 200 characters, followed by the full length.
        QTest::newRow("a very long text") << QString(5000, QLatin1Char('g'))
                                          << QString(200, QLatin1Char('g')) + "... (5000 characters)";
    }
    void logLinesCarryNoSecret()
    {
        QFETCH(QString, text);
        QTEST(RedactedForLog(text), "logged");
    }

    // A link's token, as its reader takes it, is hidden wherever the log
    // meets it later, also where no key stands before it.
    void linkTokensAreKnownByValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("secret");
        QTest::newRow("a token") << "tolvaren://login/open?account=alex&token=S3cr3tA1&logintype=2" << "S3cr3tA1";
        // The account itself holds a pair whose key has lost its beginning. "alexen" is no known
        // key, so the value can only be recognised because the link was registered.
        QTest::newRow("a pair cut into the account") << "tolvaren://login/open?account=alexen=S3cr3tB2&logintype=2"
                                                     << "alexen=S3cr3tB2";
        // The token is an encoded link of its own, and the token inside that link has to be known
        // as well.
        QTest::newRow("a link held as the token")
            << "tolvaren://login/open?account=alex&logintype=2&token=tolvaren%3A%2F%2Flogin%2Fopen%3Ftoken%3DS3cr3tC3"
            << "S3cr3tC3";
        // ParseDeepLink returns no token for a link without an account, but registering must still
        // pick it up.
        QTest::newRow("a link that cannot sign in") << "tolvaren://login/open?token=S3cr3tD4&logintype=2" << "S3cr3tD4";
        // %33 is "3". The decoded value is what has to be known, since later lines carry it in
        // that form.
        QTest::newRow("percent-encoded") << "tolvaren://login/open?account=alex&token=S3cr%33tE5" << "S3cr3tE5";
    }
    void linkTokensAreKnownByValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, secret);
        RegisterSignInLinkSecrets({text});
        // Takes what follows the first "=". "alexen=S3cr3tB2" gives "S3cr3tB2"; without an "="
        // indexOf returns -1, so mid(0) keeps the whole text.
        const QString secretPart = secret.mid(secret.indexOf(QLatin1Char('=')) + 1);
        // The second mention has no key before it, so only the registered value can hide it there.
        const QString logged = RedactedForLog(QStringLiteral("account ") + secret + QStringLiteral(" again: ") + secretPart);
        QVERIFY2(!logged.contains(secretPart), qPrintable(logged));
    }

    // What a link holds beside its account and token is ordinary text: a
    // word after an "=" in another item stays readable in every line.
    void otherLinkValuesStayReadable()
    {
        // Only the adfs_token value is a secret here. "english" and "Cookie" also follow an "=",
        // one in a nested address and one in a doubled pair, and must not be registered.
        RegisterSignInLinkSecrets({QStringLiteral("tolvaren://login/open?account=alex&adfs_token=T0k3nValue9&logintype=2"
                                                  "&return=https://portal.example/home?lang=english&x=a=Cookie")});
        QCOMPARE(RegisteredSecretsHidden(QStringLiteral("lang english, header Cookie, token T0k3nValue9")),
                 QStringLiteral("lang english, header Cookie, token ***"));
    }

    void provisioningSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("apiUrl");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("parseFields");
        QTest::addColumn<bool>("complete");

        const QString api = QStringLiteral("https://provision.example/v1");
        QTest::newRow("computer groups")
            << QStringList{"-type=1", "-customer_id=42", "-api_address=" + api} << 1 << "42" << api << "" << ""
            << true;
        // Blanks around a switch and around its value are trimmed, so " -customer_id= 42 " gives
        // "42".
        QTest::newRow("user groups with fields")
            << QStringList{"-type=2", " -customer_id= 42 ", "-api_address=" + api, "-parse_fields={\"a\":\"b\"}"}
            << 2 << "42" << api << "" << "{\"a\":\"b\"}" << true;
        QTest::newRow("no address") << QStringList{"-type=1", "-customer_id=42"} << 1 << "42" << "" << "" << ""
                                    << false;
        // This switch is matched without an "=", so the sign stays as part of the group: "=Staff".
        QTest::newRow("group keeps its equals sign")
            << QStringList{"-type=1", "-auto_login_group=Staff"} << 1 << "" << "" << "=Staff" << "" << false;
        // Switches are matched by exact case, so the type keeps its default of 0 while the
        // customer is still read.
        QTest::newRow("switch in capitals is no switch") << QStringList{"-TYPE=1", "-customer_id=42"} << 0 << "42"
                                                         << "" << "" << "" << false;
        QTest::newRow("later switch wins") << QStringList{"-type=1", "-type=2"} << 2 << "" << "" << "" << "" << false;
        // The switch is found by exact case, but its name is then removed in any case and wherever
        // it occurs, which leaves "42".
        QTest::newRow("removal ignores case") << QStringList{"-customer_id=-CUSTOMER_ID=42"} << 0 << "42" << "" << ""
                                              << "" << false;
        // 257 cut down to a byte would be 1 and pass for a valid type, so out-of-range numbers
        // have to give 0.
        QTest::newRow("type beyond a byte") << QStringList{"-type=257", "-customer_id=42", "-api_address=" + api} << 0
                                            << "42" << api << "" << "" << false;
        QTest::newRow("type not a number") << QStringList{"-type=one"} << 0 << "" << "" << "" << "" << false;
        // The number 3 is kept as read, but the set is not complete even with a customer and an
        // address.
        QTest::newRow("other type") << QStringList{"-type=3", "-customer_id=42", "-api_address=" + api} << 3 << "42"
                                    << api << "" << "" << false;
    }
    void provisioningSwitches()
    {
        QFETCH(QStringList, arguments);
        const ProvisioningParameters parameters = ParseProvisioningSwitches(arguments);
        // Converted because QTEST needs the same type as the column, which is int.
        QTEST(int(parameters.type), "type");
        QTEST(parameters.customer_id, "customerId");
        QTEST(parameters.api_url, "apiUrl");
        QTEST(parameters.customer_group, "group");
        QTEST(parameters.parse_fields, "parseFields");
        QTEST(parameters.isComplete(), "complete");
    }

    void provisioningAddressesReachTheLogRedacted()
    {
        const QString address = QStringLiteral("https://u:pw@provision.example/api?key=K3Y");
        // Must exist before the parsing below, whose log lines count as well.
        LogCapture log;
        const ProvisioningParameters parsed = ParseProvisioningSwitches(
            {"-type=1", "-customer_id=42", "-api_address=" + address, "-auto_login_group" + QString(6000, 'G')});
        // Redaction concerns the log alone: the parsed and the stored address both keep their
        // password and key.
        QCOMPARE(parsed.api_url, address);
        StoreProvisioning(parsed);
        QCOMPARE(ReadStoredProvisioning().api_url, address);
        const QString text = log.lines().join(QLatin1Char('\n'));
        // Parsing, storing and reading back together log the redacted address three times. A new
        // log line with the address changes this count.
        QCOMPARE(log.matching({QStringLiteral("https://provision.example/api")}).size(), 3);
        QVERIFY2(!text.contains(QLatin1String("pw")) && !text.contains(QLatin1String("K3Y")), qPrintable(text));
        // At most 200 characters of the group may be logged, so a run of 201 must not appear.
        QVERIFY(!text.contains(QString(201, 'G')));
        // The group value is 6000 characters long, while the whole switch would be 6017 with its
        // name, so these two lines log the value by itself.
        QCOMPARE(log.matching({QStringLiteral("(6000 characters)")}).size(), 2);
    }

    void storedProvisioningKeepsFieldsOnlyForUserGroups()
    {
        ProvisioningParameters computer;
        computer.type = 1;
        computer.customer_id = QStringLiteral("42");
        computer.api_url = QStringLiteral("https://provision.example");
        computer.customer_group = QStringLiteral("Staff");
        computer.parse_fields = QStringLiteral("{}");
        StoreProvisioning(computer);
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        // The fields were set to "{}" above, yet for type 1 the key is not written at all, not
        // even empty.
        QVERIFY(!settings.contains(QStringLiteral("AutoAccount/parse_fields")));
        const ProvisioningParameters read = ReadStoredProvisioning();
        QCOMPARE(int(read.type), 1);
        QCOMPARE(read.customer_group, QStringLiteral("Staff"));

        ProvisioningParameters user = computer;
        user.type = 2;
        // For type 2 the key is expected even when the fields are empty, so here its presence is
        // tested apart from its value.
        user.parse_fields.clear();
        StoreProvisioning(user);
        // This object had already read the file before the second store; sync() makes it take in
        // what was written since.
        settings.sync();
        QVERIFY(settings.contains(QStringLiteral("AutoAccount/parse_fields")));
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/parse_fields")).toString(), QString());
    }

    void machineUuids_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("usable");
        QTest::newRow("plain") << "4c4c4544-0042-3510-8051-b4c04f4e4b32" << "4c4c4544-0042-3510-8051-b4c04f4e4b32";
        // Blanks and line breaks are removed inside the text as well as at its ends, and the
        // letters keep their case.
        QTest::newRow("blanks and line breaks") << " 4C4C4544-0042\r\n-3510-8051-B4C04F4E4B32 \r\n"
                                                << "4C4C4544-0042-3510-8051-B4C04F4E4B32";
        // An identifier made only of F's would not tell one machine from another, so it counts as
        // none, in either case.
        QTest::newRow("placeholder of F's") << "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF" << "";
        QTest::newRow("placeholder in lower case") << "ffffffff-ffff-ffff-ffff-ffffffffffff" << "";
        QTest::newRow("nothing") << "" << "";
    }
    void machineUuids()
    {
        QFETCH(QString, reported);
        QTEST(UsableMachineUuid(reported), "usable");
    }
};

// Creates only a core application, so these cases run without a display.
QTEST_GUILESS_MAIN(TstStartArguments)
#include "tst_start_arguments.moc"

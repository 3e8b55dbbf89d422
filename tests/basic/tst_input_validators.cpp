/*
 * Runs texts through three input validators and compares the state each one reports.
 * validate_data() fills a table whose rows name a validator, a text and the expected state, and Qt
 * Test calls validate() once for each row with a newly created validator. The states tell apart a
 * text that is complete, one that more typing could still complete, and one that is refused.
 */
#include "tl_input_validators.h"

#include <QRegExpValidator>
#include <QTest>

#include <memory>

class TstInputValidators : public QObject
{
    Q_OBJECT

private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Rows stream their values by exact type, so the enum values are turned into int to match
        // the "state" column.
        const int ok = QValidator::Acceptable;
        const int partial = QValidator::Intermediate;
        const int bad = QValidator::Invalid;
        QTest::newRow("identifier") << "identifier" << "kim_2" << ok;
        QTest::newRow("identifier space") << "identifier" << "kim 2" << bad;
        QTest::newRow("identifier hyphen") << "identifier" << "kim-2" << bad;
        QTest::newRow("identifier umlaut") << "identifier" << QStringLiteral("k\u00e4m") << bad;
        QTest::newRow("digits") << "digits" << "0123" << ok;
        QTest::newRow("digits sign") << "digits" << "-12" << bad;
        QTest::newRow("digits point") << "digits" << "1.5" << bad;
        QTest::newRow("e-mail") << "email" << "kim.lee@school.org" << ok;
        QTest::newRow("e-mail upper case") << "email" << "Kim.Lee@School.ORG" << ok;
        QTest::newRow("e-mail signs of the range") << "email" << "a,b/c-d@x.io" << ok;
        // A further letter can still complete the ending, so the text is Intermediate and not
        // Invalid.
        QTest::newRow("e-mail one-letter ending") << "email" << "kim@school.o" << partial;
        QTest::newRow("e-mail six letters") << "email" << "kim@school.museum" << ok;
        // Seven letters could still become a label followed by more.
        QTest::newRow("e-mail seven letters") << "email" << "kim@school.academy" << partial;
        QTest::newRow("e-mail without at sign") << "email" << "kim school" << bad;
        QTest::newRow("e-mail two at signs") << "email" << "kim@@school.org" << bad;
    }

    void validate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, state);
        // A new kind needs its own branch here: any kind not named goes to the e-mail validator.
        std::unique_ptr<QRegExpValidator> validator(kind == QLatin1String("identifier") ? CreateIdentifierValidator()
                                                    : kind == QLatin1String("digits")   ? CreateDigitsValidator()
                                                                                        : CreateEmailValidator());
        // Without a parent the validator belongs to the caller, here the unique_ptr.
        QVERIFY(!validator->parent());
        int position = 0;
        QCOMPARE(int(validator->validate(text, position)), state);
    }
};

QTEST_MAIN(TstInputValidators)
#include "tst_input_validators.moc"

#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QTest>
#include <QVariant>

// Data-driven checks of the getter and reply decoders. A case names its input
// (a fixture file as "@name.json", or the JSON text itself), the decoder's
// expected result, and the fields that matter as JSON: only the keys given
// are compared, lists are compared whole, scalars by their text. The expected
// JSON writes a slash as \/ and a quote inside a string as \u0022: moc does not
// know raw strings and would read "//" as a comment and \" as an escape.

inline QVariant view(quint64 value) { return value; }
inline QVariant view(qint64 value) { return value; }
inline QVariant view(const QString &value) { return value; }

template <typename T>
QVariant view(const QList<T> &list)
{
    QVariantList items;
    for (const T &item : list)
        items.append(view(item));
    return items;
}

inline QByteArray decoderInput(const QString &input)
{
    if (!input.startsWith(QLatin1Char('@')))
        return input.toUtf8();
    QFile file(QStringLiteral(TL_FIXTURES_DIR "/decoders/") + input.mid(1));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline bool sameFields(const QVariant &actual, const QVariant &expected, const QString &path, QString *mismatch)
{
    if (expected.type() == QVariant::Map) {
        const QVariantMap want = expected.toMap();
        const QVariantMap have = actual.toMap();
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            if (!have.contains(it.key())) {
                *mismatch = path + QLatin1Char('.') + it.key() + QStringLiteral(" is not a field");
                return false;
            }
            if (!sameFields(have.value(it.key()), it.value(), path + QLatin1Char('.') + it.key(), mismatch))
                return false;
        }
        return true;
    }
    if (expected.type() == QVariant::List) {
        const QVariantList want = expected.toList();
        const QVariantList have = actual.toList();
        if (have.size() != want.size()) {
            *mismatch = QStringLiteral("%1 has %2 entries, expected %3").arg(path).arg(have.size()).arg(want.size());
            return false;
        }
        for (int i = 0; i < want.size(); ++i) {
            if (!sameFields(have.at(i), want.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), mismatch))
                return false;
        }
        return true;
    }
    // Whole JSON numbers are compared as integers, not in a double's notation.
    const bool wholeNumber = expected.type() == QVariant::Double && expected.toDouble() == qint64(expected.toDouble());
    const QString want = wholeNumber ? QString::number(qint64(expected.toDouble())) : expected.toString();
    if (actual.toString() != want) {
        *mismatch = QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(path, actual.toString(), want);
        return false;
    }
    return true;
}

inline void addDecoderColumns()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("passes");
}

inline void addDecoderRow(const char *name, const QString &input, bool ok, const QString &expected, int passes = 1)
{
    QTest::newRow(name) << input << ok << expected << passes;
}

// Decodes the row's input `passes` times into one default record or list.
template <typename Out>
void checkDecoderRow(bool (*decode)(const char *, Out *))
{
    QFETCH(QString, input);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    QFETCH(int, passes);

    const QByteArray text = decoderInput(input);
    Out out{};
    for (int pass = 0; pass < passes; ++pass)
        QCOMPARE(decode(text.constData(), &out), ok);

    // Wrapped in an array, so that a plain value may be expected too.
    QJsonParseError error;
    const QJsonDocument want = QJsonDocument::fromJson("[" + expected.toUtf8() + "]", &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QString mismatch;
    QVERIFY2(sameFields(view(out), want.array().first().toVariant(), QStringLiteral("out"), &mismatch), qPrintable(mismatch));
}

// Texts that are not a JSON object, and a missing text or record, give false
// and leave what the caller holds untouched.
template <typename Out>
void checkRejectsNonObjects(bool (*decode)(const char *, Out *), const char *fixture)
{
    const QByteArray text = decoderInput(QLatin1Char('@') + QLatin1String(fixture));
    Out out{};
    QVERIFY(decode(text.constData(), &out));
    const QVariant before = view(out);
    for (const char *bad : {"", "[{}]", "42", "\"{}\"", "{\"a\":", "null"})
        QVERIFY2(!decode(bad, &out), bad);
    QVERIFY(!decode(nullptr, &out));
    QVERIFY(!decode(text.constData(), nullptr));
    QString mismatch;
    QVERIFY2(sameFields(view(out), before, QStringLiteral("out"), &mismatch), qPrintable(mismatch));
}

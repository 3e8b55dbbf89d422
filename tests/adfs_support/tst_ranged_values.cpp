#include "tl_ranged_values.h"

#include <QtTest>

#include <chrono>
#include <thread>

using namespace tolvaren::adfs;

namespace {

// As a domain controller answers for an attribute longer than its page: at
// most a page of values from the first one asked for, the range named by
// the indexes of its first and last value, the last range ending in "*".
// A fault, where one is given, makes it answer wrongly from its second
// answer on ("names the largest index" and "never ends" from its first).
class RangedAttribute
{
public:
    RangedAttribute(int count, int page, const QString &fault)
        : m_page(page)
        , m_fault(fault)
    {
        for (int i = 0; i < count; ++i)
            m_values << QByteArray("CN=Group ") + QByteArray::number(i) + ",OU=Groups,DC=harbour,DC=example";
    }

    // The description and values of the first answer.
    QPair<QString, QByteArrayList> first() const { return page(0); }
    int requests() const { return m_requests; }
    QByteArrayList values() const { return m_values; }

    bool answer(const QString &description, AttributeAnswer *answer, QString *problem)
    {
        ++m_requests;
        if (m_fault == "refuses") {
            *problem = "Insufficient access";
            return false;
        }
        answer->append(qMakePair(QStringLiteral("objectClass"), QByteArrayList{"computer"}));
        if (m_fault == "drops the attribute")
            return true;
        const std::optional<ValueRange> asked = ParseRangeOption(description.section(';', 1));
        QPair<QString, QByteArrayList> sent = page(m_fault == "repeats a range" ? 0 : int(asked->first));
        // The server spells the name its own way.
        sent.first.replace("memberOf", "memberof");
        answer->append(sent);
        return true;
    }

private:
    QPair<QString, QByteArrayList> page(int from) const
    {
        if (m_fault == "names the largest index")
            return {QStringLiteral("memberOf;range=%1-9223372036854775807").arg(from), m_values.mid(from, m_page)};
        // One value more each time, to no end.
        if (m_fault == "never ends")
            return {QStringLiteral("memberOf;range=%1-%1").arg(from), m_values.mid(0, 1)};
        const int last = qMin(from + m_page, int(m_values.size())) - 1;
        const QString end = last == m_values.size() - 1 ? "*" : QString::number(last);
        return {QStringLiteral("memberOf;range=%1-%2").arg(from).arg(end), m_values.mid(from, last - from + 1)};
    }

    QByteArrayList m_values;
    int m_page;
    QString m_fault;
    int m_requests = 0;
};

} // namespace

class TestRangedValues : public QObject
{
    Q_OBJECT

private slots:
    void rangeOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last"); // -1 for the range that ends the attribute
        QTest::newRow("a range") << "range=0-1499" << true << qint64(0) << qint64(1499);
        QTest::newRow("the last range") << "Range=1500-*" << true << qint64(1500) << qint64(-1);
        QTest::newRow("another option") << "binary" << false << qint64(0) << qint64(0);
        QTest::newRow("backwards") << "range=10-2" << false << qint64(0) << qint64(0);
        QTest::newRow("no end") << "range=10" << false << qint64(0) << qint64(0);
    }
    void rangeOptions()
    {
        QFETCH(QString, option);
        QFETCH(bool, valid);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        const std::optional<ValueRange> range = ParseRangeOption(option);
        QCOMPARE(range.has_value(), valid);
        if (!range)
            return;
        QCOMPARE(range->first, first);
        QCOMPARE(range->last.value_or(-1), last);
    }

    void theRemainingRangesAreAskedForToTheEnd_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("collected");
        QTest::addColumn<int>("requests");
        QTest::newRow("3,001 groups") << 3001 << 1500 << "" << true << 2;
        QTest::newRow("two whole pages") << 3000 << 1500 << "" << true << 1;
        QTest::newRow("small pages") << 10 << 3 << "" << true << 3;
        QTest::newRow("a range that does not follow on") << 3001 << 1500 << "repeats a range" << false << 1;
        QTest::newRow("an answer without the attribute") << 3001 << 1500 << "drops the attribute" << false << 1;
        QTest::newRow("a refused request") << 3001 << 1500 << "refuses" << false << 1;
        QTest::newRow("a range ending at the largest index") << 3001 << 1500 << "names the largest index" << false << 0;
    }
    void theRemainingRangesAreAskedForToTheEnd()
    {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(QString, fault);
        QFETCH(bool, collected);
        QFETCH(int, requests);
        RangedAttribute attribute(count, page, fault);
        const QPair<QString, QByteArrayList> first = attribute.first();
        QByteArrayList values = first.second;
        const std::optional<ValueRange> range = ParseRangeOption(first.first.section(';', 1));
        QVERIFY(range);
        QString problem;
        const bool done = CollectRemainingRanges(
            first.first.section(';', 0, 0), *range, &values,
            [&](const QString &description, AttributeAnswer *answer, QString *why) {
                return attribute.answer(description, answer, why);
            },
            std::chrono::steady_clock::now() + std::chrono::hours(1), &problem);
        QCOMPARE(done, collected);
        QCOMPARE(attribute.requests(), requests);
        QCOMPARE(problem.isEmpty(), collected);
        if (collected)
            QCOMPARE(values, attribute.values());
    }

    // A directory that sends one more range each time, to no end: once the
    // query's deadline has passed (here during the third answer), nothing
    // more is asked for.
    void noRangeIsAskedForAfterTheDeadline()
    {
        RangedAttribute attribute(1, 1, "never ends");
        QByteArrayList values = attribute.first().second;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        QString problem;
        const bool done = CollectRemainingRanges(
            "memberOf", ValueRange{0, 0}, &values,
            [&](const QString &description, AttributeAnswer *answer, QString *why) {
                if (attribute.requests() == 2)
                    std::this_thread::sleep_until(deadline);
                return attribute.answer(description, answer, why);
            },
            deadline, &problem);
        QVERIFY(!done);
        QCOMPARE(attribute.requests(), 3);
        QVERIFY2(problem.contains("bound"), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(TestRangedValues)
#include "tst_ranged_values.moc"

// A log line starts with its file, line and qualified function, then the
// items as written: texts quoted, words and numbers as they are.
#include "tl_log_line.h"

#include <QTest>

namespace {

// Filled by Keep and emptied by init, so each test sees only the lines it logged itself.
QStringList g_messages;

void Keep(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestLogLine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_messages.clear();
        qInstallMessageHandler(Keep);
    }

    void cleanup() { qInstallMessageHandler(nullptr); }

    void aLineStartsWithItsSite()
    {
        // The same statement runs twice, so a prefix that is right only on first use fails in the
        // second pass.
        for (int pass = 0; pass < 2; ++pass) {
            // The logging statement must stay directly below, since + 1 names its line.
            const int line = __LINE__ + 1;
            TL_LOG_INFO << "counted" << 7 << QStringLiteral("a \"text\"");
            QCOMPARE(g_messages.takeLast(),
                     QStringLiteral("tst_log_line.cpp %1 TestLogLine::aLineStartsWithItsSite counted 7 \"a \\\"text\\\"\"")
                         .arg(line));
        }
    }

    void theSiteIsWrittenAsItsThreePartsWere()
    {
        const auto lambda = [] {
            TL_LOG_WARN << QStringLiteral("inside") << 1.5;
            // The - 1 points back at TL_LOG_WARN, and both statements share the lambda, so the two
            // messages must be equal.
            qWarning() << __FILE_NAME__ << __LINE__ - 1 << QualifiedFunctionName(__PRETTY_FUNCTION__).constData()
                       << QStringLiteral("inside") << 1.5;
        };
        lambda();
        QCOMPARE(g_messages.size(), 2);
        QCOMPARE(g_messages.at(0), g_messages.at(1));
    }
};

QTEST_MAIN(TestLogLine)
#include "tst_log_line.moc"

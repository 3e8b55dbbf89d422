// Every colour the client's style sheets give is one Qt reads without a
// warning, and every style sheet file parses: a colour it cannot read is
// drawn as another, and the warning fills the log at each polish.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

QStringList g_warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The warnings Qt gave while the function ran.
QStringList WarningsOf(const std::function<void()> &run)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    run();
    qInstallMessageHandler(previous);
    return g_warnings;
}

QString SourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    if (path.endsWith(QLatin1String(".qss")))
        return text;
    // Adjacent string literals are one string: a colour may be split over them.
    static const QRegularExpression literalJoin(QStringLiteral("\"\\s*\""));
    return text.remove(literalJoin);
}

QStringList SourceFiles(const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(QStringLiteral(TL_SOURCE_DIR), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

class TstStyleSheetColours : public QObject
{
    Q_OBJECT

private slots:
    void everyColourReadsWithoutAWarning()
    {
        static const QRegularExpression colourCall(QStringLiteral("rgba?\\([^()\"]*\\)"));
        QStringList unread;
        int colours = 0;
        std::vector<std::unique_ptr<QWidget>> polished;
        const QStringList files =
            SourceFiles({QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss"), QStringLiteral("*.ui")});
        QVERIFY(!files.isEmpty());
        for (const QString &path : files) {
            auto matches = colourCall.globalMatch(SourceText(path));
            while (matches.hasNext()) {
                const QString colour = matches.next().captured(0);
                ++colours;
                // Each on a widget of its own: the style keeps what it read
                // of a widget by its address.
                const QStringList warnings = WarningsOf([&colour, &polished] {
                    polished.push_back(std::make_unique<QWidget>());
                    polished.back()->setStyleSheet(QStringLiteral("QWidget { background-color: %1; }").arg(colour));
                    polished.back()->ensurePolished();
                });
                if (!warnings.isEmpty())
                    unread << QStringLiteral("%1: %2").arg(QDir(QStringLiteral(TL_SOURCE_DIR)).relativeFilePath(path), colour);
            }
        }
        QVERIFY(colours > 0);
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("%1 unread:\n%2").arg(unread.size()).arg(unread.join(QLatin1Char('\n')))));
    }

    void everyStyleSheetFileParses()
    {
        for (const QString &path : SourceFiles({QStringLiteral("*.qss")})) {
            const QString sheet = SourceText(path);
            QVERIFY2(!sheet.isEmpty(), qPrintable(path));
            const QStringList warnings = WarningsOf([&sheet] {
                qApp->setStyleSheet(sheet);
                QWidget widget;
                widget.ensurePolished();
            });
            qApp->setStyleSheet(QString());
            QVERIFY2(warnings.isEmpty(), qPrintable(path + QLatin1String(": ") + warnings.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(TstStyleSheetColours)
#include "tst_style_sheet_colours.moc"

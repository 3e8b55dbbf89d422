#include "tl_ini_format.h"
#include "tl_settings_file.h"
#include "tl_irregular_files.h"
#include "tl_thread_processor_time.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

#include <sys/stat.h>

// The client's settings files: Qt's INI reader and the client's read each
// other's files alike, and a value holding a data stream is never decoded
// (one claiming 2^31 - 1 entries once ended the client in std::bad_alloc).
class TstIniFormat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void aDataStreamValueReadsAsAbsent()
    {
        const QString fixture = QStringLiteral(TL_FIXTURES_DIR "/settings/list_claiming_2g_entries.ini");
        const QString copy = path("stream.ini");
        QVERIFY(QFile::copy(fixture, copy));
        SettingsFile settings(copy);
        QVERIFY(!settings.contains(QStringLiteral("AutoAccount/arg_type")));
        QVERIFY(settings.value(QStringLiteral("AutoAccount/arg_type")).toStringList().isEmpty());
        // Writing over such a file keeps the rest and drops the stream.
        QVERIFY(WriteSetting(copy, QStringLiteral("AutoAccount/account"), QStringLiteral("alex.moreno")));
        SettingsFile again(copy);
        QCOMPARE(again.allKeys(), QStringList{QStringLiteral("AutoAccount/account")});
    }

    // A FIFO in a settings file's place would hold its reader for ever; a
    // device would be read without end.
    void whatIsNotARegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
    }

    void whatIsNotARegularFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        const QString file = path("special.ini");
        QFile::remove(file);
        QVERIFY(PlaceSpecialFile(kind, file));
        {
            SettingsFile settings(file);
            QVERIFY(settings.allKeys().isEmpty());
            settings.setValue(QStringLiteral("Update/version_name"), QStringLiteral("6.4.0"));
        }
        QVERIFY(!WriteSetting(file, QStringLiteral("Update/version_name"), QStringLiteral("6.4.0")));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &status), 0);
        QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
        QFile::remove(file);
    }

    // Each section header without its "]" had the rest of the file searched
    // for one: 100,000 such lines took 16 s to read, so a garbled file held
    // up every reader of the settings.
    void headersWithoutTheirBracketCostTheirLines()
    {
        // The work of reading a file of that many garbled headers, or -1 when
        // the values after them were not read.
        const auto cost = [this](int headers) {
            const QString garbled = path("garbled.ini");
            QFile file(garbled);
            if (!file.open(QIODevice::WriteOnly))
                return qint64(-1);
            file.write(QByteArray("[Section\n").repeated(headers) + "[Proxy\nhost=example.org\n[Service]\nPID=7\n");
            file.close();
            const qint64 start = ThreadProcessorNs();
            const SettingsFile settings(garbled);
            const qint64 spent = ThreadProcessorNs() - start;
            const bool read = settings.value(QStringLiteral("Proxy/host")).toString() == QLatin1String("example.org")
                              && settings.value(QStringLiteral("Service/PID")).toInt() == 7;
            return read ? spent : -1;
        };
        qint64 shortCost = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run)
            shortCost = qMin(shortCost, cost(25000));
        const qint64 longCost = cost(200000);
        QVERIFY(shortCost >= 0 && longCost >= 0);
        // Eight times the lines: about eight times the work when each costs
        // its own, sixty-four times when each searches the rest.
        QVERIFY2(longCost < 24 * qMax<qint64>(shortCost, 1),
                 qPrintable(QStringLiteral("%1 ns against %2 ns").arg(longCost).arg(shortCost)));
    }

    void bothReadersReadWhatEitherWrites_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("plain") << "Update/version_name" << QVariant(QStringLiteral("6.4.0"));
        QTest::newRow("at the top") << "uuid" << QVariant(QStringLiteral("abc"));
        QTest::newRow("in a General group") << "General/mode" << QVariant(QStringLiteral("x"));
        QTest::newRow("deeper") << "A/B/C" << QVariant(QStringLiteral("deep"));
        QTest::newRow("odd key") << QString::fromUtf8("Prüfung/ä key%=;") << QVariant(QStringLiteral("v"));
        QTest::newRow("specials") << "S/t" << QVariant(QStringLiteral(" a;b,c=d \"q\" \\ \t\n\r\x01 "));
        QTest::newRow("escape before a digit") << "S/z" << QVariant(QString(QChar(0)) + QStringLiteral("1"));
        QTest::newRow("unicode") << "S/u" << QVariant(QString::fromUtf8("Zoë 芳 😀"));
        QTest::newRow("at sign") << "S/at" << QVariant(QStringLiteral("@Variant(x)"));
        QTest::newRow("number") << "S/n" << QVariant(42);
        QTest::newRow("64-bit") << "S/l" << QVariant(qint64(9007199254740993));
        QTest::newRow("flag") << "S/b" << QVariant(true);
        QTest::newRow("bytes") << "S/y" << QVariant(QByteArray("b64=="));
        QTest::newRow("list") << "S/list" << QVariant(QStringList{QStringLiteral("a"), QStringLiteral(" b,"), QString()});
        QTest::newRow("empty list") << "S/none" << QVariant(QStringList());
        QTest::newRow("empty") << "S/e" << QVariant(QString());
    }

    void bothReadersReadWhatEitherWrites()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // Qt's own reader and writer (false) or the client's (true).
        const auto open = [](const QString &file, bool client) -> std::unique_ptr<QSettings> {
            if (client)
                return std::make_unique<SettingsFile>(file);
            return std::make_unique<QSettings>(file, QSettings::IniFormat);
        };
        for (const bool writer : {false, true}) {
            for (const bool reader : {false, true}) {
                // A file name per pair: Qt keeps what it read of a file by name.
                const QString file = m_dir.filePath(QStringLiteral("%1_%2_%3.ini").arg(QTest::currentDataTag())
                                                        .arg(int(writer)).arg(int(reader)));
                {
                    const std::unique_ptr<QSettings> written = open(file, writer);
                    written->setValue(key, value);
                    written->setValue(QStringLiteral("Other/after"), QStringLiteral("kept"));
                }
                const std::unique_ptr<QSettings> opened = open(file, reader);
                const QSettings &read = *opened;
                QCOMPARE(read.value(key).toString(), value.toString());
                QCOMPARE(read.value(key).toStringList(), value.toStringList());
                QCOMPARE(read.value(QStringLiteral("Other/after")).toString(), QStringLiteral("kept"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstIniFormat)
#include "tst_ini_format.moc"

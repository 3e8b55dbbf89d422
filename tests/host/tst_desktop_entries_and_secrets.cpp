/*
 * Checks the desktop entry, the association list and the stored secret by reading back what the
 * client's calls leave on disk. initTestCase first moves the XDG data and config folders into
 * m_home and cuts off the session bus, and the slots after it depend on that. The link handler
 * slots share one entry file and one association list and run in the order they are declared, so a
 * slot that expects certain content in the list writes or removes it before calling
 * WriteUrlProtocolEntry.
 */
#include "tl_file_size_limit.h"
#include "tl_secret_store.h"
#include "tl_irregular_files.h"
#include "tl_url_protocol_entry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The desktop's side of the link handler and of kept secrets, in a home of
// the test's own where no secret service answers.
class TstDesktopEntriesAndSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison; where absence itself matters, the tests ask QFile::exists instead.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        // The socket does not exist, so a connection attempt fails even on a machine whose desktop
        // runs a secret service. It has to be set before the first use of the bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/bus"));
    }

    void theLinkHandlerQuotesTheProgram()
    {
        // The space, the quotes and the dollar sign in this path each mean something in an Exec
        // line.
        WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"),
                              QStringLiteral("/opt/My \"Apps\"/$HOME/tolvaren"));
        const QByteArray entry = contents(UrlProtocolEntryPath(QStringLiteral("tolvaren")));
        QVERIFY(entry.contains("Name=tolvaren Protocol\n"));
        QVERIFY(entry.contains("MimeType=x-scheme-handler/tolvaren;\n"));
        // On disk two backslashes stand before each inner quote and before the dollar sign: Exec
        // quoting adds one, and the escaping of string values doubles it. The %u stays outside the
        // quotes, since a field code inside them is not expanded.
        QVERIFY2(entry.contains("Exec=\"/opt/My \\\\\"Apps\\\\\"/\\\\$HOME/tolvaren\" %u\n"), entry.constData());
    }

    void theAssociationKeepsTheUsersOtherChoices()
    {
        const QString list = MimeAppsListPath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        {
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Added Associations]\ntext/plain=editor.desktop;\n\n"
                       "[Default Applications]\nx-scheme-handler/tolvaren=old.desktop\nimage/png=viewer.desktop\n");
        }
        // The second call meets the first one's result, so a line added twice would show in the
        // comparison.
        WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        const QByteArray text = contents(list);
        // The handler's line changes where it stood, between the header and image/png; the other
        // section keeps its text and its blank line.
        QCOMPARE(text, QByteArray("[Added Associations]\ntext/plain=editor.desktop;\n\n"
                                  "[Default Applications]\nx-scheme-handler/tolvaren=tolvaren-url-handler.desktop\n"
                                  "image/png=viewer.desktop\n"));
    }

    // A full disk (a file size limit here) never costs the user the
    // associations of other programs; entries that already say what the
    // client would write are not touched.
    void aFullDiskKeepsTheUsersAssociations()
    {
        const QString list = MimeAppsListPath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        const QByteArray theirs = "[Default Applications]\ntext/html=browser.desktop\nimage/png=viewer.desktop\n";
        {
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(theirs);
        }
        // Earlier slots left an entry here, which would make the check for its absence fail.
        QFile::remove(UrlProtocolEntryPath(QStringLiteral("tolvaren")));
        {
            // The user's list is 74 bytes long, so a rewrite in place would stop at 40 and lose
            // the image/png line.
            FileSizeLimit full(40);
            WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        }
        QCOMPARE(contents(list), theirs);
        QVERIFY(!QFile::exists(UrlProtocolEntryPath(QStringLiteral("tolvaren"))));

        WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        const QByteArray entry = contents(UrlProtocolEntryPath(QStringLiteral("tolvaren")));
        const QByteArray associated = contents(list);
        // This list had no line for the scheme, so the new one comes after the user's own.
        QVERIFY(associated.startsWith(theirs));
        const QDateTime listWritten = QFileInfo(list).lastModified();
        {
            // Writing the same again needs no room at all.
            FileSizeLimit full(0);
            WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        }
        QCOMPARE(contents(UrlProtocolEntryPath(QStringLiteral("tolvaren"))), entry);
        QCOMPARE(contents(list), associated);
        // Equal bytes could also come from a rewrite; the unchanged time shows that there was
        // none.
        QCOMPARE(QFileInfo(list).lastModified(), listWritten);
    }

    // A FIFO in the list's place once held start-up for ever in its open.
    void aFifoInPlaceOfTheAssociationsIsLeftAlone()
    {
        const QString list = MimeAppsListPath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        QFile::remove(list);
        QVERIFY(PlaceSpecialFile(QStringLiteral("fifo"), list));
        WriteUrlProtocolEntry(QStringLiteral("tolvaren"), QStringLiteral("tolvaren Protocol"), QStringLiteral("/p"));
        struct stat status {};
        // lstat looks at the path without opening it, so the check itself cannot block on the
        // FIFO.
        QCOMPARE(::lstat(QFile::encodeName(list).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QFile::remove(list);
    }

    void aSecretWithoutSecretServiceStaysWithTheUserOnly()
    {
        QVERIFY(ReadSecret(QStringLiteral("ProxyServer/verify_info")).isEmpty());
        // The umlaut shows that the text survives being stored and read as more than plain ASCII.
        QVERIFY(WriteSecret(QStringLiteral("ProxyServer/verify_info"), QStringLiteral("pässword")));
        QCOMPARE(ReadSecret(QStringLiteral("ProxyServer/verify_info")), QStringLiteral("pässword"));

        const QString folder = m_home.path() + QStringLiteral("/config/tolvaren");
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // first() below needs this check, as it may not be called on an empty list.
        QCOMPARE(files.size(), 1);
        QFile::Permissions permissions = QFile::permissions(folder + QLatin1Char('/') + files.first());
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        // The folder is closed as well, so other users can neither list it nor reach a file
        // through it.
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
                 QFile::Permissions());
    }
};

QTEST_GUILESS_MAIN(TstDesktopEntriesAndSecrets)
#include "tst_desktop_entries_and_secrets.moc"

/*
 * Runs WriteWholeFile, WriteSetting and WriteSettings with room, without room and against
 * obstacles, and judges them by their result, the bytes on disk, the folder's entries and the log.
 * init empties the folder before each row, so no row sees another's leftovers. Each FileSizeLimit
 * lives in a block of its own around the call under test, so that the preparation and the checks
 * run without it.
 */
#include "tl_file_size_limit.h"
#include "tl_log_capture.h"
#include "tl_settings_file.h"
#include "tl_whole_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Files the client rewrites keep their old content whole when a write fails
// (a full disk is played by a file size limit), and settings locks left
// behind by others never stall a write for long.
class TstFileWrites : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The file under test; init sets it again before each row.
    QString m_path;

    // A failed check in here returns from this helper only: the test is marked as failed, but its
    // caller goes on.
    static void put(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    // Tells a file left alone from one replaced by an equal copy, which would have another inode.
    // If stat fails the result is 0.
    static ino_t inode(const QString &path)
    {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_ino;
    }

    // Nothing but the file itself (and what the test put there) stays behind.
    QStringList folderEntries() const
    {
        // Hidden entries count too, so a temporary file whose name starts with a dot is noticed.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    // QtTest calls this before every test function and again for each data row.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_path = m_dir.path() + QStringLiteral("/user.ini");
    }

    void aWholeFileIsReplacedOrKeptWhole_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("replaced");
        // 300 bytes fit into 4096 but not into 100. In the last row 50,000 of 100,000 bytes can be
        // written before the limit is met, so the failure comes midway.
        QTest::newRow("room for it") << QByteArray(300, 'n') << 4096 << true;
        QTest::newRow("no room for it") << QByteArray(300, 'n') << 100 << false;
        QTest::newRow("larger than one write buffer") << QByteArray(100000, 'n') << 50000 << false;
    }
    void aWholeFileIsReplacedOrKeptWhole()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, limit);
        QFETCH(bool, replaced);
        const QByteArray old("[Default Applications]\nimage/png=viewer.desktop\n");
        put(m_path, old);
        LogCapture log;
        bool written = false;
        {
            FileSizeLimit full(limit);
            written = WriteWholeFile(m_path, content);
        }
        QCOMPARE(written, replaced);
        QCOMPARE(ReadWholeFile(m_path), replaced ? content : old);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("user.ini")});
        // The log names the file exactly when the write failed: no matching line goes with
        // replaced being true.
        QCOMPARE(log.matching({QStringLiteral("cannot write"), m_path}).isEmpty(), replaced);
    }

    void theSameContentIsNotWrittenAgain()
    {
        QVERIFY(WriteWholeFile(m_path, "same\n"));
        const ino_t first = inode(m_path);
        {
            // Not a byte could be written now.
            FileSizeLimit full(0);
            QVERIFY(WriteWholeFile(m_path, "same\n"));
        }
        // Success with no room for a byte, and the same inode, mean that the file was neither
        // written nor swapped.
        QCOMPARE(inode(m_path), first);
    }

    void aSettingsChangeReachesTheFileWhole()
    {
        put(m_path, "[General]\nkept=1\n\n[ProxyServer]\nhost_name=proxy.example\n");
        // A replacement is a new file and could get wider permissions than the old one; the check
        // further down finds group and others still shut out.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(WriteSettings(m_path, [](QSettings &settings) {
            settings.setValue(QStringLiteral("Service/PID"), qint64(4242));
            settings.setValue(QStringLiteral("Service/NormalExit"), true);
            settings.remove(QStringLiteral("ProxyServer/host_name"));
        }));
        QSettings settings(m_path, QSettings::IniFormat);
        // INI keys under [General] are read without a group name, hence plain "kept".
        QCOMPARE(settings.value(QStringLiteral("kept")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("Service/PID")).toLongLong(), qint64(4242));
        QCOMPARE(settings.value(QStringLiteral("Service/NormalExit")).toBool(), true);
        QVERIFY(!settings.contains(QStringLiteral("ProxyServer/host_name")));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(m_path) & others, QFile::Permissions());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("user.ini")});
    }

    void aGarbledSettingsFileStillTakesAChange()
    {
        // The length is given because the first byte is a NUL, at which a plain C string would
        // end.
        put(m_path, QByteArray("\x00\xff[[=\n=\n\\\\\\\n[General\nkey\n", 26) + QByteArray(200, '\xfe'));
        QVERIFY(WriteSetting(m_path, QStringLiteral("Service/PID"), 7));
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("Service/PID")).toInt(), 7);
    }

    // Lines a crash left garbled go with the first change; the log says so.
    void aGarbledSettingsFileLogsWhatItLoses()
    {
        // A NUL stands where each of two lines had its equals sign. The literal is split after
        // \x00 because the following 1 would otherwise be read as part of the hex escape; the
        // length of 86 counts both NULs.
        put(m_path, QByteArray("[General]\nkept=1\n\n[ProxyServer]\nselect_proxy_type\x00" "1\n"
                               "host_name\x00proxy.example\nport=8080\n",
                               86));
        LogCapture log;
        QVERIFY(WriteSetting(m_path, QStringLiteral("Service/PID"), 7));
        const QStringList dropped = log.matching({QStringLiteral("settings rewritten without what could not be read")});
        QCOMPARE(dropped.size(), 1);
        // The log gives the section and the size of a dropped line: 17 + 1 + 1 = 19 bytes for the
        // first, 9 + 1 + 13 = 23 for the second.
        QVERIFY2(dropped.first().endsWith(LogCapture::asLogged(m_path)
                                          + QStringLiteral(" (\"[ProxyServer] a line of 19 bytes\", "
                                                           "\"[ProxyServer] a line of 23 bytes\")")),
                 qPrintable(dropped.first()));
        // A garbled line may hold something private, so its text must stay out of the log.
        QVERIFY(!dropped.first().contains(QStringLiteral("proxy.example")));
        QSettings settings(m_path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("ProxyServer/port")).toInt(), 8080);
        QVERIFY(!settings.contains(QStringLiteral("ProxyServer/host_name")));

        // Rewritten whole, the file has nothing more to lose.
        log.clear();
        // The value differs from the 7 written before, so this is a real change and not a write
        // that could be skipped.
        QVERIFY(WriteSetting(m_path, QStringLiteral("Service/PID"), 8));
        QVERIFY(log.matching({QStringLiteral("settings rewritten without")}).isEmpty());
    }

    void aFailedSettingsChangeKeepsThePreviousFile_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("limit");
        // The old file has 323 bytes here, too many for 200 even before the change. In the second
        // row its 33 bytes fit, but not together with the 400 characters of the note. With 4 bytes
        // not even the lock's own content fits.
        QTest::newRow("no room for the copy") << QByteArray("[AutoAccount]\naccount=") + QByteArray(300, 'a') + "\n" << 200;
        QTest::newRow("no room for the change") << QByteArray("[AutoAccount]\naccount=jamie.chen\n") << 200;
        QTest::newRow("no room for the lock") << QByteArray("[AutoAccount]\naccount=jamie.chen\n") << 4;
    }
    void aFailedSettingsChangeKeepsThePreviousFile()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, limit);
        put(m_path, old);
        LogCapture log;
        bool written = true;
        {
            FileSizeLimit full(limit);
            written = WriteSetting(m_path, QStringLiteral("Service/Note"), QString(400, QLatin1Char('x')));
        }
        QVERIFY(!written);
        QCOMPARE(ReadWholeFile(m_path), old);
        // Neither the lock nor a half-written copy may remain after a failure.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("user.ini")});
        QVERIFY2(!log.matching({QStringLiteral("settings not written")}).isEmpty(), qPrintable(log.lines().join('\n')));
    }

    // A file the client cannot read is not replaced by one holding only the
    // change: the user's settings in it survive.
    void anUnreadableSettingsFileIsKept_data()
    {
        QTest::addColumn<bool>("readError");
        QTest::newRow("no read permission") << false;
        QTest::newRow("a read error") << true;
    }
    void anUnreadableSettingsFileIsKept()
    {
        QFETCH(bool, readError);
        const QByteArray old("[AutoAccount]\naccount=jamie.chen\n");
        bool written = true;
        if (readError) {
            // Reading a process's memory from its start fails with an I/O error.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), m_path));
            written = WriteSetting(m_path, QStringLiteral("Service/NormalExit"), true);
            // The link itself must survive; a replacement would have put a regular file in its
            // place.
            QVERIFY(QFileInfo(m_path).isSymLink());
        } else {
            put(m_path, old);
            // The owner may still write the file, so only reading it fails.
            QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
            // Root reads whatever the permissions say: the write runs as nobody.
            QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7777)));
            // setfsuid changes the identity for file access only and returns the previous one.
            // getuid still says 0 afterwards, which is why the test below can use it to decide on
            // switching back. The folder was opened to everyone so that nobody could create files
            // in it, leaving the unreadable file as the obstacle.
            const uid_t was = ::getuid() == 0 ? static_cast<uid_t>(::setfsuid(65534)) : ::getuid();
            written = WriteSetting(m_path, QStringLiteral("Service/NormalExit"), true);
            if (::getuid() == 0)
                ::setfsuid(was);
            // Reading is allowed again first, or the comparison could not see the content.
            QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(ReadWholeFile(m_path), old);
        }
        QVERIFY(!written);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("user.ini")});
    }

    void aLeftLockIsTakenOverOrSkippedQuickly_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("written");
        QTest::newRow("empty lock of a killed writer") << QStringLiteral("empty") << true;
        QTest::newRow("garbage in the lock") << QStringLiteral("garbage") << true;
        QTest::newRow("owner no longer alive") << QStringLiteral("dead owner") << true;
        QTest::newRow("a folder in its place") << QStringLiteral("folder") << false;
        QTest::newRow("held by a live writer") << QStringLiteral("held") << false;
    }
    void aLeftLockIsTakenOverOrSkippedQuickly()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        put(m_path, "[Service]\nPID=1\n");
        const QString lockPath = m_path + QStringLiteral(".lock");
        // Creating the QLockFile touches nothing on disk; it takes the lock only in the "held" row
        // and releases it when the row ends.
        QLockFile holder(lockPath);
        // The dead owner's lock has QLockFile's layout of process id, program and host. The id is
        // beyond what Linux hands out, and the host must be this one, because a process id says
        // nothing about another machine.
        if (lock == QLatin1String("empty"))
            put(lockPath, QByteArray());
        else if (lock == QLatin1String("garbage"))
            put(lockPath, "\x01\x02 not a lock\n");
        else if (lock == QLatin1String("dead owner"))
            put(lockPath, "2147480000\ntolvaren\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        else if (lock == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lockPath));
        else
            QVERIFY(holder.tryLock(0));

        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(WriteSetting(m_path, QStringLiteral("Service/PID"), 2), written);
        // A wait for the lock must be bounded: in the last two rows it never becomes free.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("Service/PID")).toInt(), written ? 2 : 1);
        // A skipped write leaves PID at 1 and names the lock in the log; a lock taken over leaves
        // no such line.
        QCOMPARE(log.matching({QStringLiteral("settings not written"), lockPath}).isEmpty(), written);
        // Only a lock taken over has to be gone. The folder and the live writer's lock stay in
        // place.
        if (written)
            QVERIFY(!QFileInfo::exists(lockPath));
    }
};

QTEST_GUILESS_MAIN(TstFileWrites)
#include "tst_file_writes.moc"

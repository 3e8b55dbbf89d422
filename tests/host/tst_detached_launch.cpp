// Starting a program beside the client, which has threads of its own.
#include "tl_detached_launch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Allocations from ever new call chains keep the allocator's bookkeeping
// busy, as a web engine starting up does; a fork may come while another
// thread holds its lock.
std::atomic<bool> g_stopAllocating{false};
__attribute__((noinline)) void allocate() { delete[] new char[24]; }
__attribute__((noinline)) void left(unsigned path, int depth);
__attribute__((noinline)) void right(unsigned path, int depth);
__attribute__((noinline)) void walk(unsigned path, int depth)
{
    if (depth == 0)
        allocate();
    else if (path & 1)
        left(path >> 1, depth - 1);
    else
        right(path >> 1, depth - 1);
}
void left(unsigned path, int depth)
{
    walk(path, depth);
    asm volatile("");
}
void right(unsigned path, int depth)
{
    walk(path, depth);
    asm volatile("");
}

bool processExists(qint64 pid) { return QDir(QStringLiteral("/proc/%1").arg(pid)).exists(); }

// Collecting happens once: the wait asks until it has.
bool collected(qint64 pid, bool *done) { return *done = *done || CollectEndedLaunch(pid); }

} // namespace

class TstDetachedLaunch : public QObject
{
    Q_OBJECT

private slots:
    // Each start returns while other threads allocate, and each program
    // that ended is collected.
    void startsWhileOtherThreadsAllocate()
    {
        std::vector<std::thread> allocating;
        for (unsigned thread = 0; thread < 3; ++thread)
            allocating.emplace_back([thread] {
                for (unsigned path = thread << 20; !g_stopAllocating; ++path)
                    walk(path, 13);
            });
        QList<qint64> started;
        for (int round = 0; round < 200; ++round) {
            qint64 pid = 0;
            QVERIFY(LaunchDetached(QStringLiteral("/bin/true"), {}, &pid));
            started << pid;
        }
        g_stopAllocating = true;
        for (std::thread &thread : allocating)
            thread.join();
        for (const qint64 pid : qAsConst(started)) {
            bool done = false;
            QTRY_VERIFY(collected(pid, &done));
            QVERIFY(!processExists(pid));
        }
    }

    // The program gets its arguments as they are, in a session of its own.
    void theProgramGetsItsArgumentsInItsOwnSession()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString written = folder.filePath(QStringLiteral("written"));
        const QString script = QStringLiteral("echo \"$1|$2|$(ps -o sid= -p $$ | tr -d ' ')|$$\" > \"$3\"");
        qint64 pid = 0;
        QVERIFY(LaunchDetached(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), script, QStringLiteral("sh"), QStringLiteral("a b"),
                                QStringLiteral("$HOME; *"), written},
                               &pid));
        bool done = false;
        QTRY_VERIFY(collected(pid, &done));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(),
                 QStringLiteral("a b|$HOME; *|%1|%1").arg(pid));
        QVERIFY(::getsid(0) != pid);
    }

    void aProgramThatCannotStartIsSaid()
    {
        qint64 pid = -1;
        QVERIFY(!LaunchDetached(QStringLiteral("/nonexistent/program"), {}, &pid));
        QCOMPARE(pid, qint64(-1));
        QVERIFY(!CollectEndedLaunch(qint64(::getpid())));
    }
};

QTEST_GUILESS_MAIN(TstDetachedLaunch)
#include "tst_detached_launch.moc"

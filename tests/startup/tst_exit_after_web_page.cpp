#include "tl_isolated_user.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace {

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kSlowWaitMs) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The program, started so that `home` is read-only for it alone: as root a
// read-only view of the folder in a mount namespace of its own (root writes
// through any file mode), else the folder's own mode. Empty where this
// machine cannot do either.
QStringList ReadOnlyHomeLaunch(const QString &home, const QString &program)
{
    if (::geteuid() != 0) {
        QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
        return {program};
    }
    static const char script[] = "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\" \"$0\" && exec \"$@\"";
    const QStringList launch{QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("--propagation"),
                             QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                             QString::fromLatin1(script), home};
    QProcess probe;
    probe.start(launch.first(), launch.mid(1) + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                                            QStringLiteral("! touch \"$0/probe\""), home});
    if (!probe.waitForFinished(kSlowWaitMs) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return launch + QStringList{program};
}

// A page process of the web engine that the client started: its engine
// forks page processes from a process of its own, keeping that one's
// command line.
bool HasPageProcess(qint64 client)
{
    QHash<qint64, qint64> parents;
    QHash<qint64, QByteArray> commandLines;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!status.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = status.readAll();
        const int at = text.indexOf("\nPPid:\t");
        parents.insert(entry.toLongLong(), text.mid(at + 7, text.indexOf('\n', at + 7) - at - 7).toLongLong());
        commandLines.insert(entry.toLongLong(), commandLine.readAll());
    }
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        if (parents.value(it.value()) == client && commandLines.value(it.key()).contains("QtWebEngineProcess"))
            return true;
    }
    return false;
}

// The client's visible windows on the X server, as xdotool names them.
QStringList VisibleWindows(qint64 client)
{
    return Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                           QString::number(client)})
        .split('\n', Qt::SkipEmptyParts);
}

QRect Geometry(const QString &window)
{
    QRect rect;
    const QStringList lines =
        Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split('\n');
    for (const QString &line : lines) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value.toInt());
    }
    return rect;
}

void Click(const QPoint &at)
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

// The client as a person runs it: the feedback page opened from the login
// window's menu, then the desktop's logout ends it. The web engine's pages
// go before its profile, so the exit is clean, also where the client can
// write nothing in its home folder.
class TstExitAfterWebPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_runtime;

    QByteArray log() const
    {
        QFile file(m_home.path() + QStringLiteral("/data/tolvaren/TolvarenLog/Tolvaren.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    void theLogoutAfterAPageEndsInOrder_data()
    {
        QTest::addColumn<bool>("readOnlyHome");
        QTest::newRow("writable home") << false;
        QTest::newRow("read-only home") << true;
    }
    void theLogoutAfterAPageEndsInOrder()
    {
        QFETCH(bool, readOnlyHome);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QProcessEnvironment env = IsolatedUserEnvironment(m_home.path());
        // The runtime folder stays writable: the single-instance lock lives there.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No GL driver loaded and unloaded behind the leak checker's back.
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        QStringList launch{QStringLiteral(TL_BIN_DIR "/tolvaren")};
        if (readOnlyHome) {
            launch = ReadOnlyHomeLaunch(m_home.path(), launch.first());
            if (launch.isEmpty())
                QSKIP("no read-only folder can be made here");
        }

        QProcess client;
        client.setProcessEnvironment(env);
        client.start(launch.first(), launch.mid(1));
        QVERIFY(client.waitForStarted());
        const qint64 pid = client.processId();
        // The login window, then its menu, then the feedback page from it.
        QVERIFY(QTest::qWaitFor([&] { return VisibleWindows(pid).size() == 1; }, kSlowWaitMs));
        const QRect login = Geometry(VisibleWindows(pid).first());
        QVERIFY(login.isValid());
        Click(QPoint(login.right() - 71, login.top() + 16));
        QVERIFY(QTest::qWaitFor([&] { return VisibleWindows(pid).size() == 2; }, kSlowWaitMs));
        Click(login.topLeft() + QPoint(365, 72));
        QVERIFY2(QTest::qWaitFor([&] { return HasPageProcess(pid); }, kSlowWaitMs), log().constData());

        ::kill(pid_t(pid), SIGTERM);
        const bool ended = client.waitForFinished(kSlowWaitMs);
        if (!ended)
            client.kill();
        const QByteArray errors = client.readAllStandardError();
        QVERIFY2(ended, errors.right(4000).constData());
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
                 errors.right(4000).constData());
        if (!readOnlyHome) {
            const QByteArray text = log();
            QVERIFY2(text.contains("TolvarenApp::OnExitAppprocess"), text.constData());
            QVERIFY2(!text.contains("WebEnginePage still not deleted"), text.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstExitAfterWebPage)
#include "tst_exit_after_web_page.moc"

#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include "tl_program_run.h"
#include "tl_slow_wait.h"

// For the tests that start an X desktop of their own (an X server, a window
// manager, a compositing manager) and run their own program on it again as
// a probe, which shows windows and checks what the screen shows.

inline const char *CompositorProgram()
{
    return "picom";
}

inline QStringList CompositorArguments()
{
    return {QStringLiteral("--backend"), QStringLiteral("xrender")};
}

// The whole screen: under a window manager a grab of a small area can miss
// what the server composes into it.
inline QImage GrabWholeScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

inline QColor ScreenPixel(const QPoint &at)
{
    return GrabWholeScreen().pixelColor(at);
}

inline bool Near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

inline void ClickThroughTheServer(const QPoint &at)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                   QString::number(at.y()), QStringLiteral("click"),
                                                   QStringLiteral("1")});
}

// A program of the desktop, killed when the test program ends however it
// ends (a crash, the test runner's kill at its time limit): a server left
// running would hold the runner's output open and stall the whole run.
class DesktopProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test program may have ended before the line above.
        if (getppid() != m_testProgram)
            _exit(1);
    }

private:
    const pid_t m_testProgram = getpid();
};

// An X server of the test's own with what runs on it; all of it ends with it.
class TestDesktop
{
public:
    ~TestDesktop()
    {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(kEndBeforeKillMs))
                (*it)->kill();
            (*it)->waitForFinished(kEndBeforeKillMs);
        }
    }

    // The server picks a free display itself and names it once it takes
    // connections.
    bool StartServer(const QString &screen = QStringLiteral("1280x800x24"))
    {
        auto server = std::make_unique<DesktopProcess>();
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!server->waitForStarted())
            return false;
        QProcess *started = server.get();
        m_processes.push_back(std::move(server));
        if (!QTest::qWaitFor([started] { return started->canReadLine(); }, kSlowWaitMs))
            return false;
        bool ok = false;
        const int number = started->readLine().trimmed().toInt(&ok);
        m_display = QStringLiteral(":%1").arg(number);
        return ok;
    }

    // Ready once it announces itself on the root window.
    bool StartWindowManager()
    {
        if (!Start(QStringLiteral("openbox"), {}))
            return false;
        return QTest::qWaitFor(
            [this] {
                return RunProgram(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                  Environment())
                    .output.contains("window id");
            },
            kSlowWaitMs);
    }

    bool StartCompositingManager() { return Start(QString::fromLatin1(CompositorProgram()), CompositorArguments()); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.remove(QStringLiteral("XAUTHORITY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // Runs this test program on the desktop as the probe named by the
    // variable, set to `setup`; true when every check of the probe passed,
    // else its output is printed.
    bool RunProbe(const char *probeVariable, const QString &setup) const
    {
        QProcessEnvironment env = Environment();
        env.insert(QString::fromLatin1(probeVariable), setup);
        const ProgramRun probe =
            RunProgram(QCoreApplication::applicationFilePath(), QStringList(), env, QProcess::MergedChannels);
        if (!probe.ok)
            std::fputs((probe.output + probe.errors).constData(), stdout);
        return probe.ok;
    }

private:
    QProcess *Start(const QString &program, const QStringList &arguments)
    {
        auto process = std::make_unique<DesktopProcess>();
        process->setProcessEnvironment(Environment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
        if (!process->waitForStarted())
            return nullptr;
        m_processes.push_back(std::move(process));
        return m_processes.back().get();
    }

    QString m_display;
    std::vector<std::unique_ptr<DesktopProcess>> m_processes;
};

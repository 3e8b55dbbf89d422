/*
 * Runs its own executable a second time, as root and with the kProbe variable set, so that the
 * engine starts in a fresh process with a controlled environment. RunTestOrProbe is given both
 * classes and that variable: the child's part is PageAsRoot, and the outer test judges it by how
 * it exits.
 */
#include "tl_log_capture.h"
#include "tl_probe_main.h"
#include "tl_slow_wait.h"
#include "tl_web_view.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

const char kProbe[] = "TL_WEB_ENGINE_AS_ROOT_PROBE";

} // namespace

// A client run as root, as in many containers, with nothing that turns the
// engine's sandbox off: its first page loads, and the log says why the
// engine runs without its sandbox.
class PageAsRoot : public QObject
{
    Q_OBJECT

private slots:
    void aPageLoads()
    {
        LogCapture log;
        TLWebView view;
        QVERIFY(view.IsReady());
        // The spy exists before Load, so the signal cannot be missed. The data URL carries the
        // page itself and needs no server.
        QSignalSpy loaded(&view, &TLWebView::loadFinished);
        view.Load(QUrl(QStringLiteral("data:text/html,<p>ready</p>")));
        QVERIFY(loaded.wait(kSlowWaitMs));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(log.matching({"running as root: the web engine starts without its sandbox"}).size(), 1);
    }
};

class TstWebEngineAsRoot : public QObject
{
    Q_OBJECT

private slots:
    void theEngineStartsAsRoot()
    {
        if (::geteuid() != 0)
            QSKIP("only a process run as root meets the engine's refusal");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A value inherited from the caller would turn the sandbox off by itself, and the probe
        // would no longer meet the case.
        env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        env.insert(QString::fromLatin1(kProbe), QStringLiteral("1"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), QStringList());
        // A timeout, a failed start, a crash and a nonzero exit code each count as failure.
        const bool passed = probe.waitForFinished(kSlowWaitMs) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0;
        // The channels are merged, so this shows the child's error output along with its test
        // results.
        if (!passed)
            std::fputs(probe.readAll().constData(), stdout);
        QVERIFY(passed);
    }
};

int main(int argc, char *argv[])
{
    return RunTestOrProbe<PageAsRoot, TstWebEngineAsRoot>(argc, argv, kProbe);
}

#include "tst_web_engine_as_root.moc"

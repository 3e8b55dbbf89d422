#pragma once

#include "tl_slow_wait.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

// Small pieces the test servers share: finding a system program, running it
// to its end within a bound, a free loopback port, waiting for a port.
namespace testservers {

inline QString findTool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"}) : onPath;
}

inline bool runTool(const QString &name, const QStringList &arguments,
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(findTool(name), arguments);
    return tool.waitForFinished(kSlowWaitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Loopback ports free now, each a different one; a server started on them
// right after gets them but for a race, which its caller's retry covers.
inline QList<quint16> freePorts(int count)
{
    std::vector<std::unique_ptr<QTcpServer>> probes;
    QList<quint16> ports;
    for (int i = 0; i < count; ++i) {
        probes.push_back(std::make_unique<QTcpServer>());
        probes.back()->listen(QHostAddress::LocalHost);
        ports << probes.back()->serverPort();
    }
    return ports;
}

inline bool waitForPort(quint16 port, const QProcess &server, const QHostAddress &host = QHostAddress::LocalHost)
{
    return QTest::qWaitFor(
        [&] {
            if (server.state() != QProcess::Running)
                return true;
            QTcpSocket socket;
            socket.connectToHost(host, port);
            return socket.waitForConnected(200);
        },
        kSlowWaitMs)
        && server.state() == QProcess::Running;
}

// Starts a server that ends with this test's process however that ends,
// killed or timed out included: the shell in between stops the server when
// its input, this process's pipe, closes. The shell ends with the server.
inline void startWatched(QProcess &server, const QString &program, const QStringList &arguments)
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setStandardOutputFile(QProcess::nullDevice());
    const QString watch = QStringLiteral("exec 3<&0; \"$0\" \"$@\" & child=$!; (read _ <&3; kill $child) & wait $child");
    server.start(QStringLiteral("/bin/sh"), QStringList{"-c", watch, findTool(program)} + arguments);
}

// Ends a server this test started, bounded.
inline void stop(QProcess &server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.closeWriteChannel();
    if (!server.waitForFinished(kEndBeforeKillMs)) {
        server.kill();
        server.waitForFinished(kEndBeforeKillMs);
    }
}

} // namespace testservers

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program run to its end gave.
struct ProgramRun {
    bool ok = false; // it started and ended by itself with status 0
    QByteArray output;
    QByteArray errors; // its standard error, or why it did not start
};

// Runs a short program (pactl, openssl, xprop, a probe) to its end, however
// long a busy machine makes it take: a fixed time-out gave up on a slow
// answer, destroyed the process while it still ran and handed on a partial
// answer. The test's own time limit bounds the wait. An input given is all
// the program reads.
inline ProgramRun RunProgram(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                             QProcess::ProcessChannelMode channels = QProcess::SeparateChannels,
                             const QByteArray &input = QByteArray())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(channels);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(-1)) {
        run.errors = process.errorString().toUtf8();
        return run;
    }
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished(-1);
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

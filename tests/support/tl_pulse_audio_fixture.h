#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <memory>
#include <vector>

#include "tl_program_run.h"
#include "tl_slow_wait.h"

// A PulseAudio server of the test's own: a private runtime folder with its
// socket, null sinks as the machine's output devices ("speakers" and
// "headset" unless told otherwise), anonymous access. Start it before
// anything in the process talks to a sound server: PULSE_SERVER is set for
// the process and the programs it starts. The server stops with the fixture.
class PulseAudioFixture
{
public:
    explicit PulseAudioFixture(QStringList sinks = {QStringLiteral("speakers"), QStringLiteral("headset")})
        : sinks_(std::move(sinks))
    {
    }
    ~PulseAudioFixture() { Stop(); }

    bool Start(int timeoutMs = kSlowWaitMs)
    {
        if (!runtime_.isValid())
            return false;
        const QString socket = runtime_.filePath(QStringLiteral("native"));
        QFile config(runtime_.filePath(QStringLiteral("server.pa")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n")
                         .arg(socket)
                         .toUtf8());
        for (const QString &sink : qAsConst(sinks_))
            config.write(QStringLiteral("load-module module-null-sink sink_name=%1 sink_properties=device.description=%1\n")
                             .arg(sink)
                             .toUtf8());
        if (!sinks_.isEmpty())
            config.write(QStringLiteral("set-default-sink %1\n").arg(sinks_.first()).toUtf8());
        config.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime_.path());
        environment.insert(QStringLiteral("HOME"), runtime_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server ends with the test even when the test is killed: the
        // shell stops it once its standard input closes.
        const QString command =
            QStringLiteral("pulseaudio -n -F '%1' --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no "
                           "--use-pid-file=no --log-level=error --log-target=stderr & server=$!; "
                           "cat >/dev/null; kill $server; wait $server")
                .arg(config.fileName());
        server_.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        if (!server_.waitForStarted(timeoutMs))
            return false;
        address_ = QStringLiteral("unix:") + socket;
        qputenv("PULSE_SERVER", address_.toUtf8());
        // Clients look for a cookie; anonymous access needs none.
        qputenv("PULSE_COOKIE", runtime_.filePath(QStringLiteral("cookie")).toUtf8());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            bool ok = false;
            Pactl({QStringLiteral("info")}, &ok);
            if (ok)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void Stop()
    {
        StopOthers();
        if (server_.state() == QProcess::NotRunning)
            return;
        Pactl({QStringLiteral("exit")});
        server_.closeWriteChannel();
        if (!server_.waitForFinished(kEndBeforeKillMs)) {
            server_.kill();
            server_.waitForFinished(kEndBeforeKillMs);
        }
    }

    QString Address() const { return address_; }

    void StopOthers()
    {
        for (auto &program : others_) {
            program->kill();
            program->waitForFinished(3000);
        }
        others_.clear();
    }

    QByteArray Pactl(const QStringList &args, bool *ok = nullptr)
    {
        const ProgramRun run = RunProgram(QStringLiteral("pactl"), args);
        if (ok)
            *ok = run.ok;
        return run.output;
    }

    // What the server lists; empty, and said, when pactl gave no list.
    QJsonArray List(const QString &what)
    {
        const QStringList args{QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"), what};
        const ProgramRun run = RunProgram(QStringLiteral("pactl"), args);
        const QJsonDocument list = QJsonDocument::fromJson(run.output);
        if (!run.ok || !list.isArray())
            qWarning().noquote() << "pactl" << args.join(QLatin1Char(' ')) << "gave no list:" << run.errors;
        return list.array();
    }

    static double LevelOf(const QJsonObject &entry)
    {
        const QJsonObject volume = entry.value(QLatin1String("volume")).toObject();
        double highest = 0;
        for (const QJsonValue &channel : volume)
            highest = qMax(highest, channel.toObject().value(QLatin1String("value")).toDouble() / 65536.0);
        return highest;
    }

    QJsonObject Sink(const QString &name)
    {
        for (const QJsonValue &sink : List(QStringLiteral("sinks"))) {
            if (sink.toObject().value(QLatin1String("name")).toString() == name)
                return sink.toObject();
        }
        return QJsonObject();
    }
    double SinkLevel(const QString &name) { return LevelOf(Sink(name)); }
    bool SinkMuted(const QString &name) { return Sink(name).value(QLatin1String("mute")).toBool(); }
    void SetSink(const QString &name, int percent, bool muted)
    {
        Pactl({QStringLiteral("set-sink-volume"), name, QStringLiteral("%1%").arg(percent)});
        Pactl({QStringLiteral("set-sink-mute"), name, muted ? QStringLiteral("1") : QStringLiteral("0")});
    }

    // The streams playing now with the process id they name (0 for none).
    struct Stream {
        int index = 0;
        QString sink;
        qint64 processId = 0;
        double level = 0;
    };
    QList<Stream> SinkInputs() { return Streams(QStringLiteral("sinks"), QStringLiteral("sink-inputs"), QLatin1String("sink")); }
    // The sinks that streams of this process play on now.
    QSet<QString> OwnSinks()
    {
        QSet<QString> sinks;
        for (const Stream &stream : SinkInputs())
            if (stream.processId == QCoreApplication::applicationPid())
                sinks.insert(stream.sink);
        return sinks;
    }
    // The streams recording now; `sink` names the source they record from.
    QList<Stream> SourceOutputs()
    {
        return Streams(QStringLiteral("sources"), QStringLiteral("source-outputs"), QLatin1String("source"));
    }

    // Another program playing a quiet noise on the sink at the level given.
    qint64 StartOtherProgram(const QString &sink, int percent)
    {
        auto program = std::make_unique<QProcess>();
        program->start(QStringLiteral("pacat"), {QStringLiteral("-d"), sink, QStringLiteral("--volume=%1").arg(65536 * percent / 100),
                                                 QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                                                 QStringLiteral("--format=s16le"), QStringLiteral("/dev/zero")});
        if (!program->waitForStarted(kSlowWaitMs))
            return 0;
        const qint64 pid = program->processId();
        others_.push_back(std::move(program));
        return pid;
    }

    // Records the sink's monitor as mono 16-bit samples until Finish.
    class Recording
    {
    public:
        explicit Recording(const QString &sink)
        {
            parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                                                   QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                                   QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                                                   QStringLiteral("--latency-msec=20")});
            parec_.waitForStarted(kSlowWaitMs);
        }
        ~Recording() { Finish(); }
        QByteArray Finish()
        {
            if (parec_.state() != QProcess::NotRunning) {
                parec_.terminate();
                parec_.waitForFinished(3000);
                samples_ += parec_.readAllStandardOutput();
            }
            return samples_;
        }
        // Waits (bounded) until this many bytes were recorded, keeping the
        // event loop running for the players; returns what came.
        QByteArray Gather(int bytes, int timeoutMs = kSlowWaitMs)
        {
            QElapsedTimer waited;
            waited.start();
            while (samples_.size() < bytes && waited.elapsed() < timeoutMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                samples_ += parec_.readAllStandardOutput();
                QThread::msleep(5);
            }
            return samples_;
        }

    private:
        QProcess parec_;
        QByteArray samples_;
    };

    // The loudness of mono 16-bit samples, 0.0 (silence) to 1.0.
    static double Rms(const QByteArray &samples)
    {
        const int count = samples.size() / 2;
        if (count == 0)
            return 0;
        double sum = 0;
        const auto *data = reinterpret_cast<const uchar *>(samples.constData());
        for (int i = 0; i < count; ++i) {
            const double value = qFromLittleEndian<qint16>(data + 2 * i) / 32768.0;
            sum += value * value;
        }
        return std::sqrt(sum / count);
    }

private:
    QList<Stream> Streams(const QString &endpoints, const QString &streams, QLatin1String endpointKey)
    {
        QHash<int, QString> endpointNames;
        for (const QJsonValue &endpoint : List(endpoints))
            endpointNames.insert(endpoint.toObject().value(QLatin1String("index")).toInt(),
                                 endpoint.toObject().value(QLatin1String("name")).toString());
        QList<Stream> found;
        for (const QJsonValue &value : List(streams)) {
            const QJsonObject entry = value.toObject();
            Stream stream;
            stream.index = entry.value(QLatin1String("index")).toInt();
            stream.sink = endpointNames.value(entry.value(endpointKey).toInt());
            stream.processId = entry.value(QLatin1String("properties"))
                                   .toObject()
                                   .value(QLatin1String("application.process.id"))
                                   .toString()
                                   .toLongLong();
            stream.level = LevelOf(entry);
            found << stream;
        }
        return found;
    }

    QStringList sinks_;
    QTemporaryDir runtime_;
    QProcess server_;
    QString address_;
    std::vector<std::unique_ptr<QProcess>> others_;
};

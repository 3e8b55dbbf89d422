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
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include "tl_program_run.h"
#include "tl_slow_wait.h"

// The sound servers desktops run, each with the configuration the desktop
// gives it: PulseAudio with the system's own default.pa (its restore modules
// keep levels across streams and restarts), or PipeWire with WirePlumber and
// pipewire-pulse (and a session bus of its own, which WirePlumber needs).
// TL_SOUND_SERVER=pipewire chooses the second for a run of a test program.
enum class SoundServer { PulseAudio, PipeWire };

inline SoundServer ChosenSoundServer()
{
    return qgetenv("TL_SOUND_SERVER") == "pipewire" ? SoundServer::PipeWire : SoundServer::PulseAudio;
}

// A sound server of the test's own in a runtime folder of its own, with null
// sinks as the machine's output devices ("speakers" at 40 % and "headset" at
// 30 %, muted, unless told otherwise), loaded once it runs as a plugged-in
// device would be. Start it before anything in the process talks to a sound
// server: PULSE_SERVER is set for the process and the programs it starts.
// A restart (Stop, then Start) keeps the folder, so the server finds what it
// stored. The server ends with the fixture, and with the test program
// whatever ends it.
class PulseAudioFixture
{
public:
    struct NullSink {
        QString name;
        int percent = 100;
        bool muted = false;
    };

    explicit PulseAudioFixture(QList<NullSink> sinks = {{QStringLiteral("speakers"), 40, false},
                                                    {QStringLiteral("headset"), 30, true}},
                               SoundServer server = ChosenSoundServer())
        : sinks_(std::move(sinks))
        , server_kind_(server)
    {
    }
    ~PulseAudioFixture() { Stop(); }

    SoundServer Server() const { return server_kind_; }
    QString ServerName() const
    {
        return server_kind_ == SoundServer::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
    }
    // Why the last start failed.
    QString Failure() const { return failure_; }

    bool Start(int timeoutMs = kSlowWaitMs)
    {
        failure_.clear();
        if (!runtime_.isValid())
            return Fail(QStringLiteral("no runtime folder"));
        const QString programs = server_kind_ == SoundServer::PipeWire ? QStringLiteral("pipewire wireplumber pipewire-pulse dbus-daemon")
                                                                       : QStringLiteral("pulseaudio");
        for (const QString &program : programs.split(QLatin1Char(' '))) {
            if (QStandardPaths::findExecutable(program).isEmpty())
                return Fail(program + QStringLiteral(" is not installed"));
        }
        const QString xdg = runtime_.filePath(QStringLiteral("xdg"));
        const QString home = runtime_.filePath(QStringLiteral("home"));
        QDir().mkpath(xdg);
        QDir().mkpath(home);
        QFile::setPermissions(xdg, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString socket = xdg + QStringLiteral("/pulse/native");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), xdg);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.remove(QStringLiteral("PULSE_COOKIE"));
        environment.remove(QStringLiteral("PULSE_RUNTIME_PATH"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + xdg + QStringLiteral("/bus"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.setStandardErrorFile(runtime_.filePath(QStringLiteral("server.log")), QIODevice::Append);
        // The servers end with the test even when the test is killed: the
        // shell stops them once its standard input closes. It names their
        // process ids first.
        const QString waitFor = QStringLiteral("n=0; while [ ! -S \"$1\" ] && [ $n -lt %1 ]; do sleep 0.05; n=$((n+1)); done; ")
                                    .arg(timeoutMs / 50);
        QString command;
        if (server_kind_ == SoundServer::PipeWire) {
            command = QStringLiteral("wait_socket() { %1}; "
                                     "dbus-daemon --session --nofork --address=\"$DBUS_SESSION_BUS_ADDRESS\" & bus=$!; "
                                     "wait_socket \"$XDG_RUNTIME_DIR/bus\"; "
                                     "pipewire & pw=$!; wait_socket \"$XDG_RUNTIME_DIR/pipewire-0\"; "
                                     "wireplumber & wp=$!; pipewire-pulse & pp=$!; "
                                     "echo \"$pp $wp $pw\"; "
                                     "cat >/dev/null; kill $pp $wp $pw; wait $pp $wp $pw; kill $bus; wait $bus")
                          .arg(waitFor);
        } else {
            command = QStringLiteral("pulseaudio -n -F /etc/pulse/default.pa --daemonize=no --exit-idle-time=-1 --realtime=no "
                                     "--high-priority=no --use-pid-file=no --log-level=error --log-target=stderr & "
                                     "server=$!; echo $server; cat >/dev/null; kill $server; wait $server");
        }
        server_.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        if (!server_.waitForStarted(timeoutMs))
            return Fail(QStringLiteral("the shell did not start"));
        server_.waitForReadyRead(timeoutMs);
        pids_ = QString::fromUtf8(server_.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        address_ = QStringLiteral("unix:") + socket;
        qputenv("PULSE_SERVER", address_.toUtf8());
        // Clients prove themselves with the cookie the server writes.
        qputenv("PULSE_COOKIE", (home + QStringLiteral("/.config/pulse/cookie")).toUtf8());
        QElapsedTimer waited;
        waited.start();
        bool answers = false;
        while (!answers && waited.elapsed() < timeoutMs) {
            if (server_.state() == QProcess::NotRunning)
                break;
            Pactl({QStringLiteral("info")}, &answers);
            if (!answers)
                QThread::msleep(50);
        }
        if (!answers)
            return Fail(QStringLiteral("the server did not answer: ") + Log());
        modules_.clear();
        const bool firstStart = !started_once_;
        started_once_ = true;
        for (const NullSink &sink : qAsConst(sinks_)) {
            if (PlugIn(sink.name).isEmpty())
                return Fail(QStringLiteral("the null sink %1 was not taken").arg(sink.name));
            // What the server stored for it stays on a restart.
            if (firstStart)
                SetSink(sink.name, sink.percent, sink.muted);
        }
        if (!sinks_.isEmpty())
            Pactl({QStringLiteral("set-default-sink"), sinks_.first().name});
        // The server's own stand-in sink goes once a device is there.
        const bool listed = QTest::qWaitFor([this] { return List(QStringLiteral("sinks")).size() == sinks_.size(); }, timeoutMs);
        return listed || Fail(QStringLiteral("the sinks were not listed"));
    }

    // Loads a null sink, as when a device is plugged in; the module's number.
    QString PlugIn(const QString &name)
    {
        bool ok = false;
        const QByteArray module =
            Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name,
                   QStringLiteral("sink_properties=device.description=") + name},
                  &ok)
                .trimmed();
        if (!ok)
            return QString();
        // Listed once the server (and its session manager) has set it up.
        const bool listed = QTest::qWaitFor([this, name] { return !Sink(name).isEmpty(); }, kSlowWaitMs);
        if (!listed)
            return QString();
        modules_.insert(name, QString::fromUtf8(module));
        return modules_.value(name);
    }
    // Unloads the sink of that name or the module of that number, as when
    // the device is unplugged; returns once the server lists it no more.
    bool Unplug(const QString &nameOrModule)
    {
        const QString module = modules_.value(nameOrModule, nameOrModule);
        const QString name = modules_.key(module);
        modules_.remove(name);
        Pactl({QStringLiteral("unload-module"), module});
        return name.isEmpty() || QTest::qWaitFor([this, name] { return Sink(name).isEmpty(); }, kSlowWaitMs);
    }

    // As when the desktop restarts the server: it ends in order.
    void Stop()
    {
        StopOthers();
        if (server_.state() == QProcess::NotRunning)
            return;
        if (server_kind_ == SoundServer::PulseAudio)
            Pactl({QStringLiteral("exit")});
        server_.closeWriteChannel();
        if (!server_.waitForFinished(kEndBeforeKillMs)) {
            server_.kill();
            server_.waitForFinished(kEndBeforeKillMs);
        }
    }

    // As when the server crashes: no chance to store anything.
    void Crash()
    {
        for (const QString &pid : qAsConst(pids_))
            RunProgram(QStringLiteral("kill"), {QStringLiteral("-KILL"), pid});
        Stop();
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

    // Another program playing silence on the sink, its stream set to the
    // level given once it plays (as its user would set it; a negative one
    // leaves what the server gives it). Properties name it as a program names
    // itself ("media.role=music").
    qint64 StartOtherProgram(const QString &sink, int percent, const QStringList &properties = {})
    {
        auto program = std::make_unique<QProcess>();
        QStringList arguments{QStringLiteral("-d"), sink, QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                              QStringLiteral("--format=s16le")};
        for (const QString &property : properties)
            arguments << QStringLiteral("--property=") + property;
        program->start(QStringLiteral("pacat"), arguments << QStringLiteral("/dev/zero"));
        if (!program->waitForStarted(kSlowWaitMs))
            return 0;
        const qint64 pid = program->processId();
        others_.push_back(std::move(program));
        if (!QTest::qWaitFor([this, pid] { return StreamOf(pid).index >= 0; }, kSlowWaitMs))
            return 0;
        if (percent >= 0)
            Pactl({QStringLiteral("set-sink-input-volume"), QString::number(StreamOf(pid).index),
                   QStringLiteral("%1%").arg(percent)});
        return pid;
    }
    // The newest playback stream of the process; index -1 when it has none.
    Stream StreamOf(qint64 processId)
    {
        Stream found;
        found.index = -1;
        for (const Stream &stream : SinkInputs()) {
            if (stream.processId == processId && stream.index >= found.index)
                found = stream;
        }
        return found;
    }
    // The playback streams of the process.
    QList<Stream> StreamsOf(qint64 processId)
    {
        QList<Stream> found;
        for (const Stream &stream : SinkInputs()) {
            if (stream.processId == processId)
                found << stream;
        }
        return found;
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

    bool Fail(const QString &why)
    {
        failure_ = ServerName() + QStringLiteral(": ") + why;
        return false;
    }
    QString Log() const
    {
        QFile log(runtime_.filePath(QStringLiteral("server.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString();
    }

    QList<NullSink> sinks_;
    SoundServer server_kind_;
    QTemporaryDir runtime_;
    QProcess server_;
    QStringList pids_;
    // Null sinks' modules by sink name.
    QHash<QString, QString> modules_;
    QString address_;
    QString failure_;
    bool started_once_ = false;
    std::vector<std::unique_ptr<QProcess>> others_;
};

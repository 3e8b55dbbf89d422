#include "tl_alert_sound.h"

#include "tl_audio_out_put.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_notice_sound.h"
#include "tl_paths.h"
#include "tl_pulse_playback.h"
#include "tl_pulse_watch.h"
#include "tl_sound_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>

namespace {

TLAlertSound *g_sound = nullptr;

constexpr int kLimitTickMs = 500;
constexpr qint64 kLimitMs = 30000;
// Shorter sounds count as started this long ago.
constexpr qint64 kReleaseHeadStartMs = 20000;
constexpr qint64 kCheckInHeadStartMs = 17000;
// Another program keeps this share of its loudness.
constexpr float kOtherProgramsPercent = 30.0f;
// A stream's level as the server reports back what was set.
constexpr float kLevelTolerance = 0.001f;

constexpr int kAlertNumbers[] = {0, 6, 7, 9, 10, 11, 12, 8, 13, 14, 15, 16, 17, 18};
constexpr int kMissingFileNumber = 9;
constexpr int kOrgNoSound = 255;
constexpr int kOrgHighestNumber = 8;

QString AlertFile(int number)
{
    return QStringLiteral("audio/alert_sound_%1.wav").arg(number);
}

} // namespace

TLAlertSound *TLAlertSound::GetInstance(QObject *parent)
{
    if (!g_sound)
        g_sound = new TLAlertSound(parent);
    return g_sound;
}

bool TLAlertSound::HasInstance()
{
    return g_sound != nullptr;
}

TLAlertSound::TLAlertSound(QObject *parent)
    : QObject(parent)
    , limit_timer_(new QTimer(this))
    , watch_(new TLPulseWatch(this))
    , clock_([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    limit_timer_->setInterval(kLimitTickMs);
    connect(limit_timer_, &QTimer::timeout, this, &TLAlertSound::onTimeout);
    connect(TLAudioOutPut::GetInstance(), &TLAudioOutPut::SigAudioEndPlay, this, &TLAlertSound::onAudioEndPlay);
    // Told from the event loop, not from inside a sound's start.
    connect(TLAudioOutPut::GetInstance(), &TLAudioOutPut::SigNoOutputDevice, this, &TLAlertSound::onNoOutputDevice,
            Qt::QueuedConnection);
    connect(TLAudioOutPut::GetInstance(), &TLAudioOutPut::SigOutputEnded, this, &TLAlertSound::onOutputEnded);
    connect(watch_, &TLPulseWatch::SigServerAnswers, this, &TLAlertSound::onServerAnswers);
    connect(watch_, &TLPulseWatch::SigServerGone, this, &TLAlertSound::onServerGone);
    connect(watch_, &TLPulseWatch::SigOutputAdded, this, &TLAlertSound::onOutputAdded);
}

TLAlertSound::~TLAlertSound()
{
    if (g_sound == this)
        g_sound = nullptr;
}

void TLAlertSound::SetClock(Clock clock)
{
    clock_ = std::move(clock);
}

bool TLAlertSound::IsTimerActive() const
{
    return limit_timer_->isActive();
}

int TLAlertSound::AlertSoundNumber(const QString &soundType)
{
    // Text that is not a number reads as 0.
    const int index = qMax(0, soundType.toInt() - 1);
    constexpr int count = int(sizeof kAlertNumbers / sizeof kAlertNumbers[0]);
    return index < count ? kAlertNumbers[index] : 0;
}

int TLAlertSound::OrgAlertSoundNumber(quint8 soundType)
{
    if (soundType == kOrgNoSound)
        return -1;
    return soundType <= kOrgHighestNumber ? soundType : 0;
}

bool TLAlertSound::IsSiren(Kind kind)
{
    return kind == Kind::Alert || kind == Kind::OrgAlert || kind == Kind::PanicStart;
}

bool TLAlertSound::MayStart(Kind kind) const
{
    if (IsDoNotDisturb())
        return false;
    // An emergency is never held off by a shorter sound.
    return !playing_ || (IsSiren(kind) && !IsSiren(kind_));
}

void TLAlertSound::StartLimit(qint64 alreadyElapsedMs)
{
    limit_timer_->start();
    start_time_ = clock_() - alreadyElapsedMs;
}

bool TLAlertSound::HoldSiren(Kind kind, const QString &file, const QString &event)
{
    if (IsDoNotDisturb() || !playing_ || !IsSiren(kind_))
        return false;
    TL_LOG_INFO << "a siren plays; held:" << event;
    held_.append(HeldSiren{kind, file, event, clock_()});
    return true;
}

void TLAlertSound::PlayAlert(const QString &soundType, const QString &customPath, const QString &event)
{
    const QString file = CustomOrBuiltIn(customPath, AlertSoundNumber(soundType));
    if (!MayStart(Kind::Alert)) {
        HoldSiren(Kind::Alert, file, event);
        return;
    }
    QMutexLocker locker(&lock_);
    EndSound();
    TL_LOG_INFO << "sound type:" << soundType;
    StartLimit(0);
    PlayFile(file, Kind::Alert, event);
}

void TLAlertSound::PlayOrgAlert(quint8 soundType, const QString &event)
{
    const int number = OrgAlertSoundNumber(soundType);
    // An alert without a sound stops none.
    if (number < 0 && playing_)
        return;
    const QString file = number < 0 ? QString() : CustomOrBuiltIn(QString(), number);
    if (!MayStart(Kind::OrgAlert)) {
        HoldSiren(Kind::OrgAlert, file, event);
        return;
    }
    QMutexLocker locker(&lock_);
    EndSound();
    TL_LOG_INFO << "sound type:" << soundType;
    if (number < 0)
        return;
    StartLimit(0);
    PlayFile(file, Kind::OrgAlert, event);
}

void TLAlertSound::PlayPanicStart(const QString &event)
{
    PlaySimple(Kind::PanicStart, QStringLiteral("audio/panic_start.wav"), 0, event);
}

void TLAlertSound::PlayPanicQuit()
{
    PlaySimple(Kind::PanicQuit, QStringLiteral("audio/alert_or_panic_release.wav"), kReleaseHeadStartMs);
}

void TLAlertSound::PlayRelease()
{
    PlaySimple(Kind::Release, QStringLiteral("audio/alert_or_panic_release.wav"), kReleaseHeadStartMs);
}

void TLAlertSound::PlayCheckIn()
{
    PlaySimple(Kind::CheckIn, QStringLiteral("audio/check_in_sound.wav"), kCheckInHeadStartMs);
}

// The four sounds that silence mode keeps quiet.
void TLAlertSound::PlaySimple(Kind kind, const QString &file, qint64 alreadyElapsedMs, const QString &event)
{
    // A siren that silence mode keeps quiet stops nothing, and is not held.
    if (playing_ && IsSilenceModeOn())
        return;
    if (!MayStart(kind)) {
        if (IsSiren(kind))
            HoldSiren(kind, file, event);
        return;
    }
    QMutexLocker locker(&lock_);
    EndSound();
    if (IsSilenceModeOn())
        return;
    if (kind == Kind::CheckIn) {
        const int setting = MessageSoundSetting();
        if (setting == 0)
            setMasterVolumeMax();
        else if (setting == 2)
            return;
    }
    StartLimit(alreadyElapsedMs);
    PlayFile(file, kind, event);
}

// A custom sound counts only from inside the library's data folder, where
// the library puts the files it downloads; anything else gets the built-in
// sound. A missing file gets the sound kept for that case.
QString TLAlertSound::CustomOrBuiltIn(const QString &customPath, int builtInNumber) const
{
    QString path = AlertFile(builtInNumber);
    if (!customPath.isEmpty()) {
        const QString root = QFileInfo(GetAppDataPath()).canonicalFilePath();
        const QFileInfo custom(customPath);
        const QString where = custom.exists() ? custom.canonicalFilePath()
                                              : custom.absoluteDir().canonicalPath() + QLatin1Char('/') + custom.fileName();
        const bool inside = !root.isEmpty() && where.startsWith(root + QLatin1Char('/'));
        if (inside && (!custom.exists() || custom.isFile()))
            path = customPath;
        else
            TL_LOG_WARN << "custom sound outside the data folder, built-in sound used";
    }
    if (!QFileInfo::exists(path)) {
        TL_LOG_INFO << "File error: " << path;
        path = AlertFile(kMissingFileNumber);
    }
    return path;
}

void TLAlertSound::PlayFile(const QString &path, Kind kind, const QString &event)
{
    QList<int> ids;
    // A server that went away is not asked until it answers again: one on
    // its way up takes a connection and holds the thread until it gives up.
    if (!server_away_) {
        // A siren cuts the message sound short, which puts back what that raised.
        if (IsSiren(kind) && TLNoticeSound::HasInstance() && TLNoticeSound::GetInstance()->IsPlaying())
            TLNoticeSound::GetInstance()->onMediaTimer();
        if (kind != Kind::CheckIn)
            setMasterVolumeMax();
        TLAudioOutPut::GetInstance()->onMultipleOutputDevice(path, &ids);
    } else {
        // Told as when no output takes the sound.
        QMetaObject::invokeMethod(this, &TLAlertSound::onNoOutputDevice, Qt::QueuedConnection);
    }
    if (!ids.isEmpty()) {
        current_file_ = path;
        current_outputs_ = ids;
        current_event_ = event;
        kind_ = kind;
        playing_ = true;
        // A later sound that cannot play is told again.
        told_no_output_ = false;
        emit SigOutputBack();
    } else {
        playing_ = false;
        // Heard once an output is there, within its limit.
        if (IsSiren(kind) && start_time_ > 0)
            held_.append(HeldSiren{kind, path, event, start_time_});
    }
}

void TLAlertSound::StopPlaying()
{
    held_.clear();
    EndSound();
}

void TLAlertSound::StopShortSound()
{
    if (playing_ && !IsSiren(kind_))
        EndSound();
}

void TLAlertSound::EndSound(bool serverGone)
{
    start_time_ = 0;
    limit_timer_->stop();
    for (int id : qAsConst(current_outputs_))
        TLAudioOutPut::GetInstance()->StopOutput(id);
    current_file_.clear();
    current_outputs_.clear();
    current_event_.clear();
    playing_ = false;
    // A server that just went away would not answer, and one that accepts
    // before it is up would hold the thread: the levels are set back once
    // it answers.
    if (!serverGone)
        restoreMasterVolume();
}

bool TLAlertSound::StopEvent(const QString &event)
{
    if (event.isEmpty())
        return false;
    for (int i = held_.size() - 1; i >= 0; --i) {
        if (held_[i].event == event)
            held_.removeAt(i);
    }
    if (!playing_ || event != current_event_)
        return false;
    TL_LOG_INFO << "the sound's event ended:" << event;
    EndSound();
    PlayHeldSiren();
    return true;
}

QStringList TLAlertSound::HeldEvents() const
{
    QStringList events;
    for (const HeldSiren &siren : held_)
        events << siren.event;
    return events;
}

bool TLAlertSound::PlayHeldSiren()
{
    const qint64 now = clock_();
    while (!held_.isEmpty()) {
        const HeldSiren siren = held_.takeLast();
        const qint64 elapsed = now - siren.arrival;
        if (elapsed < 0 || elapsed >= kLimitMs || IsDoNotDisturb())
            continue;
        if (siren.kind == Kind::PanicStart && IsSilenceModeOn())
            continue;
        TL_LOG_INFO << "a held siren plays for what is left:" << siren.event << kLimitMs - elapsed;
        StartLimit(elapsed);
        PlayFile(siren.file, siren.kind, siren.event);
        return playing_;
    }
    return false;
}

void TLAlertSound::onTimeout()
{
    if (start_time_ <= 0)
        return;
    const qint64 now = clock_();
    const qint64 elapsed = now - start_time_;
    if (elapsed < 0 || elapsed < kLimitMs)
        return;
    TL_LOG_INFO << now << start_time_;
    EndSound();
    PlayHeldSiren();
}

void TLAlertSound::onAudioEndPlay(int)
{
    // One pass of a looping output ended; the sound goes on to its limit.
}

void TLAlertSound::onOutputEnded(int id)
{
    if (!current_outputs_.removeOne(id) || !current_outputs_.isEmpty())
        return;
    // Nothing plays it any more (the sound server went away): the next
    // request is not dropped for a silent sound, and a siren is heard again
    // once the server is back.
    TL_LOG_INFO << "every output of the sound ended:" << current_file_;
    if (IsSiren(kind_))
        held_.append(HeldSiren{kind_, current_file_, current_event_, start_time_});
    EndSound(true);
}

void TLAlertSound::onServerGone()
{
    server_away_ = true;
}

void TLAlertSound::onServerAnswers()
{
    server_away_ = false;
    if (playing_)
        return;
    // A server just up may list its outputs a moment later; each tells when
    // it comes, and the siren is not said to have none meanwhile.
    QStringList outputs;
    if (TLPulsePlayback::Sinks(&outputs) && outputs.isEmpty())
        return;
    if (!PlayHeldSiren())
        restoreMasterVolume();
}

void TLAlertSound::onOutputAdded(const QString &name)
{
    emit SigOutputBack();
    if (!playing_) {
        onServerAnswers();
        return;
    }
    if (!IsSiren(kind_))
        return;
    // Plugged in just before the siren started, which took it already.
    for (int id : qAsConst(current_outputs_)) {
        if (TLAudioOutPut::GetInstance()->DeviceOf(id) == name)
            return;
    }
    TL_LOG_INFO << "an output came during the siren:" << name;
    setMasterVolumeMax();
    TLAudioOutPut::GetInstance()->onMultipleOutputDevice(current_file_, &current_outputs_, name);
}

QString TLAlertSound::NoOutputText()
{
    return tr("Sorry, sirens cannot play: no sound output is available on this computer.");
}

void TLAlertSound::onNoOutputDevice()
{
    emit SigNoOutput();
    if (told_no_output_)
        return;
    told_no_output_ = true;
    TL_LOG_WARN << "no sound output: sirens cannot play";
    ShowMessageBox(tr("Notification"), NoOutputText());
}

void TLAlertSound::setMasterVolumeMax()
{
    if (server_away_)
        return;
    AdjustSessionVolumes(SessionMode::Save);
    SharedEndpointVolumes &shared = SharedVolumes();
    // The message sound's raise came first: its saved levels are the originals.
    if (shared.noticeRaised) {
        for (auto it = shared.noticeSnapshot.constBegin(); it != shared.noticeSnapshot.constEnd(); ++it) {
            if (!endpoint_snapshot_.contains(it.key()))
                endpoint_snapshot_.insert(it.key(), it.value());
        }
        shared.noticeSnapshot.clear();
        shared.noticeRaised = false;
    }
    QStringList log;
    const bool listed = RaiseRenderEndpoints(*ProcessAudioVolumeHost(), &endpoint_snapshot_, &log);
    for (const QString &line : qAsConst(log))
        TL_LOG_INFO << line;
    if (!listed)
        return;
    shared.alertVolumeFlag = true;
    TL_LOG_INFO << "SetCurrentProcessVolume: " << AdjustSessionVolumes(SessionMode::Raise);
}

void TLAlertSound::restoreMasterVolume()
{
    // Set back once the server answers again.
    if (server_away_ || endpoint_snapshot_.isEmpty())
        return;
    TL_LOG_INFO << "SetCurrentProcessVolume: " << AdjustSessionVolumes(SessionMode::Restore);
    QStringList log;
    const bool listed = RestoreRenderEndpoints(*ProcessAudioVolumeHost(), &endpoint_snapshot_, &log);
    for (const QString &line : qAsConst(log))
        TL_LOG_INFO << line;
    if (!listed)
        return;
    // Entries that could not be set back stay for the next restore.
    SharedVolumes().alertVolumeFlag = false;
}

// Only other programs' playback is turned down: a recording (a call's
// microphone, a screen recording) keeps its level. A stream is known by its
// process and its own index, which it keeps when it moves to another
// endpoint (by the user, or by the server when its endpoint is unplugged),
// so that each gets back the level it had. A stream set otherwise since the
// alert lowered it keeps what it was set to; a level saved before stays while
// the stream is still at the lowered level (its restore failed), where a new
// save would take that for the user's. The server stores a level set on a
// stream as its program's (by role or name, shared by the program's streams
// and by programs of one role) and opens the program's later streams at it,
// as a player does for each track: a stream of a lowered program that opened
// at the lowered level counts as lowered, and what the server stored for the
// program before the alert is put back after its streams, unless the user
// set one of them otherwise.
bool TLAlertSound::AdjustSessionVolumes(SessionMode mode)
{
    TLAudioVolumeHost &host = *ProcessAudioVolumeHost();
    QVector<AudioEndpoint> endpoints;
    if (!host.Connect() || !host.RenderEndpoints(&endpoints))
        return false;
    const qint64 ownProcess = QCoreApplication::applicationPid();
    // What a restore could not set back, and whether every stream was seen.
    SessionSnapshot notSetBack;
    QSet<QString> seen;
    QSet<QString> setOtherwise;
    bool everyEndpointListed = true;
    for (int i = 0; i < endpoints.size(); ++i) {
        const AudioEndpoint &endpoint = endpoints[i];
        QVector<AudioSession> sessions;
        if (!host.Sessions(endpoint, &sessions)) {
            TL_LOG_INFO << "sessions of endpoint" << i << "error";
            everyEndpointListed = false;
            continue;
        }
        for (const AudioSession &session : qAsConst(sessions)) {
            const QString key = QStringLiteral("%1_%2").arg(session.processId).arg(session.index);
            if (session.processId == ownProcess) {
                if (mode == SessionMode::Raise)
                    host.SetSessionLevel(session, 1.0f);
                continue;
            }
            // System sounds name no process and are left alone.
            if (session.processId == 0)
                continue;
            seen.insert(key);
            auto entry = session_snapshot_.find(key);
            const auto program = program_snapshot_.find(session.program);
            if (entry == session_snapshot_.end() && program != program_snapshot_.end() && program->lowered >= 0.f &&
                qAbs(session.level - program->lowered) <= kLevelTolerance)
                entry = session_snapshot_.insert(key, SavedSession{program->before.level, session.level});
            const bool stillLowered =
                entry != session_snapshot_.end() && qAbs(session.level - entry->lowered) <= kLevelTolerance;
            switch (mode) {
            case SessionMode::Save:
                if (!stillLowered) {
                    session_snapshot_.insert(key, SavedSession{session.level, -1.f});
                    if (!session.program.isEmpty() && program == program_snapshot_.end()) {
                        // pipewire-pulse lists only what was written through
                        // it: the stream's own level stands in.
                        StoredProgramLevel stored;
                        if (!host.GetStoredProgramLevel(session.program, &stored) || !stored.stored)
                            stored = StoredProgramLevel{true, session.level, session.channels};
                        program_snapshot_.insert(session.program, SavedProgram{stored, -1.f});
                    }
                }
                break;
            case SessionMode::Raise:
                if (entry != session_snapshot_.end()) {
                    const auto endpointLevel = endpoint_snapshot_.constFind(endpoint.name);
                    const float level = endpointLevel != endpoint_snapshot_.constEnd()
                                            ? entry->level * endpointLevel.value().level * kOtherProgramsPercent / 100.0f
                                            : entry->level * kOtherProgramsPercent / 100.0f;
                    if (host.SetSessionLevel(session, level)) {
                        entry->lowered = level;
                        if (program != program_snapshot_.end())
                            program->lowered = level;
                    }
                }
                break;
            case SessionMode::Restore:
                if (stillLowered && !host.SetSessionLevel(session, entry->level))
                    notSetBack.insert(key, entry.value());
                else if (entry != session_snapshot_.end() && !stillLowered)
                    setOtherwise.insert(session.program);
                break;
            }
        }
    }
    if (mode == SessionMode::Restore) {
        // A stream that ended has nothing to be set back; one that was not
        // seen may play on an endpoint whose streams could not be listed.
        if (!everyEndpointListed) {
            for (auto it = session_snapshot_.constBegin(); it != session_snapshot_.constEnd(); ++it) {
                if (!seen.contains(it.key()))
                    notSetBack.insert(it.key(), it.value());
            }
        }
        session_snapshot_ = notSetBack;
        ProgramSnapshot programsNotSetBack;
        for (auto it = program_snapshot_.constBegin(); it != program_snapshot_.constEnd(); ++it) {
            if (it->lowered < 0.f || setOtherwise.contains(it.key()))
                continue;
            if (!host.SetStoredProgramLevel(it.key(), it->before.channels, it->before.level))
                programsNotSetBack.insert(it.key(), it.value());
        }
        program_snapshot_ = programsNotSetBack;
    }
    return true;
}

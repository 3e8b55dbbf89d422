#pragma once

#include "tl_audio_volumes.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class TLPulseWatch;

// The one player of the emergency sounds. A sound plays on every output
// device at once and repeats until its time limit or a stop; while it plays
// every output endpoint is unmuted at full level, this program's streams are
// at full level and every other program is turned down to 30 %; afterwards
// everything is put back. A siren (an alert's, a panic's, an organisation
// alert's) stops a release, check-in or message sound and plays; any other
// request while a sound plays is dropped, so the first siren plays to its
// limit. A siren held off by another is remembered while its event goes on:
// when the playing siren ends (its event's end, its limit), the newest one
// still within its own limit plays for what is left of it. So is a siren
// that found no output or lost every output (the sound server went away): it
// plays for what is left once the server answers again. An output plugged in
// during a siren gets it too; levels that could not be set back (no server,
// an output unplugged) are set back once the server or the output is there.
// A server that went away is asked nothing until it answers again.
// The release of the event a siren sounds for stops it first.
class TLAlertSound : public QObject
{
    Q_OBJECT

public:
    static TLAlertSound *GetInstance(QObject *parent = nullptr);
    // Whether a sound was ever asked for (the exit stops it only then).
    static bool HasInstance();

    // event names what the siren sounds for, so that its end can stop it.
    void PlayAlert(const QString &soundType, const QString &customPath, const QString &event = QString());
    void PlayOrgAlert(quint8 soundType, const QString &event = QString());
    void PlayRelease();
    void PlayPanicQuit();
    void PlayPanicStart(const QString &event = QString());
    void PlayCheckIn();
    // Stops the sound and forgets the sirens held off.
    void StopPlaying();
    // Stops a release or check-in sound; a siren plays on.
    void StopShortSound();
    // Stops the sound when it plays for this event, and forgets a siren held
    // off for it; whether the sound stopped.
    bool StopEvent(const QString &event);
    // The events of the sirens held off, oldest first.
    QStringList HeldEvents() const;

    void setMasterVolumeMax();
    void restoreMasterVolume();

    // The file number of an alert's sound type, and of an organisation
    // alert's (-1: no sound).
    static int AlertSoundNumber(const QString &soundType);
    static int OrgAlertSoundNumber(quint8 soundType);

    bool IsPlaying() const { return playing_; }
    QString CurrentFile() const { return current_file_; }
    QList<int> CurrentOutputs() const { return current_outputs_; }
    qint64 StartTime() const { return start_time_; }
    bool IsTimerActive() const;
    // Where the limit reads the time (milliseconds since the epoch).
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock);
    // What the user is told while no sound output exists.
    static QString NoOutputText();

signals:
    // A sound could not play, for want of any output: the pop-ups on screen
    // say so, each time.
    void SigNoOutput();
    // An output is there again (one came, or a sound plays on one): what the
    // pop-ups said of none holds no more.
    void SigOutputBack();

public slots:
    void onTimeout();
    void onAudioEndPlay(int id);
    // An output of the sound stopped by itself; without any the sound ends.
    void onOutputEnded(int id);
    // Said in a box once until a sound plays again, and by the pop-ups each
    // time: an alert would otherwise come silently.
    void onNoOutputDevice();
    void onServerAnswers();
    void onServerGone();
    void onOutputAdded(const QString &name);

private:
    enum class Kind { Alert, OrgAlert, PanicStart, PanicQuit, Release, CheckIn };
    enum class SessionMode { Save, Raise, Restore };

    explicit TLAlertSound(QObject *parent);
    ~TLAlertSound() override;

    static bool IsSiren(Kind kind);
    // The steps every sound begins with; false when it must not play.
    bool MayStart(Kind kind) const;
    void StartLimit(qint64 alreadyElapsedMs);
    void PlaySimple(Kind kind, const QString &file, qint64 alreadyElapsedMs, const QString &event = QString());
    void PlayFile(const QString &path, Kind kind, const QString &event);
    // Ends the sound that plays; the held sirens stay. Without the server
    // the levels are set back only once it answers again.
    void EndSound(bool serverGone = false);
    // A siren that cannot play now: remembered, unless a silent one.
    bool HoldSiren(Kind kind, const QString &file, const QString &event);
    // After a siren ended: the newest held one still within its limit;
    // whether one plays.
    bool PlayHeldSiren();
    QString CustomOrBuiltIn(const QString &customPath, int builtInNumber) const;
    bool AdjustSessionVolumes(SessionMode mode);

    QTimer *limit_timer_ = nullptr;
    TLPulseWatch *watch_ = nullptr;
    QMutex lock_;
    qint64 start_time_ = 0;
    bool playing_ = false;
    QString current_file_;
    QList<int> current_outputs_;
    QString current_event_;
    Kind kind_ = Kind::Alert;
    struct HeldSiren {
        Kind kind = Kind::Alert;
        QString file;
        QString event;
        qint64 arrival = 0;
    };
    QList<HeldSiren> held_;
    // Another program's stream: its level before the alert and the level the
    // alert gave it (negative until then).
    struct SavedSession {
        float level = 0.f;
        float lowered = -1.f;
    };
    // By "process_stream".
    using SessionSnapshot = QHash<QString, SavedSession>;
    // What the server stored for a program's later streams before the
    // alert, by the key it stores it under.
    struct SavedProgram {
        StoredProgramLevel before;
        float lowered = -1.f;
    };
    using ProgramSnapshot = QHash<QString, SavedProgram>;

    EndpointSnapshot endpoint_snapshot_;
    SessionSnapshot session_snapshot_;
    ProgramSnapshot program_snapshot_;
    Clock clock_;
    bool told_no_output_ = false;
    bool server_away_ = false;
};

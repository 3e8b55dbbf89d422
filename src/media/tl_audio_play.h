#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The single voice-message player: MediaBusyState is 3 while it plays.
class TLAudioPlay : public QObject
{
    Q_OBJECT

public:
    static TLAudioPlay *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    void onNoticePaly(const QString &path);
    // Stops playback and releases the player.
    void StopAndRelease();
    QString PlayingFile() const { return m_path; }

signals:
    // The player went away (end, stop or release).
    void SigAudioPlayClose();

private:
    TLAudioPlay();
    ~TLAudioPlay() override;

    QString m_path;
};

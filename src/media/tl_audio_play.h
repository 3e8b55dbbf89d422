#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QTimer;

// Plays one voice message through the streaming library and ends itself when
// the message's duration has passed. There is at most one; it is never shown
// and only hosts the countdown and the close signal.
class TLAudioPlay : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLAudioPlay *GetInstance(QWidget *parent = nullptr);
    static bool IsCreated();

    void onNoticePaly(const QString &path);
    void StopAndRelease();
    int SecondsLeft() const { return seconds_left_; }
    QString Path() const { return path_; }

signals:
    void SigAudioPlayClose();

public slots:
    // Releases the player without touching the library or the busy state.
    static void getUnInstance();
    void onTimerOut();

private:
    explicit TLAudioPlay(QWidget *parent);
    ~TLAudioPlay() override;
    // Starts the file; false when the library refused it.
    bool Start(const QString &path);

    QTimer *countdown_ = nullptr;
    bool playing_ = false;
    QString path_;
    int seconds_left_ = 0;
};

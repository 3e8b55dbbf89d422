#pragma once

#include "tl_bubble_base.h"

#include <QObject>

class QTimer;

namespace tolvaren::basic::bubble {

// Draws a voice message: a speaker at one end and the duration at the other;
// the speaker is animated while the message plays.
class AudioBubblePainter : public QObject, public AbstractBubble
{
    Q_OBJECT

public:
    explicit AudioBubblePainter(RepaintCallback repaint);
    ~AudioBubblePainter() override;

    void SetDuration(quint64 seconds);
    void ReloadIdleIcon();
    QRectF Paint(QPainter &painter);

    QString DurationText() const { return durationText; }
    bool IsAnimating() const;

private slots:
    void onPlayingUpdateTimerTimeout();

protected:
    void OnStateChanged() override;
    void OnDirectionChanged() override;

private:
    void NextPlayingFrame();
    QPixmap SpeakerIcon(int frame) const;

    RepaintCallback repaint;
    quint64 duration = 0;
    QPixmap icon;
    QPixmap statusPixmap;
    QString durationText;
    QTimer *playingTimer;

    // One animation frame and one spinner angle for every voice message.
    static int frameCounter;
    static double spinnerAngle;
};

} // namespace tolvaren::basic::bubble

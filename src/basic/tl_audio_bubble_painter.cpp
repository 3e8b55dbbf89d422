#include "tl_audio_bubble_painter.h"

#include "tl_dpi_scale.h"

#include <QPainter>
#include <QTextOption>
#include <QTimer>

namespace tolvaren::basic::bubble {

int AudioBubblePainter::frameCounter = 1;
double AudioBubblePainter::spinnerAngle = 0;

AudioBubblePainter::AudioBubblePainter(RepaintCallback repaintCallback)
    : repaint(std::move(repaintCallback)), playingTimer(new QTimer(this))
{
    ReloadIdleIcon();
    connect(playingTimer, &QTimer::timeout, this, &AudioBubblePainter::onPlayingUpdateTimerTimeout);
}

AudioBubblePainter::~AudioBubblePainter() = default;

QPixmap AudioBubblePainter::SpeakerIcon(int frame) const
{
    const QString pattern =
        direction == Received ? QStringLiteral(":/common/audio_rev%1.png") : QStringLiteral(":/common/audio_send%1.png");
    const int side = qRound(30 * GetDpiScaleFactor());
    return ScaledPicture(pattern.arg(frame), QSize(side, side), Qt::KeepAspectRatioByExpanding);
}

void AudioBubblePainter::SetDuration(quint64 seconds)
{
    duration = seconds;
    durationText = QStringLiteral("%1's").arg(seconds);
}

void AudioBubblePainter::ReloadIdleIcon()
{
    icon = SpeakerIcon(3);
}

bool AudioBubblePainter::IsAnimating() const
{
    return playingTimer->isActive();
}

void AudioBubblePainter::NextPlayingFrame()
{
    frameCounter = frameCounter % 3 + 1;
    icon = SpeakerIcon(frameCounter);
}

void AudioBubblePainter::onPlayingUpdateTimerTimeout()
{
    NextPlayingFrame();
    if (repaint)
        repaint();
}

void AudioBubblePainter::OnStateChanged()
{
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Width, !newMarkerSuppressed);
    if (statusPixmap.isNull())
        statusArea = QRectF();
    if (state & Playing) {
        playingTimer->start(300);
    } else {
        playingTimer->stop();
        ReloadIdleIcon();
        if (repaint)
            repaint();
    }
}

void AudioBubblePainter::OnDirectionChanged()
{
    ReloadIdleIcon();
}

QRectF AudioBubblePainter::Paint(QPainter &painter)
{
    const double s = GetDpiScaleFactor();
    const int tail = outerMarginEnabled ? Trunc(10 * s) : 0;
    const bool received = direction == Received;
    const QRectF body(received ? tail : Trunc(26 * s), 0, 110 * s, 34 * s);

    painter.save();
    bodyArea = body;
    contextArea = body;
    statusArea = QRectF();
    painter.setPen(Qt::NoPen);
    painter.setBrush(BubbleSchemeColor(colorScheme));
    painter.drawPath(BodyPath(body, 6 * s, tail));
    if (!icon.isNull()) {
        const int x = received ? Trunc(body.x()) : Trunc(body.right() - 30 * s);
        painter.drawPixmap(QPointF(x, Trunc(body.y() + body.height() / 2 - 15 * s)), icon);
    }
    // Measured with the text pen: without a pen Qt measures nothing.
    painter.setPen(BubbleTextColor(colorScheme));
    QRect label = painter.boundingRect(QRect(0, 0, Trunc(body.width() * 0.5), Trunc(34 * s)), Qt::AlignLeft, durationText);
    const int labelX = received ? Trunc(body.right() - 10 * s - label.width()) : Trunc(body.x() + 10 * s);
    label.moveTopLeft(QPoint(labelX, Trunc(body.y() + body.height() / 2 - label.height() / 2)));
    painter.drawText(QRectF(label), durationText, QTextOption());
    DrawStatusIcon(painter, body, statusPixmap, spinnerAngle, true);
    painter.restore();
    return QRectF(0, 0, Trunc(26 * s) + tail + 110 * s, 34 * s);
}

} // namespace tolvaren::basic::bubble

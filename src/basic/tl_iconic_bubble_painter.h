#pragma once

#include "tl_bubble_base.h"

#include <QList>
#include <QObject>

class QTimer;

namespace tolvaren::basic::bubble {

// Draws a card of a fixed size with a centred picture (or its placeholder),
// an optional overlay, a progress ring, the duration and, while playing, a
// frame animation. No tail and no status column.
class IconicBubblePainter : public QObject, public AbstractBubble
{
    Q_OBJECT

public:
    explicit IconicBubblePainter(RepaintCallback repaint);
    ~IconicBubblePainter() override;

    void SetImage(const QString &path, bool crop);
    void SetImageSize(int width, int height);
    void SetSecondImage(const QString &path);
    void SetSecondImageSize(int width, int height);
    void SetThirdImage(const QString &path);
    void SetThirdImageSize(int width, int height);
    void SetContentSize(int width, int height);
    void SetOption(bool overlayEnabled);
    void AddFrame(const QString &path);
    void SetDuration(quint64 seconds);
    QRectF Paint(QPainter &painter);

    QSize ImageSize() const { return imageSize; }
    QSize ContentSize() const { return contentSize; }
    const QPixmap &CurrentImage() const { return image; }
    int FrameCount() const { return frames.size(); }

private slots:
    void onPlayingUpdateTimerTimeout();

protected:
    void OnStateChanged() override;

private:
    RepaintCallback repaint;
    QList<QPixmap> frames;
    bool cropMode = false;
    bool overlayEnabled = false;
    quint64 duration = 0;
    QSize imageSize{-1, -1};
    QSize placeholderSize{-1, -1};
    QSize overlaySize{-1, -1};
    QSize contentSize{-1, -1};
    QPixmap image;
    QPixmap placeholderImage;
    QPixmap overlayImage;
    QString durationText;
    QString imagePath;
    QString placeholderPath;
    QString overlayPath;
    QTimer *playingTimer;

    // The next animation frame, shared by every iconic bubble.
    static int frameIndex;
};

} // namespace tolvaren::basic::bubble

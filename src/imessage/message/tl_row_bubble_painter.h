#pragma once

#include "tl_message_row_hit.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace tolvaren::basic::bubble {
class AbstractBubble;
class AudioBubblePainter;
class ImageBubblePainter;
class LocationBubblePainter;
class TextBubblePainter;
class VideoBubblePainter;
} // namespace tolvaren::basic::bubble

// What a conversation row keeps of a speech bubble (voice, picture, video,
// location, panic) while its painter comes and goes.
struct TLRowBubbleState
{
    int kind = 0; // the toolkit's bubble kinds: 0 text, 1 audio, 2 picture, 3 video, 5 location
    int color_scheme = 2;
    int direction = 1;
    int content_type = 0;
    int state = 0; // the toolkit's state flags
    double progress = 0;
    int duration = 0;
    QString picture;
    QString location_text;
    QString text;
    bool markup = false; // the text is markup the client composed itself
    int maximum_text_width = 0; // logical pixels
};

// The toolkit's painter of one bubble kind, set up from a row's bubble
// state: it measures, paints and answers presses as the toolkit's bubble
// widget does.
class TLRowBubblePainter
{
public:
    // repaint: asked for while the voice animation turns.
    TLRowBubblePainter(const TLRowBubbleState &state, std::function<void()> repaint);
    ~TLRowBubblePainter();
    TLRowBubblePainter(const TLRowBubblePainter &) = delete;
    TLRowBubblePainter &operator=(const TLRowBubblePainter &) = delete;

    QSize Size() const { return size_; }
    void Paint(QPainter &painter, const QPoint &topLeft);
    RowHit HitTest(const QPoint &local) const;
    // The width the text painter needs beside its text.
    int TextChromeWidth();
    bool TextIsRich() const;
    // Sending turns a spinner: the owner repaints every 16 ms meanwhile.
    bool IsSpinning() const;

private:
    tolvaren::basic::bubble::AbstractBubble *Painter() const;
    QRectF PaintAt(QPainter &painter);

    int kind_;
    int content_type_;
    std::unique_ptr<tolvaren::basic::bubble::AudioBubblePainter> audio_;
    std::unique_ptr<tolvaren::basic::bubble::ImageBubblePainter> image_;
    std::unique_ptr<tolvaren::basic::bubble::VideoBubblePainter> video_;
    std::unique_ptr<tolvaren::basic::bubble::LocationBubblePainter> location_;
    std::unique_ptr<tolvaren::basic::bubble::TextBubblePainter> text_;
    int maximum_text_width_ = 0; // device pixels
    QSize size_;
};

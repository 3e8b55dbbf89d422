/*
 * Puts seven separate painters behind one set of setters, so a message can be shown in any of its
 * forms by the same widget. The kind can change during the widget's life, so the painters are held
 * by value and exist from construction on. The picture setters depend on the kind already being
 * set, while those for text, location, duration and iconic content work in any kind. Presses leave
 * the widget as signals, and it takes no further action on them.
 */
#pragma once

#include "tl_attachment_bubble_painter.h"
#include "tl_audio_bubble_painter.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_iconic_bubble_painter.h"
#include "tl_image_bubble_painter.h"
#include "tl_location_bubble_painter.h"
#include "tl_text_bubble_painter.h"
#include "tl_video_bubble_painter.h"

#include <QWidget>

class QTimer;

namespace tolvaren::basic::bubble {

// One message bubble: it owns a painter of every kind, draws the one of its
// kind, sizes itself to what was drawn and reports presses on its areas.
class BasicSpeechBubble : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    BasicSpeechBubble(QWidget *parent, int kind);
    ~BasicSpeechBubble() override;

    void SetState(int flags);
    void ClearState(int flags);
    void SetColorScheme(int scheme);
    void SetDirection(int direction);
    void SetOuterMarginEnabled(bool enabled);
    void SetExtraWidthEnabled(bool enabled);
    void SetInnerMarginEnabled(bool enabled);
    void SetProgress(double percent);
    void SetClickable(bool clickable);
    void SetBubbleKind(int kind);
    void SetText(const QString &text, bool detectRich);
    void SetContentType(int type);
    // Takes a width before DPI scaling; the scaled value is stored.
    void SetMaximumTextWidth(int width);
    int GetTextChromeWidth();
    void SetLocationText(const QString &text);
    void SetDuration(unsigned int seconds);
    void SetPicture(const QString &path);
    void SetPictureSize(int width, int height);
    void SetIconicImage(const QString &path, bool crop);
    void SetIconicImageSize(int width, int height);
    void SetIconicSecondImage(const QString &path);
    void SetIconicSecondImageSize(int width, int height);
    void SetIconicThirdImage(const QString &path);
    void SetIconicThirdImageSize(int width, int height);
    void SetIconicContentSize(int width, int height);
    void SetIconicOption(bool enabled);
    void AddIconicFrame(const QString &path);

    int Kind() const { return kind; }
    bool IsRepainting() const;

signals:
    void SigBubbleBodyClicked();
    void SigBubbleBodyRightClicked();
    void SigBubbleStatusBarClicked();
    void SigBubblePlaceHolderClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template <typename Action>
    void ForEachPainter(Action action);
    // The painter of the current kind, or null for a kind outside 0..6.
    AbstractBubble *CurrentPainter();

    int kind;
    AudioBubblePainter audioPainter;
    AttachmentBubblePainter attachmentPainter;
    IconicBubblePainter iconicPainter;
    ImageBubblePainter imagePainter;
    LocationBubblePainter locationPainter;
    TextBubblePainter textPainter;
    VideoBubblePainter videoPainter;
    // Governs left presses on the body and the hand cursor, not right presses or status presses.
    bool clickable = true;
    // Already scaled. At 0 the text painter has no room for text, so a text bubble needs a width
    // set first.
    int maximumTextWidth = 0;
    // Started by SetState() and stopped by ClearState(), in both cases only for the Sending flag.
    QTimer *repaintTimer;
};

} // namespace tolvaren::basic::bubble

/*
 * Forwards content and appearance settings to seven painters, then lets the one chosen by the kind
 * draw the widget. Settings common to all painters go to each of them, so a later change of kind
 * finds them in place. Painting comes before sizing: the rectangle a painter returns becomes the
 * widget's fixed size. Mouse handling tests the pointer position against the areas stored in the
 * current painter. Repaints come from the setters, from a timer that runs during sending, and from
 * callbacks given to the audio and iconic painters.
 */
#include "tl_speech_bubble.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace tolvaren::basic::bubble {

BasicSpeechBubble::BasicSpeechBubble(QWidget *parent, int initialKind)
    : BasicDpiAwareWidget<QWidget>(parent)
    , kind(initialKind)
    , audioPainter([this] { update(); })
    , iconicPainter([this] { update(); })
    , repaintTimer(new QTimer(this))
{
    QFont bubbleFont = font();
    bubbleFont.setPixelSize(14);
    bubbleFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    setFont(bubbleFont);
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // change on hover.
    setAttribute(Qt::WA_MouseTracking);
    setMinimumWidth(ScaleTruncated(40, dpi_scale_));
    setMaximumWidth(ScaleTruncated(300, dpi_scale_));
    setMinimumHeight(ScaleTruncated(34, dpi_scale_));
    connect(repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

BasicSpeechBubble::~BasicSpeechBubble() = default;

// A new painter has to be added here as well as in CurrentPainter() and paintEvent(), or it misses
// the shared settings.
template <typename Action>
void BasicSpeechBubble::ForEachPainter(Action action)
{
    action(audioPainter);
    action(attachmentPainter);
    action(iconicPainter);
    action(imagePainter);
    action(locationPainter);
    action(textPainter);
    action(videoPainter);
}

// The common base gives the mouse handlers access to areas and state; the Paint() calls take
// different arguments, which is why paintEvent() has its own switch.
AbstractBubble *BasicSpeechBubble::CurrentPainter()
{
    switch (kind) {
    case Text:
        return &textPainter;
    case Audio:
        return &audioPainter;
    case Image:
        return &imagePainter;
    case Video:
        return &videoPainter;
    case Iconic:
        return &iconicPainter;
    case Location:
        return &locationPainter;
    case Attachment:
        return &attachmentPainter;
    default:
        return nullptr;
    }
}

bool BasicSpeechBubble::IsRepainting() const
{
    // Reports the sending timer alone; repaints requested through the painters' callbacks do not
    // count.
    return repaintTimer->isActive();
}

void BasicSpeechBubble::SetState(int flags)
{
    ForEachPainter([flags](AbstractBubble &painter) { painter.SetState(flags); });
    // 16 ms gives about 60 repaints a second; setting the flag again just restarts the interval.
    if (flags & Sending)
        repaintTimer->start(16);
    update();
}

void BasicSpeechBubble::ClearState(int flags)
{
    ForEachPainter([flags](AbstractBubble &painter) { painter.ClearState(flags); });
    // Other flags leave the timer alone, so clearing them during sending does not stop the
    // animation.
    if (flags & Sending)
        repaintTimer->stop();
    update();
}

void BasicSpeechBubble::SetColorScheme(int scheme)
{
    ForEachPainter([scheme](AbstractBubble &painter) { painter.SetColorScheme(scheme); });
    update();
}

void BasicSpeechBubble::SetDirection(int direction)
{
    ForEachPainter([direction](AbstractBubble &painter) { painter.SetDirection(direction); });
    // Only received voice messages show the unread marker.
    if (direction == Sent)
        audioPainter.SuppressNewMarker(true);
    update();
}

void BasicSpeechBubble::SetOuterMarginEnabled(bool enabled)
{
    ForEachPainter([enabled](AbstractBubble &painter) { painter.SetOuterMarginEnabled(enabled); });
    update();
}

void BasicSpeechBubble::SetExtraWidthEnabled(bool enabled)
{
    ForEachPainter([enabled](AbstractBubble &painter) { painter.SetExtraWidthEnabled(enabled); });
    update();
}

void BasicSpeechBubble::SetInnerMarginEnabled(bool enabled)
{
    ForEachPainter([enabled](AbstractBubble &painter) { painter.SetInnerMarginEnabled(enabled); });
    update();
}

void BasicSpeechBubble::SetProgress(double percent)
{
    ForEachPainter([percent](AbstractBubble &painter) { painter.SetProgress(percent); });
    update();
}

void BasicSpeechBubble::SetClickable(bool value)
{
    clickable = value;
    update();
}

void BasicSpeechBubble::SetBubbleKind(int value)
{
    kind = value;
    // Audio gets a size at once; the next paint replaces it with the size of what was drawn.
    if (kind == Audio)
        setFixedSize(ScaleRounded(40, dpi_scale_), ScaleRounded(34, dpi_scale_));
    update();
}

void BasicSpeechBubble::SetText(const QString &text, bool detectRich)
{
    textPainter.SetText(text, detectRich);
    attachmentPainter.SetText(text);
    update();
}

void BasicSpeechBubble::SetContentType(int type)
{
    textPainter.SetContentType(type);
    attachmentPainter.SetContentType(type);
    update();
}

void BasicSpeechBubble::SetMaximumTextWidth(int width)
{
    // The text painter lays out again only when marked dirty, so a new width passed to Paint()
    // would otherwise go unnoticed.
    maximumTextWidth = ScaleTruncated(width, GetDpiScaleFactor());
    textPainter.MarkLayoutDirty();
}

int BasicSpeechBubble::GetTextChromeWidth()
{
    return textPainter.GetChromeWidth();
}

void BasicSpeechBubble::SetLocationText(const QString &text)
{
    locationPainter.SetLocationText(text);
    update();
}

void BasicSpeechBubble::SetDuration(unsigned int seconds)
{
    audioPainter.SetDuration(seconds);
    iconicPainter.SetDuration(seconds);
    update();
}

void BasicSpeechBubble::SetPicture(const QString &path)
{
    // The kind has to be set before the picture: for other kinds the path is dropped, not kept for
    // later.
    if (kind != Image && kind != Video)
        return;
    imagePainter.SetPicture(path);
    videoPainter.SetThumbnail(path);
    update();
}

void BasicSpeechBubble::SetPictureSize(int width, int height)
{
    if (kind != Image && kind != Video)
        return;
    imagePainter.SetPictureSize(width, height);
    videoPainter.SetThumbnailSize(width, height);
    // Gives the widget its size before the first paint, so a layout can reserve the space.
    setFixedSize(ScaleRounded(width, dpi_scale_), ScaleRounded(height, dpi_scale_));
    update();
}

void BasicSpeechBubble::SetIconicImage(const QString &path, bool crop)
{
    iconicPainter.SetImage(path, crop);
    update();
}

void BasicSpeechBubble::SetIconicImageSize(int width, int height)
{
    iconicPainter.SetImageSize(width, height);
    update();
}

void BasicSpeechBubble::SetIconicSecondImage(const QString &path)
{
    iconicPainter.SetSecondImage(path);
    update();
}

void BasicSpeechBubble::SetIconicSecondImageSize(int width, int height)
{
    iconicPainter.SetSecondImageSize(width, height);
    update();
}

void BasicSpeechBubble::SetIconicThirdImage(const QString &path)
{
    iconicPainter.SetThirdImage(path);
    update();
}

void BasicSpeechBubble::SetIconicThirdImageSize(int width, int height)
{
    iconicPainter.SetThirdImageSize(width, height);
    update();
}

void BasicSpeechBubble::SetIconicContentSize(int width, int height)
{
    iconicPainter.SetContentSize(width, height);
    update();
}

void BasicSpeechBubble::SetIconicOption(bool enabled)
{
    iconicPainter.SetOption(enabled);
    update();
}

void BasicSpeechBubble::AddIconicFrame(const QString &path)
{
    iconicPainter.AddFrame(path);
}

void BasicSpeechBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Stays empty for an unknown kind, which then shrinks the widget to 0 x 0.
    QRectF drawn;
    switch (kind) {
    case Text:
        drawn = textPainter.Paint(painter, font(), maximumTextWidth);
        break;
    case Audio:
        drawn = audioPainter.Paint(painter);
        break;
    case Image:
        drawn = imagePainter.Paint(painter);
        break;
    case Video:
        drawn = videoPainter.Paint(painter);
        break;
    case Iconic:
        drawn = iconicPainter.Paint(painter);
        break;
    case Location:
        drawn = locationPainter.Paint(painter, font());
        break;
    case Attachment:
        drawn = attachmentPainter.Paint(painter, font());
        break;
    default:
        break;
    }
    // toSize() rounds to whole pixels, so 120.6 x 40 becomes 121 x 40. A repaint that draws the
    // same size changes nothing here, so painting and resizing settle.
    setFixedSize(drawn.size().toSize().expandedTo(QSize(0, 0)));
}

void BasicSpeechBubble::mousePressEvent(QMouseEvent *event)
{
    AbstractBubble *painter = CurrentPainter();
    if (!painter)
        return;
    const QPointF point = event->localPos();
    // No return follows a left press, so a point that also lies in the status area emits the
    // status signal too.
    if (event->button() == Qt::LeftButton && clickable && painter->bodyArea.contains(point)) {
        if (painter->HasState(Placeholder))
            emit SigBubblePlaceHolderClicked();
        else
            emit SigBubbleBodyClicked();
    }
    // Does not depend on clickable, so the context press is still reported when body clicks are
    // switched off.
    if (event->button() == Qt::RightButton && painter->contextArea.contains(point)) {
        emit SigBubbleBodyRightClicked();
        return;
    }
    if (painter->statusArea.contains(point))
        emit SigBubbleStatusBarClicked();
}

void BasicSpeechBubble::mouseMoveEvent(QMouseEvent *event)
{
    AbstractBubble *painter = CurrentPainter();
    const QPointF point = event->localPos();
    // A text body keeps the arrow although it can be clicked; its status area still shows the
    // hand.
    const bool overTarget = painter && clickable &&
                            (painter->statusArea.contains(point) || (kind != Text && painter->bodyArea.contains(point)));
    setCursor(overTarget ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace tolvaren::basic::bubble

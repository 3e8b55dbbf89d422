/*
 * Drives the toolkit painter of a single bubble from the state a row keeps. The constructor
 * creates at most one painter, hands it the settings and paints once onto a scratch image, which
 * gives the size and fills the areas HitTest reads. Painting and hit testing then both work
 * relative to the bubble's top left corner. For a kind without a painter all painter pointers stay
 * null, so nothing is drawn and no press is answered.
 */
#include "tl_row_bubble_painter.h"

#include "tl_audio_bubble_painter.h"
#include "tl_image_bubble_painter.h"
#include "tl_location_bubble_painter.h"
#include "tl_message_row_metrics.h"
#include "tl_text_bubble_painter.h"
#include "tl_video_bubble_painter.h"

#include <QImage>
#include <QPainter>

using namespace tolvaren::basic::bubble;

namespace {

QFont BubbleFont()
{
    return ScaledPixelFont(14);
}

} // namespace

TLRowBubblePainter::TLRowBubblePainter(const TLRowBubbleState &state, std::function<void()> repaint)
    : kind_(state.kind), content_type_(state.content_type), maximum_text_width_(ScaleTruncated(state.maximum_text_width, GetDpiScaleFactor()))
{
    AbstractBubble *painter = nullptr;
    switch (kind_) {
    case Audio:
        audio_ = std::make_unique<AudioBubblePainter>(std::move(repaint));
        // A negative duration would become a huge unsigned number, so it is raised to 0 first.
        audio_->SetDuration(static_cast<quint64>(std::max(0, state.duration)));
        painter = audio_.get();
        break;
    case Image:
        image_ = std::make_unique<ImageBubblePainter>();
        painter = image_.get();
        break;
    case Video:
        video_ = std::make_unique<VideoBubblePainter>();
        painter = video_.get();
        break;
    case Location:
        location_ = std::make_unique<LocationBubblePainter>();
        painter = location_.get();
        break;
    case Text:
        text_ = std::make_unique<TextBubblePainter>();
        painter = text_.get();
        break;
    default:
        // Without a painter size_ keeps the default QSize, which is invalid (-1 by -1) rather than
        // empty.
        return;
    }
    painter->SetColorScheme(state.color_scheme);
    painter->SetDirection(state.direction);
    if (audio_ && state.direction == Sent)
        audio_->SuppressNewMarker(true);
    if (audio_)
        audio_->ReloadIdleIcon();
    if (text_) {
        text_->SetContentType(state.content_type);
        if (state.markup)
            text_->SetMarkup(state.text);
        else
            text_->SetText(state.text, false);
    }
    if (location_)
        location_->SetLocationText(state.location_text);
    if (image_)
        image_->SetPicture(state.picture);
    if (video_)
        video_->SetThumbnail(state.picture);
    // The state comes last: a picture clears the placeholder flag itself.
    painter->ClearState(~0);
    // With all flags cleared just before, the painter ends up with the row's flags alone and none
    // that the setters above left behind.
    painter->SetState(state.state);
    painter->SetProgress(state.progress);
    // Measured by painting once where nothing shows; this also places the
    // areas that answer presses.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter measure(&scratch);
    // expandedTo raises a negative width or height to 0.
    size_ = PaintAt(measure).size().toSize().expandedTo(QSize(0, 0));
}

TLRowBubblePainter::~TLRowBubblePainter() = default;

// At most one pointer is set, so the order of the checks has no effect; the result is null when
// none is.
AbstractBubble *TLRowBubblePainter::Painter() const
{
    if (audio_)
        return audio_.get();
    if (image_)
        return image_.get();
    if (video_)
        return video_.get();
    if (location_)
        return location_.get();
    return text_.get();
}

QRectF TLRowBubblePainter::PaintAt(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(BubbleFont());
    if (audio_)
        return audio_->Paint(painter);
    if (image_)
        return image_->Paint(painter);
    if (video_)
        return video_->Paint(painter);
    if (location_)
        return location_->Paint(painter, BubbleFont());
    if (text_)
        return text_->Paint(painter, BubbleFont(), maximum_text_width_);
    return QRectF();
}

void TLRowBubblePainter::Paint(QPainter &painter, const QPoint &topLeft)
{
    // The bubble is drawn from the origin, so its place comes from the translation. Restoring
    // undoes that shift and also the render hints and font PaintAt sets on the caller's painter.
    painter.save();
    painter.translate(topLeft);
    PaintAt(painter);
    painter.restore();
}

RowHit TLRowBubblePainter::HitTest(const QPoint &local) const
{
    RowHit hit;
    const AbstractBubble *painter = Painter();
    if (!painter)
        return hit;
    const QPointF point(local);
    // The status area is tested before the body, so it wins where the two overlap. Both areas come
    // from painting, which the constructor has done at least once.
    if (painter->statusArea.contains(point)) {
        hit.target = RowTarget::BubbleStatus;
        hit.cursor = Qt::PointingHandCursor;
        hit.area = painter->statusArea.toRect();
    } else if (painter->bodyArea.contains(point)) {
        hit.target = painter->HasState(Placeholder) ? RowTarget::BubblePlaceholder : RowTarget::BubbleBody;
        hit.cursor = kind_ == Text ? Qt::ArrowCursor : Qt::PointingHandCursor;
        hit.area = painter->bodyArea.toRect();
    }
    hit.insideContent = painter->contextArea.contains(point);
    // Content is only the fallback: a point in both the body and the content area keeps its bubble
    // target, with insideContent set beside it.
    if (hit.target == RowTarget::None && hit.insideContent)
        hit.target = RowTarget::Content;
    return hit;
}

bool TLRowBubblePainter::TextIsRich() const
{
    return text_ && text_->IsRich();
}

int TLRowBubblePainter::TextChromeWidth()
{
    if (text_)
        return text_->GetChromeWidth();
    // Every bubble has a text painter of its content type.
    TextBubblePainter text;
    text.SetContentType(content_type_);
    return text.GetChromeWidth();
}

bool TLRowBubblePainter::IsSpinning() const
{
    const AbstractBubble *painter = Painter();
    return painter && (painter->State() & Sending);
}

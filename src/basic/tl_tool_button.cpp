/*
 * Assembles a clickable tile from a picture button, caption, count badge, marker and alert ring.
 * The picture and its overlays share one area, which is stacked above the caption. Clicks reach
 * the tile's single signal by two routes: the buttons forward theirs, and the tile's mouse handler
 * covers the rest. The setters pass their values on to the parts, which hold the state.
 */
#include "tl_tool_button.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_overlay_layout.h"
#include "tl_hover_highlight.h"
#include "tl_ongoing_alert_circle.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const QString kTransparent = QStringLiteral("border:none;background-color:transparent;");
} // namespace

UI_ToolButton::UI_ToolButton(QWidget *parent, int kind) : BasicDpiAwareWidget<QWidget>(parent)
{
    // Makes Qt send hover events, which event() offers to the highlight helper. The next attribute
    // lets a style sheet paint the background of a plain QWidget subclass.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    QFont tileFont = font();
    tileFont.setPixelSize(14);
    setFont(tileFont);
    // Other kinds get no fixed size here and leave it to the layout or the owner.
    if (kind == 0)
        SetScaledFixedSize(82, 100);
    else if (kind == 1)
        SetScaledFixedSize(113, 120);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);

    ring_ = new OnGoingAlertCircleWidget(this);
    ring_->hide();

    caption_ = new BasicDpiAwareWidget<QLabel>(this);
    // A caption that happens to look like markup is shown literally.
    caption_->setTextFormat(Qt::PlainText);
    QFont captionFont = caption_->font();
    captionFont.setPixelSize(ScaleTruncated(14, caption_->GetDpiScale()));
    caption_->setFont(captionFont);
    if (kind == 1) {
        caption_->setWordWrap(true);
        caption_->SetScaledFixedSize(105, 60);
    }
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    picture_button_ = new BasicDpiAwareWidget<QPushButton>(this);
    picture_button_->SetScaledFixedSize(55, 55);
    picture_button_->SetScaledIconSize(QSize(44, 44));
    picture_button_->setStyleSheet(kTransparent);
    picture_button_->setFlat(true);
    picture_button_->setFocusPolicy(Qt::NoFocus);

    badge_ = new BasicBadgeNumber(-1, 0, this);
    // Hidden until a count comes, without giving up its wish to be shown.
    badge_->QWidget::setVisible(false);

    e911_marker_ = new BasicDpiAwareWidget<QPushButton>(this);
    e911_marker_->SetScaledFixedSize(25, 25);
    e911_marker_->SetScaledIconSize(QSize(20, 24));
    e911_marker_->setStyleSheet(kTransparent);
    e911_marker_->setFlat(true);
    e911_marker_->setFocusPolicy(Qt::NoFocus);
    e911_marker_->setIcon(QIcon(QPixmap(QStringLiteral(":/message/e911_red.png"))
                                    .scaled(ScaleSize(QSize(20, 24), dpi_scale_), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation)));
    // Nothing in this class shows the marker again; that is left to whoever takes it from
    // E911Marker().
    e911_marker_->hide();

    auto *pictureArea = new BasicDpiAwareWidget<QWidget>(this);
    auto *overlay = new BasicOverlayLayout(pictureArea);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The order matches that of creation, in which Qt stacks siblings: the picture over the ring,
    // the badge and marker over the picture.
    overlay->addWidget(ring_);
    overlay->addWidget(picture_button_);
    overlay->addWidget(badge_);
    overlay->addWidget(e911_marker_);
    overlay->setAlignment(badge_, Qt::AlignRight | Qt::AlignTop);
    overlay->setAlignment(e911_marker_, Qt::AlignRight | Qt::AlignTop);

    auto *tile = new BasicDpiAwareLayout<QVBoxLayout>(this);
    tile->setSpacing(0);
    tile->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below keep picture and caption together in the middle of the tile.
    tile->addStretch();
    tile->addWidget(pictureArea, 0, Qt::AlignHCenter);
    tile->addSpacing(ScaleTruncated(2, tile->GetDpiScale()));
    tile->addWidget(caption_, 0, Qt::AlignHCenter);
    tile->addSpacing(ScaleTruncated(2, tile->GetDpiScale()));
    tile->addStretch();

    // A push button keeps the mouse events it handles, so the tile's own handler does not see
    // them. Forwarding both buttons makes the whole tile clickable, with one signal for each
    // click.
    connect(picture_button_, &QPushButton::clicked, this, &UI_ToolButton::clicked);
    connect(e911_marker_, &QPushButton::clicked, this, &UI_ToolButton::clicked);
}

UI_ToolButton::~UI_ToolButton() = default;

void UI_ToolButton::SetIcon(const QIcon &icon)
{
    picture_button_->setIcon(icon);
}

void UI_ToolButton::SetText(const QString &text)
{
    caption_->setText(text);
    SetRichTextToolTip(caption_, text);
}

void UI_ToolButton::SetWrappedText(const QString &text)
{
    // Measures at the unscaled 14 px against 100 px, just inside the unscaled 105 px caption of
    // kind 1. The line breaks therefore do not depend on the display scale.
    QFont measure = font();
    measure.setPixelSize(14);
    caption_->setText(WrapTextToLines(text, measure, 100));
    // Replaces the vertical centring, so that captions of one and of three lines start at the same
    // height.
    caption_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The tool tip gets the unwrapped text, as the caption may have lost its end.
    SetRichTextToolTip(caption_, text);
}

void UI_ToolButton::SetNumber(int count)
{
    badge_->SetNumber(count);
}

void UI_ToolButton::SetBadgeSize(int height)
{
    badge_->SetBadgeSize(height);
}

void UI_ToolButton::SetOngoingAlert(bool ongoing)
{
    ring_->setVisible(ongoing);
    if (ongoing)
        ring_->Start();
    else
        ring_->Stop();
}

bool UI_ToolButton::event(QEvent *event)
{
    // An event the highlight helper reports as handled stops here; the others get QWidget's normal
    // treatment.
    return HandleHoverHighlight(this, event) || QWidget::event(event);
}

void UI_ToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases on the bare tile arrive here, and those on the caption too, since a plain label
    // passes them to its parent.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

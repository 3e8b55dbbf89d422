#include "tl_basic_standalone_shadow.h"

#include <QBitmap>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace {

const char kRingStyle[] = "border-radius: 11px; border: 2px solid white;";
const char kVeilStyle[] = "border-radius: 11px; border: none;";

} // namespace

BasicStandaloneShadow::BasicStandaloneShadow(QWidget *owner, const BasicShadowParameters &parameters)
    : BasicDpiAwareWidget<QWidget>(owner)
    , parameters_(parameters)
    , layout_(new BasicDpiAwareLayout<QVBoxLayout>(this))
    , frame_(new BasicDpiAwareWidget<QWidget>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Click-through for the window system too: its input region is empty,
    // so a click on the ring reaches whatever window lies beneath it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    setStyleSheet(QStringLiteral("background-color: grey; border: none;"));

    const int margin = parameters_.value(BasicShadowParameters::Margin);
    const int dx = parameters_.value(BasicShadowParameters::OffsetX);
    const int dy = parameters_.value(BasicShadowParameters::OffsetY);
    layout_->SetScaledContentsMargins(margin - dx, margin - dy, margin + dx, margin + dy);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetMinAndMaxSize);

    frame_->setStyleSheet(QLatin1String(kRingStyle));
    layout_->addWidget(frame_);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(parameters_.value(BasicShadowParameters::BlurRadius));
    shadow->setOffset(dx, dy);
    shadow->setColor(BasicShadowColour());
    frame_->setGraphicsEffect(shadow);
}

BasicStandaloneShadow::~BasicStandaloneShadow() = default;

void BasicStandaloneShadow::FollowSize(const QSize &size)
{
    const double factor = GetDpiScaleFactor();
    frame_->SetScaledFixedSize(qRound(size.width() / factor), qRound(size.height() / factor));
}

void BasicStandaloneShadow::FollowPosition(const QPoint &point)
{
    const QMargins margins = layout_->contentsMargins();
    move(point.x() - margins.left(), point.y() - margins.top());
}

void BasicStandaloneShadow::SetDimmed(bool dimmed)
{
    if (dimmed) {
        frame_->setStyleSheet(QLatin1String(kVeilStyle));
        setWindowOpacity(0.5);
        UpdateMask(false);
    } else {
        frame_->setStyleSheet(QLatin1String(kRingStyle));
        setWindowOpacity(1.0);
        UpdateMask(true);
    }
}

void BasicStandaloneShadow::UpdateMask(bool ring)
{
    if (!ring || size().isEmpty()) {
        clearMask();
        return;
    }
    // The owner shows through the hole: only the ring around it stays.
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QPainterPath hole;
    hole.addRoundedRect(frame_->geometry(), 10, 10, Qt::AbsoluteSize);
    painter.fillPath(hole, Qt::white);
    painter.end();
    setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
}

void BasicStandaloneShadow::resizeEvent(QResizeEvent *)
{
    UpdateMask(true);
}

void BasicStandaloneShadow::showEvent(QShowEvent *)
{
    UpdateMask(true);
}

/*
 * Draws a location card from two stacked layers, a rounded picture below and a dark veil with pin
 * and address above. A press on the veil and clicks on the pin or the label all end in
 * SigBubbleBodyClicked of the text layer, which the card passes on as its own signal. When the
 * card's width changes, the new width is handed down to the text layer and from there to the
 * label, so the address wraps again.
 */
#include "tl_location_ui.h"

#include "tl_basic_overlay_layout.h"
#include "tl_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Black at alpha 178 of 255, about 70 per cent opaque, so the picture still shows through. It also
// colours the outline of both layers.
const QColor kVeil(0, 0, 0, 178);

// Both layers paint the same rounded outline.
void PaintRounded(QWidget *widget, double scale, const QBrush &brush)
{
    QPainter painter(widget);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(kVeil, 1, Qt::SolidLine));
    painter.setBrush(brush);
    // The radius follows the screen scale: 8 at scale 1 gives 12 at 1.5.
    const double radius = 8 * scale;
    painter.drawRoundedRect(widget->rect(), radius, radius);
}

} // namespace

TLLocationUiImage::TLLocationUiImage(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLLocationUiImage::~TLLocationUiImage() = default;

void TLLocationUiImage::paintEvent(QPaintEvent *)
{
    // A pixmap brush repeats its picture from the widget's origin and does not stretch it, so a
    // card larger than the picture shows it tiled.
    PaintRounded(this, dpi_scale_, QBrush(QPixmap(QStringLiteral(":/message/location_b.png"))));
}

TLLocationText::TLLocationText(int width, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , icon_button_(new BasicDpiAwareWidget<QPushButton>(this))
    , text_label_(new TLLabel(this))
{
    const double scale = dpi_scale_;
    SetScaledFixedSize(width, 80);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    icon_button_->SetScaledFixedSize(25, 32);
    icon_button_->setIcon(QIcon(QStringLiteral(":/message/location_white_pic.png")));
    icon_button_->SetScaledIconSize(QSize(25, 32));
    icon_button_->setCursor(Qt::PointingHandCursor);
    icon_button_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    connect(icon_button_, &QPushButton::clicked, this, &TLLocationText::SigBubbleBodyClicked);

    // The label gets the card width less 70 unscaled pixels; resizeEvent uses the same 70, and the
    // two must change together.
    text_label_->SetScaledFixedSize(width - 70, 80);
    text_label_->setWordWrap(true);
    // Plain text keeps an address that contains markup characters from being read as rich text.
    text_label_->setTextFormat(Qt::PlainText);
    text_label_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: white;"));
    QFont font = text_label_->font();
    font.setPixelSize(14);
    text_label_->SetScaledFont(font);
    connect(text_label_, &TLLabel::clicked, this, &TLLocationText::SigBubbleBodyClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(ScaleTruncated(8, scale));
    layout->setContentsMargins(ScaleTruncated(8, scale), 0, ScaleTruncated(8, scale), 0);
    layout->addWidget(icon_button_, 0, Qt::AlignLeft);
    layout->addWidget(text_label_);
}

TLLocationText::~TLLocationText() = default;

void TLLocationText::SetText(const QString &text)
{
    text_label_->setText(text);
}

QString TLLocationText::Text() const
{
    return text_label_->text();
}

void TLLocationText::paintEvent(QPaintEvent *)
{
    PaintRounded(this, dpi_scale_, QBrush(kVeil));
}

void TLLocationText::mousePressEvent(QMouseEvent *event)
{
    // The veil answers on the press, while the pin button answers on a completed click. Accepting
    // the event stops it from going on to the parent.
    emit SigBubbleBodyClicked();
    event->accept();
}

void TLLocationText::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const double scale = dpi_scale_;
    // The width in screen pixels is brought back to unscaled units before 70 is taken off, then
    // scaled again: 450 at scale 1.5 is 300, less 70 is 230, which becomes 345.
    text_label_->setFixedWidth(ScaleTruncated(static_cast<int>(width() / scale - 70), scale));
    update();
}

TLLocationUi::TLLocationUi(int width, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    SetScaledFixedSize(width, 80);
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    auto *picture = new TLLocationUiImage(this);
    text_layer_ = new TLLocationText(width);
    auto *layout = new BasicOverlayLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // Added after the picture, so that the veil and the address lie on top of it.
    layout->addWidget(text_layer_);
    connect(text_layer_, &TLLocationText::SigBubbleBodyClicked, this, &TLLocationUi::SigBubbleBodyClicked);
}

TLLocationUi::~TLLocationUi() = default;

void TLLocationUi::SetLocationText(QString text)
{
    text_layer_->SetText(text);
}

void TLLocationUi::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const double scale = dpi_scale_;
    text_layer_->setFixedWidth(ScaleTruncated(static_cast<int>(event->size().width() / scale), scale));
}

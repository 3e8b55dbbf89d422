/*
 * Builds a closed choice field from a text label and an arrow aligned to the right, and reports
 * presses without opening anything itself. The style number given to the constructor decides
 * heights, margins, text colours and whether an outline is painted. SetText changes only the
 * label, while SetPlaceholderState recolours it and decides whether GetText reports it.
 */
#include "tl_dropdown_box.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_overlay_layout.h"
#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

// Opens its own painter on the widget, so it must be called from that widget's paintEvent while no
// other painter is active on it.
void PaintChoiceOutline(QWidget *widget)
{
    QPainter painter(widget);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(QColor(179, 179, 179), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, widget->width(), widget->height()), 5, 5);
}

TLCustomizeDropdownBox::TLCustomizeDropdownBox(QWidget *parent, int style)
    : BasicDpiAwareWidget<QWidget>(parent), style_(style)
{
    auto *arrow = new BasicDpiAwareWidget<QPushButton>(this);
    arrow->SetScaledFixedSize(32, 8);
    arrow->SetScaledIconSize(QSize(8, 4));
    arrow->setIcon(QIcon(QPixmap(QStringLiteral(":/message/new_drop_down.png"))
                             .scaled(ScaleTruncated(8, dpi_scale_), ScaleTruncated(4, dpi_scale_),
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setCursor(Qt::PointingHandCursor);
    arrow->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));

    text_label_ = new BasicDpiAwareWidget<QLabel>(this);
    // Shows markup characters in a choice as they are, instead of letting the label detect rich
    // text.
    text_label_->setTextFormat(Qt::PlainText);
    QFont labelFont = text_label_->font();
    labelFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    text_label_->setFont(labelFont);
    if (style_ == 1) {
        text_label_->setFixedHeight(ScaleTruncated(24, dpi_scale_));
    } else if (style_ == 0 || style_ == 2) {
        text_label_->setFixedHeight(ScaleTruncated(20, dpi_scale_));
        setFixedHeight(ScaleTruncated(35, dpi_scale_));
    }
    text_label_->setAlignment(Qt::AlignVCenter);

    // Created without a parent; adding it to the row below hands over its ownership.
    auto *overlay = new BasicOverlayLayout();
    overlay->setSpacing(0);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addWidget(text_label_);
    overlay->addWidget(arrow);
    overlay->setAlignment(text_label_, Qt::AlignVCenter);
    overlay->setAlignment(arrow, Qt::AlignRight | Qt::AlignVCenter);

    auto *row = new BasicDpiAwareLayout<QHBoxLayout>(this);
    row->setSpacing(0);
    if (style_ == 1)
        row->setContentsMargins(0, 0, 0, 0);
    else
        row->SetScaledContentsMargins(1, 5, 1, 5);
    row->addLayout(overlay);
    row->setAlignment(overlay, Qt::AlignVCenter);

    setCursor(Qt::PointingHandCursor);
    // The arrow button accepts a left press itself, so mousePressEvent does not see it. This
    // connection makes the arrow emit the same signal, on release rather than on press.
    connect(arrow, &QPushButton::clicked, this, &TLCustomizeDropdownBox::SigClicked);
}

TLCustomizeDropdownBox::~TLCustomizeDropdownBox() = default;

void TLCustomizeDropdownBox::SetText(const QString &text)
{
    text_label_->setText(text);
}

QString TLCustomizeDropdownBox::GetText() const
{
    // A placeholder is ordinary label text, so only the flag tells it from a real choice. After a
    // placeholder, SetText alone is not enough: SetPlaceholderState(false) must also be called
    // before the new text is returned.
    return placeholder_shown_ ? QString() : text_label_->text();
}

void TLCustomizeDropdownBox::SetPlaceholderState(bool placeholder)
{
    placeholder_shown_ = placeholder;
    const double s = dpi_scale_;
    // Each style sheet replaces the previous one whole, so the padding has to be repeated beside
    // the colour. Style 0 pads by a fixed 10 pixels, the other two by scaled values: at a factor
    // of 1.2, style 1 gets 1.2px and style 2 gets 6px.
    switch (style_) {
    case 0:
        text_label_->setStyleSheet(placeholder
                                       ? QStringLiteral("padding-left:10px; padding-right:10px;color: gray;")
                                       : QStringLiteral("padding-left:10px; padding-right:10px;color: #32383e;"));
        break;
    case 1:
        text_label_->setStyleSheet(
            placeholder ? QStringLiteral("padding-left:%1px;padding-right:%1px;color: rgb(160, 160, 160);").arg(s)
                        : QStringLiteral("padding-left:%1px; padding-right:%1px;color: rgb(84, 84, 84);").arg(s));
        break;
    case 2:
        text_label_->setStyleSheet(placeholder ? QStringLiteral("padding-left:%1px;color: gray;").arg(5 * s)
                                               : QStringLiteral("padding-left:%1px;color: rgb(84, 84, 84);").arg(5 * s));
        break;
    default:
        break;
    }
}

void TLCustomizeDropdownBox::SetRichToolTip(const QString &text)
{
    SetRichTextToolTip(text_label_, text);
}

void TLCustomizeDropdownBox::mousePressEvent(QMouseEvent *)
{
    // The button is not checked, so a right press counts too. The base class is not called, which
    // leaves the event accepted and keeps it from the parent.
    emit SigClicked();
}

void TLCustomizeDropdownBox::paintEvent(QPaintEvent *)
{
    if (style_ == 0 || style_ == 2)
        PaintChoiceOutline(this);
}

/*
 * Lays out one candidate row, with the address on the left, its radio button on the right and a
 * thin line beneath. SetLocation sizes the label to the text and keeps the whole place, so the
 * picker can take the coordinates back from the chosen row.
 */
#include "tl_get_location_info_item.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

TLGetLocationInfoItem::TLGetLocationInfoItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , address_label_(new BasicDpiAwareWidget<QLabel>(this))
    , radio_button_(new BasicDpiAwareWidget<QRadioButton>(this))
{
    const double scale = dpi_scale_;
    QFont font = address_label_->font();
    font.setPixelSize(14);
    address_label_->SetScaledFont(font);
    // The address comes from the map page; as plain text, any markup characters in it are shown
    // literally.
    address_label_->setTextFormat(Qt::PlainText);
    address_label_->setMinimumHeight(ScaleTruncated(22, scale));
    address_label_->setMaximumWidth(ScaleTruncated(750, scale));
    address_label_->setWordWrap(true);
    address_label_->setStyleSheet(QStringLiteral("border-color: rgb(50, 56, 62);"));

    // The button and its style sheet indicator use the same pixel size, so the circle fills the
    // widget exactly.
    const int indicator = ScaleRounded(14, scale);
    radio_button_->setFixedSize(indicator, indicator);
    radio_button_->setObjectName(QStringLiteral("themed_radio_button"));
    radio_button_->setStyleSheet(
        QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }").arg(indicator));

    auto *line = new QHBoxLayout();
    line->setSpacing(ScaleTruncated(5, scale));
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(address_label_);
    line->addWidget(radio_button_, 0, Qt::AlignRight);

    auto *separator = new BasicDpiAwareWidget<QWidget>(this);
    separator->setFixedHeight(ScaleTruncated(1, scale));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(30, scale), 0, ScaleTruncated(30, scale), 0);
    layout->addSpacing(ScaleTruncated(8, scale));
    layout->addLayout(line);
    layout->addSpacing(ScaleTruncated(8, scale));
    layout->addWidget(separator);
}

TLGetLocationInfoItem::~TLGetLocationInfoItem() = default;

void TLGetLocationInfoItem::SetLocation(const LocationAddressInfo &location)
{
    const double scale = dpi_scale_;
    const int measured = QFontMetrics(address_label_->font()).horizontalAdvance(location.address);
    // The text is measured in scaled pixels and turned back into unscaled units with 5 to spare:
    // 299 pixels at scale 1.5 give 300 / 1.5 + 5 = 205. Above 750 the cap applies and the text
    // wraps.
    const int width = static_cast<int>((measured + 1) / scale) + 5;
    address_label_->setFixedWidth(ScaleTruncated(qMin(width, 750), scale));
    address_label_->setText(location.address);
    location_ = location;
}

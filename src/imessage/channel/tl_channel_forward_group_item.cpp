/*
 * Lays out one pickable group row and keeps three texts for it: the full name that searching
 * tests, the resting text the label shows, and the pinyin key for ordering. SetGroup fills the
 * first and the last, SetName the second. MatchSearch swaps the label to highlighted rich text and
 * RestoreName brings the resting text back, so SetName has to run before a search for there to be
 * something to restore.
 */
#include "tl_channel_forward_group_item.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_circular_image.h"
#include "tl_group_line_parts.h"
#include "tl_pinyin.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

TLChannelForwardGroupItem::TLChannelForwardGroupItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , icon_button_(new BasicDpiAwareWidget<QPushButton>(this))
    , name_label_(new BasicDpiAwareWidget<QLabel>(this))
    , radio_button_(new BasicDpiAwareWidget<QRadioButton>(this))
{
    const double s = dpi_scale_;
    icon_button_->setFixedSize(ScaleRounded(45, s), ScaleRounded(45, s));
    QFont nameFont(font());
    nameFont.setPixelSize(ScaleTruncated(14, s));
    name_label_->setFont(nameFont);
    // This width is also the limit MatchSearch elides to, so the highlighted name fits the same
    // space.
    name_label_->setFixedWidth(ScaleTruncated(300, s));
    name_label_->setTextFormat(Qt::PlainText);
    radio_button_->setObjectName(QStringLiteral("themed_radio_button"));
    radio_button_->setFixedSize(ScaleRounded(14, s), ScaleRounded(14, s));
    radio_button_->setCursor(Qt::PointingHandCursor);
    radio_button_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                                     .arg(ScaleTruncated(14, s)));

    auto *row = new QHBoxLayout();
    row->addWidget(icon_button_);
    row->addSpacing(ScaleTruncated(10, s));
    row->addWidget(name_label_);
    row->addStretch();
    row->addWidget(radio_button_);
    row->addSpacing(ScaleTruncated(5, s));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addLayout(row);
    layout->addSpacing(ScaleTruncated(10, s));
    auto *separator = new QWidget(this);
    separator->setFixedHeight(static_cast<int>(s));
    separator->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    layout->addWidget(separator);
}

TLChannelForwardGroupItem::~TLChannelForwardGroupItem() = default;

void TLChannelForwardGroupItem::SetIcon(const QString &path)
{
    icon_button_->setIcon(MakeCircularIcon(QIcon(path), 45, 45));
    icon_button_->setFlat(true);
    icon_button_->setFocusPolicy(Qt::NoFocus);
    icon_button_->setIconSize(ScaleSize(QSize(45, 45), dpi_scale_));
}

void TLChannelForwardGroupItem::SetName(const QString &text)
{
    // A search leaves the label in rich text; without this reset a group name containing markup
    // would be rendered instead of shown literally.
    name_label_->setTextFormat(Qt::PlainText);
    name_label_->setText(text);
    shown_name_ = text;
}

void TLChannelForwardGroupItem::SetGroup(qulonglong id, quint8 subtype, const QString &name, const QString &vipId,
                                         const QString &vipLogoPath, int extendedType)
{
    group_id = id;
    group_subtype = subtype;
    group_name = name;
    vip_id = vipId;
    vip_logo_path = vipLogoPath;
    extended_group_type = extendedType;
    sort_key_ = ToPinyin(name.toLower());
}

bool TLChannelForwardGroupItem::MatchSearch(const QString &searched)
{
    // Tests the full name, not the elided one, so a hit in the cut-off tail still keeps the row
    // visible. An empty search matches every name.
    const bool matched = group_name.toLower().contains(searched.toLower());
    setVisible(matched);
    if (!matched) {
        RestoreName();
        return false;
    }
    const QString elided = ElideTextToWidth(group_name, name_label_->width(), name_label_->font());
    name_label_->setTextFormat(Qt::RichText);
    // Escaping makes the typed text literal: "a+b" finds "a+b" and not "aab".
    name_label_->setText(HighlightMatches(elided, QRegularExpression::escape(searched)));
    return true;
}

void TLChannelForwardGroupItem::RestoreName()
{
    // The format is compared as well as the text, because rich text may hold the same string; a
    // row already at rest is left untouched.
    if (name_label_->textFormat() == Qt::PlainText && name_label_->text() == shown_name_)
        return;
    SetName(shown_name_);
}

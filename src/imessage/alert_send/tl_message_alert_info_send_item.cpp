/*
 * Lays out one alert type as a title and a sound line with a radio button to their right. The
 * owner first fills in the public fields and then calls ShowTexts, which puts them into the two
 * views; changing a field later shows nothing until ShowTexts runs again. A resize calls it too
 * when the text width has changed. The row does not react to its radio button, so the owner
 * connects it.
 */
#include "tl_message_alert_info_send_item.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

TLMessageAlertInfoSendItem::TLMessageAlertInfoSendItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title_view(new TLTextHighlyAdaptive())
    , sound_view(new TLTextHighlyAdaptive())
    , radio(new BasicDpiAwareWidget<QRadioButton>())
{
    const double scale = dpi_scale_;
    sound_view->SetFontPixelSizeScaled(12);
    sound_view->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(84,84,84);"));
    // The style sheet below selects by this object name, so the two have to stay the same.
    radio->setObjectName(QStringLiteral("themed_radio_button"));
    radio->SetScaledFixedSize(14, 14);
    radio->setCursor(Qt::PointingHandCursor);
    // The one argument replaces both places of %1. The size is scaled here because the pixel
    // values in a style sheet are fixed once the string is built.
    radio->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                             .arg(ScaleTruncated(14, scale)));

    auto *texts = new QVBoxLayout();
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(ScaleTruncated(5, scale));
    texts->addWidget(title_view);
    texts->addWidget(sound_view);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleTruncated(5, scale));
    // The widgets were created without a parent; they become children of this row when the layout
    // is added to it below.
    row->addLayout(texts);
    row->addWidget(radio, 0, Qt::AlignRight);

    auto *separator = new QWidget();
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(this);
    layout->SetScaledContentsMargins(10, 10, 10, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addLayout(row);
    // Together with the stretch above, this centres the texts vertically while the gap and the
    // separator stay at the bottom edge.
    layout->addStretch();
    layout->addSpacing(ScaleTruncated(10, scale));
    layout->addWidget(separator);
}

TLMessageAlertInfoSendItem::~TLMessageAlertInfoSendItem() = default;

// Names the built-in sounds by number. An unknown number gives an empty string, which leaves the
// sound line with its caption only.
QString TLMessageAlertInfoSendItem::SoundTypeName(int sound_type)
{
    switch (sound_type) {
    case 0:
        return tr("No Sound");
    case 1:
        return tr("Siren");
    case 2:
        return tr("Hard Lockdown");
    case 3:
        return tr("Shelter In Place");
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Six numbers share one text: 4 gives Escalation1 and 9 gives Escalation6.
        return tr("Escalation%1").arg(sound_type - 3);
    case 10:
        return tr("Evacuate the Building");
    case 11:
        return tr("Hold in the Classroom");
    case 12:
        return tr("Lockdown");
    case 13:
        return tr("Lockout");
    case 14:
        return tr("Shelter for Tornado");
    default:
        return QString();
    }
}

// A custom sound name takes precedence over the numbered one, whatever sound_type holds.
QString TLMessageAlertInfoSendItem::SoundText() const
{
    return tr("Sound Type: %1").arg(custom_sound_name.isEmpty() ? SoundTypeName(sound_type) : custom_sound_name);
}

// Takes the width unscaled, as the views apply the scale themselves. It is set again on each call
// because the line breaks depend on it.
void TLMessageAlertInfoSendItem::ShowTexts(int text_width)
{
    title_view->SetFontPixelSizeScaled(14);
    title_view->SetFixedWidthScaled(text_width, false);
    // Read as HTML, so title_text must already be escaped by whoever sets it.
    title_view->setHtml(title_text);
    sound_view->SetFixedWidthScaled(text_width, false);
    sound_view->SetShowText(SoundText());
}

void TLMessageAlertInfoSendItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Same nine tenths as the page uses for new rows: a 500 px wide row at scale 1.25 gives 400,
    // then 360.
    const int width = int(event->size().width() / dpi_scale_) * 9 / 10;
    // Skips the work when the title already has this width, so a resize caused by ShowTexts itself
    // does not set the texts again and again. A width of 0, from a row not yet laid out, is
    // ignored as well.
    if (width > 0 && width != int(title_view->width() / dpi_scale_))
        ShowTexts(width);
}

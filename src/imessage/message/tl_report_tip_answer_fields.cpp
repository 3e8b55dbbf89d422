/*
 * Shows a submitted report's answers read-only, as captions with the answer below. The pair base
 * class builds the caption and box and turns width changes into ReflowAnswer calls, which each
 * subclass handles by laying out the stored value again; SetValues therefore has to keep the text
 * in value. The location field stands apart: it picks between a bubble and a plain line, and a
 * click on the bubble opens the location window.
 */
#include "tl_report_tip_answer_fields.h"

#include "map_position/tl_location_show_info.h"
#include "map_position/tl_location_ui.h"
#include "tl_alert_location_window.h"
#include "tl_dpi_scale.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_caption.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr int kAnswerWidth = 520;

} // namespace

TLReportTipAnswerPair::TLReportTipAnswerPair(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label(NewReportFieldLabel(this))
    , answer(NewReportAnswerBox(this))
{
    answer->setFixedWidth(ScaleRounded(kAnswerWidth, GetDpiScaleFactor()));
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(ScaleRounded(2, GetDpiScale()));
    row->addWidget(answer);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(5, GetDpiScale()));
    column->addWidget(label);
    column->addLayout(row);
}

TLReportTipAnswerPair::~TLReportTipAnswerPair() = default;

void TLReportTipAnswerPair::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Its texts are laid out for its width alone.
    const int w = static_cast<int>(event->size().width() / GetDpiScale());
    // ReflowAnswer may change heights, which brings another resizeEvent with the same width;
    // comparing the widths keeps that from starting the layout over and over. The width passed on
    // is logical: 650 pixels at a scale of 1.25 become 520.
    if (w > 0 && event->size().width() != event->oldSize().width())
        ReflowAnswer(w);
}

TLReportTipPreviewTite::TLReportTipPreviewTite(QWidget *parent) : TLReportTipAnswerPair(parent) {}

TLReportTipPreviewTite::~TLReportTipPreviewTite() = default;

void TLReportTipPreviewTite::SetValues(const QString &name, const QString &answerText)
{
    ShowReportText(label, name);
    value = answerText;
    answer->SetShowText(answerText);
    // The height is read after SetShowText, so the 6 pixels are added to what the box has with the
    // new text.
    answer->setFixedHeight(answer->height() + 6);
}

void TLReportTipPreviewTite::ReflowAnswer(int width)
{
    ReflowReportText(label, width);
    answer->SetFixedWidthScaled(width, false);
    answer->SetShowText(value);
}

// Gives both texts a starting width; later resizes replace it with the real one through
// ReflowAnswer.
TLMessageReportTipPreviewTextbox::TLMessageReportTipPreviewTextbox(QWidget *parent) : TLReportTipAnswerPair(parent)
{
    answer->SetFixedWidthScaled(kAnswerWidth, true);
    label->SetFixedWidthScaled(kAnswerWidth, false);
}

TLMessageReportTipPreviewTextbox::~TLMessageReportTipPreviewTextbox() = default;

void TLMessageReportTipPreviewTextbox::SetValues(const QString &length, const QString &answerText, const QString &name,
                                                 const QString &itemId)
{
    Q_UNUSED(length)
    item_id = itemId;
    ShowReportText(label, name);
    value = answerText;
    answer->SetShowText(answerText);
    answer->setFixedHeight(ScaleRounded(5, GetDpiScale()) + answer->height());
}

void TLMessageReportTipPreviewTextbox::ReflowAnswer(int width)
{
    ReflowReportText(label, width);
    answer->SetFixedWidthScaled(width, true);
    answer->SetShowText(value);
    // A new width can wrap the text differently, so the height with its 5 extra logical pixels is
    // set again.
    answer->setFixedHeight(ScaleRounded(5, GetDpiScale()) + answer->height());
}

TLReportTipPreviewTime::TLReportTipPreviewTime(QWidget *parent) : TLReportTipAnswerPair(parent) {}

TLReportTipPreviewTime::~TLReportTipPreviewTime() = default;

void TLReportTipPreviewTime::SetValues(const QString &name, const QString &answerText)
{
    ShowReportText(label, name);
    ShowTime(answerText);
}

// ReflowAnswer passes value itself as text, so the first assignment can be a self-assignment,
// which QString leaves intact.
void TLReportTipPreviewTime::ShowTime(const QString &text)
{
    value = text;
    // The reporter's text, never read as markup.
    answer->setPlainText(text);
    answer->setFixedHeight(answer->height() + 6);
}

void TLReportTipPreviewTime::ReflowAnswer(int width)
{
    ReflowReportText(label, width);
    answer->SetFixedWidthScaled(width, false);
    ShowTime(value);
}

TLReportTipPreviewLocation::TLReportTipPreviewLocation(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title(NewReportFieldLabel(this))
    , address_line(NewReportOptionLabel(this))
    , bubble(new TLLocationUi(kAnswerWidth, this))
{
    // Both stay hidden until SetValues knows which one fits the report.
    address_line->hide();
    bubble->hide();
    connect(bubble, &TLLocationUi::SigBubbleBodyClicked, this, &TLReportTipPreviewLocation::onShowLocation);
    auto *lower = new QVBoxLayout();
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addSpacing(ScaleRounded(2, GetDpiScale()));
    lower->addWidget(address_line);
    lower->addWidget(bubble);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(5, GetDpiScale()));
    column->addWidget(title);
    column->addLayout(lower);
}

TLReportTipPreviewLocation::~TLReportTipPreviewLocation() = default;

void TLReportTipPreviewLocation::SetValues(const QString &name, const QString &addressText,
                                           const QString &latitudeText, const QString &longitudeText)
{
    ShowReportText(title, name);
    address = addressText;
    latitude = latitudeText;
    longitude = longitudeText;
    // The coordinates are compared as text: both empty or both exactly "0" count as no place,
    // while "0.0" for both, or "0" with an empty partner, counts as a place and shows [Location].
    // An address takes precedence, whatever the coordinates are.
    const bool noPlace = (latitude.isEmpty() && longitude.isEmpty()) ||
                         (latitude == QLatin1String("0") && longitude == QLatin1String("0"));
    if (!address.isEmpty()) {
        bubble->SetLocationText(address);
        bubble->show();
    } else if (noPlace) {
        ShowReportText(address_line, QStringLiteral("No"));
        address_line->show();
    } else {
        bubble->SetLocationText(tr("[Location]"));
        bubble->show();
    }
}

void TLReportTipPreviewLocation::onShowLocation()
{
    LocationShowInfo info;
    info.address = address;
    info.longitude = longitude.toDouble();
    info.latitude = latitude.toDouble();
    ShowLocationWindow(info);
}

void TLReportTipPreviewLocation::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = static_cast<int>(event->size().width() / GetDpiScale());
    if (w <= 0)
        return;
    ReflowReportText(title, w);
    ReflowReportText(address_line, w);
    // The bubble follows the width at a fixed logical height of 80. The width was first cut to
    // whole logical pixels: 651 at a scale of 1.25 becomes 520 and then 650.
    bubble->setFixedSize(ScaleRounded(w, GetDpiScale()), ScaleRounded(80, GetDpiScale()));
}

/*
 * Lets the user attach a place to a report through one picker that all location fields share.
 * Ticking the switch opens the picker; its answer fills the address and the coordinates, kept as
 * text, and shows the bubble. Cancelling unticks the switch and empties them. A click on the
 * bubble opens the picker again at the stored place. An open picker is closed before each new use.
 */
#include "tl_report_preview_location.h"

#include "map_position/tl_get_location_info.h"
#include "map_position/tl_location_ui.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_preview_fields.h"
#include "tl_report_xml.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

void ClosePicker()
{
    // Asked first, so that no picker is created just to be closed.
    if (TLGetLocationInfo::IsCreated())
        TLGetLocationInfo::GetInstance()->close();
}

} // namespace

TLReportPreviewLocation::TLReportPreviewLocation(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , location_bubble(new TLLocationUi(532, this))
    , label(NewReportFieldLabel(this))
    , check_box(NewReportSwitch(this))
{
    location_bubble->hide();
    connect(location_bubble, &TLLocationUi::SigBubbleBodyClicked, this, &TLReportPreviewLocation::onShowLocation);
    // clicked comes from a user's click, not from setChecked, so the untick in onSigCancelLocation
    // does not run onChecked again.
    connect(check_box, &QCheckBox::clicked, this, &TLReportPreviewLocation::onChecked);

    auto *row = new BasicDpiAwareLayout<QHBoxLayout>();
    row->setSpacing(ScaleTruncated(5, row->GetDpiScale()));
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(check_box);
    row->addStretch();
    auto *column = new BasicDpiAwareLayout<QVBoxLayout>(this);
    column->setSpacing(ScaleTruncated(5, column->GetDpiScale()));
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(location_bubble);
    column->addSpacing(ScaleTruncated(5, column->GetDpiScale()));
}

TLReportPreviewLocation::~TLReportPreviewLocation() = default;

void TLReportPreviewLocation::ClearLocation()
{
    location_bubble->hide();
    address.clear();
    latitude.clear();
    longitude.clear();
}

void TLReportPreviewLocation::onChecked(bool checked)
{
    if (!editable)
        return;
    if (!checked) {
        ClosePicker();
        ClearLocation();
        return;
    }
    // A picker open for another field is closed first, which unticks it.
    ClosePicker();
    TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
    // Connected on opening rather than in the constructor: the picker is shared, and a field
    // connected from the start would also receive places picked for other fields.
    connect(picker, &TLGetLocationInfo::SigCancelLocation, this, &TLReportPreviewLocation::onSigCancelLocation);
    connect(picker, &TLGetLocationInfo::SigLocationInfo, this, &TLReportPreviewLocation::onSigLocationInfo);
    TLGetLocationInfo::MoveToScreenCenter(picker);
    picker->show();
}

void TLReportPreviewLocation::onSigLocationInfo(LocationAddressInfo tag)
{
    address = tag.address;
    latitude = CoordinateText(tag.latitude);
    longitude = CoordinateText(tag.longitude);
    location_bubble->show();
    location_bubble->SetLocationText(address);
}

void TLReportPreviewLocation::onSigCancelLocation()
{
    TL_LOG_INFO;
    check_box->setChecked(false);
    ClearLocation();
}

void TLReportPreviewLocation::onShowLocation()
{
    LocationAddressInfo current;
    // Copied before ClosePicker, because closing can signal a cancel that empties these members.
    current.latitude = latitude.toDouble();
    current.longitude = longitude.toDouble();
    current.address = address;
    ClosePicker();
    TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
    // The cancel signal is not connected here, since its slot would untick the switch and drop the
    // place already stored.
    connect(picker, &TLGetLocationInfo::SigLocationInfo, this, &TLReportPreviewLocation::onSigLocationInfo);
    TLGetLocationInfo::MoveToScreenCenter(picker);
    picker->onInitialization(current);
    picker->show();
}

void TLReportPreviewLocation::resizeEvent(QResizeEvent *event)
{
    const int w = static_cast<int>(event->size().width() / GetDpiScaleFactor());
    // The width is divided by the scale above because this call multiplies it again: 750 pixels at
    // 1.5 give a bubble of 500 x 80 logical units.
    location_bubble->SetScaledFixedSize(w, 80);
    FitReportCaption(label, w - 50, w - 60, 14);
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

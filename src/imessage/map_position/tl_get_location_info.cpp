/*
 * Lets the user pick one place on a map page and hands it over by signal. A click on the map
 * arrives through the page's bridge as JSON, is parsed into candidates_, and its first place
 * becomes current_, gets the marker and heads a fresh set of rows. Choosing another row replaces
 * current_, which is also what OK sends. A caller takes the instance, presets it with
 * onInitialization if the field already holds a place, and never deletes it: OK or closing
 * releases it.
 */
#include "tl_get_location_info.h"

#include "tl_basic_button.h"
#include "tl_get_location_info_item.h"
#include "tl_map_page.h"
#include "tl_pinyin.h"
#include "tl_web_channel.h"
#include "tl_widget_helpers.h"

#include <QCloseEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>

#include <algorithm>

namespace {

// Points at the picker in use without owning it. Release and the destructor reset it, so the next
// GetInstance builds a new picker.
TLGetLocationInfo *g_picker = nullptr;

// The page may send coordinates as numbers or as numeric texts.
double Coordinate(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toDouble();
    return value.toDouble();
}

} // namespace

TLGetLocationInfo *TLGetLocationInfo::GetInstance()
{
    if (!g_picker)
        g_picker = new TLGetLocationInfo();
    return g_picker;
}

bool TLGetLocationInfo::IsCreated()
{
    return g_picker != nullptr;
}

void TLGetLocationInfo::MoveToScreenCenter(QWidget *window)
{
    MoveWidgetToCenter(window);
}

TLGetLocationInfo::TLGetLocationInfo()
    : BasicDpiAwareWidget<QDialog>(nullptr)
    , scroll_area_(new BasicDpiAwareWidget<QScrollArea>(this))
    , item_layout_(new BasicDpiAwareLayout<QVBoxLayout>())
    , ok_button_(new BasicButton(tr("OK"), 0, 8, this))
    , hint_label_(new BasicDpiAwareWidget<QLabel>(tr("Click on the map to choose the location."), this))
    , page_(CreateMapPage(this))
{
    const double scale = dpi_scale_;
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    SetScaledFixedSize(800, 600);
    setWindowTitle(tr("Location"));
    setStyleSheet(QStringLiteral("background-color: white;"));
    // Queued connections need the type registered before they can carry the structure.
    qRegisterMetaType<LocationAddressInfo>("LocationAddressInfo");

    QWidget *view = page_->View();
    view->setFixedHeight(ScaleTruncated(430, scale));
    connect(page_->Bridge(), &JsInteraction::SigMapLoadSuccess, this, &TLGetLocationInfo::onMapLoadSuccess);
    connect(page_->Bridge(), &JsInteraction::SigGetLocationInfo, this, &TLGetLocationInfo::onShowLocationInfo);

    QFont font = hint_label_->font();
    font.setPixelSize(14);
    hint_label_->SetScaledFont(font);
    hint_label_->setAlignment(Qt::AlignCenter);
    hint_label_->setFixedHeight(ScaleTruncated(40, scale));
    item_layout_->setSpacing(0);
    item_layout_->setContentsMargins(0, 0, 0, 0);
    // The hint shares the layout with the candidate rows and is hidden, not removed, once there
    // are candidates.
    item_layout_->addWidget(hint_label_);

    auto *candidates = new BasicDpiAwareWidget<QWidget>();
    auto *candidate_layout = new QVBoxLayout(candidates);
    candidate_layout->setSpacing(0);
    candidate_layout->setContentsMargins(0, 0, 0, 0);
    candidate_layout->addLayout(item_layout_);
    // Takes up the spare height so that a few rows stay at the top.
    candidate_layout->addStretch();
    scroll_area_->setWidget(candidates);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setAutoFillBackground(true);
    scroll_area_->setStyleSheet(QStringLiteral("border: none; background-color: white;"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Stays off until a row is checked, so OK cannot be pressed on a picker without candidates.
    ok_button_->SetEnabled(false);
    connect(ok_button_, &QPushButton::clicked, this, &TLGetLocationInfo::onSaveButton);
    auto *ok_row = new QHBoxLayout();
    ok_row->addStretch();
    ok_row->addWidget(ok_button_);
    ok_row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, ScaleTruncated(20, scale));
    layout->addWidget(view);
    layout->addWidget(scroll_area_);
    layout->addSpacing(ScaleTruncated(5, scale));
    layout->addLayout(ok_row);
    layout->setAlignment(ok_row, Qt::AlignBottom);

    // Comes last, when the bridge signals are connected and the view has its place, so that the
    // load report finds its slot.
    page_->Load();
}

TLGetLocationInfo::~TLGetLocationInfo()
{
    // A released picker is destroyed later, when a new one may already be registered; the check
    // keeps the old one from clearing its successor.
    if (g_picker == this)
        g_picker = nullptr;
}

// Fills the rows but sends nothing to the page; the marker of the preset place is drawn by
// onMapLoadSuccess, so the preset belongs before the end of the load.
void TLGetLocationInfo::onInitialization(LocationAddressInfo info)
{
    candidates_ = {info};
    hint_label_->hide();
    current_ = info;
    ClearLocationItems();
    ShowLocationItems();
}

void TLGetLocationInfo::onMapLoadSuccess()
{
    if (current_.latitude != 0 && current_.longitude != 0)
        onShowLocation(current_);
    page_->RunScript(QStringLiteral("setClickEventForTip()"));
}

void TLGetLocationInfo::onShowLocation(LocationAddressInfo info)
{
    const QJsonObject location{
        {QStringLiteral("sendName"), QString()},
        {QStringLiteral("sendId"), QString()},
        {QStringLiteral("lat"), QString::asprintf("%.8f", info.latitude)},
        {QStringLiteral("lng"), QString::asprintf("%.8f", info.longitude)},
        {QStringLiteral("imagePath"), QStringLiteral("select_location.png")},
        {QStringLiteral("panicTime"), QString()},
        {QStringLiteral("locationAddress"), QString()},
    };
    page_->RunScript(MapPageCall("showLocation", MapPageArgument(location)));
}

void TLGetLocationInfo::onShowLocationInfo(QString info)
{
    onParseJson(info);
    // An empty array from the page leaves the hint, the rows and current_ as they were.
    if (candidates_.isEmpty())
        return;
    hint_label_->hide();
    // This is the first place in the page's order; the rows below are sorted and may show it
    // further down.
    current_ = candidates_.first();
    onShowLocation(current_);
    ClearLocationItems();
    ShowLocationItems();
}

bool TLGetLocationInfo::onParseJson(QString info)
{
    const QJsonDocument document = QJsonDocument::fromJson(info.toUtf8());
    // Text that does not parse gives a null document and ends here too, before candidates_ is
    // cleared.
    if (!document.isArray())
        return false;
    candidates_.clear();
    const QJsonArray places = document.array();
    for (const QJsonValue &value : places) {
        const QJsonObject place = value.toObject();
        LocationAddressInfo candidate;
        candidate.latitude = Coordinate(place.value(QLatin1String("lat")));
        candidate.longitude = Coordinate(place.value(QLatin1String("lng")));
        candidate.address = place.value(QLatin1String("address")).toString();
        // Places count as the same by address alone, so of two with one address but different
        // coordinates the first stays.
        const bool known = std::any_of(candidates_.cbegin(), candidates_.cend(), [&](const LocationAddressInfo &other) {
            return other.address == candidate.address;
        });
        if (!known)
            candidates_.append(candidate);
    }
    return true;
}

void TLGetLocationInfo::ShowLocationItems()
{
    for (int index = 0; index < candidates_.size(); ++index) {
        const LocationAddressInfo &candidate = candidates_.at(index);
        // A place without an address gets no row; if it is the first one, no row starts out
        // checked.
        if (candidate.address.isEmpty())
            continue;
        auto *item = new TLGetLocationInfoItem(this);
        connect(item->RadioButton(), &QRadioButton::clicked, this, &TLGetLocationInfo::onRadioButton);
        item->SetLocation(candidate);
        item_layout_->addWidget(item);
        items_.append(item);
        SortLocationItems();
        if (index == 0) {
            // setChecked() does not send clicked, so onRadioButton does not run and OK has to be
            // enabled here.
            item->RadioButton()->setChecked(true);
            ok_button_->SetEnabled(true);
        }
    }
}

void TLGetLocationInfo::SortLocationItems()
{
    // Removing a widget from the layout neither hides nor deletes it; adding the rows again in
    // list order is what moves them, below the hint that stays in place.
    for (TLGetLocationInfoItem *item : qAsConst(items_))
        item_layout_->removeWidget(item);
    // Rows whose addresses give the same pinyin keep their order of arrival.
    std::stable_sort(items_.begin(), items_.end(), [](TLGetLocationInfoItem *a, TLGetLocationInfoItem *b) {
        return ToPinyin(a->Location().address) < ToPinyin(b->Location().address);
    });
    for (TLGetLocationInfoItem *item : qAsConst(items_))
        item_layout_->addWidget(item);
}

void TLGetLocationInfo::ClearLocationItems()
{
    for (TLGetLocationInfoItem *item : qAsConst(items_)) {
        item_layout_->removeWidget(item);
        // The row dies only when control returns to the event loop, but items_ forgets it at once,
        // so no later loop meets it.
        item->deleteLater();
    }
    items_.clear();
}

// Each radio button sits alone in its own row widget, so Qt does not make them exclude one another
// and the loop unchecks the rest. A lone button can also be clicked off again, which is when
// checked is false.
void TLGetLocationInfo::onRadioButton(bool checked)
{
    if (!checked) {
        ok_button_->SetEnabled(false);
        return;
    }
    ok_button_->SetEnabled(true);
    for (TLGetLocationInfoItem *item : qAsConst(items_)) {
        // sender() is set only while a signal is being delivered; a direct call would match no row
        // and uncheck them all.
        if (item->RadioButton() == sender()) {
            current_ = item->Location();
            onShowLocation(current_);
        } else {
            item->RadioButton()->setChecked(false);
        }
    }
}

void TLGetLocationInfo::onSaveButton()
{
    // Sent before the release, so directly connected receivers run while this picker is still the
    // registered one.
    emit SigLocationInfo(current_);
    Release();
}

void TLGetLocationInfo::closeEvent(QCloseEvent *event)
{
    // After "OK" the picker is already on its way out; closing it then
    // cancels nothing.
    if (!released_)
        emit SigCancelLocation();
    Release();
    QDialog::closeEvent(event);
}

void TLGetLocationInfo::reject()
{
    // Escape closes the picker like its title bar, so that it never lingers
    // hidden.
    close();
}

void TLGetLocationInfo::Release()
{
    // Set first, so that a close arriving before the deferred deletion does not report a cancel
    // after OK.
    released_ = true;
    deleteLater();
    if (g_picker == this)
        g_picker = nullptr;
}

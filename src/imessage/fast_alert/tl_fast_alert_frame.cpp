/*
 * Runs the fast-alert window: up to three tabs, each with a page of alert or report types that
 * come from the controller. After GetInstance, ApplyStoredProperty shows the offered tabs and has
 * onGetAlertType load the lists; from then on queued controller signals replace lists, icons and
 * tabs. The types are kept in tables keyed by lower-cased name, which the buttons and pages are
 * filled from. The important and report pages are built on their first showing, so a list that
 * arrives earlier waits in its table. Closing clears the shared instance pointer before the window
 * is deleted.
 */
#include "tl_fast_alert_frame.h"

#include "alert_send/tl_alert_view_parts.h"
#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_dpi_scale.h"
#include "tl_fast_alert_important.h"
#include "tl_fast_alert_tab.h"
#include "tl_log_line.h"
#include "tl_pinyin.h"
#include "tl_tool_button.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QTimer>
#include <QVBoxLayout>
#include <QtEndian>

#include <algorithm>

namespace {

// The one live window, or null. GetInstance sets it; GetUnInstance and the destructor clear it.
TLFastAlertFrame *g_fastAlertFrame = nullptr;

// Counts the switches that are on, taking any non-zero value as one. UpdateTitle uses the count to
// hide a tab bar that would offer no choice.
int OfferedTabs(const BllCallbackFastAlertPropertyUpdateStructOut &property)
{
    return (property.critical_switch != 0 ? 1 : 0) + (property.important_switch != 0 ? 1 : 0) +
           (property.report_switch != 0 ? 1 : 0);
}

} // namespace

// The signature only picks the hint; the answer comes from decoding the whole picture, so a
// damaged file with a correct signature still gives false. A file without a known signature goes
// to the reader with an empty hint, which leaves the format to the reader's own detection.
bool IsLoadableImage(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    file.close();
    QByteArray hint;
    if (head.size() == 4) {
        // Read as big-endian, the number shows the bytes in file order: a file starting FF D8 FF
        // E0 gives 0xFFD8FFE0. The mask in the JPG test drops the last byte, so the fourth byte
        // may be anything.
        const quint32 magic = qFromBigEndian<quint32>(head.constData());
        if (magic == 0x89504E47)
            hint = "PNG";
        else if ((magic & 0xFFFFFF00) == 0xFFD8FF00)
            hint = "JPG";
        else if (magic == 0x47494638)
            hint = "GIF";
        else if (magic == 0x49492A00)
            hint = "TIF";
    }
    // This signature is only two bytes long, so it is compared as a prefix and not as a four-byte
    // number.
    if (hint.isEmpty() && head.startsWith("BM"))
        hint = "BMP";
    QImageReader reader(path, hint);
    return !reader.read().isNull();
}

QString FastAlertSortKey(const FastAlertListStructOut &type)
{
    // The offset makes text order agree with number order: orders 2 and 10 become 10002 and 10010,
    // while a bare "10" would sort before "2". This holds for orders from 0 to 89999, which all
    // give five digits.
    return ToPinyin(QStringLiteral("%1_%2").arg(type.order + 10000).arg(type.alert_type).toLower());
}

TLFastAlertFrame *TLFastAlertFrame::GetInstance()
{
    if (!g_fastAlertFrame)
        g_fastAlertFrame = new TLFastAlertFrame;
    return g_fastAlertFrame;
}

bool TLFastAlertFrame::HasInstance()
{
    return g_fastAlertFrame != nullptr;
}

void TLFastAlertFrame::GetUnInstance()
{
    TLFastAlertFrame *frame = g_fastAlertFrame;
    if (!frame)
        return;
    // Cleared first: closing comes back here through closeEvent.
    g_fastAlertFrame = nullptr;
    frame->close();
    // Deleted from the event loop, because this call can come from the window's own closeEvent,
    // and deleting it at once would destroy an object whose method is still running.
    frame->deleteLater();
}

TLFastAlertFrame::TLFastAlertFrame()
    : BasicWidget(nullptr, false, true, true, DefaultDialogMetrics(), false)
    , outer_pages_(new QStackedWidget(GetContentWidget()))
    , busy_(new TLMessageTipRoportFramShadow(GetContentWidget()))
{
    registerAlertSendRecordTypes();
    // Kept above other windows; honoured by the X11 window managers.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    SetTitle(tr("Fast Alert"));
    SetFrameFixedSize(437, 465);
    busy_->hide();
    auto *overlay = new BasicOverlayLayout(GetContentWidget());
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(outer_pages_);
    overlay->addWidget(busy_);
    // ApplyStoredProperty and the property handler use the three tabs without a null check, so the
    // main page has to exist before either can run.
    ShowMainPage();
    connect(BLLController::GetInstance(), &BLLController::SigCallbackFastAlertPropertyUpdate, this,
            &TLFastAlertFrame::onCallbackFastAlertPropertyUpdate, Qt::QueuedConnection);
}

TLFastAlertFrame::~TLFastAlertFrame()
{
    // Covers a window that is deleted without being closed; otherwise GetInstance would go on
    // returning a dangling pointer.
    if (g_fastAlertFrame == this)
        g_fastAlertFrame = nullptr;
}

void TLFastAlertFrame::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // True for a close that starts at the window itself, which then retires the instance. For a
    // close that GetUnInstance started the pointer is already null, and the recursion ends here.
    if (g_fastAlertFrame == this)
        GetUnInstance();
}

void TLFastAlertFrame::onCloseWnd()
{
    close();
}

void TLFastAlertFrame::ApplyStoredProperty()
{
    TL_LOG_INFO << "ApplyStoredProperty";
    UpdateTitle();
    ShowTabsOf(FastAlertProperty);
    // The window is the timer's context object, so the load is dropped if the window is deleted
    // before it fires.
    QTimer::singleShot(10, this, &TLFastAlertFrame::onGetAlertType);
}

void TLFastAlertFrame::RefreshFastAlertList()
{
    TL_LOG_INFO << "RefreshFastAlertList";
    // The list's update event brings the types; the reply itself is not used.
    BllFastAlertListStructOut dropped;
    BLLController::GetInstance()->BllGetFastAlertList(&dropped);
}

// The first call builds the page and makes its connections; later calls only bring it to the front
// and refresh the title. The guard matters for the connections too: made twice, they would run
// each handler twice per event.
void TLFastAlertFrame::ShowMainPage()
{
    if (!main_page_) {
        const double s = dpi_scale_;
        critical_tab_ = new TLFastAlertTab(QIcon(QStringLiteral(":/message/critical_blue.svg")),
                                           QIcon(QStringLiteral(":/message/critical_gray.svg")), tr("Critical"), this, 10,
                                           14);
        important_tab_ = new TLFastAlertTab(QIcon(QStringLiteral(":/message/important_blue.svg")),
                                            QIcon(QStringLiteral(":/message/important_gray.svg")), tr("Important"),
                                            this, 12, 14);
        report_tab_ = new TLFastAlertTab(QIcon(QStringLiteral(":/message/report_blue.svg")),
                                         QIcon(QStringLiteral(":/message/report_gray.svg")), tr("Report"), this, 15, 14);
        tab_bar_ = new QWidget(this);
        tab_bar_->setFixedHeight(ScaleRounded(20, s));
        auto *tabs = new QHBoxLayout(tab_bar_);
        tabs->setContentsMargins(0, 0, 0, 0);
        tabs->setSpacing(0);
        tabs->addSpacing(ScaleRounded(10, s));
        tabs->addWidget(critical_tab_);
        tabs->addSpacing(ScaleRounded(25, s));
        tabs->addWidget(important_tab_);
        tabs->addSpacing(ScaleRounded(25, s));
        tabs->addWidget(report_tab_);
        tabs->addStretch();
        auto *separator = new QWidget(this);
        separator->setFixedHeight(ScaleRounded(1, s));
        separator->setStyleSheet(QStringLiteral("background-color: #dadada;"));
        inner_pages_ = new QStackedWidget(this);
        critical_page_ = BuildCriticalPage();
        inner_pages_->addWidget(critical_page_);
        main_page_ = new QWidget(this);
        auto *column = new QVBoxLayout(main_page_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(ScaleRounded(2, s));
        column->addWidget(tab_bar_);
        column->addWidget(separator);
        column->addWidget(inner_pages_);

        connect(this, &BasicWidget::CloseWnd, this, &TLFastAlertFrame::onCloseWnd);
        connect(critical_tab_, &TLFastAlertTab::OnMousePressed, this, &TLFastAlertFrame::showCriticalWidgetUi);
        connect(important_tab_, &TLFastAlertTab::OnMousePressed, this, &TLFastAlertFrame::showImportantWidgetUi);
        connect(report_tab_, &TLFastAlertTab::OnMousePressed, this, &TLFastAlertFrame::showReportWidgetUi);
        BLLController *controller = BLLController::GetInstance();
        connect(controller, &BLLController::SigCallbackFastAlertSendRes, this,
                &TLFastAlertFrame::onCallbackFastAlertSendRes, Qt::QueuedConnection);
        connect(controller, &BLLController::SigCallbackFastAlertListUpdate, this,
                &TLFastAlertFrame::onCallbackFastAlertListUpdate, Qt::QueuedConnection);
        connect(controller, &BLLController::SigCallbackFastAlertIconUpdate, this,
                &TLFastAlertFrame::onCallbackFastAlertIconUpdate, Qt::QueuedConnection);
        connect(controller, &BLLController::SigCallbackFastAlertResourceUpdate, this,
                &TLFastAlertFrame::onCallbackFastAlertResourceUpdate, Qt::QueuedConnection);

        // Critical is selected here whether or not it is offered; SelectFirstOfferedTab corrects
        // the choice once onGetAlertType has loaded the data.
        SelectTabs(true, false, false);
        inner_pages_->setCurrentWidget(critical_page_);
        outer_pages_->addWidget(main_page_);
    }
    outer_pages_->setCurrentWidget(main_page_);
    UpdateTitle();
}

// Stacks the grid of usable types, the explanation and the grid of unusable types in one scroll
// area, with the "not available" label as the alternative to all of it. Everything is built empty:
// SetFastAlertList fills the grids and decides which parts are visible.
QWidget *TLFastAlertFrame::BuildCriticalPage()
{
    const double s = dpi_scale_;
    auto *page = new QWidget(this);
    critical_scroll_ = new QScrollArea(page);
    critical_scroll_->setStyleSheet(QStringLiteral("border: none;"));
    critical_scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    critical_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    critical_scroll_->setWidgetResizable(true);
    auto *content = new QWidget(critical_scroll_);
    content->setStyleSheet(QStringLiteral("background-color: white;"));

    const auto makeGrid = [s] {
        auto *grid = new QGridLayout;
        grid->setSpacing(ScaleRounded(20, s));
        grid->setContentsMargins(0, 0, 0, 0);
        return grid;
    };
    available_grid_ = makeGrid();
    unavailable_grid_ = makeGrid();
    auto *availableRow = new QHBoxLayout;
    availableRow->setContentsMargins(0, 0, 0, 0);
    availableRow->addSpacing(ScaleRounded(30, s));
    availableRow->addLayout(available_grid_);
    // The stretch takes the spare width, so a row with one or two buttons stays at the left
    // instead of spreading out.
    availableRow->addStretch();
    auto *unavailableRow = new QHBoxLayout;
    unavailableRow->setContentsMargins(0, 0, 0, ScaleRounded(10, s));
    unavailableRow->addSpacing(ScaleRounded(30, s));
    unavailableRow->addLayout(unavailable_grid_);
    unavailableRow->addStretch();

    explanation_ = new QWidget(content);
    explanation_->setFixedWidth(ScaleRounded(420, s));
    explanation_->hide();
    auto *line = new QWidget(explanation_);
    line->setFixedHeight(ScaleRounded(1, s));
    line->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    auto *explain = new BasicDpiAwareWidget<QLabel>(
        tr("You are not able to use shortcut to send Alert(s) below. Please add related alert type(s) in your group or "
           "contact your safety team for more information."),
        explanation_);
    explain->setWordWrap(true);
    explain->SetScaledFont(PixelFont(12));
    explain->setObjectName(QStringLiteral("explain"));
    auto *explanationColumn = new QVBoxLayout(explanation_);
    explanationColumn->setSpacing(ScaleRounded(2, s));
    explanationColumn->setContentsMargins(ScaleRounded(30, s), ScaleRounded(2, s), 0, ScaleRounded(2, s));
    explanationColumn->addWidget(line);
    explanationColumn->addWidget(explain);

    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    contentColumn->addLayout(availableRow);
    contentColumn->addWidget(explanation_);
    contentColumn->addLayout(unavailableRow);
    contentColumn->addStretch();
    critical_scroll_->setWidget(content);

    auto *notAvailable = new BasicDpiAwareWidget<QLabel>(tr("Fast Alerts are currently not available."), page);
    notAvailable->SetScaledFont(PixelFont(14));
    notAvailable->setAlignment(Qt::AlignCenter);
    notAvailable->setWordWrap(true);
    notAvailable->setFixedWidth(ScaleRounded(300, s));
    notAvailable->hide();
    not_available_ = notAvailable;
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);
    pageColumn->addWidget(critical_scroll_);
    pageColumn->addWidget(not_available_, 0, Qt::AlignTop | Qt::AlignHCenter);
    return page;
}

// Works from the stored FastAlertProperty, so that has to be current before the call. With
// critical and report on, the count is 2 and the bar shows; with report alone it is 1, the bar
// hides and the title becomes "Fast Report".
void TLFastAlertFrame::UpdateTitle()
{
    const BllCallbackFastAlertPropertyUpdateStructOut &property = FastAlertProperty;
    if (tab_bar_)
        tab_bar_->setVisible(OfferedTabs(property) > 1);
    const bool reportOnly =
        property.report_switch != 0 && property.critical_switch == 0 && property.important_switch == 0;
    SetTitle(reportOnly ? tr("Fast Report") : tr("Fast Alert"));
}

void TLFastAlertFrame::ShowTabsOf(const BllCallbackFastAlertPropertyUpdateStructOut &property)
{
    critical_tab_->setVisible(property.critical_switch != 0);
    important_tab_->setVisible(property.important_switch != 0);
    report_tab_->setVisible(property.report_switch != 0);
}

void TLFastAlertFrame::SelectTabs(bool critical, bool important, bool report)
{
    critical_tab_->SetSelected(critical);
    important_tab_->SetSelected(important);
    report_tab_->SetSelected(report);
}

// Prefers critical, then important, then report; with all three off the selection stays as it was.
// The last two go through their show methods because their pages may not have been built yet.
void TLFastAlertFrame::SelectFirstOfferedTab(const BllCallbackFastAlertPropertyUpdateStructOut &property)
{
    if (property.critical_switch != 0) {
        SelectTabs(true, false, false);
        inner_pages_->setCurrentWidget(critical_page_);
    } else if (property.important_switch != 0) {
        showImportantWidgetUi();
    } else if (property.report_switch != 0) {
        showReportWidgetUi();
    }
}

// Fetches the three lists one after the other; resource 1 is the important types and 2 the
// reports, the same numbers onCallbackFastAlertResourceUpdate tests. Each reply replaces the
// earlier list. The final call selects a tab again, so a reload can move the user off the tab in
// view.
void TLFastAlertFrame::onGetAlertType()
{
    BLLController *controller = BLLController::GetInstance();
    BllFastAlertListStructOut list;
    controller->BllGetFastAlertList(&list);
    SetFastAlertList(list.alert_list);
    BllCallbackFastAlertResourceUpdateStructOut important;
    controller->BllGetFastAlertResource(1, &important);
    initImaportListInfo(important.important_alert_list);
    BllCallbackFastAlertResourceUpdateStructOut reports;
    controller->BllGetFastAlertResource(2, &reports);
    initReportTypeList(reports.report_list);
    SelectFirstOfferedTab(FastAlertProperty);
}

void TLFastAlertFrame::onCallbackFastAlertListUpdate(BllFastAlertListStructOut tag)
{
    SetFastAlertList(tag.alert_list);
}

void TLFastAlertFrame::ClearAlertTypeButtons()
{
    alert_types_.clear();
    for (auto *table : {&available_buttons_, &unavailable_buttons_}) {
        QGridLayout *grid = table == &available_buttons_ ? available_grid_ : unavailable_grid_;
        for (auto entry = table->cbegin(); entry != table->cend(); ++entry) {
            // deleteLater waits for the event loop, while SetFastAlertList adds the new buttons
            // right away. Without being taken out of the grid and hidden first, the old buttons
            // would still be on screen beside the new ones.
            grid->removeWidget(entry.key());
            entry.key()->hide();
            entry.key()->deleteLater();
        }
        table->clear();
    }
}

UI_ToolButton *TLFastAlertFrame::AddTypeButton(const FastAlertListStructOut &type, QGridLayout *grid, int index,
                                                bool available)
{
    auto *button = new UI_ToolButton(this, 1);
    const QString picture =
        IsLoadableImage(type.alert_icon_path) ? type.alert_icon_path : QStringLiteral(":/message/fast_alert_default.png");
    button->SetIcon(QIcon(picture));
    button->E911Marker()->setVisible(available && type.is_e911 != 0);
    button->SetWrappedText(type.alert_type);
    button->setEnabled(available);
    // Three buttons to a row: index 4 lands in row 1, column 1. Each grid counts its index from 0.
    grid->addWidget(button, index / 3, index % 3);
    const QString key = type.alert_type.toLower();
    if (available) {
        connect(button, &UI_ToolButton::clicked, this, &TLFastAlertFrame::onIconButtonClick);
        available_buttons_.insert(button, key);
    } else {
        unavailable_buttons_.insert(button, key);
    }
    // Both kinds of type share this table. Of two names that differ only in case, the one added
    // last stays, and the unavailable types are added after the available ones.
    alert_types_.insert(key, type);
    return button;
}

void TLFastAlertFrame::SetFastAlertList(const QList<FastAlertListStructOut> &list)
{
    ClearAlertTypeButtons();
    QList<FastAlertListStructOut> available;
    QList<FastAlertListStructOut> unavailable;
    // A type with no alert group cannot be raised from here: it goes to the lower grid, where its
    // button is disabled and has no click connection.
    for (const FastAlertListStructOut &type : list)
        (type.alert_group_list.isEmpty() ? unavailable : available) << type;
    const auto byKey = [](const FastAlertListStructOut &a, const FastAlertListStructOut &b) {
        return FastAlertSortKey(a) < FastAlertSortKey(b);
    };
    // Stable, so types with equal keys keep the order in which the list brought them.
    std::stable_sort(available.begin(), available.end(), byKey);
    std::stable_sort(unavailable.begin(), unavailable.end(), byKey);
    for (int i = 0; i < available.size(); ++i)
        AddTypeButton(available.at(i), available_grid_, i, true);
    explanation_->setVisible(!unavailable.isEmpty());
    for (int i = 0; i < unavailable.size(); ++i)
        AddTypeButton(unavailable.at(i), unavailable_grid_, i, false);
    // With no types at all the scroll area gives way to the "not available" label; exactly one of
    // the two is set visible.
    const bool any = !available.isEmpty() || !unavailable.isEmpty();
    critical_scroll_->setVisible(any);
    not_available_->setVisible(!any);
}

QString TLFastAlertFrame::TypeOfButton(UI_ToolButton *button) const
{
    // The second lookup serves as the default of the first, so a button in neither table gives an
    // empty string.
    return available_buttons_.value(button, unavailable_buttons_.value(button));
}

void TLFastAlertFrame::onCallbackFastAlertIconUpdate(BllCallbackFastAlertIconUpdateStructOut tag)
{
    const QString key = tag.alert_type.toLower();
    // An unreadable picture leaves the present icon in place. The check for the key is needed as
    // well, since the operator[] below would otherwise insert an empty type under an unknown name.
    if (!IsLoadableImage(tag.alert_icon_path) || !alert_types_.contains(key))
        return;
    alert_types_[key].alert_icon_path = tag.alert_icon_path;
    const QIcon icon(tag.alert_icon_path);
    for (const auto *table : {&available_buttons_, &unavailable_buttons_}) {
        for (auto entry = table->cbegin(); entry != table->cend(); ++entry) {
            if (entry.value() == key)
                entry.key()->SetIcon(icon);
        }
    }
}

// Replaces the whole table. If the page has not been built yet, the list just waits here, and
// showImportantWidgetUi hands it over when it creates the page.
void TLFastAlertFrame::initImaportListInfo(QList<FastAlertImportantAlertTypeInfoStructOut> list)
{
    important_types_.clear();
    for (const FastAlertImportantAlertTypeInfoStructOut &type : list)
        important_types_.insert(type.alert_name.toLower(), type);
    if (important_page_)
        important_page_->SetItemList(getImportantInfoList());
}

// Gives the names in their original case, not the lower-cased keys, and in the arbitrary order of
// a QHash.
QList<QString> TLFastAlertFrame::getImportantInfoList()
{
    QList<QString> names;
    for (const FastAlertImportantAlertTypeInfoStructOut &type : qAsConst(important_types_))
        names << type.alert_name;
    return names;
}

// Works as initImaportListInfo does, with showReportWidgetUi handing the names to a page that is
// built later.
void TLFastAlertFrame::initReportTypeList(QList<FastAlertReportInfoStructOut> list)
{
    report_types_.clear();
    for (const FastAlertReportInfoStructOut &type : list)
        report_types_.insert(type.report_type_name.toLower(), type);
    if (report_page_)
        report_page_->SetItemList(getReportTypeList());
}

QList<QString> TLFastAlertFrame::getReportTypeList()
{
    QList<QString> names;
    for (const FastAlertReportInfoStructOut &type : qAsConst(report_types_))
        names << type.report_type_name;
    return names;
}

// Replaces only the list that the resource type names; a type other than 1 or 2 is ignored.
void TLFastAlertFrame::onCallbackFastAlertResourceUpdate(BllCallbackFastAlertResourceUpdateStructOut tag)
{
    if (tag.resource_type == 1)
        initImaportListInfo(tag.important_alert_list);
    else if (tag.resource_type == 2)
        initReportTypeList(tag.report_list);
}

void TLFastAlertFrame::showCriticalWidgetUi()
{
    SelectTabs(true, false, false);
    inner_pages_->setCurrentWidget(critical_page_);
}

// The page is created and connected on the first showing and kept for later ones, so its slot is
// connected once. Later lists reach it through initImaportListInfo.
void TLFastAlertFrame::showImportantWidgetUi()
{
    SelectTabs(false, true, false);
    if (!important_page_) {
        important_page_ = new TLFastAlertImportant(this);
        connect(important_page_, &TLFastAlertImportant::SigItemClicked, this, &TLFastAlertFrame::onImportantItemClicked);
        inner_pages_->addWidget(important_page_);
        important_page_->SetItemList(getImportantInfoList());
    }
    inner_pages_->setCurrentWidget(important_page_);
}

void TLFastAlertFrame::showReportWidgetUi()
{
    SelectTabs(false, false, true);
    if (!report_page_) {
        // The same page class as for the important types; what sets it apart is the list it is
        // given and the slot its clicks go to.
        report_page_ = new TLFastAlertImportant(this);
        connect(report_page_, &TLFastAlertImportant::SigItemClicked, this, &TLFastAlertFrame::onReportItemClicked);
        inner_pages_->addWidget(report_page_);
        report_page_->SetItemList(getReportTypeList());
    }
    inner_pages_->setCurrentWidget(report_page_);
}

void TLFastAlertFrame::onCallbackFastAlertPropertyUpdate(BllCallbackFastAlertPropertyUpdateStructOut tag)
{
    if (!tag.permission) {
        TL_LOG_INFO << "fast alert permission withdrawn";
        close();
        // The close has already scheduled this window for deletion, so nothing more is loaded into
        // it.
        return;
    }
    UpdateTitle();
    ShowTabsOf(tag);
    onGetAlertType();
    // onGetAlertType has just selected a tab by the stored property; this selects again by the
    // property that came with the signal, which therefore has the last word.
    SelectFirstOfferedTab(tag);
}

/*
 * Runs the main window: account header, banners, the Message and Organization tabs with their
 * pages, and the bottom bar. The constructor builds the widgets first and then connects them to
 * the controller, the alert summary and the session watch, whose signals drive the slots here. A
 * window whose top is at or above y = 0 counts as docked and slides in and out with the mouse.
 * Sign-in states arrive in onAuthStatusChanged, which refreshes the header and tabs before
 * onAuthRes may open a blocking box. The paths that end the program meet in exitOnce, which emits
 * ExitApp a single time.
 */
#include "ui_mainplatform.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "online_status_loading_widget.h"
#include "tl_basic_badge_number.h"
#include "tl_basic_main_window.h"
#include "tl_basic_overlay_layout.h"
#include "tl_checklist_opener.h"
#include "tl_log_line.h"
#include "tl_message_alert_info.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_provisioned_sign_in.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_session_lock.h"
#include "tl_session_lock_watch.h"
#include "tl_signed_in_identity.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"
#include "ui_bottombar.h"
#include "ui_main_tab_item.h"
#include "ui_message_function_widget.h"
#include "ui_privacy_agree.h"
#include "ui_profile_edit.h"
#include "ui_profile_item.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

// States passed to onAuthStatusChanged. The display knows three cases: kOnline, kConnecting, and
// any other value, which shows as offline.
constexpr int kOnline = 125;
constexpr int kConnecting = 2;
// These three states end the program after a message, except that kPasswordNotVerified is only
// logged for a provisioned sign-in. kTermsNotAccepted asks for consent instead.
constexpr int kPasswordNotVerified = 116;
constexpr int kAccountNotExist = 117;
constexpr int kAccountInvalid = 118;
constexpr int kTermsNotAccepted = 121;

// side is a logical length and the result is in scaled pixels. The picture is fitted into a square
// without distortion, so one that is not square comes out shorter on one side.
QPixmap ScaledPicture(const QString &path, int side, double scale)
{
    const int scaled = ScaleRounded(side, scale);
    return QPixmap(path).scaled(scaled, scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A minimized or hidden window is restored first, since activating it has no use while it is not
// visible.
template <typename Window>
void Present(Window *window)
{
    window->showNormal();
    window->activateWindow();
}

} // namespace

// The order matters: m_sessionWatch and the widgets must exist before initConnections connects
// them, and m_tabBar before setupUiByMode fills it. The mode argument has no effect, as m_mode is
// always set to 2.
UI_MainPlatform::UI_MainPlatform(QWidget *parent, int mode)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_slide(this, "geometry")
{
    Q_UNUSED(mode);
    // A tool window normally gets no taskbar entry, and staying on top keeps the strip left at the
    // screen edge within reach of the mouse when docked.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    SetMainWindow(this);
    SetMinButtonVisible(false);

    m_sessionWatch = new TLSessionLockWatch(this);
    TL_LOG_INFO << "UI_MainPlatform WTSRegisterSessionNotification: " << m_sessionWatch->IsSubscribed();

    SetTitleIcon(QStringLiteral(":/common/tolvaren_logo_horizontal.png"));
    SetTitleIconSize(63, 18);
    SetTitleIconVisible(true);

    BllGetBasicInfoStructOut basic;
    BLLController::GetInstance()->BllGetBasicInfo(&basic);
    m_tabBar = new BasicDpiAwareWidget<QWidget>(this);
    m_tabBar->setFixedHeight(ScaleTruncated(22, GetDpiScale()));
    // Only accounts with org_property 1 see the tabs; the others have just the Message page.
    // onAuthStatusChanged decides this again at each state, as the property can differ after
    // signing in.
    if (basic.org_property != 1)
        m_tabBar->hide();
    m_mode = 2;

    setupUiByMode();
    initConnections();

    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    TL_LOG_INFO << account.user_account << account.user_name;
    m_nameLabel->setText(account.user_name);
    SetRichTextToolTip(m_nameLabel, account.user_name);
    // The opener is shared by the whole program and captures nothing of this window; the
    // destructor takes it back.
    SetChecklistOpener([](const QString &alert_type) { Checklist::GetInstance()->ShowChecklistByCrisisAction(alert_type); });
}

UI_MainPlatform::~UI_MainPlatform()
{
    SetChecklistOpener(nullptr);
}

// Gives a logical height: 90 % of the available height held between 500 and 750, but at least 40
// less than the screen offers. For 1040 pixels at scale 1.5, 624 is below 693 - 40 and stays. For
// 720 pixels at 1.5, 432 is raised to 500 and then cut to 480 - 40 = 440.
int UI_MainPlatform::WindowHeight(int available_height, double scale)
{
    // A window at the top edge counts as docked and slides away: the least
    // height never reaches it there.
    constexpr int kRoomAbove = 40;
    const int usable = int(available_height / scale);
    return qMin(qBound(500, int(available_height * 0.9 / scale), 750), usable - kRoomAbove);
}

// The top stays above 0, so the window still counts as docked and leaveEvent can slide it out
// again.
QRect UI_MainPlatform::SlideInRect(const QRect &geometry)
{
    return QRect(geometry.x(), -6, geometry.width(), geometry.height());
}

// Leaves the lowest 6 pixel rows on a screen that starts at y = 0, for the mouse to enter. A
// height of 750 gives y = -744, so the window ends at row 5.
QRect UI_MainPlatform::SlideOutRect(const QRect &geometry)
{
    return QRect(geometry.x(), 6 - geometry.height(), geometry.width(), geometry.height());
}

// Trims the number and makes it start with exactly one plus sign: " 123 " becomes "+123". An empty
// number stays empty and does not turn into a lone plus.
QString UI_MainPlatform::NormalizePhone(const QString &phone)
{
    QString normal = phone.trimmed();
    if (!normal.isEmpty() && !normal.startsWith(QLatin1Char('+')))
        normal.prepend(QLatin1Char('+'));
    // One pass is not enough for longer runs: "+++123" becomes "++123" first and "+123" on the
    // second pass.
    while (normal.contains(QLatin1String("++")))
        normal.replace(QLatin1String("++"), QLatin1String("+"));
    return normal;
}

// Banners start hidden, and the explicit hide keeps them so when the window is shown. The slots
// for network state and silence mode turn them on; while hidden they take no room in the layout.
QWidget *UI_MainPlatform::makeBanner(const QString &icon, const QString &text, const QFont &font)
{
    const double scale = GetDpiScale();
    auto *banner = new BasicDpiAwareWidget<QWidget>(this);
    banner->setFixedHeight(ScaleTruncated(30, scale));
    // A subclass of QWidget does not paint a style sheet background without this attribute.
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("background-color: rgb(248, 248, 248);"));
    banner->hide();
    auto *layout = new QHBoxLayout(banner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new BasicDpiAwareWidget<QPushButton>(banner);
    // The button serves only as a picture holder, so it lets mouse events through and takes no
    // focus.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    button->SetScaledFixedSize(19, 17);
    button->setIcon(QIcon(icon));
    button->SetScaledIconSize(QSize(19, 17));
    auto *label = new BasicDpiAwareWidget<QLabel>(text, banner);
    label->SetScaledFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    layout->addStretch();
    layout->addWidget(button, 0, Qt::AlignCenter);
    layout->addSpacing(ScaleTruncated(5, scale));
    layout->addWidget(label, 0, Qt::AlignCenter);
    layout->addStretch();
    return banner;
}

// Creates the widgets from top to bottom and then stacks them. setupTabs must come before
// setupPages, which writes the first organization status into the tab's icons, and both before the
// layout, which takes in the tab bar, pages and bottom bar.
void UI_MainPlatform::setupUiByMode()
{
    TL_LOG_DEBUG << "Selected application mode: " << m_mode;
    const double scale = GetDpiScale();
    QFont bannerFont = font();
    bannerFont.setPixelSize(12);
    QFont nameFont = font();
    nameFont.setPixelSize(14);

    m_silenceBanner = makeBanner(QStringLiteral(":/platform/silence_mode_on.png"),
                                 tr("Tolvaren tones are muted due to ongoing alert."), bannerFont);
    m_networkBanner = makeBanner(QStringLiteral(":/platform/offline_tips_icon.png"), tr("Network connection error."), bannerFont);

    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    // WindowHeight has already divided by the scale, and SetScaledFixedSize multiplies by it
    // again, so both numbers given here are logical.
    SetScaledFixedSize(310, WindowHeight(available, scale));

    auto *header = new BasicDpiAwareWidget<QWidget>(this);
    header->SetScaledFixedSize(60, 60);
    auto *overlay = new BasicOverlayLayout(header);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    auto *account = new BasicDpiAwareWidget<QPushButton>(header);
    account->SetScaledFixedSize(60, 60);
    account->setFocusPolicy(Qt::NoFocus);
    account->setIcon(QIcon(ScaledPicture(QStringLiteral(":/platform/account_60.png"), 60, scale)));
    account->SetScaledIconSize(QSize(60, 60));
    account->setFlat(true);
    account->setCursor(Qt::PointingHandCursor);
    account->setStyleSheet(
        QStringLiteral("* { border: none; } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }"));
    SetRichTextToolTip(account, tr("My Account"));
    m_accountButton = account;
    // The state icon and the loading animation share this small box in the lower right corner of
    // the account picture. updateOnlineStatus shows one of them and hides the other.
    auto *statusBox = new BasicDpiAwareWidget<QWidget>(header);
    statusBox->SetScaledFixedSize(15, 15);
    auto *statusLayout = new QHBoxLayout(statusBox);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(0);
    auto *status = new BasicDpiAwareWidget<QPushButton>(statusBox);
    status->setAttribute(Qt::WA_TransparentForMouseEvents);
    status->setFocusPolicy(Qt::NoFocus);
    status->setFlat(true);
    status->SetScaledFixedSize(15, 15);
    status->setIcon(QIcon(ScaledPicture(QStringLiteral(":/platform/status_online.png"), 15, scale)));
    status->SetScaledIconSize(QSize(15, 15));
    m_statusButton = status;
    m_loading = new OnlineStatusLoadingWidget(QStringLiteral(":/platform/status_loading.png"), statusBox);
    m_loading->SetScaledFixedSize(15, 15);
    m_loading->hide();
    statusLayout->addWidget(status);
    statusLayout->addWidget(m_loading);
    overlay->addWidget(account);
    overlay->addWidget(statusBox);
    overlay->setAlignment(statusBox, Qt::AlignRight | Qt::AlignBottom);

    m_nameLabel = new BasicDpiAwareWidget<QLabel>(QStringLiteral(" "), this);
    // The name is account data, so it is shown literally; with automatic detection, a name
    // containing tags would be rendered as rich text.
    m_nameLabel->setTextFormat(Qt::PlainText);
    static_cast<BasicDpiAwareWidget<QLabel> *>(m_nameLabel)->SetScaledFixedSize(270, 40);
    m_nameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    static_cast<BasicDpiAwareWidget<QLabel> *>(m_nameLabel)->SetScaledFont(nameFont);
    m_nameLabel->setWordWrap(true);

    setupTabs();
    setupPages();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleTruncated(15, scale));
    layout->addWidget(header, 0, Qt::AlignHCenter);
    layout->addSpacing(ScaleTruncated(5, scale));
    layout->addWidget(m_nameLabel, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(m_silenceBanner);
    layout->addWidget(m_networkBanner);
    layout->addSpacing(ScaleTruncated(12, scale));
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages);
    layout->addWidget(m_bottomBar);
    layout->setAlignment(Qt::AlignCenter);

    connect(m_accountButton, &QPushButton::clicked, this, &UI_MainPlatform::onChangeAccountBtnClicked);
    // Sets the first state without waiting for a signal. Neither of the two possible values opens
    // a box in onAuthRes, so the constructor does not block here. The tabs, pages and bottom bar
    // must exist by now, because selectMessageTab may run.
    onAuthStatusChanged(IsClientOnline() ? kOnline : kConnecting);
}

// Each tab is a cell holding the clickable item and, beside it, a status box with icons, a number
// and a dot. The parts are kept in members because the two status slots switch them on and off
// later.
void UI_MainPlatform::setupTabs()
{
    const double scale = GetDpiScale();
    auto *tabLayout = new QHBoxLayout(m_tabBar);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    tabLayout->setAlignment(Qt::AlignCenter);

    // Icons start hidden and wait for the first status that calls for them.
    const auto makeIcon = [this, scale](QWidget *parent, const QString &path, int side) {
        auto *icon = new BasicDpiAwareWidget<QLabel>(parent);
        icon->setPixmap(ScaledPicture(path, side, scale));
        icon->SetScaledFixedSize(side, side);
        icon->hide();
        return static_cast<QLabel *>(icon);
    };
    // Counters are made with 0 and dots with -1. The dots are hidden by the caller, since a dot
    // shows only when there is no number to show.
    const auto makeBadge = [](QWidget *parent, int number) {
        auto *badge = new BasicBadgeNumber(0, parent);
        badge->SetCircleAlignment(1);
        badge->SetNumber(number);
        return badge;
    };
    // Item and status box are created on the tab bar and move into the cell here. The stretches on
    // both sides keep the pair centred whatever the status box shows.
    const auto makeCell = [this, scale](UI_MainTabItem *item, QWidget *statusBox) {
        auto *cell = new BasicDpiAwareWidget<QWidget>(m_tabBar);
        cell->setFixedHeight(ScaleTruncated(20, scale));
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ScaleTruncated(5, scale));
        item->setParent(cell);
        statusBox->setParent(cell);
        layout->addStretch();
        layout->addWidget(item);
        layout->addWidget(statusBox);
        layout->addStretch();
        return cell;
    };
    const auto makeStatusBox = [scale](QWidget *parent) {
        auto *box = new BasicDpiAwareWidget<QWidget>(parent);
        box->setFixedHeight(ScaleTruncated(16, scale));
        auto *layout = new QHBoxLayout(box);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->setSpacing(ScaleTruncated(3, scale));
        layout->setContentsMargins(0, 0, 0, 0);
        return box;
    };

    m_messageTab = new UI_MainTabItem(m_tabBar);
    m_messageTab->SetText(tr("Message"));
    m_messageTab->setFixedHeight(ScaleTruncated(20, scale));
    // The selected mark must agree with the page and button mode that setupPages chooses, which
    // are also those of the Message tab.
    m_messageTab->SetSelected(true);
    m_messageTab->HideRedDot();
    m_messageStatus = makeStatusBox(m_tabBar);
    m_messageAlertIcon = makeIcon(m_messageStatus, QStringLiteral(":/platform/icon_alert_20_20.png"), 14);
    m_messagePanicIcon = makeIcon(m_messageStatus, QStringLiteral(":/platform/icon_panic_20_20.png"), 16);
    m_messageNumber = makeBadge(m_messageStatus, 0);
    m_messageNumber->SetBadgeSize(16);
    m_messageDot = makeBadge(m_messageStatus, -1);
    m_messageDot->HideBadge();
    // The casts give the list one element type, which the loop needs. The order is the order on
    // screen from left to right.
    for (QWidget *widget : {static_cast<QWidget *>(m_messageAlertIcon), static_cast<QWidget *>(m_messagePanicIcon),
                            static_cast<QWidget *>(m_messageNumber), static_cast<QWidget *>(m_messageDot)})
        m_messageStatus->layout()->addWidget(widget);

    auto *separator = new QWidget(m_tabBar);
    separator->setFixedSize(ScaleRounded(1, scale), ScaleRounded(20, scale));
    separator->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));

    m_orgTab = new UI_MainTabItem(m_tabBar);
    m_orgTab->SetText(tr("Organization"));
    m_orgTab->setFixedHeight(ScaleTruncated(20, scale));
    m_orgTab->SetSelected(false);
    m_orgTab->HideRedDot();
    m_orgStatus = makeStatusBox(m_tabBar);
    m_orgAlertIcon = makeIcon(m_orgStatus, QStringLiteral(":/platform/navigator_status_alert.png"), 14);
    m_orgDot = makeBadge(m_orgStatus, -1);
    m_orgDot->HideBadge();
    m_orgNumber = makeBadge(m_orgStatus, 0);
    m_orgNumber->SetBadgeSize(16);
    for (QWidget *widget : {static_cast<QWidget *>(m_orgAlertIcon), static_cast<QWidget *>(m_orgDot),
                            static_cast<QWidget *>(m_orgNumber)})
        m_orgStatus->layout()->addWidget(widget);

    tabLayout->addWidget(makeCell(m_messageTab, m_messageStatus));
    tabLayout->addWidget(separator);
    tabLayout->addWidget(makeCell(m_orgTab, m_orgStatus));
}

// Needs the status widgets from setupTabs, because the organization page's first status is applied
// before this returns.
void UI_MainPlatform::setupPages()
{
    m_pages = new QStackedWidget(this);
    m_orgPage = new UI_OrgFunctionWidget;
    // Queued, so the slot runs from the event loop and not inside the page's own call.
    connect(m_orgPage, &UI_OrgFunctionWidget::SigOrgStatusUpdate, this, &UI_MainPlatform::onOrgEmergencyStatus,
            Qt::QueuedConnection);
    // The stack is still empty, so this page lands at index 0 for now; inserting the message page
    // at 0 below moves it to 1, the index onOrgTabClicked uses.
    m_pages->insertWidget(1, m_orgPage);
    // The page reported its first state while it was being built.
    onOrgEmergencyStatus(m_orgPage->Status());
    m_messagePage = new UIMessageFunctionWidget;
    m_pages->insertWidget(0, m_messagePage);
    // The page inserted first became the current one and stays so when another goes in before it,
    // so the message page has to be chosen explicitly.
    m_pages->setCurrentIndex(0);
    m_bottomBar = new UI_BottomBar(this);
    // The bar starts outside message mode and has not yet applied its rule; this call sets the
    // visibility of its group buttons.
    m_bottomBar->SetMessageMode(true);
    connect(m_bottomBar, &UI_BottomBar::SigFastAlert, this, &UI_MainPlatform::SigFastAlert);
}

void UI_MainPlatform::initConnections()
{
    connect(m_messageTab, &UI_MainTabItem::clicked, this, &UI_MainPlatform::onMessageTabClicked);
    connect(m_orgTab, &UI_MainTabItem::clicked, this, &UI_MainPlatform::onOrgTabClicked);
    // The close box hides the window into the notification area; the
    // window manager's close ends the program.
    KeepWindowManagerCloseApart();
    connect(this, &BasicDialog::CloseWnd, this, &UI_MainPlatform::onCloseWnd);
    connect(this, &BasicDialog::ShowMin, this, &UI_MainPlatform::onShowMinWnd);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackMyAccountInfo, this, &UI_MainPlatform::onMyAccountInfo);
    connect(controller, &BLLController::SigCallbackSilenceModeChangeInfo, this, &UI_MainPlatform::onSilenceModeChangeInfo);
    // A queued call stores a copy of the status until the event loop delivers it, which requires
    // MessageEmergencyStatus to be a declared meta type.
    connect(TLMessageAlertInfo::GetInstance(), &TLMessageAlertInfo::MessageGroupStatusUpdate, this,
            &UI_MainPlatform::onMessageGroupStatusUpdate, Qt::QueuedConnection);
    // Queued, so the message box opens from the event loop after the controller's signal has
    // returned.
    connect(controller, &BLLController::SigCallbackOrgAccountChangeInfo, this,
            &UI_MainPlatform::onCallbackOrgAccountChangeInfo, Qt::QueuedConnection);
    connect(m_sessionWatch, &TLSessionLockWatch::SessionLockChanged, this, &UI_MainPlatform::onSessionLockChanged);
    connect(m_sessionWatch, &TLSessionLockWatch::SessionActiveChanged, this, &UI_MainPlatform::onSessionActiveChanged);
    connect(m_sessionWatch, &TLSessionLockWatch::PrepareForSleep, this, &UI_MainPlatform::onPrepareForSleep);
    connect(m_sessionWatch, &TLSessionLockWatch::PrepareForShutdown, this, &UI_MainPlatform::onPrepareForShutdown);
}

void UI_MainPlatform::ShowAtStart()
{
    show();
    // The work area's own offsets are not added.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Puts the window near the right edge and a little above the middle. For 1920 x 1040 available
    // and a window of 310 x 750, x = 1920 - 310 - 30 = 1580 and y = 290 / 2 * 3 / 4 = 108 in whole
    // numbers. Neither value falls below 0 when the screen is too small.
    MoveTo(qMax(0, available.width() - width() - 30), qMax(0, (available.height() - height()) / 2 * 3 / 4));
}

// A free window is pulled back onto the primary screen if needed, while a docked one slides into
// view and keeps its x.
void UI_MainPlatform::Show()
{
    TL_LOG_INFO << "UI_MainPlatform::Show";
    showNormal();
    activateWindow();
    if (pos().y() > 0) {
        // The screen may have become smaller since: its × and menu stay in reach.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect's right and bottom are the last pixel inside, hence the + 1: an area ending at
        // 1919 lets a window 310 wide go to x = 1610. The inner qMax keeps the upper limit from
        // falling below the lower one when the window is larger than the area. The top limit lies
        // one pixel below the area's top, so that a corrected window does not become docked on a
        // screen starting at 0.
        const QPoint within(qBound(area.left(), x(), qMax(area.left(), area.right() + 1 - width())),
                            qBound(area.top() + 1, y(), qMax(area.top() + 1, area.bottom() + 1 - height())));
        if (within != pos())
            MoveTo(within.x(), within.y());
        return;
    }
    slideTo(SlideInRect(geometry()));
}

void UI_MainPlatform::Hide()
{
    TL_LOG_INFO << "UI_MainPlatform::Hide";
    hide();
}

// Stops a slide still under way and starts from the present geometry, so a change of direction
// halfway continues from there without a jump.
void UI_MainPlatform::slideTo(const QRect &target)
{
    m_slide.stop();
    m_slide.setDuration(m_slideDuration);
    m_slide.setStartValue(geometry());
    m_slide.setEndValue(target);
    m_slide.start();
}

void UI_MainPlatform::SetFastAlertBtnVisible(bool visible)
{
    // Calls that come before the bottom bar is built are ignored.
    if (m_bottomBar)
        m_bottomBar->SetFastAlertBtnVisible(visible);
}

void UI_MainPlatform::OpenOrgNoticeGroup(qint64 group_id)
{
    // Hands the request to the organization page only; the selected tab does not change.
    if (m_orgPage)
        m_orgPage->OpenNoticeGroup(group_id);
}

void UI_MainPlatform::RefreshEmergencyDataStatus()
{
    if (m_orgPage)
        m_orgPage->onGetAllEmergencyDataUpdateStatus();
}

// The tab marks, the bottom bar's mode and the page index must change together. Besides the click,
// onAuthStatusChanged uses this when the tabs disappear.
void UI_MainPlatform::selectMessageTab()
{
    m_messageTab->SetSelected(true);
    m_messageStatus->show();
    m_orgStatus->show();
    m_orgTab->SetSelected(false);
    m_bottomBar->SetMessageMode(true);
    m_pages->setCurrentIndex(0);
}

void UI_MainPlatform::onMessageTabClicked()
{
    selectMessageTab();
}

void UI_MainPlatform::onOrgTabClicked()
{
    m_messageTab->SetSelected(false);
    m_messageStatus->show();
    m_orgStatus->show();
    m_orgTab->SetSelected(true);
    // Leaving message mode hides the three group buttons. Both status boxes stay visible, so
    // alerts of the other tab can still be seen.
    m_bottomBar->SetMessageMode(false);
    m_pages->setCurrentIndex(1);
}

// An ongoing alert or panic comes first, then unread notices, then channel news, and number and
// dot never show together. With no alert, 3 unread and channel news, the tab shows 3 without the
// dot; with 0 unread it shows the dot.
void UI_MainPlatform::onMessageGroupStatusUpdate(MessageEmergencyStatus status)
{
    if (status.is_alert_on || status.is_panic_on) {
        m_messageAlertIcon->setVisible(status.is_alert_on);
        m_messagePanicIcon->setVisible(status.is_panic_on);
        m_messageNumber->SetNumber(status.unread_count);
        m_messageNumber->ShowBadge();
        m_messageDot->HideBadge();
        return;
    }
    m_messageAlertIcon->hide();
    m_messagePanicIcon->hide();
    if (status.unread_count != 0) {
        m_messageNumber->ShowBadge();
        m_messageNumber->SetNumber(status.unread_count);
        m_messageDot->HideBadge();
        return;
    }
    m_messageNumber->HideBadge();
    if (status.channel_unread)
        m_messageDot->ShowBadge();
    else
        m_messageDot->HideBadge();
}

// Follows the same order for the Organization tab: alert, unread number, then the dot. A pending
// data update is therefore seen only when there is neither an alert nor an unread notice.
void UI_MainPlatform::onOrgEmergencyStatus(OrgEmergencyStatus org_status)
{
    if (org_status.is_alert_on) {
        m_orgAlertIcon->show();
        m_orgNumber->ShowBadge();
        m_orgNumber->SetNumber(org_status.unread_count);
        m_orgDot->HideBadge();
        return;
    }
    m_orgAlertIcon->hide();
    if (org_status.unread_count != 0) {
        m_orgNumber->ShowBadge();
        m_orgNumber->SetNumber(org_status.unread_count);
        m_orgDot->HideBadge();
        return;
    }
    m_orgNumber->HideBadge();
    if (org_status.need_update)
        m_orgDot->ShowBadge();
    else
        m_orgDot->HideBadge();
}

void UI_MainPlatform::enterEvent(QEvent *event)
{
    BasicDialog::enterEvent(event);
    // Only a docked window slides. The cursor is checked again because it may have moved on before
    // the event is handled.
    if (pos().y() > 0 || !geometry().contains(QCursor::pos()))
        return;
    TL_LOG_INFO << "UI_MainPlatform::enterEvent";
    slideTo(SlideInRect(geometry()));
}

void UI_MainPlatform::leaveEvent(QEvent *event)
{
    BasicDialog::leaveEvent(event);
    // A leave event can come while the cursor is still within the window's rectangle, for instance
    // over something that opened above it; the window then stays in view.
    if (pos().y() > 0 || geometry().contains(QCursor::pos()))
        return;
    TL_LOG_INFO << "UI_MainPlatform::leaveEvent";
    slideTo(SlideOutRect(geometry()));
}

void UI_MainPlatform::onCloseWnd()
{
    // Without a notification area nothing could bring the window back or
    // sign out: closing it then asks to sign out.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Only answer 1 ends the program; any other result leaves the window as it was.
        if (ExecConfirmBox(tr("Notification"), tr("Are you sure you want to sign out?"), tr("No"), tr("Yes")) == 1) {
            TL_LOG_INFO << "no notification area, sign out from the main window.";
            exitOnce();
        }
        return;
    }
    hide();
}

void UI_MainPlatform::onShowMinWnd()
{
    // Hides the window as the close box does, with no minimized state.
    hide();
}

void UI_MainPlatform::closeEvent(QCloseEvent *event)
{
    // Only the window system's close request ends the program; a dialog's
    // own closing path (reject, Escape) must not.
    if (!event->spontaneous()) {
        TL_LOG_INFO << "close request of the program ignored.";
        event->ignore();
        return;
    }
    TL_LOG_INFO << "Application is about to close.";
    exitOnce();
    event->accept();
}

// Reached from closing the window, from refused terms and from the sign-in states that end the
// program. The flag is set before the signal, so a slot that closes the window again while ExitApp
// is being handled does not emit it twice. It also keeps onAuthRes from opening further failure
// boxes.
void UI_MainPlatform::exitOnce()
{
    if (m_exitEmitted)
        return;
    m_exitEmitted = true;
    emit ExitApp();
}

void UI_MainPlatform::onChangeAccountBtnClicked()
{
    BLLController *controller = BLLController::GetInstance();
    BllGetMyAccountStructOut account;
    controller->BllGetMyAccount(&account);
    BllGetBasicInfoStructOut basic;
    controller->BllGetBasicInfo(&basic);
    // The summary window opens for a provisioned sign-in that is offline, for org_property 1, and
    // for accounts signed in with a GID; everyone else gets the edit form. A provisioned account
    // that is online and meets neither of the other two conditions gets the edit form too.
    const bool overview = (!IsClientOnline() && IsProvisionedSignIn()) || basic.org_property == 1 || IsLoginnedAccountWithGID();
    // Both windows get the number in the same form, with one leading plus, or empty if none is
    // stored.
    const QString phone = NormalizePhone(account.user_phone);
    TL_LOG_INFO << "phone:" << account.user_phone;
    TL_LOG_INFO << account.user_email << phone;
    if (overview) {
        UIProfileItem *item = UIProfileItem::GetInstance();
        item->SetProfileAccount(account.user_account);
        item->SetProfileName(account.user_name);
        item->SetProfileEmail(account.user_email);
        item->SetProfilePhone(phone);
        Present(item);
        return;
    }
    UIProfileEdit *edit = UIProfileEdit::GetInstance();
    edit->SetProfileChangingAccount(account.user_account);
    edit->SetProfileChangingAccountAlias(account.user_alias);
    edit->SetProfileChangingName(account.user_name);
    edit->SetProfileChangingZipCode(account.user_zipcode);
    edit->SetProfileChangingEmail(account.user_email);
    edit->SetProfileChangingPhone(phone);
    Present(edit);
}

// Sign-in state and system events.

void UI_MainPlatform::updateOnlineStatus(int state)
{
    // While connecting, the animation takes the icon's place and the network banner goes away,
    // since no failure is known yet.
    if (state == kConnecting) {
        m_statusButton->hide();
        m_loading->show();
        m_networkBanner->hide();
        return;
    }
    m_statusButton->show();
    m_loading->hide();
    // Any state but kOnline raises the banner, including those that concern the account and not
    // the network.
    m_networkBanner->setVisible(state != kOnline);
    m_statusButton->setIcon(QIcon(ScaledPicture(
        state == kOnline ? QStringLiteral(":/platform/status_online.png") : QStringLiteral(":/platform/status_offline.png"), 15,
        GetDpiScale())));
}

// Everything shown in the window is refreshed before onAuthRes, because that call may block in a
// box and even outlive the window. Name, tabs and state icon are thus already right behind the
// box.
void UI_MainPlatform::onAuthStatusChanged(int status)
{
    TL_LOG_INFO << "online status:" << status << " " << QDateTime::currentMSecsSinceEpoch();
    updateOnlineStatus(status);
    BLLController *controller = BLLController::GetInstance();
    BllGetMyAccountStructOut account;
    controller->BllGetMyAccount(&account);
    m_nameLabel->setText(account.user_name);
    SetRichTextToolTip(m_nameLabel, account.user_name);
    BllGetBasicInfoStructOut basic;
    controller->BllGetBasicInfo(&basic);
    if (basic.org_property == 1) {
        m_tabBar->show();
    } else {
        m_tabBar->hide();
        // Without tabs the user could not leave the organization page, so the message page is
        // selected along with hiding them.
        selectMessageTab();
    }
    // A QPointer turns null when its object is deleted, which makes it possible to tell after the
    // call whether members may still be touched.
    const QPointer<UI_MainPlatform> self = this;
    onAuthRes(status);
    // The consent and failure boxes wait in an event loop of their own;
    // what runs in it may delete the window.
    if (!self)
        return;
    if (status == kOnline) {
        TL_LOG_INFO << "silence_mode: " << basic.silence_mode;
        // Only the online state updates the silence banner here; in other states it keeps its last
        // look. The value was read before onAuthRes.
        m_silenceBanner->setVisible(basic.silence_mode == 1);
    }
    TL_LOG_INFO << "online status exit:" << QDateTime::currentMSecsSinceEpoch();
}

// Handles the states that need an answer from the user: missing consent, and the three account
// failures. All others, online and connecting among them, return without effect.
void UI_MainPlatform::onAuthRes(int status)
{
    if (status == kTermsNotAccepted) {
        // The event loop of the open dialog can deliver the same state again; the flag prevents a
        // second dialog on top of the first.
        if (m_consentOpen) {
            TL_LOG_INFO << "consent already asked for, state" << status;
            return;
        }
        TL_LOG_INFO << "request privacy terms.";
        m_consentOpen = true;
        auto *agree = new UI_PrivacyAgree(
            tr("Notification"),
            tr("By signing in, you agree to the <a href=\"terms\" style=\"text-decoration:none;color:rgb(5,153,233);\">Terms "
               "of Service</a> and <a href=\"privacy\" style=\"text-decoration:none;color:rgb(5,153,233);\">Privacy</a>, "
               "including Cookie use."),
            nullptr);
        connect(agree, &UI_PrivacyAgree::linkActivated, this, &UI_MainPlatform::onAgreeWidgetLinkActivated);
        const QPointer<UI_MainPlatform> self = this;
        const int result = agree->exec();
        // The dialog has no parent, so it is not deleted along with this window. It must be
        // released before the check below, which may return early.
        agree->deleteLater();
        // What ran while the dialog waited may have deleted the window.
        if (!self)
            return;
        m_consentOpen = false;
        // Consent is only passed on as a signal and the window stays open; any other way of
        // leaving the dialog ends the program.
        if (result == 1) {
            emit SigAcceptPrivacy();
        } else {
            TL_LOG_INFO << "exit app.";
            exitOnce();
        }
        return;
    }
    if (status != kPasswordNotVerified && status != kAccountNotExist && status != kAccountInvalid)
        return;
    // For a provisioned sign-in this state neither shows a message nor ends the program.
    if (status == kPasswordNotVerified && IsProvisionedSignIn()) {
        TL_LOG_INFO << "Auto Account.";
        return;
    }
    // One failure message is enough: a repeated state is dropped while the box is open, and also
    // once the exit has been signalled.
    if (m_fatalMessageOpen || m_exitEmitted) {
        TL_LOG_INFO << "auth status already reported:" << status;
        return;
    }
    QString message;
    if (status == kPasswordNotVerified)
        message = tr("Your password has been changed.");
    else if (status == kAccountNotExist)
        message = tr("This account does not exist. Please verify the information entered and retry.");
    else
        message = tr("Sorry, this student account is invalid for the Tolvaren App. Please sign in with Yarrowind App.");
    TL_LOG_INFO << "auth status:" << status << message;
    updateOnlineStatus(status);
    m_networkBanner->show();
    m_fatalMessageOpen = true;
    // The box blocks in its own event loop, so the window may be gone when it returns; the flag
    // and exitOnce are touched only if it still exists.
    const QPointer<UI_MainPlatform> self = this;
    ExecMessageBox(tr("Notification"), message, QMessageBox::Ok, 0);
    if (!self)
        return;
    m_fatalMessageOpen = false;
    exitOnce();
}

void UI_MainPlatform::onAgreeWidgetLinkActivated(QString link)
{
    // The link is one of the two href words in the consent text, not an address. It selects which
    // address from the controller to open, and other words are ignored.
    if (link != QLatin1String("terms") && link != QLatin1String("privacy"))
        return;
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    const QString address = link == QLatin1String("terms") ? urls.terms : urls.privacy;
    TL_LOG_INFO << link << UrlForLog(address);
    OpenWebAddressOutside(QUrl(address));
}

// Besides the label, this renews the name and account kept for the rest of the program, which
// onAuthStatusChanged does not do.
void UI_MainPlatform::onMyAccountInfo()
{
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    m_nameLabel->setText(account.user_name);
    SetRichTextToolTip(m_nameLabel, account.user_name);
    SetMyFullName(account.user_name);
    SetLoginnedAccount(account.user_account);
    TL_LOG_INFO << account.user_account << account.user_name;
}

void UI_MainPlatform::onSilenceModeChangeInfo(uchar silence_mode)
{
    TL_LOG_INFO << "silence_mode: " << silence_mode;
    // Only the value 1 shows the banner; every other value hides it.
    m_silenceBanner->setVisible(silence_mode == 1);
}

void UI_MainPlatform::onCallbackOrgAccountChangeInfo()
{
    TL_LOG_INFO << "UI_MainPlatform::onCallbackOrgAccountChangeInfo";
    ShowMessageBox(tr("Notification"), tr("Your account has been updated."));
}

void UI_MainPlatform::onSessionLockChanged(bool locked)
{
    // The window only passes the lock state on and keeps none of it itself.
    ApplySessionLockChange(locked);
}

void UI_MainPlatform::onSessionActiveChanged(bool active)
{
    TL_LOG_INFO << (active ? "session login" : "session logoff");
}

void UI_MainPlatform::onPrepareForSleep(bool sleeping)
{
    // Sleep and wake are only logged, 4 for going to sleep and 7 for waking; the sign-in state is
    // not touched here.
    TL_LOG_INFO << "WM_POWERBROADCAST " << (sleeping ? 4 : 7);
    TL_LOG_INFO << (sleeping ? "power off" : "power ON");
}

void UI_MainPlatform::onPrepareForShutdown(bool shuttingDown)
{
    // Only the start of a shutdown is logged; a call with false does nothing. The exit signal is
    // not emitted from here.
    if (shuttingDown)
        TL_LOG_INFO << "WM_QUERYENDSESSION";
}

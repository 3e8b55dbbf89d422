/*
 * Builds the row of buttons at the foot of the main window, decides which of them show, and opens
 * a window, menu or web page when one is clicked. The three group buttons follow
 * applyGroupButtonRule, which combines the mode set by the owner with the signed-in user's data
 * and runs again after each mode or sign-in change. Safety Kivo follows a stored switch, and Fast
 * Alert a global flag at first and its setter afterwards. The Fast Alert click is only passed on
 * as a signal, while the other clicks are dealt with here.
 */
#include "ui_bottombar.h"

#include "tl_safety_kivo_updata.h"

#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_badge_pass_emergency_contact_events.h"
#include "decoders/tl_safety_channel_getters.h"
#include "tl_basic_dialog.h"
#include "tl_log_line.h"
#include "group_admin/tl_message_group_create.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_tray_flags.h"
#include "tl_update_cilent_info.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"
#include "group_admin/ui_create_circle_group.h"
#include "group_admin/ui_message_group_edit_form.h"
#include "ui_platform_menu.h"
#include "ui_safety_kivo_menu.h"
#include "ui_subscribe_group.h"

#include <QHBoxLayout>

namespace {

const QString kButtonStyle = QStringLiteral(
    "QPushButton { border: none; background-color: rgba(0, 0, 0, 0); }QPushButton:hover { background-color: rgb(240, "
    "240, 240); }QPushButton:pressed { background-color: rgb(230, 230, 230); }");

// showNormal comes first because it brings back a hidden or minimized window, and only a visible
// window can be activated.
template <typename Window>
void Present(Window *window)
{
    window->showNormal();
    window->activateWindow();
}

} // namespace

// The group rule is not applied here, so the three group buttons keep their default visibility
// until SetMessageMode or a sign-in event runs it. UI_MainPlatform calls SetMessageMode(true)
// right after construction.
UI_BottomBar::UI_BottomBar(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setFixedHeight(ScaleTruncated(40, dpi_scale_));
    m_createGroup = makeButton(tr("Create Group"), 30, QStringLiteral(":/platform/create_message_group_btn.png"), true, 20);
    m_createCircle = makeButton(tr("Create Circle"), 30, QStringLiteral(":/platform/create_circle_group_btn.png"), false, 22);
    m_subscribe = makeButton(tr("Subscribe"), 30, QStringLiteral(":/platform/subscribe_group_btn.png"), false, 18);
    m_safetyKivo = makeButton(tr("Safety Kivo"), 30, QStringLiteral(":/message/Safety_Kivo.png"), false, 23);
    m_safetyKivo->setContentsMargins(QMargins());
    m_fastAlert = makeButton(tr("Fast Alert"), 34, QStringLiteral(":/platform/fast_alert.png"), false, 23);
    m_training = makeButton(tr("Training Center"), 30, QStringLiteral(":/platform/training_btn.png"), false, 26);
    m_more = makeButton(tr("More"), 30, QStringLiteral(":/common/menu_btn_normal.png"), false, 20);
    // A button hidden explicitly stays hidden when the bar is shown later, and the layout gives it
    // no room, so its neighbours close up.
    m_fastAlert->setVisible(g_fastAlertEnabled);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));
    layout->addWidget(m_createGroup);
    layout->addWidget(m_createCircle);
    layout->addWidget(m_subscribe);
    // The stretch takes up the free width, which keeps the group buttons at the left edge and the
    // others at the right whichever of them are hidden.
    layout->addStretch();
    layout->addWidget(m_fastAlert);
    layout->addWidget(m_safetyKivo);
    layout->addWidget(m_training);
    layout->addWidget(m_more);
    layout->addSpacing(ScaleTruncated(10, dpi_scale_));

    connect(m_createGroup, &QPushButton::clicked, this, &UI_BottomBar::onCreateGroupBtnClicked);
    connect(m_createCircle, &QPushButton::clicked, this, &UI_BottomBar::onCreateCircleBtnClicked);
    connect(m_subscribe, &QPushButton::clicked, this, &UI_BottomBar::onSubscribeBtnClicked);
    connect(m_fastAlert, &QPushButton::clicked, this, &UI_BottomBar::onFastAlertBtnClicked);
    connect(m_safetyKivo, &QPushButton::clicked, this, &UI_BottomBar::onSafetyKivoBtnClicked);
    connect(m_training, &QPushButton::clicked, this, &UI_BottomBar::onTrainingBtnClicked);
    connect(m_more, &QPushButton::clicked, this, &UI_BottomBar::onMenuBtnClicked);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigUserAuthState, this, &UI_BottomBar::OnAuthRes);
    connect(controller, &BLLController::SigStoreAccountUpperData, this, &UI_BottomBar::onStoreAccountUpperData);
    // The signal tells only of later changes, so the value already stored is read once here.
    onStoreAccountUpperData();
}

UI_BottomBar::~UI_BottomBar() = default;

// w and side are logical sizes. The picture is scaled along one axis to side and keeps its
// proportions: with byHeight, side 20 at scale 1.5 gives a picture 30 pixels high and as wide as
// its shape demands.
UI_BottomBar::Button *UI_BottomBar::makeButton(const QString &tip, int w, const QString &picture, bool byHeight, int side)
{
    auto *button = new Button(this);
    SetRichTextToolTip(button, tip);
    button->setContentsMargins(0, 0, 0, 0);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->SetScaledFixedSize(w, 40);
    const int scaledSide = ScaleRounded(side, dpi_scale_);
    const QPixmap image(picture);
    button->setIcon(QIcon(byHeight ? image.scaledToHeight(scaledSide, Qt::SmoothTransformation)
                                   : image.scaledToWidth(scaledSide, Qt::SmoothTransformation)));
    // An icon is not enlarged beyond its picture, so an icon area as big as the button just
    // centres it. This reads the button's size and must come after SetScaledFixedSize.
    button->setIconSize(button->size());
    button->setStyleSheet(kButtonStyle);
    return button;
}

// The menu's right edge lands 27 logical pixels right of the button's left edge and its foot at
// the button's top. With p = (1000, 800), a 140 x 162 menu and scale 1.5, x = 1000 - 210 + 40.5,
// cut to 830, and y = 800 - 243 = 557.
QPoint UI_BottomBar::MenuPosition(const QPoint &p, int w, int h, double scale)
{
    return QPoint(int(p.x() - w * scale + 27 * scale), int(p.y() - h * scale));
}

void UI_BottomBar::SetMessageMode(bool message_mode)
{
    m_messageMode = message_mode;
    applyGroupButtonRule();
}

// The event's own data is not used; the rule asks the controller for the user again.
void UI_BottomBar::OnAuthRes(CallbackUserAuthStateStructOut)
{
    applyGroupButtonRule();
}

void UI_BottomBar::applyGroupButtonRule()
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    TL_LOG_INFO << "SetCreateGroupBtnVisible: " << user.short_num;
    // Create Group also needs a short number: with short_num 0 in message mode, Create Circle and
    // Subscribe show but Create Group does not.
    m_createGroup->setVisible(user.short_num != 0 && m_messageMode);
    m_createCircle->setVisible(m_messageMode);
    m_subscribe->setVisible(m_messageMode);
}

void UI_BottomBar::SetFastAlertBtnVisible(bool visible)
{
    m_fastAlert->setVisible(visible);
}

void UI_BottomBar::onStoreAccountUpperData()
{
    m_safetyKivo->setVisible(ReadStoredQrCodeInfo().qrSwitch != 0);
}

void UI_BottomBar::onCreateGroupBtnClicked()
{
    // The user is read at each click, so the form gets the account signed in at that moment.
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    Present(TLMessageGroupCreate::GetInstance(user.user_id, user.user_name)->FormWindow());
}

void UI_BottomBar::onCreateCircleBtnClicked()
{
    TL_LOG_DEBUG << "UI_BottomBar::onCreateCircleBtnClicked";
    Present(UICreateCircleGroup::getInstance());
}

void UI_BottomBar::onSubscribeBtnClicked()
{
    Present(UISubscribeGroup::getInstance());
}

void UI_BottomBar::onFastAlertBtnClicked()
{
    emit SigFastAlert();
}

void UI_BottomBar::onSafetyKivoBtnClicked()
{
    auto *menu = new UISafetyKivoMenu(this);
    // MenuPosition needs screen coordinates, so the button's top left corner is mapped first; 263
    // and 136 are the logical width and height passed for this menu.
    const QPoint p = m_safetyKivo->mapToGlobal(QPoint(0, 0));
    const QPoint at = MenuPosition(p, 263, 136, dpi_scale_);
    menu->MoveTo(at.x(), at.y());
    menu->show();
}

void UI_BottomBar::onTrainingBtnClicked()
{
    BllGetSafetyInfoUrlStructOut urls;
    BLLController::GetInstance()->BllGetSafetyInfoUrl(&urls);
    TL_LOG_INFO << "training center:" << UrlForLog(urls.training_center);
    // With an empty address the click does nothing beyond the log line.
    if (!urls.training_center.isEmpty())
        OpenWebAddressOutside(QUrl(urls.training_center));
}

void UI_BottomBar::onMenuBtnClicked()
{
    auto *menu = new UI_PlatformMenu(this);
    const QPoint p = m_more->mapToGlobal(QPoint(0, 0));
    const QPoint at = MenuPosition(p, 140, 162, dpi_scale_);
    menu->MoveTo(at.x(), at.y());
    // The badge is set at each opening, so it reflects whether an installer address is known at
    // that moment.
    menu->SetUpdateBadgeVisible(!TLUpdateCilentInfo::InstallerAddress().isEmpty());
    menu->show();
}

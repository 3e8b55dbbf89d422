#pragma once

#include "tl_basic_dialog.h"
#include "tl_message_emergency_status.h"
#include "ui_orgfunctionwidget.h"

#include <QPropertyAnimation>

class BasicBadgeNumber;
class OnlineStatusLoadingWidget;
class QLabel;
class QPushButton;
class QStackedWidget;
class TLSessionLockWatch;
class UI_BottomBar;
class UI_MainTabItem;
class UIMessageFunctionWidget;

// The main window after sign-in: the account header with its online mark,
// the silence and network banners, the Message and Organization tabs with
// their indicators, the two pages and the bottom bar. It docks at the top
// edge of the screen and follows the sign-in state and the session.
class UI_MainPlatform : public BasicDialog
{
    Q_OBJECT

public:
    UI_MainPlatform(QWidget *parent, int mode);
    ~UI_MainPlatform() override;

    // The first showing after sign-in: near the right edge of the work area,
    // a little above the middle.
    void ShowAtStart();
    // Brought back (the tray): where it was, within the work area.
    void Show();
    void Hide();
    void SetFastAlertBtnVisible(bool visible);
    void OpenOrgNoticeGroup(qint64 group_id);
    void RefreshEmergencyDataStatus();

    // The window's logical height for an available height in physical pixels:
    // on a screen too low for the least height it leaves room above it.
    static int WindowHeight(int available_height, double scale);
    // The docked rectangles: slid in (top -6) and slid out (6 pixels showing).
    static QRect SlideInRect(const QRect &geometry);
    static QRect SlideOutRect(const QRect &geometry);
    // The phone as the account views show it: trimmed, with one leading "+".
    static QString NormalizePhone(const QString &phone);

    // What the window shows, for the views that test it.
    QWidget *TabBar() const { return m_tabBar; }
    QWidget *SilenceBanner() const { return m_silenceBanner; }
    QWidget *NetworkBanner() const { return m_networkBanner; }
    QPushButton *StatusButton() const { return m_statusButton; }
    OnlineStatusLoadingWidget *LoadingIndicator() const { return m_loading; }
    QLabel *NameLabel() const { return m_nameLabel; }
    QStackedWidget *Pages() const { return m_pages; }
    UI_BottomBar *BottomBar() const { return m_bottomBar; }
    UI_OrgFunctionWidget *OrgPage() const { return m_orgPage; }
    UIMessageFunctionWidget *MessagePage() const { return m_messagePage; }
    UI_MainTabItem *MessageTab() const { return m_messageTab; }
    UI_MainTabItem *OrgTab() const { return m_orgTab; }
    QLabel *MessageAlertIcon() const { return m_messageAlertIcon; }
    QLabel *MessagePanicIcon() const { return m_messagePanicIcon; }
    BasicBadgeNumber *MessageNumberBadge() const { return m_messageNumber; }
    BasicBadgeNumber *MessageDotBadge() const { return m_messageDot; }
    QLabel *OrgAlertIcon() const { return m_orgAlertIcon; }
    BasicBadgeNumber *OrgNumberBadge() const { return m_orgNumber; }
    BasicBadgeNumber *OrgDotBadge() const { return m_orgDot; }
    QPropertyAnimation *SlideAnimation() { return &m_slide; }

signals:
    void ExitApp();
    // The bottom bar's Fast Alert button.
    void SigFastAlert();
    // The user agreed to the terms: sign in again with the consent.
    void SigAcceptPrivacy();

public slots:
    void onMessageTabClicked();
    void onOrgTabClicked();
    void onCloseWnd();
    void onShowMinWnd();
    void onChangeAccountBtnClicked();
    void onMessageGroupStatusUpdate(MessageEmergencyStatus status);
    void onOrgEmergencyStatus(OrgEmergencyStatus org_status);
    void onAuthStatusChanged(int status);
    void onAuthRes(int status);
    void onAgreeWidgetLinkActivated(QString link);
    void onMyAccountInfo();
    void onSilenceModeChangeInfo(uchar silence_mode);
    void onCallbackOrgAccountChangeInfo();
    void updateOnlineStatus(int state);

    // Session and power events of the desktop.
    void onSessionLockChanged(bool locked);
    void onSessionActiveChanged(bool active);
    void onPrepareForSleep(bool sleeping);
    void onPrepareForShutdown(bool shuttingDown);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUiByMode();
    void setupTabs();
    void setupPages();
    void initConnections();
    QWidget *makeBanner(const QString &icon, const QString &text, const QFont &font);
    void selectMessageTab();
    void slideTo(const QRect &target);
    void exitOnce();

    QWidget *m_silenceBanner = nullptr;
    QWidget *m_networkBanner = nullptr;
    QWidget *m_tabBar = nullptr;
    QWidget *m_messageStatus = nullptr;
    QLabel *m_messageAlertIcon = nullptr;
    QLabel *m_messagePanicIcon = nullptr;
    BasicBadgeNumber *m_messageNumber = nullptr;
    BasicBadgeNumber *m_messageDot = nullptr;
    QWidget *m_orgStatus = nullptr;
    QLabel *m_orgAlertIcon = nullptr;
    BasicBadgeNumber *m_orgDot = nullptr;
    BasicBadgeNumber *m_orgNumber = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_statusButton = nullptr;
    OnlineStatusLoadingWidget *m_loading = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_accountButton = nullptr;
    UI_MainTabItem *m_messageTab = nullptr;
    UI_MainTabItem *m_orgTab = nullptr;
    UI_BottomBar *m_bottomBar = nullptr;
    int m_mode = 2;
    UI_OrgFunctionWidget *m_orgPage = nullptr;
    UIMessageFunctionWidget *m_messagePage = nullptr;
    QPropertyAnimation m_slide;
    int m_slideDuration = 300;
    int m_dockedTop = -6;
    TLSessionLockWatch *m_sessionWatch = nullptr;
    // A consent dialog or a fatal account message is open: states of its
    // kind arriving meanwhile are only logged.
    bool m_consentOpen = false;
    bool m_fatalMessageOpen = false;
    bool m_exitEmitted = false;
};

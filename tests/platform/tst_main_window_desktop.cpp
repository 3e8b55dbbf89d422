// The signed-in main window on a desktop with a window manager (and with a
// compositing manager too). The main window stays on top of every other
// window, so the client's menus, windows and questions must still be where
// the user can see and reach them. The test starts each desktop itself and
// runs this same program on it as a probe.
#include "bridge/tl_bllcontroller.h"
#include "directory/tl_emergency_download_check.h"
#include "group_admin/tl_message_details_group.h"
#include "group_admin/tl_message_group_create.h"
#include "group_admin/ui_create_circle_group.h"
#include "group_admin/ui_message_group_edit_form.h"
#include "group_admin/ui_message_group_menu.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_frame.h"
#include "notice/notice.h"
#include "tl_alert_popup_message_box.h"
#include "tl_app_test_environment.h"
#include "tl_basic_button.h"
#include "tl_basic_dialog.h"
#include "tl_basic_title_bar.h"
#include "tl_basic_widget.h"
#include "tl_basic_window_position.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_posted_events.h"
#include "tl_probe_main.h"
#include "tl_slow_wait.h"
#include "tl_test_desktop.h"
#include "tl_window_on_screen.h"
#include "ui_bottombar.h"
#include "ui_map_download_guide.h"
#include "ui_mainplatform.h"
#include "ui_message_function_widget.h"
#include "ui_orgfunctionwidget.h"
#include "ui_platform_menu.h"
#include "ui_settings.h"
#include "ui_update.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstring>
#include <memory>

#include <QX11Info>
#include <xcb/xcb.h>

namespace {

// The launching test hands this name to RunProbe() with the row's tag, and main() hands it to
// RunTestOrProbe(), so both sides must go on using the same constant.
const char kProbeSetup[] = "TL_MAIN_WINDOW_DESKTOP_PROBE";

QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void MovePointerThroughTheServer(const QPoint &at)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

// Counts the presses of a mouse button the X server hands the window, as
// input extension events: the window manager hands a click on once it has
// acted on it.
class PressesOf : public QAbstractNativeEventFilter
{
public:
    // Keeps the window's X id, not the widget: winId() makes the native window if there is none
    // yet, and presses are matched by that id. Make the object before the click it is to count.
    explicit PressesOf(const QWidget *window)
        : m_window(window->winId())
    {
        xcb_connection_t *connection = QX11Info::connection();
        const char name[] = "XInputExtension";
        // The server gives each extension its number at run time, so it has to be asked for. The
        // length leaves out the closing zero: sizeof name is 16, the name sent has 15 characters.
        // The reply comes from malloc, hence std::free as the deleter.
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr),
            &std::free);
        // Zero means that the extension is missing. Extension numbers start at 128, so no event
        // then matches and count stays 0.
        m_input = reply && reply->present ? reply->major_opcode : 0;
        qApp->installNativeEventFilter(this);
    }
    ~PressesOf() override { qApp->removeNativeEventFilter(this); }

    int count = 0;

    // Runs for the events of all the program's windows before Qt handles them. It returns false on
    // each path, so counting takes no event away from Qt.
    bool nativeEventFilter(const QByteArray &type, void *message, long *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_ge_generic_event_t *>(message);
        // A button press of the input extension names its window at byte 24.
        constexpr quint16 kButtonPress = 4;
        quint32 window = 0;
        // Copied before the kind of event is known, which stays in bounds because an X event has
        // at least 32 bytes and this reads bytes 24 to 27. The number means a window just for the
        // events the next condition lets through; memcpy() reads it without relying on alignment.
        std::memcpy(&window, static_cast<const char *>(message) + 24, sizeof window);
        // The top bit marks an event another client sent with SendEvent, so it is masked out: 163
        // and 35 both count as XCB_GE_GENERIC. The extension number must match too, since another
        // extension may use generic events with its own type 4.
        if ((event->response_type & ~0x80) == XCB_GE_GENERIC && event->extension == m_input &&
            event->event_type == kButtonPress && window == m_window)
            ++count;
        return false;
    }

private:
    const WId m_window;
    quint8 m_input = 0;
};

// A panel of the desktop along one edge of the screen: a dock window that
// reserves its strip, which the window manager takes off the work area.
class DesktopPanel
{
public:
    // Builds the strip and the numbers that reserve it, sets both on a window that is not shown
    // yet, then shows it. The window manager answers in its own time, so the caller has to wait
    // until availableGeometry() has changed.
    DesktopPanel(Qt::Edge edge, int thickness)
    {
        const QRect screen = ScreenArea();
        QRect strip = screen;
        // left, right, top, bottom, then each strip's start and end.
        quint32 struts[12] = {};
        switch (edge) {
        case Qt::TopEdge:
            strip.setHeight(thickness);
            struts[2] = quint32(thickness);
            // The end of a strip is its last pixel, not its length: on a screen 1600 wide right()
            // is 1599. The start at index 8 stays 0, so the reservation runs along the whole edge.
            struts[9] = quint32(screen.right());
            break;
        case Qt::BottomEdge:
            // bottom() is the last row inside the rectangle, hence the + 1: with 1000 rows and a
            // thickness of 40 the top becomes 999 + 1 - 40 = 960, and rows 960 to 999 are the 40
            // wanted. The right edge is worked out likewise.
            strip.setTop(screen.bottom() + 1 - thickness);
            struts[3] = quint32(thickness);
            struts[11] = quint32(screen.right());
            break;
        case Qt::LeftEdge:
            strip.setWidth(thickness);
            struts[0] = quint32(thickness);
            struts[5] = quint32(screen.bottom());
            break;
        case Qt::RightEdge:
            strip.setLeft(screen.right() + 1 - thickness);
            struts[1] = quint32(thickness);
            struts[7] = quint32(screen.bottom());
            break;
        }
        m_window.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        m_window.setStyleSheet(QStringLiteral("background-color: rgb(40, 40, 40);"));
        m_window.setGeometry(strip);
        xcb_connection_t *connection = QX11Info::connection();
        // winId() creates the window on the server without showing it. That lets the strut
        // properties be in place before show(), so the window manager can read them as it first
        // handles the panel.
        const auto id = xcb_window_t(m_window.winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                            32, 12, struts);
        // The older property takes just the first 4 of the same 12 numbers, the widths without the
        // starts and ends, for a window manager that does not read the partial form.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                            struts);
        m_window.show();
        xcb_flush(connection);
    }

    // The screen less the panel's strip.
    static QRect WorkAreaBeside(Qt::Edge edge, int thickness)
    {
        // Worked out from the thickness alone, so that the test has an expected area that does not
        // come from the window manager. QMargins takes left, top, right, bottom: a panel of 64 at
        // the left of a 1600x1000 screen leaves x 64, width 1536, height 1000.
        const QMargins taken(edge == Qt::LeftEdge ? thickness : 0, edge == Qt::TopEdge ? thickness : 0,
                             edge == Qt::RightEdge ? thickness : 0, edge == Qt::BottomEdge ? thickness : 0);
        return ScreenArea() - taken;
    }

private:
    static xcb_atom_t Atom(const char *name)
    {
        xcb_connection_t *connection = QX11Info::connection();
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QWidget m_window;
};

template <typename Window>
Window *ShownTopLevel()
{
    // Returns the first visible match, a subclass of Window included, and the order of
    // topLevelWidgets() is not defined, so callers should have one such window open at a time.
    // Visible is Qt's own state: the window may not be drawn yet, which is why the cases then wait
    // for it to be exposed.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The title bar's close button: its rightmost button that shows.
QPushButton *CloseButton(QWidget *window)
{
    QPushButton *rightmost = nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // Positions are taken in the window's coordinates because the buttons may have different
        // parents. A button counts as part of the title bar when its top is at most 40 pixels
        // down; the result is null when none qualifies.
        if (!button->isVisibleTo(window) || button->mapTo(window, QPoint(0, 0)).y() > 40)
            continue;
        if (!rightmost || button->mapTo(window, QPoint(0, 0)).x() > rightmost->mapTo(window, QPoint(0, 0)).x())
            rightmost = button;
    }
    return rightmost;
}

} // namespace

// Runs on one desktop; TL_MAIN_WINDOW_DESKTOP_PROBE names which.
class MainWindowProbe : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    UI_MainPlatform *m_window = nullptr;

    QRect mainWindowArea() const { return OnScreen(m_window); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        SetOnlineCheck([] { return true; });
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        m_window = new UI_MainPlatform(nullptr, 2);
        QVERIFY(QTest::qWaitFor([this] { return m_window->MessagePage()->IsLoaded(); }, kSlowWaitMs));
        // Must be taken before show(): ShowsOnTop() gets it as the picture of the screen without
        // the main window, to judge whether the window has been drawn.
        const QImage empty = GrabWholeScreen();
        m_window->show();
        // Where the application object puts it: near the right edge.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Leaves 30 pixels at the right edge and three eighths of the spare height above the
        // window. With 1000 rows free and a window of 600, 400 / 2 * 3 / 4 puts it at 150.
        m_window->MoveTo(available.width() - m_window->width() - 30,
                         (available.height() - m_window->height()) / 2 * 3 / 4);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(mainWindowArea().topLeft(), m_window->pos());
        // Drawn on the screen, through the compositing manager where one runs.
        QTRY_VERIFY_WITH_TIMEOUT(ShowsOnTop(m_window, empty), kSlowWaitMs);
    }

    // What a failed case left open covers no later case.
    void cleanup()
    {
        UI_Update::getUnInstance();
        UIMapDownloadGuide::getUnInstance();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The main window stays open because all cases share it. Any other visible top-level
            // window built on one of these two bases is closed.
            if (window != m_window && window->isVisible()
                && (qobject_cast<BasicWidget *>(window) || qobject_cast<BasicDialog *>(window)))
                window->close();
        }
        QVERIFY(RunPostedEvents());
    }

    void cleanupTestCase()
    {
        delete m_window;
        BLLController::GetInstance()->BllTLLogicUninit();
        BLLController::GetUnInstance();
    }

    void menusOpenAboveTheMainWindow_data()
    {
        QTest::addColumn<bool>("mainMenu");
        QTest::newRow("main menu") << true;
        QTest::newRow("group menu") << false;
    }

    void menusOpenAboveTheMainWindow()
    {
        QFETCH(bool, mainMenu);
        // A right-click menu opens at the pointer, here over the group list.
        MovePointerThroughTheServer(mainWindowArea().topLeft() + QPoint(60, 260));
        QTRY_VERIFY(mainWindowArea().contains(QCursor::pos()));
        const QImage before = GrabWholeScreen();
        BasicPopTextMenu *menu = nullptr;
        if (mainMenu) {
            m_window->BottomBar()->onMenuBtnClicked();
            menu = ShownTopLevel<UI_PlatformMenu>();
        } else {
            UIMessageGroupItem::GroupItemInfo info;
            info.group_id = 810002;
            info.group_type = 1;
            info.group_name = QStringLiteral("Safety Team");
            m_window->MessagePage()->onGroupItemRightClicked(info);
            menu = ShownTopLevel<UIMessageGroupMenu>();
        }
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Without an overlap the next step would prove nothing: a menu beside the main window is
        // seen whatever the stacking order is.
        QVERIFY(mainWindowArea().intersects(OnScreen(menu)));
        QTRY_VERIFY(ShowsOnTop(menu, before));
        menu->close();
    }

    void windowFromTheOrganizationTabIsClearOfTheMainWindow()
    {
        m_window->OrgPage()->onNoticeBtnClicked();
        QWidget *notice = nullptr;
        // The assignment is part of the condition, so each retry looks again and the last result
        // stays in notice for the steps below.
        QTRY_VERIFY((notice = ShownTopLevel<Notice>()));
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QPushButton *close = CloseButton(notice);
        QVERIFY(close);
        QTRY_VERIFY(Placed(notice));
        // Waiting for Placed() comes first because this rectangle is the window's place on the
        // screen plus the button's offset inside it; a window still moving would give a stale one.
        const QRect cross(OnScreen(notice).topLeft() + close->mapTo(notice, QPoint(0, 0)), close->size());
        QVERIFY2(ScreenArea().contains(cross), qPrintable(QStringLiteral("x at %1,%2").arg(cross.x()).arg(cross.y())));
        QVERIFY(!cross.intersects(mainWindowArea()));
        notice->close();
    }

    // A modal question, and the Group Details window the messaging window
    // opens (not modal), stay above the window they belong to.
    void windowStaysAboveItsOwner_data()
    {
        QTest::addColumn<bool>("modalQuestion");
        QTest::newRow("modal question") << true;
        QTest::newRow("group details") << false;
    }

    void windowStaysAboveItsOwner()
    {
        QFETCH(bool, modalQuestion);
        BasicWidget owner;
        owner.SetTitle(QStringLiteral("Owner"));
        owner.SetFrameFixedSize(700, 500);
        // A strong blue, so that a nearly white pixel where the two windows overlap cannot come
        // from the owner's content.
        owner.GetContentWidget()->setStyleSheet(QStringLiteral("background-color: rgb(30, 90, 200);"));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        owner.activateWindow();
        QTRY_VERIFY(owner.isActiveWindow());
        QWidget *window = nullptr;
        if (modalQuestion) {
            window = ShowModalMessageBox(QStringLiteral("Notification"),
                                         QStringLiteral("Are you sure you want to quit without saving?"),
                                         QMessageBox::Ok | QMessageBox::Cancel, &owner);
        } else {
            MessageGroupStateInfoStruct state;
            state.group_id = 810002;
            state.group_name = QStringLiteral("Safety Team");
            TLMessageDetailsGroup *details = TLMessageDetailsGroup::getInstance();
            details->onDetailInitial(state);
            details->showNormal();
            details->activateWindow();
            window = details;
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A point of the window over its owner, where the window is now.
        const auto inside = [&] {
            // Worked out anew on each call, since the window may still be moving. The point lies
            // 12 pixels in from the overlap's left edge, halfway down; with no overlap it is (-1,
            // -1), which the x test below turns down before a pixel is read.
            const QRect both = OnScreen(&owner) & OnScreen(window);
            return both.isEmpty() ? QPoint(-1, -1) : QPoint(both.left() + 12, both.center().y());
        };
        QTRY_VERIFY_WITH_TIMEOUT(Placed(window) && inside().x() >= 0 && Near(ScreenPixel(inside()), Qt::white), kSlowWaitMs);
        const QRect shown = OnScreen(window);

        // A pop-up comes and goes; then the user clicks the owner beside the
        // window, which the window manager raises.
        ShowMessageBox(QStringLiteral("Check In"), QStringLiteral("Please check in."));
        UI_MessageBox *popUp = ShownTopLevel<UI_MessageBox>();
        QVERIFY(popUp);
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        popUp->close();
        QTRY_VERIFY(!ShownTopLevel<UI_MessageBox>());
        const QRect ownerArea = OnScreen(&owner);
        QPoint beside;
        // Tries a point near each corner of the owner and keeps the last one outside the window,
        // as the loop does not stop at a match. A QPoint left at (0, 0) means that the window
        // covers all four.
        for (const QPoint &at : {ownerArea.topLeft() + QPoint(40, 100), ownerArea.topRight() + QPoint(-40, 100),
                                 ownerArea.bottomLeft() + QPoint(40, -40), ownerArea.bottomRight() + QPoint(-40, -40)})
            if (!shown.contains(at))
                beside = at;
        QVERIFY(!beside.isNull());
        // Starts counting before the click, so the press is not missed. The window manager has
        // acted on the click once the owner gets it, and looking at the pixel earlier could pass
        // before the owner was raised.
        PressesOf presses(&owner);
        ClickThroughTheServer(beside);
        QTRY_VERIFY_WITH_TIMEOUT(presses.count > 0, kSlowWaitMs);
        QVERIFY(RunPostedEvents());
        QTRY_VERIFY(Near(ScreenPixel(inside()), Qt::white));
        if (modalQuestion)
            static_cast<UI_MessageBoxModal *>(window)->onSigCancel();
        else
            window->close();
    }

    // The boxes of the main menu and their notices are windows like the
    // others: Settings, opened after them, comes above them.
    void aWindowOpenedLaterComesAboveEarlierBoxes()
    {
        // Opens the menu anew and calls the chosen item on it. A QVERIFY in here leaves the lambda
        // alone, not the case, so the case itself checks afterwards that the item's window came
        // up.
        const auto choose = [this](void (UI_PlatformMenu::*item)()) {
            m_window->BottomBar()->onMenuBtnClicked();
            UI_PlatformMenu *menu = ShownTopLevel<UI_PlatformMenu>();
            QVERIFY(menu);
            (menu->*item)();
        };
        choose(&UI_PlatformMenu::onUpdateItemClicked);
        QWidget *update = ShownTopLevel<UI_Update>();
        QVERIFY(update);
        QVERIFY(ShowActive(update));
        ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("Network unavailable, please check your network settings."));
        UI_MessageBox *notice = ShownTopLevel<UI_MessageBox>();
        QVERIFY(notice);
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QTRY_VERIFY(Placed(notice));

        const QImage before = GrabWholeScreen();
        choose(&UI_PlatformMenu::onSettingsItemClicked);
        QWidget *settings = ShownTopLevel<UI_Settings>();
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        // Settings has to overlap both earlier boxes; otherwise being on top of them would not be
        // tested.
        QVERIFY(OnScreen(settings).intersects(OnScreen(update)) && OnScreen(settings).intersects(OnScreen(notice)));
        QTRY_VERIFY_WITH_TIMEOUT(ShowsOnTop(settings, before), kSlowWaitMs);
        settings->close();
        notice->close();
        UI_Update::getUnInstance();
    }

    // A question opened while another window is active comes above it with
    // the window it belongs to (Create Group's question under a Create Circle
    // window the user had raised).
    void aQuestionOpensInViewAboveItsOwner()
    {
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        UIMessageGroupEditForm *form = TLMessageGroupCreate::GetInstance(user.user_id, user.user_name)->FormWindow();
        form->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        UICreateCircleGroup *circle = UICreateCircleGroup::getInstance();
        // Raised after the form, so the form that owns the question is beneath another window when
        // its Cancel button is clicked.
        QVERIFY(ShowActive(circle));

        const QImage before = GrabWholeScreen();
        form->cancelButton->click();
        UI_MessageBoxModal *question = ShownTopLevel<UI_MessageBoxModal>();
        QVERIFY(question);
        QVERIFY(QTest::qWaitForWindowExposed(question));
        QVERIFY(OnScreen(question).intersects(OnScreen(circle)));
        QTRY_VERIFY_WITH_TIMEOUT(Placed(question) && ShowsOnTop(question, before), kSlowWaitMs);
        question->onSigCancel();
        circle->close();
        form->close();
    }

    // Alert pop-ups stay above every window. A box the user's click opens
    // meanwhile from another window (a location card whose position is
    // unknown, Create Group's question) is seen whole, and the pop-up too.
    void aBoxOpenedWhileAnAlertPopsUpIsSeen_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("location unknown") << false;
        QTest::newRow("question") << true;
    }

    void aBoxOpenedWhileAnAlertPopsUpIsSeen()
    {
        QFETCH(bool, question);
        auto *popUp = new AlertPopupMessageBox(QStringLiteral("Lockdown"), QStringLiteral("Lock the doors."), 2, nullptr);
        popUp->setAttribute(Qt::WA_DeleteOnClose);
        popUp->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        QTRY_VERIFY(Placed(popUp));
        BasicWidget conversationWindow;
        conversationWindow.SetTitle(QStringLiteral("Front Office"));
        conversationWindow.SetFrameFixedSize(600, 450);
        auto *conversation = new TLMessageChatInfo(conversationWindow.GetContentWidget());
        UIMessageGroupEditForm *form = nullptr;
        if (question) {
            UserBasicInfoStruct user;
            BLLController::GetInstance()->GetUserBasicInfo(&user);
            form = TLMessageGroupCreate::GetInstance(user.user_id, user.user_name)->FormWindow();
            QVERIFY(ShowActive(form));
        } else {
            QVERIFY(ShowActive(&conversationWindow));
        }

        const QImage before = GrabWholeScreen();
        QWidget *box = nullptr;
        if (question) {
            form->cancelButton->click();
            box = ShownTopLevel<UI_MessageBoxModal>();
        } else {
            conversation->onShowLocationInfo(0, 0, QStringLiteral("Gate"));
            box = ShownTopLevel<UI_MessageBox>();
        }
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_VERIFY_WITH_TIMEOUT(Placed(box) && ShowsOnTop(box, before), kSlowWaitMs);
        // The pop-up stays above the box, so a shared area would hide part of the box. Both are
        // seen whole only when they do not overlap.
        QVERIFY(!OnScreen(box).intersects(OnScreen(popUp)));
        if (question)
            static_cast<UI_MessageBoxModal *>(box)->onSigCancel();
        else
            box->close();
        if (form)
            form->close();
        popUp->close();
    }

    // The guide a synchronisation brings up shows above the window the user
    // synchronised from (here the group's details, kept above the main window).
    void theGuideShowsAboveTheWindowItCameFrom()
    {
        MessageGroupStateInfoStruct state;
        state.group_id = 810002;
        state.group_name = QStringLiteral("Safety Team");
        TLMessageDetailsGroup *details = TLMessageDetailsGroup::getInstance();
        details->onDetailInitial(state);
        QVERIFY(ShowActive(details));

        const QImage before = GrabWholeScreen();
        QVERIFY(PrepareEmergencyDataDownload(OfflineNotice::NonBlocking));
        QWidget *guide = ShownTopLevel<UIMapDownloadGuide>();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QVERIFY(OnScreen(guide).intersects(OnScreen(details)));
        QTRY_VERIFY_WITH_TIMEOUT(Placed(guide) && ShowsOnTop(guide, before), kSlowWaitMs);
        UIMapDownloadGuide::getUnInstance();
        details->close();
    }

    // Full screen fills the work area, wherever the desktop's panel stands:
    // the window's own buttons stay clear of it.
    void fullScreenFillsTheWorkArea_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("thickness");
        QTest::newRow("panel at the top") << int(Qt::TopEdge) << 24;
        QTest::newRow("panel at the left") << int(Qt::LeftEdge) << 64;
        QTest::newRow("panel at the right") << int(Qt::RightEdge) << 64;
        QTest::newRow("panel at the bottom") << int(Qt::BottomEdge) << 40;
    }

    void fullScreenFillsTheWorkArea()
    {
        QFETCH(int, edge);
        QFETCH(int, thickness);
        const QRect area = DesktopPanel::WorkAreaBeside(Qt::Edge(edge), thickness);
        DesktopPanel panel(Qt::Edge(edge), thickness);
        // The panel's strip takes effect when the window manager has handled the new dock. Zooming
        // before that would fill the old, larger area. The panel lives until the end of the case,
        // and its strip with it.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(), area, kSlowWaitMs);
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->onAddGroup(810001, QStringLiteral("Front Office"), 1);
        QVERIFY(ShowActive(frame));

        frame->GetTitleBar()->onZoomScreen();
        // The frame's area on the screen stops 3 pixels short of each side. With the 24 pixel
        // panel at the top of a 1600x1000 screen, the area is 1600x976 from (0, 24) and the frame
        // 1594x970 from (3, 27).
        const QRect filled = area.marginsRemoved(QMargins(3, 3, 3, 3));
        QTRY_COMPARE_WITH_TIMEOUT(OnScreen(frame), filled, kSlowWaitMs);
        for (QPushButton *button : frame->GetTitleBar()->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(frame))
                continue;
            const QRect shown(OnScreen(frame).topLeft() + button->mapTo(frame, QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("a button at %1,%2").arg(shown.x()).arg(shown.y())));
        }
        frame->onCloseUI();
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
    }

    void longMessageBoxFitsTheScreen()
    {
        // 120,000 characters.
        ShowMessageBox(QStringLiteral("Notification"), QStringLiteral("account ").repeated(15000));
        UI_MessageBox *box = ShownTopLevel<UI_MessageBox>();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QRect shown = OnScreen(box);
        QVERIFY2(ScreenArea().contains(shown),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y())));
        QVERIFY(box->OkButton()->isVisible());
        box->close();
    }
};

class TstMainWindowDesktop : public QObject
{
    Q_OBJECT

private slots:
    void onTheDesktop_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("window manager") << false;
        QTest::newRow("window manager and compositor") << true;
    }

    void onTheDesktop()
    {
        QFETCH(bool, compositor);
        // Each row has a desktop of its own. The order is fixed: the window manager and the
        // compositing manager are clients of the server, and the probe comes once all of them run.
        TestDesktop desktop;
        // Room for the main window and a wide window beside it.
        QVERIFY(desktop.StartServer(QStringLiteral("1600x1000x24")));
        QVERIFY(desktop.StartWindowManager());
        if (compositor)
            QVERIFY(desktop.StartCompositingManager());
        // The row's tag goes to the probe as the setup's value, and a failed probe fails the row.
        QVERIFY2(desktop.RunProbe(kProbeSetup, QString::fromLatin1(QTest::currentDataTag())),
                 "the probe failed on this desktop (its output is above)");
    }
};

int main(int argc, char *argv[])
{
    // One program holds both classes: started plainly it is the test that sets up the desktops,
    // started by RunProbe() it is the probe on one of them.
    return RunTestOrProbe<MainWindowProbe, TstMainWindowDesktop>(argc, argv, kProbeSetup);
}

#include "tst_main_window_desktop.moc"

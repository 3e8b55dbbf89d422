/*
 * Checks the toolkit's frameless windows, BasicDialog and BasicWidget, with the title bar and the
 * shadow window that belong to them. Title bar buttons raise signals on the window, and the
 * window's owner decides what a close means; Escape and the window manager's close are led down
 * that same road under set conditions. The helpers send mouse events straight to a widget, find
 * title bar buttons by their place in the layout, and build windows with a given kind of close
 * box. Positions and sizes are exact, so init() fixes the factor at 1.0 before each test.
 */
#include "tl_basic_dialog.h"
#include "tl_basic_main_window.h"
#include "tl_basic_widget.h"
#include "tl_fake_dpi.h"
#include "tl_posted_events.h"
#include "tl_window_manager_close.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The title bar's row: spacing, logo, title, stretch, then the buttons.
enum TitleBarItem { SettingsButton = 4, MinButton = 5, ZoomButton = 6, RestoreButton = 7, CloseButton = 9 };

// The enum values are positions in the bar's layout, spacings included. Moving or adding an entry
// there shifts them, and this would then return another button, or null for something that is no
// button.
QPushButton *TitleButton(BasicTitleBar *bar, TitleBarItem item)
{
    return qobject_cast<QPushButton *>(bar->layout()->itemAt(item)->widget());
}

// A mouse event names the button that caused it and the buttons held after it. A move has no
// cause, so it carries NoButton; a release names the left button while the held state passed in is
// empty. The global position follows from where the widget is at that moment.
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The press sets the starting point, the move does the work and the release ends the drag. The
// distance covered is to - from, as the window has not moved yet when the move is sent.
void Drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Returns null for a window built without a shadow.
BasicStandaloneShadow *ShadowOf(QWidget *window)
{
    return window->findChild<BasicStandaloneShadow *>();
}

// Has to return void, because QVERIFY leaves the function with a plain return when it fails.
void ShowAndWait(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Closes and Asks both answer the close box, but Asks leaves the window open, like a question to
// the user would. With Unanswered nothing is connected to CloseWnd. Hidden, KeptApart and
// NoTitleBar do have a connection, so a press that gets through by mistake is counted.
enum class CloseBox { Closes, Asks, Unanswered, Hidden, KeptApart, NoTitleBar };

// A window of the toolkit whose close box is set up as named; presses
// counts what reaches the close box's road.
template <typename Window>
std::unique_ptr<QWidget> WindowWithCloseBox(CloseBox box, int *presses)
{
    auto window = std::make_unique<Window>(nullptr, false, box != CloseBox::NoTitleBar);
    // The typed pointer is kept for the toolkit's own methods and signal, since the result is
    // handed out as a plain QWidget.
    Window *raw = window.get();
    if (box == CloseBox::Hidden)
        raw->template findChild<BasicTitleBar *>()->SetCloseButtonVisible(false);
    if (box == CloseBox::KeptApart)
        raw->KeepWindowManagerCloseApart();
    if (box != CloseBox::Unanswered) {
        // The window is also the context of the connection, which therefore ends with it. The
        // counter is captured as a pointer, so the caller's variable has to outlive the window.
        QObject::connect(raw, &Window::CloseWnd, raw, [raw, box, presses] {
            ++*presses;
            if (box != CloseBox::Asks)
                raw->close();
        });
    }
    return window;
}

} // namespace

// Lets a CloseBox be stored in a test table column. The macro must stand outside the unnamed
// namespace, though the enum is inside it.
Q_DECLARE_METATYPE(CloseBox)

class TstFramelessWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { screen_ = std::make_unique<FakeDpi>(96); }
    void cleanup() { screen_.reset(); }

    void defaultMetricsAreTheCommonShadow()
    {
        const BasicShadowParameters metrics = DefaultDialogMetrics();
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(metrics.keys(), (QList<int>{0, 1, 2, 3}));
        // In key order: margin 30, blur 20, and a shadow that is not shifted.
        QCOMPARE(metrics.values(), (QList<int>{30, 20, 0, 0}));
    }

    void firstResizeCentresHigherThanHalfway()
    {
        BasicDialog dialog;
        dialog.SetScaledFixedSize(400, 300);
        ShowAndWait(&dialog);
        const QSize available = QGuiApplication::primaryScreen()->availableSize();
        // The window sits at three quarters of the centred height. With 800 px available, (800 -
        // 300) / 2 = 250 and 250 * 3 / 4 = 187, both cut to whole pixels.
        QCOMPARE(dialog.pos(), QPoint((available.width() - 400) / 2, ((available.height() - 300) / 2) * 3 / 4));
        // Later resizes leave the window where it is.
        dialog.MoveTo(10, 10);
        dialog.SetScaledFixedSize(300, 200);
        QCOMPARE(dialog.pos(), QPoint(10, 10));
    }

    void moveBeforeShowCancelsCentring()
    {
        BasicWidget widget;
        widget.SetFrameFixedSize(300, 200);
        // A position given before the first show counts as the caller's choice, and neither the
        // earlier size change nor the show may replace it.
        widget.MoveTo(QPoint(20, 30));
        ShowAndWait(&widget);
        QCOMPARE(widget.pos(), QPoint(20, 30));
    }

    // A 1600 x 1000 work area with the main window near its right edge.
    void besideTheCoveringWindow_data()
    {
        QTest::addColumn<QRect>("planned");
        QTest::addColumn<QRect>("covering");
        QTest::addColumn<QPoint>("placed");
        const QRect mainWindow(1260, 100, 310, 750);
        // The planned window ends at x 899, well before the covering one starts at 1260, so
        // nothing moves.
        QTest::newRow("clear already") << QRect(100, 80, 800, 600) << mainWindow << QPoint(100, 80);
        // 1260 px are free on the left and 1600 - 1570 = 30 on the right. The window is centred in
        // the larger gap, (1260 - 1100) / 2 = 80, and its height on the screen is kept.
        QTest::newRow("left has more room") << QRect(250, 80, 1100, 700) << mainWindow << QPoint(80, 80);
        // The covering window ends at 30 + 310 = 340, which leaves 1260 px to its right. Centred
        // there, the window lands at 340 + 230 = 570.
        QTest::newRow("right has more room")
            << QRect(300, 80, 800, 600) << QRect(30, 100, 310, 750) << QPoint(340 + (1260 - 800) / 2, 80);
        // 1300 px do not fit into the 1260 px gap, so the planned place is kept although the two
        // overlap.
        QTest::newRow("fits on neither side") << QRect(235, 80, 1300, 700) << mainWindow << QPoint(235, 80);
    }

    void besideTheCoveringWindow()
    {
        QFETCH(QRect, planned);
        QFETCH(QRect, covering);
        QFETCH(QPoint, placed);
        QCOMPARE(BesideCoveringWindow(planned, covering, QRect(0, 0, 1600, 1000)), placed);
    }

    void firstCentringKeepsClearOfTheMainWindow()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        BasicWidget mainWindow;
        mainWindow.SetFrameFixedSize(200, 300);
        // Starting at mid-screen, the main window would overlap a centred dialog. On an 800 px
        // wide area it covers x 400 to 599, and the dialog would cover 300 to 499.
        mainWindow.MoveTo(QPoint(available.width() / 2, 50));
        SetMainWindow(&mainWindow);
        ShowAndWait(&mainWindow);
        BasicDialog dialog;
        dialog.SetScaledFixedSize(200, 150);
        ShowAndWait(&dialog);
        QVERIFY(!dialog.frameGeometry().intersects(mainWindow.frameGeometry()));
        QCOMPARE(dialog.y(), ((available.height() - 150) / 2) * 3 / 4);
        // The main window is a local object about to be destroyed, so the toolkit must not keep
        // pointing to it in later tests.
        SetMainWindow(nullptr);
    }

    // The window system keeps a dialog above the window it is transient for;
    // a plain window it would let sink.
    void modalWindowsAreDialogsOfTheirOwner_data()
    {
        QTest::addColumn<bool>("widget");
        QTest::newRow("frameless widget") << true;
        QTest::newRow("frameless dialog") << false;
    }

    void modalWindowsAreDialogsOfTheirOwner()
    {
        QFETCH(bool, widget);
        BasicWidget owner;
        owner.SetFrameFixedSize(400, 300);
        ShowAndWait(&owner);
        std::unique_ptr<QWidget> box;
        if (widget) {
            auto *modal = new BasicWidget(&owner);
            // A widget with a parent is drawn inside it by default. The Window flag makes it a
            // window of its own that still belongs to its owner.
            modal->setWindowFlags(modal->windowFlags() | Qt::Window);
            modal->SetModality(Qt::WindowModal);
            modal->MoveTo(QPoint(30, 40));
            box.reset(modal);
        } else {
            // No owner of its own: the active window is its owner.
            auto *modal = new BasicDialog;
            modal->SetModal(true);
            modal->MoveTo(30, 40);
            box.reset(modal);
            // The dialog has no parent to go by, so the right window must be active before it is
            // shown. Activation goes through the window system and takes time, hence the polling.
            owner.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &owner);
        }
        ShowAndWait(box.get());
        QCOMPARE(box->windowType(), Qt::Dialog);
        // The transient parent is what tells the window system to keep the box above its owner.
        QCOMPARE(box->windowHandle()->transientParent(), owner.windowHandle());
        // Becoming a dialog changes the window flags, and the position chosen before must survive
        // that.
        QCOMPARE(box->pos(), QPoint(30, 40));
    }

    // The title bar shows the window's title however it is set, by the
    // toolkit's setter or as the window's own title.
    void titleBarShowsTheWindowTitle_data()
    {
        QTest::addColumn<bool>("widget");
        QTest::addColumn<bool>("ownTitle");
        QTest::newRow("widget, toolkit's setter") << true << false;
        QTest::newRow("widget, window title") << true << true;
        QTest::newRow("dialog, toolkit's setter") << false << false;
        QTest::newRow("dialog, window title") << false << true;
    }

    void titleBarShowsTheWindowTitle()
    {
        QFETCH(bool, widget);
        QFETCH(bool, ownTitle);
        std::unique_ptr<QWidget> window;
        if (widget)
            window = std::make_unique<BasicWidget>();
        else
            window = std::make_unique<BasicDialog>();
        // One call for three ways of setting a title. The casts are right because the same
        // "widget" flag decided which class was built.
        const auto set = [&](const QString &title) {
            if (ownTitle)
                window->setWindowTitle(title);
            else if (widget)
                static_cast<BasicWidget *>(window.get())->SetTitle(title);
            else
                static_cast<BasicDialog *>(window.get())->SetTitle(title);
        };
        BasicTitleBar *bar = window->findChild<BasicTitleBar *>();
        set(QStringLiteral("Alert Details"));
        QCOMPARE(bar->Title(), QStringLiteral("Alert Details"));
        set(QStringLiteral("Alert Release Details"));
        // A second title shows that the bar follows changes and does not just take the first one.
        // The toolkit's setter must also reach the window's own title.
        QCOMPARE(bar->Title(), QStringLiteral("Alert Release Details"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Alert Release Details"));
    }

    void sizesFollowTheFakedFactor()
    {
        // Laid over the fake from init(), so the dialog built next reads 1.5: 400 x 300 becomes
        // 600 x 450, and the title bar's 60 px stand for 40 at 96 dpi.
        FakeDpi screen(144);
        BasicDialog dialog;
        dialog.SetScaledFixedSize(400, 300);
        QCOMPARE(dialog.size(), QSize(600, 450));
        QCOMPARE(dialog.GetTitleBar()->height(), 60);
        QCOMPARE(dialog.GetTitleBar()->GetDpiScale(), 1.5);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("escapePasses");
        QTest::newRow("swallowed") << false;
        QTest::newRow("passes") << true;
    }

    void escape()
    {
        QFETCH(bool, escapePasses);
        // The last argument decides about Escape. The dialog is not modal here, so letting the key
        // pass gives QDialog's usual reject, which hides it.
        BasicDialog dialog(nullptr, false, true, true, DefaultDialogMetrics(), escapePasses);
        ShowAndWait(&dialog);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(rejected.count(), escapePasses ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !escapePasses);
    }

    // Escape presses the close box of a modal window and of a box that asks
    // for it; a plain window, or one without a close box anything answers,
    // swallows it.
    void escapeIsTheCloseBoxOfAModalWindow_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<CloseBox>("box");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("presses");
        // Both window classes have to behave alike, so the same six rows are added for each, with
        // the class name put into the row name.
        for (const bool dialog : {true, false}) {
            const char *kind = dialog ? "dialog" : "widget";
            QTest::addRow("%s, modal", kind) << dialog << CloseBox::Closes << true << 1;
            QTest::addRow("%s, modal, close box asks first", kind) << dialog << CloseBox::Asks << true << 1;
            QTest::addRow("%s, not modal", kind) << dialog << CloseBox::Closes << false << 0;
            QTest::addRow("%s, modal, close box unanswered", kind) << dialog << CloseBox::Unanswered << true << 0;
            QTest::addRow("%s, modal, close box hidden", kind) << dialog << CloseBox::Hidden << true << 0;
            QTest::addRow("%s, modal, no title bar", kind) << dialog << CloseBox::NoTitleBar << true << 0;
        }
    }

    void escapeIsTheCloseBoxOfAModalWindow()
    {
        QFETCH(bool, dialog);
        QFETCH(CloseBox, box);
        QFETCH(bool, modal);
        QFETCH(int, presses);
        // Declared before the window so that it is destroyed after it, as the connected lambda
        // writes to it.
        int pressed = 0;
        const std::unique_ptr<QWidget> window =
            dialog ? WindowWithCloseBox<BasicDialog>(box, &pressed) : WindowWithCloseBox<BasicWidget>(box, &pressed);
        // Must come before the show, since Qt does not apply a changed modality to a window that
        // is already visible.
        if (modal)
            window->setWindowModality(Qt::ApplicationModal);
        window->resize(200, 100);
        ShowAndWait(window.get());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(pressed, presses);
        // The window stays open if the key was swallowed, or if the press got through but the
        // answer was a question. With Asks, one press is counted and the window is still there.
        QCOMPARE(window->isVisible(), presses == 0 || box == CloseBox::Asks);
    }

    void titleBarDragMovesTheWindow_data()
    {
        QTest::addColumn<bool>("dragDisabled");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("enabled") << false << QPoint(130, 120);
        QTest::newRow("disabled") << true << QPoint(100, 100);
    }

    void titleBarDragMovesTheWindow()
    {
        QFETCH(bool, dragDisabled);
        QFETCH(QPoint, end);
        BasicDialog dialog;
        dialog.SetScaledFixedSize(400, 300);
        dialog.MoveTo(100, 100);
        ShowAndWait(&dialog);
        BasicTitleBar *bar = dialog.GetTitleBar();
        bar->SetDragDisabled(dragDisabled);
        QSignalSpy released(bar, &BasicTitleBar::MouseRelease);
        // The drag covers (30, 20), which takes an enabled window from (100, 100) to (130, 120).
        Drag(bar, QPoint(50, 20), QPoint(80, 40));
        QCOMPARE(dialog.pos(), end);
        // The release is announced in both rows, so a listener hears of it even when dragging is
        // switched off.
        QCOMPARE(released.count(), 1);
    }

    void windowAboveTheTopComesBack_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("afterRelease");
        // A window may stick out 7 px above the screen. Further up its title bar would be hard to
        // grab again, so -50 comes back to -7, while -7 and 10 stay.
        QTest::newRow("far above") << -50 << -7;
        QTest::newRow("at the limit") << -7 << -7;
        QTest::newRow("on screen") << 10 << 10;
    }

    void windowAboveTheTopComesBack()
    {
        QFETCH(int, top);
        QFETCH(int, afterRelease);
        BasicWidget widget;
        widget.SetFrameFixedSize(300, 200);
        widget.MoveTo(QPoint(100, top));
        ShowAndWait(&widget);
        BasicTitleBar *bar = widget.findChild<BasicTitleBar *>();
        // Press and release at the same point move nothing by themselves, so a changed position
        // comes from the correction made on release. Left edge and size must not change with it.
        SendMouse(bar, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::NoButton);
        QCOMPARE(widget.pos(), QPoint(100, afterRelease));
        QCOMPARE(widget.size(), QSize(300, 200));
    }

    void doubleClickIsNoPress()
    {
        BasicDialog dialog;
        dialog.MoveTo(100, 100);
        ShowAndWait(&dialog);
        BasicTitleBar *bar = dialog.GetTitleBar();
        // No press comes before this. If the double click were treated as one, the move that
        // follows would drag the window by (40, 40). It must not maximise the window either.
        SendMouse(bar, QEvent::MouseButtonDblClick, QPoint(20, 20), Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, QPoint(60, 60), Qt::LeftButton);
        QCOMPARE(dialog.pos(), QPoint(100, 100));
        QVERIFY(!dialog.isMaximized());
    }

    void dragCanMoveTheParentToo()
    {
        QWidget parent;
        auto *window = new QWidget(&parent);
        BasicTitleBar bar(window);
        parent.move(10, 10);
        window->move(5, 5);
        // The window is a child at (5, 5) in a parent at (10, 10). With this switched on, a drag
        // of (7, 3) is added to both positions, giving (12, 8) and (17, 13).
        bar.SetMoveParentToo(true);
        Drag(&bar, QPoint(0, 0), QPoint(7, 3));
        QCOMPARE(window->pos(), QPoint(12, 8));
        QCOMPARE(parent.pos(), QPoint(17, 13));
    }

    void titleBarButtonsReachTheWindow()
    {
        BasicDialog dialog;
        // The zoom and settings buttons have to be asked for. The close and minimise buttons are
        // used below without that.
        dialog.SetZoomButtonVisible(true);
        dialog.SetSettingsButtonVisible(true);
        ShowAndWait(&dialog);
        BasicTitleBar *bar = dialog.GetTitleBar();
        QSignalSpy closed(&dialog, &BasicDialog::CloseWnd);
        QSignalSpy minimised(&dialog, &BasicDialog::ShowMin);
        QSignalSpy settings(&dialog, &BasicDialog::ShowSettings);
        QSignalSpy fullScreen(&dialog, &BasicDialog::ShowFullScreen);

        TitleButton(bar, CloseButton)->click();
        TitleButton(bar, MinButton)->click();
        TitleButton(bar, SettingsButton)->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(minimised.count(), 1);
        QCOMPARE(settings.count(), 1);
        // The window decides itself what a close means.
        QVERIFY(!dialog.isHidden());

        // Zoom and restore trade places: a click on one hides it and shows the other, so the bar
        // offers the step that is possible next.
        TitleButton(bar, ZoomButton)->click();
        QVERIFY(TitleButton(bar, ZoomButton)->isHidden());
        QVERIFY(!TitleButton(bar, RestoreButton)->isHidden());
        TitleButton(bar, RestoreButton)->click();
        QVERIFY(!TitleButton(bar, ZoomButton)->isHidden());
        QVERIFY(TitleButton(bar, RestoreButton)->isHidden());
        // Both buttons use the same signal. Its argument tells them apart: true for zooming, false
        // for restoring.
        QCOMPARE(fullScreen.count(), 2);
        QCOMPARE(fullScreen.at(0).at(0).toBool(), true);
        QCOMPARE(fullScreen.at(1).at(0).toBool(), false);

        // The position is in global coordinates, so a popup can be placed at the button directly.
        QCOMPARE(bar->GetSettingsButtonPos(), TitleButton(bar, SettingsButton)->mapToGlobal(QPoint(0, 0)));
    }

    void widgetRelaysCloseToo()
    {
        BasicWidget widget;
        QSignalSpy closed(&widget, &BasicWidget::CloseWnd);
        TitleButton(widget.findChild<BasicTitleBar *>(), CloseButton)->click();
        QCOMPARE(closed.count(), 1);
    }

    void withoutTitleBarNothingIsRelayed()
    {
        // The third argument leaves the title bar out. The object still exists but is hidden and
        // not connected to the window, so a click on its close button ends there.
        BasicDialog dialog(nullptr, false, false);
        dialog.SetScaledFixedSize(200, 100);
        ShowAndWait(&dialog);
        QVERIFY(dialog.GetTitleBar()->isHidden());
        QSignalSpy closed(&dialog, &BasicDialog::CloseWnd);
        TitleButton(dialog.GetTitleBar(), CloseButton)->click();
        QCOMPARE(closed.count(), 0);
    }

    // The window manager's close (its key, its window menu) takes the close
    // box's road, once however often it comes; the window's answer holds.
    // Without a close box that anything answers, or kept apart, it is the
    // plain close.
    void windowManagerCloseTakesTheCloseBoxRoad_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<CloseBox>("box");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("staysOpen");
        // The rows differ in two ways: how many presses reach the close box, and whether the
        // window survives. With Asks alone it stays open, since the other rows end in a close,
        // through the close box or directly.
        for (const bool dialog : {true, false}) {
            const char *kind = dialog ? "dialog" : "widget";
            QTest::addRow("%s, close box closes", kind) << dialog << CloseBox::Closes << 1 << false;
            QTest::addRow("%s, close box asks first", kind) << dialog << CloseBox::Asks << 1 << true;
            QTest::addRow("%s, close box unanswered", kind) << dialog << CloseBox::Unanswered << 0 << false;
            QTest::addRow("%s, close box hidden", kind) << dialog << CloseBox::Hidden << 0 << false;
            QTest::addRow("%s, kept apart", kind) << dialog << CloseBox::KeptApart << 0 << false;
            QTest::addRow("%s, no title bar", kind) << dialog << CloseBox::NoTitleBar << 0 << false;
        }
    }
    void windowManagerCloseTakesTheCloseBoxRoad()
    {
        QFETCH(bool, dialog);
        QFETCH(CloseBox, box);
        QFETCH(int, presses);
        QFETCH(bool, staysOpen);
        int pressed = 0;
        const std::unique_ptr<QWidget> window =
            dialog ? WindowWithCloseBox<BasicDialog>(box, &pressed) : WindowWithCloseBox<BasicWidget>(box, &pressed);
        window->resize(200, 100);
        ShowAndWait(window.get());
        WindowManagerClose(window.get());
        // The second request arrives before any posted event has run. It must be folded into the
        // first, so the close box is pressed once and not twice.
        WindowManagerClose(window.get());
        // The close box is pressed from a posted event, so the count is right only after the queue
        // has been worked off.
        QVERIFY(RunPostedEvents());
        QCOMPARE(pressed, presses);
        QCOMPARE(window->isVisible(), staysOpen);

        // The program's own close is no window manager's close.
        pressed = 0;
        // The window may have been closed above, so it is shown again first. close() called by the
        // program must then go through directly, even for a window that would ask.
        ShowAndWait(window.get());
        window->close();
        QVERIFY(RunPostedEvents());
        QCOMPARE(pressed, 0);
        QVERIFY(!window->isVisible());
    }

    void showMinimizedHidesOnlyTheTitleBar()
    {
        BasicDialog dialog;
        ShowAndWait(&dialog);
        // Despite its name, the slot neither minimises nor hides the window. The title bar is all
        // that goes.
        dialog.OnShowMinimized();
        QVERIFY(dialog.GetTitleBar()->isHidden());
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isMinimized());
    }

    void modalWindowsHaveNoMinimiseButton_data()
    {
        QTest::addColumn<int>("modality");
        QTest::addColumn<bool>("minimiseShown");
        QTest::newRow("non-modal") << int(Qt::NonModal) << true;
        QTest::newRow("window-modal") << int(Qt::WindowModal) << false;
        QTest::newRow("application-modal") << int(Qt::ApplicationModal) << false;
    }

    void modalWindowsHaveNoMinimiseButton()
    {
        QFETCH(int, modality);
        QFETCH(bool, minimiseShown);
        BasicWidget widget;
        widget.SetModality(Qt::WindowModality(modality));
        // The window has not been shown, so isVisible() would be false for its buttons in any
        // case. isHidden() tells whether the button itself was hidden.
        QCOMPARE(!TitleButton(widget.findChild<BasicTitleBar *>(), MinButton)->isHidden(), minimiseShown);
        BasicDialog dialog;
        // The dialog's setter takes a plain bool, so both modal kinds lead to the same call and
        // must give the same result as the widget.
        dialog.SetModal(modality != Qt::NonModal);
        QCOMPARE(!TitleButton(dialog.GetTitleBar(), MinButton)->isHidden(), minimiseShown);
    }

    void outlineIsRounded()
    {
        BasicDialog dialog;
        dialog.SetScaledFixedSize(400, 300);
        ShowAndWait(&dialog);
        const QRegion outline = dialog.mask();
        QVERIFY(!outline.contains(QPoint(0, 0)));
        // The last pixel of a 400 x 300 window, as counting starts at 0.
        QVERIFY(!outline.contains(QPoint(399, 299)));
        // The rounding has ended 11 px along the top edge, so the mask is full from there.
        QVERIFY(outline.contains(QPoint(11, 0)));
        QVERIFY(outline.contains(QPoint(200, 150)));
    }

    void shadowSurroundsTheWindow_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("blur");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QRect>("around"); // the shadow window, relative to the window
        // A margin of 30 is added on both sides: 400 + 60 = 460 and 300 + 60 = 360.
        QTest::newRow("common") << 30 << 20 << 0 << QRect(-30, -30, 460, 360);
        // The shift of 20 moves the shadow down and leaves its size alone: the top is at -80 + 20
        // = -60, and 300 + 160 = 460.
        QTest::newRow("login") << 80 << 65 << 20 << QRect(-80, -60, 560, 460);
    }

    void shadowSurroundsTheWindow()
    {
        QFETCH(int, margin);
        QFETCH(int, blur);
        QFETCH(int, dy);
        QFETCH(QRect, around);
        BasicDialog dialog(nullptr, false, true, true, BasicShadowParameters(margin, blur, 0, dy));
        dialog.SetScaledFixedSize(400, 300);
        dialog.MoveTo(300, 200);
        ShowAndWait(&dialog);
        BasicStandaloneShadow *shadow = ShadowOf(&dialog);
        QVERIFY(shadow->isVisible());
        QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(shadow->geometry(), around.translated(300, 200));
        // The hole over the window lets it show through.
        QVERIFY(!shadow->mask().contains(QPoint(200, 150) - around.topLeft()));
        // This point is in the outer margin, where the shadow itself has to remain. The point
        // before it is the window's middle, turned into the shadow's own coordinates by taking off
        // its offset.
        QVERIFY(shadow->mask().contains(QPoint(2, 2)));

        dialog.MoveTo(350, 250);
        // The shadow is a separate window and has to be moved along, keeping its offset, and
        // hidden when the dialog is.
        QCOMPARE(shadow->pos(), around.topLeft() + QPoint(350, 250));
        dialog.hide();
        QVERIFY(shadow->isHidden());
    }

    void disabledWindowIsVeiled()
    {
        BasicWidget widget;
        widget.SetFrameFixedSize(300, 200);
        ShowAndWait(&widget);
        BasicStandaloneShadow *shadow = ShadowOf(&widget);
        widget.SetDisabled(true);
        QVERIFY(!widget.isEnabled());
        // Qt stores the opacity in 255 steps, so 0.5 comes back as about 0.498 and cannot be
        // compared exactly.
        QVERIFY(qAbs(shadow->windowOpacity() - 0.5) < 0.01);
        // An empty mask means the shadow window has no hole, so it lies over the whole window and
        // dims it. Enabling restores both the hole and full opacity.
        QVERIFY(shadow->mask().isEmpty());
        widget.SetDisabled(false);
        QVERIFY(widget.isEnabled());
        QCOMPARE(shadow->windowOpacity(), 1.0);
        QVERIFY(!shadow->mask().isEmpty());
    }

    void worksWithoutShadow()
    {
        // The fourth argument leaves the shadow out. Disabling, moving and hiding would each touch
        // the shadow, so they are run here to show that they cope without one.
        BasicDialog dialog(nullptr, false, true, false);
        dialog.MoveTo(10, 10);
        ShowAndWait(&dialog);
        QVERIFY(!ShadowOf(&dialog));
        dialog.SetDisabled(true);
        dialog.MoveTo(20, 20);
        dialog.hide();
        QCOMPARE(dialog.pos(), QPoint(20, 20));
    }

    void shadowStaysWhenTheDialogLeavesEveryScreen()
    {
        BasicDialog dialog;
        dialog.SetScaledFixedSize(200, 100);
        dialog.MoveTo(50, 50);
        ShowAndWait(&dialog);
        BasicStandaloneShadow *shadow = ShadowOf(&dialog);
        const QPoint before = shadow->pos();
        // No screen holds this position. The dialog goes there, but the shadow keeps its last
        // place instead of following.
        dialog.MoveTo(-5000, -5000);
        QCOMPARE(shadow->pos(), before);
    }

    void edgesUnderTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor"); // relative to the window's top-left
        QTest::addColumn<int>("shape");
        // The geometry column is built from two corner points, both of which belong to the
        // rectangle: (0, 0) to (399, 299) is 400 x 300.
        QTest::addColumn<QPoint>("dragBy");
        QTest::addColumn<QRect>("geometry"); // relative, after the drag
        // A dragged edge goes to the cursor.
        QTest::newRow("top-left corner") << QPoint(3, 2) << int(Qt::SizeFDiagCursor) << QPoint(-10, -20)
                                         << QRect(QPoint(-7, -18), QPoint(399, 299));
        // One pixel further right than the row above, x 4 instead of 3, the corner ends. Only the
        // top edge follows the drag then, to 2 - 20 = -18, and the -10 across is ignored.
        QTest::newRow("top only") << QPoint(4, 2) << int(Qt::SizeVerCursor) << QPoint(-10, -20)
                                  << QRect(QPoint(0, -18), QPoint(399, 299));
        QTest::newRow("bottom-right corner") << QPoint(398, 297) << int(Qt::SizeFDiagCursor) << QPoint(10, 20)
                                             << QRect(QPoint(0, 0), QPoint(408, 317));
        // Top and right move together: the top goes to 1 + 5 = 6 and the right side to 397 + 5 =
        // 402. Left and bottom stay.
        QTest::newRow("top-right corner") << QPoint(397, 1) << int(Qt::SizeBDiagCursor) << QPoint(5, 5)
                                          << QRect(QPoint(0, 6), QPoint(402, 299));
        QTest::newRow("left") << QPoint(1, 150) << int(Qt::SizeHorCursor) << QPoint(30, 0)
                              << QRect(QPoint(31, 0), QPoint(399, 299));
        // Away from the edges the whole window is dragged, so the size is kept and the position
        // changes by the full distance.
        QTest::newRow("inside moves the window") << QPoint(200, 150) << int(Qt::ArrowCursor) << QPoint(15, 25)
                                                 << QRect(15, 25, 400, 300);
    }

    void edgesUnderTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, shape);
        QFETCH(QPoint, dragBy);
        QFETCH(QRect, geometry);
        // The last argument makes the window resizable by its edges; the one before it keeps
        // Escape swallowed.
        BasicDialog dialog(nullptr, false, true, true, DefaultDialogMetrics(), false, true);
        dialog.setMinimumSize(200, 150);
        dialog.resize(400, 300);
        dialog.MoveTo(100, 100);
        ShowAndWait(&dialog);
        const QPoint origin(100, 100);

        // The real pointer and the event are put at the same place, so the result does not depend
        // on which of them the window reads.
        QCursor::setPos(origin + cursor);
        // A move without a button picks the edge and sets the cursor shape. The press that follows
        // then takes hold of that edge.
        SendMouse(&dialog, QEvent::MouseMove, cursor, Qt::NoButton);
        QCOMPARE(int(dialog.cursor().shape()), shape);

        SendMouse(&dialog, QEvent::MouseButtonPress, cursor, Qt::LeftButton);
        SendMouse(&dialog, QEvent::MouseMove, cursor + dragBy, Qt::LeftButton);
        QCOMPARE(dialog.geometry(), geometry.translated(origin));
    }

    void edgeAtTheMinimumMovesOnlyOutward()
    {
        BasicDialog dialog(nullptr, false, true, true, DefaultDialogMetrics(), false, true);
        // The minimum height equals the present height, so the bottom edge has no room to move
        // inward.
        dialog.setMinimumSize(200, 300);
        dialog.resize(400, 300);
        dialog.MoveTo(100, 100);
        ShowAndWait(&dialog);
        const QPoint bottom(200, 299);
        QCursor::setPos(QPoint(100, 100) + bottom);
        SendMouse(&dialog, QEvent::MouseMove, bottom, Qt::NoButton);
        SendMouse(&dialog, QEvent::MouseButtonPress, bottom, Qt::LeftButton);
        SendMouse(&dialog, QEvent::MouseMove, bottom - QPoint(0, 50), Qt::LeftButton);
        QCOMPARE(dialog.height(), 300);
        // The button is still held from the first press. The refused move must not have let go of
        // the edge, so 50 px outward now gives 350.
        SendMouse(&dialog, QEvent::MouseMove, bottom + QPoint(0, 50), Qt::LeftButton);
        QCOMPARE(dialog.height(), 350);
    }

    void widgetKeepsItselfOnTheDesktop_data()
    {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const int bottom = QGuiApplication::primaryScreen()->geometry().height();
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QPoint>("kept");
        // 100 px stay in view at the right, and at the left too, where a 300 px wide window stops
        // at 100 - 300 = -200. At the bottom 80 px remain.
        QTest::newRow("past the right side") << QPoint(desktop.width() + 40, 100)
                                             << QPoint(desktop.width() - 100, 100);
        QTest::newRow("off the left side") << QPoint(-900, 100) << QPoint(100 - 300, 100);
        QTest::newRow("below the bottom") << QPoint(100, bottom) << QPoint(100, bottom - 80);
        QTest::newRow("no limit above") << QPoint(100, -500) << QPoint(100, -500);
    }

    void widgetKeepsItselfOnTheDesktop()
    {
        QFETCH(QPoint, moveTo);
        QFETCH(QPoint, kept);
        BasicWidget widget;
        widget.SetFrameFixedSize(300, 200);
        widget.MoveTo(QPoint(100, 100));
        ShowAndWait(&widget);
        // Uses QWidget's own move(), not the toolkit's MoveTo(), so the correction has to come
        // from the window's reaction to being moved.
        widget.move(moveTo);
        QCOMPARE(widget.pos(), kept);
        // The shadow must end up beside the corrected position, 30 px out, and not at the one
        // first asked for.
        QCOMPARE(ShadowOf(&widget)->pos(), kept - QPoint(30, 30));
    }

private:
    // Made anew in init() and dropped in cleanup(). Qt Test calls both around each table row, so
    // no row sees a factor left over from another.
    std::unique_ptr<FakeDpi> screen_;
};

QTEST_MAIN(TstFramelessWindows)
#include "tst_frameless_windows.moc"

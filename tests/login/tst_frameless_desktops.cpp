// The frameless windows on the X desktops people run: a bare X server (as in
// many remote and thin-client sessions), one with a window manager, and one
// with a window manager and a compositing manager. The test starts each
// desktop itself and runs this same program on it as a probe, which shows
// the windows and checks what the screen shows.
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_compositing.h"
#include "tl_basic_standalone_shadow.h"
#include "tl_basic_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_paths.h"
#include "tl_probe_main.h"
#include "tl_slow_wait.h"
#include "tl_test_desktop.h"
#include "ui_login.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include <QX11Info>
#include <xcb/xcb.h>

namespace {

const char kProbeSetup[] = "TL_DESKTOP_PROBE_SETUP";

// A point just outside the window's lower edge, where its drop shadow is
// darkest, against one far below, beyond the shadow's reach.
bool ShadowRingIsTranslucent(const QRect &frame)
{
    const QColor ring = ScreenPixel(QPoint(frame.center().x(), frame.bottom() + 4));
    const QColor behind = ScreenPixel(QPoint(frame.center().x(), frame.bottom() + 150));
    return !Near(ring, Qt::black) && !Near(ring, behind);
}

// Where the X server shows the window. Qt's own idea of a window's position
// can lag behind a window manager's placement.
QRect OnScreen(QWidget *window)
{
    xcb_connection_t *connection = QX11Info::connection();
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window->winId(), QX11Info::appRootWindow(), 0, 0),
            nullptr),
        &std::free);
    return reply ? QRect(QPoint(reply->dst_x, reply->dst_y), window->size()) : QRect();
}

} // namespace

// Runs on one desktop; TL_DESKTOP_PROBE_SETUP names which.
class DesktopProbe : public QObject
{
    Q_OBJECT

    QString setup() const { return qEnvironmentVariable(kProbeSetup); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        SetAppDataPath(m_home.filePath("data"));
        m_controller = BLLController::GetInstance();
        QVERIFY(m_standIn.isLoaded());
        // A compositing manager started just before the probe may still be
        // taking the selection.
        QTRY_COMPARE_WITH_TIMEOUT(BasicCompositing::GetInstance()->IsActive(), setup() == "composited", kSlowWaitMs);
    }

    void cleanupTestCase()
    {
        m_controller->BllTLLogicUninit();
        BLLController::GetUnInstance();
    }

    void windowOnTheDesktop_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("login dialog") << true;
        QTest::newRow("basic widget") << false;
    }

    void windowOnTheDesktop()
    {
        QFETCH(bool, login);
        std::unique_ptr<QWidget> window;
        QLineEdit *field = nullptr;
        if (login) {
            window = std::make_unique<UILogin>();
            field = window->findChild<QLineEdit *>("accountEdit");
        } else {
            auto *widget = new BasicWidget;
            widget->SetTitle(QStringLiteral("Probe"));
            widget->SetFrameFixedSize(360, 240);
            auto *layout = new QVBoxLayout(widget->GetContentWidget());
            field = new QLineEdit;
            layout->addWidget(field);
            layout->addStretch();
            window.reset(widget);
        }
        QVERIFY(field);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect frame = OnScreen(window.get());

        // The window's own white, not its shadow window nor black, is on screen.
        QTRY_VERIFY_WITH_TIMEOUT(Near(ScreenPixel(frame.topLeft() + QPoint(12, frame.height() / 2)), Qt::white), kSlowWaitMs);

        field->clearFocus();
        QVERIFY(!field->hasFocus());
        ClickThroughTheServer(frame.topLeft() + field->mapTo(window.get(), field->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kSlowWaitMs);

        BasicStandaloneShadow *shadow = window->findChild<BasicStandaloneShadow *>();
        QVERIFY(shadow);
        if (setup() == "composited") {
            QVERIFY(shadow->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(ShadowRingIsTranslucent(frame), kSlowWaitMs);
        } else {
            QVERIFY(!shadow->isVisible());
        }
    }

    void followsTheCompositingManager()
    {
        if (setup() != "switch")
            QSKIP("only where the compositing manager starts while windows are open");
        BasicWidget widget;
        widget.SetFrameFixedSize(360, 240);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        BasicStandaloneShadow *shadow = widget.findChild<BasicStandaloneShadow *>();
        QVERIFY(!shadow->isVisible());

        QProcess compositor;
        compositor.start(QString::fromLatin1(CompositorProgram()), CompositorArguments());
        QVERIFY(compositor.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(shadow->isVisible(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ShadowRingIsTranslucent(OnScreen(&widget)), kSlowWaitMs);

        compositor.terminate();
        QVERIFY(compositor.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!shadow->isVisible(), kSlowWaitMs);
        // A window opened afterwards has no shadow window either.
        BasicWidget later;
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QVERIFY(!later.findChild<BasicStandaloneShadow *>()->isVisible());
    }

private:
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
};

class TestFramelessDesktops : public QObject
{
    Q_OBJECT

private slots:
    void windowsOnEveryDesktop_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<bool>("compositor");
        QTest::newRow("bare X server") << "bare" << false << false;
        QTest::newRow("window manager") << "managed" << true << false;
        QTest::newRow("window manager and compositor") << "composited" << true << true;
        QTest::newRow("compositor started later") << "switch" << true << false;
    }

    void windowsOnEveryDesktop()
    {
        QFETCH(QString, setup);
        QFETCH(bool, windowManager);
        QFETCH(bool, compositor);
        TestDesktop desktop;
        QVERIFY(desktop.StartServer());
        if (windowManager)
            QVERIFY(desktop.StartWindowManager());
        if (compositor)
            QVERIFY(desktop.StartCompositingManager());

        QVERIFY2(desktop.RunProbe(kProbeSetup, setup), "the probe failed on this desktop (its output is above)");
    }
};

int main(int argc, char *argv[])
{
    return RunTestOrProbe<DesktopProbe, TestFramelessDesktops>(argc, argv, kProbeSetup);
}

#include "tst_frameless_desktops.moc"

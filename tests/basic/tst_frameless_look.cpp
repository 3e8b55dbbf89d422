// Needs a real X server: the window masks that let the owner show through its
// shadow window, and round its corners, are not kept by the offscreen platform.
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_check_required_files.h"
#include "tl_fake_dpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Far from white, so a spot where the window lets the backdrop through cannot pass IsWhite().
const QColor kBackdrop(40, 90, 160);

// Window 0 is the whole screen, so this reads what is really visible at the point, with windows
// lying on top included, and not what a widget would paint.
QColor ScreenPixel(const QPoint &at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool IsWhite(const QColor &colour)
{
    return colour.red() > 245 && colour.green() > 245 && colour.blue() > 245;
}

// Pixels of the screen area that are clearly darker than a white window.
int DarkPixels(const QRect &area)
{
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                      area.height()).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).lightness() < 180;
    return count;
}

} // namespace

class TstFramelessLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The backdrop covers the whole primary screen. Without it, the colour behind a rounded
        // corner would depend on whatever the desktop shows there.
        backdrop_.setStyleSheet(QStringLiteral("background-color: %1;").arg(kBackdrop.name()));
        backdrop_.setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop_));
    }

    void dialogShowsThroughItsShadowWindow()
    {
        FakeDpi screen(96);
        auto *dialog = new CheckRequiredFiles(nullptr);
        dialog->MoveTo(200, 200);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect frame = dialog->geometry();
        // 20 px in from the lower left corner, clear of the rounded outline.
        const QPoint inside = frame.bottomLeft() + QPoint(20, -20);
        // The screen changes some time after the window is exposed, so the pixel is polled until
        // it turns white or the time runs out.
        QTRY_VERIFY(IsWhite(ScreenPixel(inside)));
        // The rounded outline leaves the corner to what lies behind.
        QVERIFY(!IsWhite(ScreenPixel(frame.topLeft())));
        // Title and message are drawn.
        QVERIFY(DarkPixels(QRect(frame.topLeft(), QSize(120, 40))) > 20);
        QVERIFY(DarkPixels(QRect(frame.topLeft() + QPoint(60, 50), QSize(300, 50))) > 100);

        // Disabling lays the half-transparent shadow window over the dialog, which darkens its
        // white. Enabling has to open the hole again.
        dialog->SetDisabled(true);
        QTRY_VERIFY(!IsWhite(ScreenPixel(inside)));
        dialog->SetDisabled(false);
        QTRY_VERIFY(IsWhite(ScreenPixel(inside)));
        delete dialog;
    }

    void popupMenuShowsItsRows()
    {
        FakeDpi screen(96);
        auto *menu = new BasicPopTextMenu(nullptr, false);
        // Width, font, height and margins are set before the rows are added, and the menu is shown
        // last with its rows in place.
        menu->SetFrameFixedWidth(130);
        QFont font;
        font.setPixelSize(14);
        menu->SetItemFont(font);
        menu->SetItemHeight(30);
        menu->SetItemContentsMargins(20, 0, 20, 0);
        for (const QString &text : {QStringLiteral("Settings"), QStringLiteral("Sign out")}) {
            auto *item = new BasicPopTextMenuItem(nullptr, nullptr, nullptr);
            item->SetText(text);
            menu->AddItem(item);
        }
        menu->MoveTo(600, 300);
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect frame = menu->geometry();
        // 12 px inside the corner, past its rounding and below the text. The top left corner
        // itself must show the backdrop.
        QTRY_VERIFY(IsWhite(ScreenPixel(frame.bottomRight() - QPoint(12, 12))));
        QVERIFY(!IsWhite(ScreenPixel(frame.topLeft())));
        // The strip leaves out the menu's edges, so the dark pixels come from the text of the
        // rows.
        QVERIFY(DarkPixels(QRect(frame.topLeft() + QPoint(15, 10), QSize(100, frame.height() - 20))) > 50);
        delete menu;
    }

private:
    // A widget may be a member here because QTEST_MAIN creates the application before the test
    // object.
    QWidget backdrop_;
};

QTEST_MAIN(TstFramelessLook)
#include "tst_frameless_look.moc"

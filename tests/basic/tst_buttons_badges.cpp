/*
 * Checks buttons and number badges against fixed sizes, fonts, style sheet text and painted
 * pixels. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once
 * per row, where QFETCH reads the columns by name. Tests that depend on scaling create a FakeDpi
 * before the widget, because the expected numbers hold for that screen density. Pixel tests draw
 * the badge through Painted() and then probe single points or count white pixels.
 */
#include "tl_basic_badge_number.h"
#include "tl_basic_button.h"
#include "tl_fake_dpi.h"

#include <QLayout>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor kRed(250, 40, 40);

// The pixel must be fully opaque, so a half-covered edge pixel does not pass. Red and green may
// each be off by up to 2: a red of 248 passes against 250, 247 does not. Blue is not compared.
bool IsRed(const QImage &image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    return pixel.alpha() == 255 && qAbs(pixel.red() - kRed.red()) < 3 && qAbs(pixel.green() - kRed.green()) < 3;
}

bool IsClear(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).alpha() == 0;
}

// Finds the badge's text by its colour. HSL lightness is the mean of the largest and smallest
// channel, so kRed gives (250 + 40) / 2 = 145 and stays below the limit of 200, while white gives
// 255.
int WhitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).lightness() > 200 && image.pixelColor(x, y).alpha() == 255;
    return count;
}

// What the badge shows, drawn on a transparent background.
QImage Painted(BasicBadgeNumber &badge)
{
    badge.show();
    // A layout normally places its children when a posted event arrives. Activating it here gives
    // them their final places before the picture is taken, with no event loop needed.
    badge.layout()->activate();
    QImage image(badge.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the image transparent wherever the badge
    // itself paints nothing, which the IsClear() checks rely on.
    badge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TstButtonsBadges : public QObject
{
    Q_OBJECT

private slots:
    void sizeKinds_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("sizeKind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("0") << qreal(96) << 0 << QSize(50, 25) << 12;
        QTest::newRow("1") << qreal(96) << 1 << QSize(70, 25) << 14;
        QTest::newRow("4") << qreal(96) << 4 << QSize(90, 30) << 14;
        QTest::newRow("9") << qreal(96) << 9 << QSize(280, 36) << 16;
        // The factor is 144 / 96 = 1.5, so this row stands for 130 x 32 with 14 px text at 96 dpi.
        QTest::newRow("7 at 150 %") << qreal(144) << 7 << QSize(195, 48) << 21;
    }

    void sizeKinds()
    {
        QFETCH(qreal, dpi);
        QFETCH(int, sizeKind);
        QFETCH(QSize, size);
        QFETCH(int, fontPixels);
        FakeDpi screen(dpi);
        BasicButton button(QStringLiteral("OK"), 0, sizeKind);
        QCOMPARE(button.size(), size);
        QCOMPARE(button.font().pixelSize(), fontPixels);
        // Half the shorter side makes the ends fully round. Integer division cuts the result: 25
        // px high gives 12, 48 px high gives 24.
        const int radius = qMin(size.width(), size.height()) / 2;
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(radius)));
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }

    // Kind 4 keeps its own 90 x 30 whatever is asked for, while kind 10 takes the requested size.
    // The radius has to follow later size changes too: 40 px high gives 20, and a change of the
    // height alone to 30 gives 15.
    void sizeKindWinsOverExplicitSizes()
    {
        FakeDpi screen(96);
        BasicButton standard(QStringLiteral("OK"), 0, 4);
        standard.SetScaledFixedSize(200, 40);
        QCOMPARE(standard.size(), QSize(90, 30));
        BasicButton free(QStringLiteral("OK"), 0, 10);
        free.SetScaledFixedSize(200, 40);
        QCOMPARE(free.size(), QSize(200, 40));
        QVERIFY(free.styleSheet().contains(QStringLiteral("border-radius: 20px;")));
        free.SetScaledFixedHeight(30);
        QVERIFY(free.styleSheet().contains(QStringLiteral("border-radius: 15px;")));
    }

    void styleKinds_data()
    {
        QTest::addColumn<int>("styleKind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("colours"); // empty: no style sheet at all
        QTest::newRow("blue") << 0 << true << "color: rgb(255, 255, 255); background-color: rgb(5, 153, 233);";
        QTest::newRow("green") << 1 << true << "background-color: rgb(148, 218, 116);";
        QTest::newRow("grey") << 2 << true << "color: rgb(88, 88, 88); background-color: rgb(216, 216, 216);";
        QTest::newRow("red") << 3 << true << "background-color: rgb(215, 34, 34);";
        QTest::newRow("white") << 5 << true << "color: #7b7b7b; background-color: #ffffff;";
        QTest::newRow("unknown") << 8 << true << "";
        // Disabling replaces the colours of the kind: the same kind 3 is red in the row for the
        // enabled button.
        QTest::newRow("red disabled") << 3 << false
                                      << "color: rgb(128, 128, 128); background-color: rgb(236, 236, 236);";
    }

    void styleKinds()
    {
        QFETCH(int, styleKind);
        QFETCH(bool, enabled);
        QFETCH(QString, colours);
        BasicButton button(QStringLiteral("OK"), 0, 1);
        button.SetButtonType(styleKind);
        button.SetEnabled(enabled);
        // contains() is true for an empty string whatever the sheet holds, so a row without
        // colours needs a check of its own.
        if (colours.isEmpty())
            QVERIFY(button.styleSheet().isEmpty());
        else
            QVERIFY2(button.styleSheet().contains(colours), qPrintable(button.styleSheet()));
    }

    // Disabling rewrites the sheet of a coloured kind, as the "red disabled" row shows. Here a
    // sheet set from outside must survive it unchanged, although the button really is disabled.
    void unstyledKindKeepsItsOwnStyle()
    {
        BasicButton button(4, 10);
        button.setStyleSheet(QStringLiteral("border-image: url(:/x.png);"));
        button.SetDisabled(true);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.styleSheet(), QStringLiteral("border-image: url(:/x.png);"));
    }

    // QWidget handles a double click as another press by default, so the second release would emit
    // clicked again and the count would be 2. The button has to report the double click through
    // its own signal instead.
    void doubleClickIsNoSecondPress()
    {
        BasicButton button(QStringLiteral("OK"), 0, 1);
        button.show();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QSignalSpy doubleClicked(&button, &BasicButton::SigMouseDoubleClick);
        // What a real double click sends: press, release, double click, release.
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseDClick(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    void badgePictures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pill");
        QTest::addColumn<bool>("text");
        QTest::newRow("one digit") << 7 << false << true;
        QTest::newRow("two digits") << 99 << false << true;
        QTest::newRow("over 99") << 150 << true << true;
        // Of the negative counts tested, -1 alone is the dot without text. -3 is drawn like a
        // large number, as a pill with text.
        QTest::newRow("other negative") << -3 << true << true;
        QTest::newRow("dot") << -1 << false << false;
    }

    void badgePictures()
    {
        QFETCH(int, count);
        QFETCH(bool, pill);
        QFETCH(bool, text);
        FakeDpi screen(96);
        BasicBadgeNumber badge(1, 0, nullptr);
        badge.SetBadgeSize(16);
        badge.SetNumber(count);
        // The box is 8 px wider than the badge size, 16 + 8 = 24, for a circle as well as for a
        // pill, so a changed count does not change the size.
        QCOMPARE(badge.size(), QSize(24, 16));
        QCOMPARE(badge.GetNumber(), count);
        const QImage image = Painted(badge);
        // A circle sits in the right 16 px of the box; a pill fills it.
        QCOMPARE(IsRed(image, 8, 1), pill);
        QCOMPARE(IsClear(image, 2, 8), !pill);
        // The circle spans x 8 to 23, so (16, 1) is just under its top and red in both shapes. At
        // (8, 1) a circle has already curved away, but a pill is still filled.
        QVERIFY(IsRed(image, 16, 1));
        QVERIFY(IsClear(image, 0, 0));
        QCOMPARE(WhitePixels(image) > 0, text);
    }

    // "99+" and two digits keep clear of the rounded ends.
    void numbersShowWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("99+") << 150;
        QTest::newRow("two digits") << 62;
    }

    void numbersShowWhole()
    {
        QFETCH(int, count);
        FakeDpi screen(96);
        BasicBadgeNumber badge(1, 0, nullptr);
        badge.SetBadgeSize(16);
        badge.SetNumber(count);
        const QImage image = Painted(badge);
        // A two-digit circle starts at 24 - 16 = 8, so columns 8, 9, 22 and 23 are checked. The
        // "99+" pill starts at 0. Transparent pixels pass, since their lightness is 0.
        const int left = count > 99 ? 0 : 8;
        for (int x : {left, left + 1, image.width() - 2, image.width() - 1}) {
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(image.pixelColor(x, y).lightness() <= 200, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void circleCanSitAtTheLeft()
    {
        FakeDpi screen(96);
        BasicBadgeNumber badge(3, 0, nullptr);
        badge.SetBadgeSize(16);
        // With alignment 1 the 16 px circle covers x 0 to 15, which makes x 2 red and leaves x 21
        // clear.
        badge.SetCircleAlignment(1);
        badge.SetNumber(3);
        const QImage image = Painted(badge);
        QVERIFY(IsRed(image, 2, 8));
        QVERIFY(IsClear(image, 21, 8));
    }

    void badgeScalesWithTheFactor()
    {
        FakeDpi screen(144);
        BasicBadgeNumber badge(0, nullptr);
        QCOMPARE(badge.size(), QSize(26, 14)); // (9 + 8) x 9 at 150 %, rounded
        badge.SetBadgeSize(16);
        // (16 + 8) x 16 at a factor of 1.5 gives 36 x 24. The extra 8 px are scaled along with the
        // rest.
        QCOMPARE(badge.size(), QSize(36, 24));
    }

    // Two things decide whether the badge shows: its count and an explicit hide. A count of 0
    // hides it until a count above 0 arrives.
    void badgeVisibility()
    {
        QWidget row;
        auto *badge = new BasicBadgeNumber(5, 0, &row);
        row.show();
        QVERIFY(badge->isVisible());

        badge->SetNumber(0);
        QVERIFY(!badge->isVisible());
        badge->ShowBadge(); // a zero count stays hidden
        QVERIFY(!badge->isVisible());
        badge->SetNumber(2);
        QVERIFY(badge->isVisible());

        // After HideBadge() a new count does not bring the badge back. It takes an explicit
        // setVisible(true).
        badge->HideBadge();
        badge->SetNumber(5);
        QVERIFY(!badge->isVisible());
        badge->setVisible(true);
        QVERIFY(badge->isVisible());
    }

    // The constructor without a count makes the dot, which reports -1 and ignores the mouse, so a
    // click reaches what lies below. A badge with a count keeps its mouse events.
    void dotBadgeLetsClicksThrough()
    {
        BasicBadgeNumber badge(0, nullptr);
        QCOMPARE(badge.GetNumber(), -1);
        QVERIFY(badge.testAttribute(Qt::WA_TransparentForMouseEvents));
        BasicBadgeNumber counted(4, 0, nullptr);
        QVERIFY(!counted.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

// The generated moc file is included below because a Q_OBJECT class defined in a .cpp file has no
// header for moc to be run on.
QTEST_MAIN(TstButtonsBadges)
#include "tst_buttons_badges.moc"

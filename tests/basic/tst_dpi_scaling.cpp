/*
 * Pins down how sizes, margins, icons, fonts and round pictures are scaled. A FakeDpi sets the
 * screen density, and the wrappers under test take their factor from it when they are built. The
 * rounding differs by kind of value, so most tests pick numbers where cutting and rounding
 * disagree.
 */
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_circular_image.h"
#include "tl_fake_dpi.h"

#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>
#include <QWidget>

class TstDpiScaling : public QObject
{
    Q_OBJECT

private slots:
    // The factor is dpi / 96 with the digits after the first decimal dropped: 120 / 96 = 1.25
    // becomes 1.2, and 168 / 96 = 1.75 becomes 1.7, not 1.8.
    void factorIsCutToOneDecimal_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<double>("factor");
        QTest::newRow("96") << qreal(96) << 1.0;
        QTest::newRow("100") << qreal(100) << 1.0;
        QTest::newRow("108") << qreal(108) << 1.1;
        QTest::newRow("120 is not 1.25") << qreal(120) << 1.2;
        QTest::newRow("144") << qreal(144) << 1.5;
        QTest::newRow("168 is not 1.75") << qreal(168) << 1.7;
        QTest::newRow("192") << qreal(192) << 2.0;
    }

    void factorIsCutToOneDecimal()
    {
        QFETCH(qreal, dpi);
        QFETCH(double, factor);
        FakeDpi screen(dpi);
        QCOMPARE(GetDpiScaleFactor(), factor);
        BasicDpiAwareWidget<QWidget> widget;
        QCOMPARE(widget.GetDpiScale(), factor);
        BasicDpiAwareLayout<QHBoxLayout> layout;
        QCOMPARE(layout.GetDpiScale(), factor);
        // A list item is no QWidget, yet the wrapper has to fit it too and pass its three
        // constructor arguments on, which the type check below confirms.
        BasicDpiAwareWidget<QListWidgetItem> row(QStringLiteral("row"), nullptr, int(QListWidgetItem::UserType));
        QCOMPARE(row.GetDpiScale(), factor);
        QCOMPARE(row.type(), int(QListWidgetItem::UserType));
    }

    void factorIsReadOnceAtConstruction()
    {
        FakeDpi before(96);
        BasicDpiAwareWidget<QWidget> early;
        // The newer fake takes over while the first still exists. The early widget keeps 1.0 and
        // scales by it afterwards, so 100 stays 100.
        FakeDpi after(144);
        BasicDpiAwareWidget<QWidget> late;
        QCOMPARE(early.GetDpiScale(), 1.0);
        QCOMPARE(late.GetDpiScale(), 1.5);
        early.SetScaledFixedSize(100, 100);
        QCOMPARE(early.size(), QSize(100, 100));
    }

    void fixedSizesAreRounded_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("120") << qreal(120) << QSize(60, 30);
        QTest::newRow("144 rounds 37.5 up") << qreal(144) << QSize(75, 38);
    }

    void fixedSizesAreRounded()
    {
        QFETCH(qreal, dpi);
        QFETCH(QSize, expected);
        FakeDpi screen(dpi);
        BasicDpiAwareWidget<QWidget> widget;
        widget.SetScaledFixedSize(50, 25);
        QCOMPARE(widget.minimumSize(), expected);
        QCOMPARE(widget.maximumSize(), expected);
    }

    void marginsAreCutOnLayoutsAndRoundedOnWidgets()
    {
        FakeDpi screen(168);
        BasicDpiAwareLayout<QHBoxLayout> layout;
        layout.SetScaledContentsMargins(5, 5, 5, 5);
        // 5 x 1.7 = 8.5 is cut to 8 on a layout but rounded to 9 on a widget and by
        // ScaleMargins().
        QCOMPARE(layout.contentsMargins(), QMargins(8, 8, 8, 8));
        BasicDpiAwareWidget<QWidget> widget;
        widget.SetScaledContentsMargins(5, 5, 5, 5);
        QCOMPARE(widget.contentsMargins(), QMargins(9, 9, 9, 9));
        widget.SetScaledContentsMargins(QMargins(0, 10, 20, 3));
        // 10 and 20 give exactly 17 and 34, and 3 x 1.7 = 5.1 rounds down to 5.
        QCOMPARE(widget.contentsMargins(), QMargins(0, 17, 34, 5));
        QCOMPARE(ScaleMargins(QMargins(5, 5, 5, 5), 1.7), QMargins(9, 9, 9, 9));
    }

    void iconSizesAreRounded()
    {
        FakeDpi screen(144);
        BasicDpiAwareWidget<QPushButton> button;
        button.SetScaledIconSize(QSize(12, 1));
        // 1 x 1.5 = 1.5 rounds up to 2.
        QCOMPARE(button.iconSize(), QSize(18, 2));
    }

    void fontPixelSizesAreCut()
    {
        FakeDpi screen(168);
        BasicDpiAwareWidget<QWidget> widget;
        QFont font;
        font.setPixelSize(14);
        widget.SetScaledFont(font);
        // 14 x 1.7 = 23.8 is cut to 23, not rounded to 24.
        QCOMPARE(widget.font().pixelSize(), 23);
    }

    void pointSizedFontKeepsItsSize()
    {
        FakeDpi screen(144);
        BasicDpiAwareWidget<QWidget> widget;
        QFont font;
        font.setPointSize(10);
        // A font set in points has a pixel size of -1, and Qt warns when such a value is set. The
        // expected warning must be announced before the call, and the test fails if it does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, "QFont::setPixelSize: Pixel size <= 0 (-1)");
        widget.SetScaledFont(font);
        QCOMPARE(widget.font().pointSize(), 10);
        QCOMPARE(widget.font().pixelSize(), -1);
    }

    void circularPictureIsASquareCutRound()
    {
        FakeDpi screen(96);
        QPixmap picture(40, 30);
        picture.fill(Qt::red);
        // The side of the square is the larger of the two lengths, 40. The 30 px high picture is
        // centred in it, (40 - 30) / 2 = 5 px down.
        const QImage round = MakeCircularPixmap(QIcon(picture), 40, 30).toImage();
        QCOMPARE(round.size(), QSize(40, 40));
        const auto alpha = [&](int x, int y) { return qAlpha(round.pixel(x, y)); };
        QCOMPARE(alpha(20, 2), 0);  // above the picture, which is drawn 5 px down
        QCOMPARE(alpha(20, 37), 0); // below it
        // From the centre (20, 20) this point is 18 across and 14 up, about 22.8 px away, beyond
        // the radius of 20.
        QCOMPARE(alpha(2, 6), 0);   // on the picture but outside the circle
        QCOMPARE(QColor(round.pixel(20, 20)), QColor(Qt::red));
        QCOMPARE(MakeCircularIcon(QIcon(picture), 40, 30).availableSizes(), QList<QSize>{QSize(40, 40)});
        QVERIFY(MakeCircularPixmap(QIcon(), 40, 30).isNull());
    }
};

QTEST_MAIN(TstDpiScaling)
#include "tst_dpi_scaling.moc"

/*
 * Shows a BasicTreeWidget in a real window and measures it: row height, indentation and font size
 * at several screen densities, the shade of the chosen row, and the absence of an editor after a
 * double click. Each test builds a small tree and waits for the window to be exposed before it
 * measures, because item rectangles and pixels depend on layout and painting.
 */
#include "tl_basic_tree_widget.h"
#include "tl_fake_dpi.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

class TstTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndIndentationScale_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("indentation");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("100 %") << qreal(96) << 40 << 18 << 14;
        // The expected numbers are the 96 dpi ones times 1.1, cut to whole pixels: 40 gives 44, 18
        // gives 19.8 and so 19, 14 gives 15.4 and so 15. The plain quotient 108 / 96 is 1.125 and
        // would give 45 for the row.
        QTest::newRow("110 %") << qreal(108) << 44 << 19 << 15;
        QTest::newRow("150 %") << qreal(144) << 60 << 27 << 21;
    }

    void rowsAndIndentationScale()
    {
        QFETCH(qreal, dpi);
        QFETCH(int, rowHeight);
        QFETCH(int, indentation);
        QFETCH(int, fontPixels);
        // Set up before the tree, so that the tree is built under this density, and destroyed
        // after it, since locals go in reverse order.
        FakeDpi screen(dpi);
        BasicTreeWidget tree;
        auto *group = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Staff")});
        auto *member = new QTreeWidgetItem(group, QStringList{QStringLiteral("Kim")});
        tree.expandAll();
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.visualItemRect(group).height(), rowHeight);
        QCOMPARE(tree.visualItemRect(member).height(), rowHeight);
        QCOMPARE(tree.indentation(), indentation);
        QCOMPARE(tree.font().pixelSize(), fontPixels);
        QVERIFY(tree.header()->isHidden());
    }

    // The chosen row is one grey band, its indentation and arrow included.
    void chosenRowIsOneShadeAcross()
    {
        BasicTreeWidget tree;
        auto *group = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Administration")});
        auto *office = new QTreeWidgetItem(group, QStringList{QStringLiteral("Front Office")});
        new QTreeWidgetItem(office, QStringList{QStringLiteral("Kim")});
        tree.expandAll();
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.setCurrentItem(office);
        const QRect row = tree.visualItemRect(office);
        // visualItemRect answers in viewport coordinates, so the picture is taken of the viewport
        // and not of the whole widget.
        const QImage picture = tree.viewport()->grab().toImage();
        const QColor chosen(230, 230, 230);
        QCOMPARE(QColor(picture.pixel(tree.viewport()->width() - 4, row.top() + 3)), chosen);
        // At 2 the pixel lies in the outermost indentation, at indentation() + 2 one level further
        // in. Both are read near the row's top, away from the text in its middle.
        for (int x : {2, tree.indentation() + 2})
            QCOMPARE(QColor(picture.pixel(x, row.top() + 3)), chosen);
    }

    void rowsAreNeverEdited()
    {
        BasicTreeWidget tree;
        auto *item = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Kim")});
        // Items are not editable by default. With the flag set, a missing editor has to be the
        // widget's doing and not the item's.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QPoint centre = tree.visualItemRect(item).center();
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(!tree.findChild<QLineEdit *>());
        QCOMPARE(tree.focusPolicy(), Qt::NoFocus);
        QVERIFY(!tree.hasFocus());
    }
};

QTEST_MAIN(TstTreeWidget)
#include "tst_tree_widget.moc"

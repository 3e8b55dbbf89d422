// The alert group pickers: the "Alert To" page of the fast alert window,
// the broadcast rows of the wizard's group page, the "Selected Groups"
// window and the lists of the fast alert window's other tabs.
#include "alert_send/tl_alert_select_group.h"
#include "alert_send/tl_message_alert_send_group_item.h"
#include "fast_alert/tl_fast_alert_group_list.h"
#include "fast_alert/tl_fast_alert_important.h"
#include "fast_alert/tl_fast_alert_tab.h"
#include "tl_basic_button.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_label.h"
#include "tl_subscribe_searching_ui.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

FastAlertListStructOut TypeWith(const QList<QPair<qint64, QString>> &groups)
{
    FastAlertListStructOut type;
    type.alert_type = QStringLiteral("Fire");
    for (const auto &entry : groups) {
        FastAlertGroupInfoStructOut group;
        group.group_id = entry.first;
        group.group_name = entry.second;
        type.alert_group_list << group;
    }
    return type;
}

QStringList Names(const TLFastAlertGroupList &page)
{
    QStringList names;
    for (TLFastAlertGroupListItem *row : page.Rows())
        names << row->GroupInfo().group_name;
    return names;
}

QList<TLFastAlertGroupListItem *> Shown(const TLFastAlertGroupList &page)
{
    QList<TLFastAlertGroupListItem *> shown;
    for (TLFastAlertGroupListItem *row : page.Rows()) {
        if (!row->isHidden())
            shown << row;
    }
    return shown;
}

QRect InWindow(QWidget *window, QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

class TstAlertGroupPickers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void rowsArePinyinOrderedOnePerGroup()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{3, "gamma"}, {1, "beta"}, {2, "Alpha"}, {1, "Beta again"}}));
        QCOMPARE(Names(page), (QStringList{"Alpha", "beta", "gamma"}));
        // A refill leaves nothing of the earlier one.
        page.SetGroupList(TypeWith({{7, "Zeta"}}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Names(page), QStringList{"Zeta"});
        QCOMPARE(page.findChildren<TLFastAlertGroupListItem *>().size(), 1);
    }

    void selectAllCountAndNextFollowTheRows()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "A"}, {2, "B"}, {3, "C"}}));
        QVERIFY(!page.NextButton()->isEnabled());
        QVERIFY(page.CountLabel()->isHidden());
        for (TLFastAlertGroupListItem *row : page.Rows())
            row->CheckBox()->click();
        QVERIFY(page.SelectAllBox()->isChecked());
        QVERIFY(!page.CountLabel()->isHidden());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("3 selected groups"));
        QVERIFY(page.NextButton()->isEnabled());
        // A click on a name toggles its row like its check box.
        emit page.Rows().first()->NameLabel()->clicked();
        QVERIFY(!page.Rows().first()->IsChecked());
        QVERIFY(!page.SelectAllBox()->isChecked());
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("2 selected groups"));
        page.SelectAllBox()->click();
        QCOMPARE(page.GetSelectedGroups().size(), 3);
        page.SelectAllBox()->click();
        QVERIFY(page.GetSelectedGroups().isEmpty());
        QVERIFY(!page.NextButton()->isEnabled());
        QVERIFY(page.CountLabel()->isHidden());
    }

    void theCheckBoxesStayClearOfTheNamesInOneColumn()
    {
        // As the fast alert window shows the page.
        QWidget window;
        window.setFixedSize(437, 465);
        auto *page = new TLFastAlertGroupList(&window);
        page->setGeometry(window.rect());
        page->SetGroupList(TypeWith({{1, "Front Office"}, {2, "Grade 4 Teachers"}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *selectAll = page->SelectAllBox();
        QLabel *selectAllLabel = nullptr;
        for (QLabel *label : page->SelectAllRow()->findChildren<QLabel *>())
            selectAllLabel = label;
        QVERIFY(selectAllLabel);
        const auto inWindow = [&window](QWidget *widget) { return InWindow(&window, widget); };
        QVERIFY(!inWindow(selectAllLabel).intersects(inWindow(selectAll)));
        QVERIFY(inWindow(selectAll).right() <= window.width());
        for (TLFastAlertGroupListItem *row : page->Rows()) {
            QVERIFY(!inWindow(row->NameLabel()).intersects(inWindow(row->CheckBox())));
            QCOMPARE(inWindow(row->CheckBox()).x(), inWindow(selectAll).x());
        }
    }

    void eachRowEndsInItsSeparatorWithTheCheckBoxOnTheNameLine()
    {
        QWidget window;
        window.setFixedSize(437, 465);
        auto *page = new TLFastAlertGroupList(&window);
        page->setGeometry(window.rect());
        page->SetGroupList(TypeWith({{1, "Front Office"}, {2, "Grade 4 Teachers"}, {3, "Nurses"}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        const auto inWindow = [&window](QWidget *widget) { return InWindow(&window, widget); };
        const QList<TLFastAlertGroupListItem *> rows = page->Rows();
        for (int i = 0; i < rows.size(); ++i) {
            TLFastAlertGroupListItem *row = rows.at(i);
            const QRect box = inWindow(row);
            if (i > 0)
                QCOMPARE(box.top(), inWindow(rows.at(i - 1)).bottom() + 1);
            // The line runs along the row's foot up to its right margin.
            QCOMPARE(shot.pixelColor(box.left() + 5, box.bottom()), QColor(219, 219, 219));
            QCOMPARE(shot.pixelColor(box.right() - 30, box.bottom()), QColor(219, 219, 219));
            QCOMPARE(shot.pixelColor(box.right() - 5, box.bottom()), QColor(Qt::white));
            QCOMPARE(shot.pixelColor(box.left() + 5, box.bottom() - 1), QColor(Qt::white));
            const QRect name = inWindow(row->NameLabel());
            QVERIFY(qAbs(name.center().y() - inWindow(row->CheckBox()).center().y()) <= 1);
            QVERIFY(name.bottom() < box.bottom());
        }
    }

    void setCheckedGroupsNeverUnchecks()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "A"}, {2, "B"}, {3, "C"}}));
        page.Row(1)->CheckBox()->click();
        page.SetCheckedGroups({2, 99});
        QVERIFY(page.Row(1)->IsChecked());
        QVERIFY(page.Row(2)->IsChecked());
        QVERIFY(!page.Row(3)->IsChecked());
        page.SetCheckedGroups({});
        QCOMPARE(page.GetSelectedGroups().size(), 2);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("2 selected groups"));
    }

    void searchMarksMatchesAndRestores()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "Front Office"}, {2, "Safety <Team>"}, {3, "Grade 4"}}));
        page.onSearchingInfo(QStringLiteral("FE"));
        QCOMPARE(Shown(page).size(), 1);
        TLFastAlertGroupListItem *match = Shown(page).first();
        QCOMPARE(match->GroupInfo().group_id, 2);
        QCOMPARE(match->NameLabel()->textFormat(), Qt::RichText);
        QCOMPARE(match->NameLabel()->text(), QStringLiteral("Sa<font color=#0599E9>fe</font>ty &lt;Team&gt;"));
        QVERIFY(page.SelectAllRow()->isHidden());
        QVERIFY(page.NoMatchLabel()->isHidden());
        page.onSearchingInfo(QStringLiteral("xyz"));
        QVERIFY(Shown(page).isEmpty());
        QVERIFY(!page.NoMatchLabel()->isHidden());
        QCOMPARE(page.NoMatchLabel()->text(), QStringLiteral("No matching data found."));
        page.onSearchingInfo(QString());
        QCOMPARE(Shown(page).size(), 3);
        QVERIFY(!page.SelectAllRow()->isHidden());
        QVERIFY(page.NoMatchLabel()->isHidden());
        QCOMPARE(page.Row(2)->NameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(page.Row(2)->NameLabel()->text(), QStringLiteral("Safety <Team>"));
    }

    void longNamesAreElidedWithTheWholeNameAsToolTip()
    {
        const QString name = QStringLiteral("Harbour Valley Elementary After-School Program Coordinators of the District");
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, name}, {2, QString()}}));
        TLFastAlertGroupListItem *row = page.Row(1);
        QVERIFY(row->DisplayName().endsWith(QChar(0x2026)));
        QVERIFY(row->NameLabel()->toolTip().contains(name.left(10).toHtmlEscaped()));
        QVERIFY(row->NameLabel()->toolTip().startsWith(QStringLiteral("<style>p { margin: 0 0 0 0 }</style>")));
        QVERIFY(page.Row(2)->NameLabel()->toolTip().isEmpty());
    }

    void theSelectedGroupsWindowListsTheCheckedNames()
    {
        TLFastAlertGroupList page(nullptr);
        page.SetGroupList(TypeWith({{1, "gamma"}, {2, "Beta"}, {3, "alpha"}}));
        page.Row(1)->CheckBox()->click();
        page.Row(3)->CheckBox()->click();
        emit page.CountLabel()->clicked();
        auto *window = page.findChild<TLAlertSelectGroup *>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Selected Groups"));
        QStringList names;
        for (TLAlertSelectGroupItem *item : window->Items())
            names << item->NameLabel()->text();
        QCOMPARE(names, (QStringList{"alpha", "gamma"}));
        QPointer<TLAlertSelectGroup> closed(window);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
    }

    void theSendingGroupsRowCannotBeUnchecked()
    {
        TLMessageAlertSendGroupItem own(nullptr, 1);
        BroadcastAlertGroupInfo group;
        group.group_id = 810001;
        group.group_name = QStringLiteral("Front Office");
        group.is_own_group = true;
        own.SetCheckEnabled(false);
        own.SetChecked(true);
        own.SetGroupInfo(group);
        QCOMPARE(own.NameLabel()->cursor().shape(), Qt::ArrowCursor);
        own.onGroupNameCheck();
        QVERIFY(own.IsChecked());
        QVERIFY(!own.IsCheckEnabled());
        // Another row toggles, and its search marks and restores.
        TLMessageAlertSendGroupItem other(nullptr, 1);
        group.group_name = QStringLiteral("Safety Team");
        other.SetGroupInfo(group);
        QCOMPARE(other.NameLabel()->cursor().shape(), Qt::PointingHandCursor);
        other.onGroupNameCheck();
        QVERIFY(other.IsChecked());
        QVERIFY(other.SearchGroupName(QStringLiteral("team")));
        QCOMPARE(other.NameLabel()->text(), QStringLiteral("Safety <font color=#0599E9>Team</font>"));
        QVERIFY(!other.SearchGroupName(QStringLiteral("office")));
        QVERIFY(other.isHidden());
        other.RestoreGroupName();
        QCOMPARE(other.NameLabel()->text(), QStringLiteral("Safety Team"));
    }

    void theHighlighterEscapesAndMarksEveryMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QString>("marked");
        QTest::newRow("case aside") << "Front Office" << "OFF" << true << "Front <font color=#0599E9>Off</font>ice";
        QTest::newRow("every match") << "aXaXa" << "a" << true
                                     << "<font color=#0599E9>a</font>X<font color=#0599E9>a</font>X<font color=#0599E9>a</font>";
        QTest::newRow("markup stays text") << "<b>Team</b>" << "b" << true
                                           << "&lt;<font color=#0599E9>b</font>&gt;Team&lt;/<font color=#0599E9>b</font>&gt;";
        QTest::newRow("no match") << "Front" << "zz" << false << "Front";
        QTest::newRow("empty search") << "Front" << "" << false << "Front";
    }

    void theHighlighterEscapesAndMarksEveryMatch()
    {
        QFETCH(QString, name);
        QFETCH(QString, search);
        QFETCH(bool, matched);
        QFETCH(QString, marked);
        QString out;
        QCOMPARE(TLContactSearchItem::getHighlightStr(name, search, &out), matched);
        QCOMPARE(out, marked);
    }

    void theTabListsSortRefillAndReport()
    {
        TLFastAlertImportant list(nullptr);
        QStringList clicked;
        connect(&list, &TLFastAlertImportant::SigItemClicked, this, [&clicked](QString name) { clicked << name; });
        list.SetItemList({"gamma", "beta", "Alpha"});
        QStringList names;
        for (FastAlertImportantItem *item : list.Items())
            names << item->Text();
        QCOMPARE(names, (QStringList{"Alpha", "beta", "gamma"}));
        list.Items().at(1)->onItemClicked();
        QTest::mouseClick(list.Items().at(2), Qt::LeftButton);
        QCOMPARE(clicked, (QStringList{"beta", "gamma"}));
        // Names are plain text.
        list.SetItemList({"<b>Bold</b>"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list.findChildren<FastAlertImportantItem *>().size(), 1);
        QCOMPARE(list.Items().first()->NameLabel()->textFormat(), Qt::PlainText);
    }

    void aTabShowsNoIconUntilSelectedOrNot()
    {
        TLFastAlertTab tab(QIcon(QStringLiteral(":/message/critical_blue.svg")),
                           QIcon(QStringLiteral(":/message/critical_gray.svg")), QStringLiteral("Critical"), nullptr, 10,
                           14);
        QVERIFY(tab.IconButton()->icon().isNull());
        int presses = 0;
        connect(&tab, &TLFastAlertTab::OnMousePressed, this, [&presses] { ++presses; });
        tab.SetSelected(true);
        QVERIFY(!tab.IconButton()->icon().isNull());
        QVERIFY(tab.TextLabel()->styleSheet().contains(QLatin1String("#0599e9")));
        tab.SetSelected(false);
        QVERIFY(tab.TextLabel()->styleSheet().contains(QLatin1String("#808080")));
        QTest::mouseClick(&tab, Qt::LeftButton);
        tab.IconButton()->click();
        QCOMPARE(presses, 2);
    }
};

QTEST_MAIN(TstAlertGroupPickers)
#include "tst_alert_group_pickers.moc"

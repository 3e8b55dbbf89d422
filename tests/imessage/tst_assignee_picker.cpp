#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_crewly_member_selecte.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_keep_screenshot.h"
#include "tl_queue_handled.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStyleOptionViewItem>
#include <QTreeWidgetItem>
#include <QtTest>

namespace {

constexpr qint64 kFrontOffice = 810001;
constexpr qint64 kSafetyTeam = 810002;

QJsonObject Member(qint64 id, const QString &name, int type)
{
    return QJsonObject{{"id", double(id)}, {"name", name}, {"type", type}};
}

QStringList Names(const QTreeWidgetItem *heading)
{
    QStringList names;
    for (int i = 0; i < heading->childCount(); ++i)
        names << heading->child(i)->text(0);
    return names;
}

// Column 3 holds the full name.
QTreeWidgetItem *RowOf(const QTreeWidgetItem *heading, const QString &name)
{
    for (int i = 0; i < heading->childCount(); ++i)
        if (heading->child(i)->text(3) == name)
            return heading->child(i);
    return nullptr;
}

// Ticks or unticks a row as a click on its check box does.
void Toggle(TLCrewlyMemberSelecte *picker, QTreeWidgetItem *row)
{
    row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    picker->onItemClicked(row);
}

} // namespace

// The "Select Assignee" window against the stand-in's group member file.
class TstAssigneePicker : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    QTemporaryDir m_data;
    QWidget m_parent;

    void serveMembers(const QString &mode, const QJsonArray &members, qint64 group = kSafetyTeam)
    {
        m_standIn.control(QJsonObject{{"op", "group_members.set"},
                                      {"group_id", double(group)},
                                      {"member_file", QJsonObject{{"mode", mode}, {"members", members}}}});
    }

    int requestsOf(qint64 group)
    {
        return m_standIn.control(QJsonObject{{"op", "group_members.requests"}})
            .value("requests")
            .toObject()
            .value(QString::number(group))
            .toInt();
    }

    static QJsonArray Team()
    {
        return QJsonArray{Member(100001, "Alex Moreno", 2), Member(100002, "Jamie Chen", 0),
                          Member(100003, "Riley Park", 0), Member(100004, "sam ortiz", 0)};
    }

    // Opened the way every caller opens it.
    TLCrewlyMemberSelecte *open(const QList<SubtaskAssgineeInfo> &selected, qint64 group = kSafetyTeam)
    {
        auto *picker = new TLCrewlyMemberSelecte(&m_parent);
        picker->show();
        picker->SetSelectedMembers(selected);
        picker->SetGroupId(group);
        return picker;
    }

    static bool loaded(TLCrewlyMemberSelecte *picker)
    {
        return QTest::qWaitFor([picker] { return picker->MemberHeading() != nullptr; }, kSlowWaitMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
    }

    // Managers and members under their headings, sorted by name; the
    // preselected users ticked and counted, those the file lacks dropped.
    void loadsTheTreeAndTicksTheSelection()
    {
        serveMembers("ready", Team());
        auto *picker = open({{100003, "Riley Park"}, {999999, "Gone"}});
        QVERIFY(picker->OkButton()->isEnabled());
        QVERIFY(loaded(picker));
        QTreeWidget *tree = picker->Tree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Manager"));
        QCOMPARE(Names(picker->ManagerHeading()), QStringList{"Alex Moreno"});
        QCOMPARE(Names(picker->MemberHeading()), (QStringList{"Jamie Chen", "Riley Park", "sam ortiz"}));
        QCOMPARE(RowOf(picker->MemberHeading(), "Riley Park")->checkState(0), Qt::Checked);
        QCOMPARE(picker->MemberHeading()->text(2), QStringLiteral("1"));
        QCOMPARE(picker->MemberHeading()->checkState(0), Qt::Unchecked);
        QCOMPARE(picker->GetSelectedMembers(), (QMap<quint64, QString>{{100003, "Riley Park"}}));
        KeepScreenshot(picker, "assignee_picker");
        picker->close();
    }

    // A heading ticks the children not yet ticked and counts them all;
    // unticking one member unticks the heading; unticking all disables OK.
    void headingsAndMembersTick()
    {
        serveMembers("ready", Team());
        auto *picker = open({{100002, "Jamie Chen"}});
        QVERIFY(loaded(picker));
        QTreeWidgetItem *members = picker->MemberHeading();
        Toggle(picker, members);
        QCOMPARE(members->text(2), QStringLiteral("3"));
        QCOMPARE(picker->GetSelectedMembers().keys(), (QList<quint64>{100002, 100003, 100004}));

        Toggle(picker, RowOf(members, "Riley Park"));
        QCOMPARE(members->checkState(0), Qt::Unchecked);
        QCOMPARE(members->text(2), QStringLiteral("2"));
        Toggle(picker, RowOf(members, "Riley Park"));
        QCOMPARE(members->checkState(0), Qt::Checked);
        QCOMPARE(members->text(2), QStringLiteral("3"));

        Toggle(picker, members);
        QVERIFY(members->text(2).isEmpty());
        QVERIFY(picker->GetSelectedMembers().isEmpty());
        QVERIFY(!picker->OkButton()->isEnabled());

        // A click on a name leaves its check box, so nothing changes.
        picker->onItemClicked(RowOf(picker->ManagerHeading(), "Alex Moreno"));
        QVERIFY(picker->GetSelectedMembers().isEmpty());

        Toggle(picker, RowOf(picker->ManagerHeading(), "Alex Moreno"));
        QCOMPARE(picker->ManagerHeading()->checkState(0), Qt::Checked);
        QVERIFY(picker->OkButton()->isEnabled());
        QSignalSpy ok(picker, &TLCrewlyMemberSelecte::SigOk);
        picker->OkButton()->click();
        QCOMPARE(ok.count(), 1);
        QVERIFY(picker->isVisible());
        picker->close();
    }

    // A click on a row's text leaves its box, the selection, the counts and
    // OK as they were; only a click on the box ticks. A heading with some
    // members ticked must not untick them.
    void clicksOnTheTextChangeNothing_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("heading with some ticked") << QString();
        QTest::newRow("ticked member") << QStringLiteral("Jamie Chen");
        QTest::newRow("unticked member") << QStringLiteral("Riley Park");
    }

    void clicksOnTheTextChangeNothing()
    {
        QFETCH(QString, row);
        serveMembers("ready", Team());
        auto *picker = open({{100002, "Jamie Chen"}});
        QVERIFY(loaded(picker));
        QTreeWidget *tree = picker->Tree();
        QTreeWidgetItem *members = picker->MemberHeading();
        QTreeWidgetItem *target = row.isEmpty() ? members : RowOf(members, row);
        const QRect text = tree->visualItemRect(target);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(text.left() + text.width() / 2, text.center().y()));
        QCOMPARE(picker->GetSelectedMembers().keys(), (QList<quint64>{100002}));
        QCOMPARE(members->checkState(0), Qt::Unchecked);
        QCOMPARE(members->text(2), QStringLiteral("1"));
        QCOMPARE(RowOf(members, "Jamie Chen")->checkState(0), Qt::Checked);
        QCOMPARE(RowOf(members, "Riley Park")->checkState(0), Qt::Unchecked);
        QVERIFY(picker->OkButton()->isEnabled());

        // The box itself still ticks: the heading takes every member.
        const QModelIndex index = tree->model()->index(tree->indexOfTopLevelItem(members), 0);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        option.rect = tree->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(members->checkState(0), Qt::Checked);
        QCOMPARE(picker->GetSelectedMembers().keys(), (QList<quint64>{100002, 100003, 100004}));
        QCOMPARE(members->text(2), QStringLiteral("3"));
        picker->close();
    }

    // Case-insensitive substring search; a tick in the results ticks the
    // tree row; an empty search brings the tree back.
    void searchTicksTheTree()
    {
        serveMembers("ready", Team());
        auto *picker = open({});
        QVERIFY(loaded(picker));
        picker->onSearchingInfo("OR");
        QVERIFY(picker->SearchList()->isVisible());
        QVERIFY(!picker->Tree()->isVisible());
        QCOMPARE(picker->SearchList()->ShownCount(), 2); // Alex Moreno, sam ortiz
        QVERIFY(picker->SearchList()->ItemOf(100004));
        KeepScreenshot(picker, "assignee_picker_search");
        picker->onIsMemberChecked(100004, true);
        QCOMPARE(RowOf(picker->MemberHeading(), "sam ortiz")->checkState(0), Qt::Checked);
        QCOMPARE(picker->GetSelectedMembers(), (QMap<quint64, QString>{{100004, "sam ortiz"}}));
        picker->onIsMemberChecked(100004, true); // already ticked: no change
        QCOMPARE(picker->MemberHeading()->text(2), QStringLiteral("1"));
        picker->onSearchingInfo("");
        QVERIFY(picker->Tree()->isVisible());
        QVERIFY(!picker->SearchList()->isVisible());
        QCOMPARE(RowOf(picker->MemberHeading(), "sam ortiz")->checkState(0), Qt::Checked);
        picker->close();
    }

    // A user listed twice has one entry; a long name is kept elided, and its
    // tool tip shows it whole as typed, markup included.
    void duplicatesAndLongNames()
    {
        const QString longName = QStringLiteral("<b>%1</b>").arg(QString(60, QLatin1Char('W')));
        serveMembers("ready", QJsonArray{Member(100001, "Alex Moreno", 0), Member(100001, "Alex Moreno", 1),
                                         Member(100005, longName, 0)});
        auto *picker = open({{100001, "Alex Moreno"}});
        QVERIFY(loaded(picker));
        QCOMPARE(picker->ManagerHeading()->child(0)->checkState(0), Qt::Checked);
        QCOMPARE(picker->MemberHeading()->child(0)->checkState(0), Qt::Unchecked);
        QTreeWidgetItem *longRow = RowOf(picker->MemberHeading(), longName);
        QVERIFY(longRow->text(0).endsWith(QChar(0x2026)));
        QCOMPARE(ShownToolTip(longRow->toolTip(0)), longName);
        Toggle(picker, longRow);
        QCOMPARE(picker->GetSelectedMembers().value(100005), longRow->text(0));
        picker->close();
    }

    // The file by download; a broken first file asked for again; one that
    // never parses asked for once more only. (The broken case runs on a
    // group no earlier case asked for: only its first file is broken.)
    void filesThatComeLaterOrBroken_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<bool>("shown");
        QTest::newRow("broken once") << "broken" << kFrontOffice << true;
        QTest::newRow("download") << "download" << kSafetyTeam << true;
        QTest::newRow("never parses") << "unparsable" << kSafetyTeam << false;
    }

    void filesThatComeLaterOrBroken()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, group);
        QFETCH(bool, shown);
        serveMembers(mode, Team(), group);
        const int before = requestsOf(group);
        QPointer<TLCrewlyMemberSelecte> picker = open({}, group);
        if (shown) {
            QVERIFY(QTest::qWaitFor([&] { return picker->MemberHeading() != nullptr; }, kSlowWaitMs));
            QCOMPARE(picker->MemberHeading()->childCount(), 3);
        } else {
            // Once the file has been asked for again and what came is handled.
            QTRY_VERIFY_WITH_TIMEOUT(requestsOf(group) - before >= 2, kSlowWaitMs);
            QVERIFY(SettleStandIn(m_standIn));
            QVERIFY(!picker->MemberHeading());
            QCOMPARE(requestsOf(group) - before, 2); // the first ask and one more
        }
        picker->close();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstAssigneePicker)
#include "tst_assignee_picker.moc"

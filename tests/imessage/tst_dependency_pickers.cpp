/*
 * Drives two widgets with made-up sub-tasks: a picker that offers candidates with check boxes, and
 * a list that holds the chosen ones, whose row type is also tested alone. The helpers at the top
 * build the input and reduce a result to its uuids. The widgets are not wired together here, so a
 * test feeds its own widget, acts through the buttons and boxes, and reads back rows, signals or
 * the chosen list.
 */
#include "collaboration/tl_add_dependency_ui.h"
#include "collaboration/tl_tip_template_dependency_ui.h"
#include "tl_basic_button.h"
#include "tl_keep_screenshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

SubtasksStructIn Subtask(const QString &uuid, const QString &name, int sqe, qint64 dueTime = 0, int isExpire = 0,
                         int status = 0)
{
    SubtasksStructIn subtask;
    subtask.subtaskUuid = uuid;
    subtask.subtaskName = name;
    subtask.subtaskSqe = sqe;
    subtask.dueTime = dueTime;
    subtask.isExpire = isExpire;
    subtask.subtaskStatus = status;
    return subtask;
}

// Sorted so that a comparison does not depend on the order in which the picker returns its
// choices.
QStringList Uuids(const QList<SubtasksStructIn> &subtasks)
{
    QStringList uuids;
    for (const SubtasksStructIn &subtask : subtasks)
        uuids << subtask.subtaskUuid;
    uuids.sort();
    return uuids;
}

} // namespace

// The picker of a sub-task's dependencies and the list of the chosen ones.
class TstDependencyPickers : public QObject
{
    Q_OBJECT

private slots:
    void emptyCandidatesShowTheNoticeAndSaveStillSignals()
    {
        TLAddDependencyUI picker(nullptr);
        picker.show();
        picker.SetSubtaskList({});
        // isVisible() is true only under a shown window, so the picker has to be shown before
        // this.
        QVERIFY(picker.EmptyLabel()->isVisible());
        QCOMPARE(picker.EmptyLabel()->text(), QStringLiteral("No other sub-tasks found."));
        QSignalSpy saved(&picker, &TLAddDependencyUI::SigOkClicked);
        picker.SaveButton()->click();
        QCOMPARE(saved.count(), 1);
        // Save with nothing chosen still signals once and leaves the window open; closing is not
        // part of the click.
        QVERIFY(picker.isVisible());
        QVERIFY(picker.GetDependencyList().isEmpty());
    }

    // Sorted by sequence, one row per uuid; a search marks and filters, and a
    // checked row hidden by it is still chosen.
    void candidatesSearchAndChoice()
    {
        TLAddDependencyUI picker(nullptr);
        picker.show();
        // Given as 3, 1, 2, 2 with "a" twice. The rows come out as a, b, c, and "a" keeps the name
        // "Sub-Task 1" rather than "Duplicate".
        picker.SetSubtaskList({Subtask("c", "Check exits", 3), Subtask("a", "Sub-Task 1", 1),
                               Subtask("a", "Duplicate", 2), Subtask("b", "Call parents", 2)});
        QVERIFY(!picker.EmptyLabel()->isVisible());
        const QList<TLAddDependencyItem *> rows = picker.Rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0)->NameLabel()->text(), QStringLiteral("Sub-Task 1"));
        QCOMPARE(rows.at(1)->NameLabel()->text(), QStringLiteral("Call parents"));
        rows.at(2)->CheckBox()->setChecked(true);
        KeepScreenshot(&picker, "dependency_picker");

        picker.onSearchingInfo("task");
        QVERIFY(rows.at(0)->isVisible());
        QVERIFY(!rows.at(1)->isVisible());
        QVERIFY(!rows.at(2)->isVisible());
        // The search ignores case: "task" finds "Task", and the mark wraps the letters as the name
        // has them.
        QVERIFY(rows.at(0)->NameLabel()->text().contains("<font color=#0599E9>Task</font>"));
        QCOMPARE(Uuids(picker.GetDependencyList()), QStringList{"c"});

        // A search of blanks counts as none: the hidden rows return and the mark leaves the name.
        picker.onSearchingInfo("   ");
        for (TLAddDependencyItem *row : rows)
            QVERIFY(row->isVisible());
        QCOMPARE(rows.at(0)->NameLabel()->text(), QStringLiteral("Sub-Task 1"));
        rows.at(0)->CheckBox()->setChecked(true);
        QCOMPARE(Uuids(picker.GetDependencyList()), (QStringList{"a", "c"}));
    }

    // In sequence order whatever the order of adding; a uuid listed once.
    void chosenListOrdersAndKeepsOnePerUuid()
    {
        TLTipTemplateDependencyUI list(nullptr, 60);
        list.resize(500, 300);
        list.show();
        list.AddDependencyItem(Subtask("c", "Third", 3, 1767225600000, 1), 0);
        list.AddDependencyItem(Subtask("a", "First", 1), 0);
        list.AddDependencyItem(Subtask("b", "Second", 2), 0);
        // A second "a" is dropped whole, not merged: below, the row is still "First" and has no
        // due time.
        list.AddDependencyItem(Subtask("a", "Renamed", 1, 1767225600000), 0);
        const QList<TLTipTemplateDependencyItem *> rows = list.Rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0)->NameLabel()->text(), QStringLiteral("First"));
        QCOMPARE(rows.at(2)->NameLabel()->text(), QStringLiteral("Third"));
        // A due time of 0 hides the label. The expired row shows its time in red.
        QVERIFY(rows.at(0)->DueTimeLabel()->isHidden());
        QVERIFY(!rows.at(2)->DueTimeLabel()->isHidden());
        QVERIFY(rows.at(2)->DueTimeLabel()->text().startsWith("Due Time: "));
        QCOMPARE(rows.at(2)->DueTimeLabel()->styleSheet(), QStringLiteral("color: rgb(255,0,0)"));
        KeepScreenshot(&list, "dependency_list");

        QSignalSpy deleted(&list, &TLTipTemplateDependencyUI::SigDeleteItem);
        // Row 1 is "b". The click may destroy that row, so the count afterwards comes from a fresh
        // Rows().
        rows.at(1)->DeleteButton()->click();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().first().toString(), QStringLiteral("b"));
        QCOMPARE(list.Rows().size(), 2);
        list.AddDependencyItem(Subtask("b", "Second", 2), 0); // may come back once deleted
        QCOMPARE(list.Rows().size(), 3);
    }

    void rowTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("remove");
        QTest::newRow("editor") << 0 << false << true;
        QTest::newRow("read-only with status") << 1 << true << false;
        QTest::newRow("read-only") << 2 << false << false;
        QTest::newRow("status and delete") << 3 << true << true;
    }

    void rowTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, status);
        QFETCH(bool, remove);
        TLTipTemplateDependencyItem row(nullptr, type);
        row.SetSubtaskInfo(Subtask("a", "Sweep the hall", 1, 0, 0, 1));
        // The getters return null where the type has no such part, so the label's text is read
        // only when a status is expected.
        QCOMPARE(row.StatusLabel() != nullptr, status);
        QCOMPARE(row.DeleteButton() != nullptr, remove);
        if (status)
            QCOMPARE(row.StatusLabel()->text(), QStringLiteral("In Progress"));
    }
};

QTEST_MAIN(TstDependencyPickers)
#include "tst_dependency_pickers.moc"

// The receiver picker: rows in name order, the preset marks, "Select All"
// both ways, one mark at most in the single-choice mode, and clicks that
// only count on the mark.
#include "tl_basic_button.h"
#include "group_admin/tl_message_edit_tip_member.h"

#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using People = QHash<quint64, QString>;

namespace {

// Order by id would give bob, Alice, carol, while order by name gives Alice, bob, carol, so rows
// that simply followed the ids would fail the order check.
const People kStaff{{11, QStringLiteral("bob")}, {12, QStringLiteral("Alice")}, {13, QStringLiteral("carol")}};

} // namespace

// Each test, and each data row of a test, gets a fresh parent widget from init(), and open() hangs
// the picker under it. The tests therefore hold plain pointers and delete nothing themselves.
class TstMemberCheckboxPicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner_;

    // Mode 0 gives check boxes with a "Select All" box, mode 1 the single choice. The picker
    // belongs to owner_. A null result means it was still filling when the wait ran out, so
    // callers check the pointer before using it.
    TLMessageEditTipMember *open(int mode, const People &candidates, const People &preset)
    {
        auto *picker = new TLMessageEditTipMember(owner_.get(), mode);
        picker->showNormal();
        picker->SetReceiverCandidates(candidates, preset);
        // The table may still be filling after SetReceiverCandidates returns, so rows are read or
        // clicked after IsFilling() turns false.
        return QTest::qWaitFor([&] { return !picker->IsFilling(); }) ? picker : nullptr;
    }

    static QStringList rowNames(const TLMessageEditTipMember *picker)
    {
        QStringList names;
        for (int row = 0; row < picker->Table()->rowCount(); ++row)
            names << picker->Table()->item(row, TLMessageEditTipMember::ShownName)->text();
        return names;
    }

    // A row counts as marked when its MarkState cell holds the text "1". The names come back in
    // row order, so an expected list has to be written in name order too.
    static QStringList markedNames(const TLMessageEditTipMember *picker)
    {
        QStringList names;
        for (int row = 0; row < picker->Table()->rowCount(); ++row) {
            if (picker->Table()->item(row, TLMessageEditTipMember::MarkState)->text() == QLatin1String("1"))
                names << picker->Table()->item(row, TLMessageEditTipMember::FullName)->text();
        }
        return names;
    }

    // Finds the row by its full name and clicks the middle of the given column's cell.
    // visualItemRect gives viewport coordinates, which is why the click is sent to the viewport
    // and not to the table itself.
    static void clickCell(TLMessageEditTipMember *picker, const QString &name, int column)
    {
        QTableWidget *table = picker->Table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, TLMessageEditTipMember::FullName)->text() == name) {
                const QRect cell = table->visualItemRect(table->item(row, column));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                return;
            }
        }
        // QFAIL leaves just this helper. The test is recorded as failed, but its remaining lines
        // still run.
        QFAIL(qPrintable(QStringLiteral("no row named ") + name));
    }

private slots:
    void init() { owner_ = std::make_unique<QWidget>(); }
    void cleanup()
    {
        // Deleting the parent deletes the pickers under it. Deletions put off with deleteLater are
        // then carried out at once, so none is left over for the next test.
        owner_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void rowsAreSortedWithoutCaseAndPresetsMarked_data()
    {
        QTest::addColumn<People>("candidates");
        QTest::addColumn<People>("preset");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<bool>("selectAll");
        // With no candidates "Select All" is expected to be on: none of zero rows is unmarked.
        QTest::newRow("nobody offered") << People() << People() << QStringList() << true;
        QTest::newRow("nothing preset") << kStaff << People() << QStringList() << false;
        QTest::newRow("preset inside") << kStaff << People{{13, QStringLiteral("carol")}} << QStringList{"carol"}
                                       << false;
        // Id 99 is not among the candidates, so Zed gets neither a row nor a place in the checked
        // receivers. Alice alone stays marked, one of three, and "Select All" is off.
        QTest::newRow("preset outside dropped")
            << kStaff << People{{12, QStringLiteral("Alice")}, {99, QStringLiteral("Zed")}} << QStringList{"Alice"}
            << false;
        QTest::newRow("everybody preset") << kStaff << kStaff << QStringList{"Alice", "bob", "carol"} << true;
    }
    void rowsAreSortedWithoutCaseAndPresetsMarked()
    {
        QFETCH(People, candidates);
        QFETCH(People, preset);
        QFETCH(QStringList, marked);
        QFETCH(bool, selectAll);
        TLMessageEditTipMember *picker = open(0, candidates, preset);
        QVERIFY(picker);
        // QHash has no fixed order, so its values are sorted here before they can be compared with
        // the rows.
        QStringList expected = candidates.values();
        std::sort(expected.begin(), expected.end(),
                  [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
        QCOMPARE(rowNames(picker), expected);
        QCOMPARE(markedNames(picker), marked);
        // Equal sizes plus the loop tie the checked ids to the marked rows. An id that was not
        // offered would give an empty name, which is not in the marked list, and fail.
        QCOMPARE(picker->CheckedReceivers().size(), marked.size());
        for (quint64 id : picker->CheckedReceivers().keys())
            QVERIFY(marked.contains(candidates.value(id)));
        QCOMPARE(picker->SelectAllBox()->isChecked(), selectAll);
    }

    void selectAllWorksBothWaysAndFollowsTheMarks()
    {
        TLMessageEditTipMember *picker = open(0, kStaff, People());
        QVERIFY(picker);
        picker->SelectAllBox()->click();
        QCOMPARE(picker->CheckedReceivers(), kStaff);
        QCOMPARE(markedNames(picker).size(), kStaff.size());
        picker->SelectAllBox()->click();
        QVERIFY(picker->CheckedReceivers().isEmpty());
        QVERIFY(markedNames(picker).isEmpty());

        // "Select All" has to be off before each click, that is with 0, 1 and 2 rows marked, and
        // turn on with the third.
        for (const QString &name : {"Alice", "bob", "carol"}) {
            QVERIFY(!picker->SelectAllBox()->isChecked());
            clickCell(picker, name, TLMessageEditTipMember::Mark);
        }
        QVERIFY(picker->SelectAllBox()->isChecked());
        clickCell(picker, QStringLiteral("bob"), TLMessageEditTipMember::Mark);
        QVERIFY(!picker->SelectAllBox()->isChecked());
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(picker->CheckedReceivers(), (People{{12, "Alice"}, {13, "carol"}}));

        QSignalSpy ok(picker, &TLMessageEditTipMember::SigOk);
        picker->OkButton()->click();
        QCOMPARE(ok.size(), 1);
    }

    void singleChoiceMarksOneAtMost()
    {
        TLMessageEditTipMember *picker = open(1, kStaff, People());
        QVERIFY(picker);
        // The single-choice mode has no "Select All" box, so the accessor returns null there.
        QVERIFY(!picker->SelectAllBox());
        clickCell(picker, QStringLiteral("Alice"), TLMessageEditTipMember::Mark);
        clickCell(picker, QStringLiteral("carol"), TLMessageEditTipMember::Mark);
        QCOMPARE(markedNames(picker), QStringList{"carol"});
        QCOMPARE(picker->CheckedReceivers(), (People{{13, "carol"}}));
        // A second click on the marked row clears it, unlike a plain radio button, so the choice
        // can go back to nobody.
        clickCell(picker, QStringLiteral("carol"), TLMessageEditTipMember::Mark);
        QVERIFY(markedNames(picker).isEmpty());
        QVERIFY(picker->CheckedReceivers().isEmpty());
    }

    void clicksOutsideTheMarkChangeNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("check boxes") << 0;
        QTest::newRow("radio marks") << 1;
    }
    void clicksOutsideTheMarkChangeNothing()
    {
        QFETCH(int, mode);
        TLMessageEditTipMember *picker = open(mode, kStaff, People{{11, QStringLiteral("bob")}});
        QVERIFY(picker);
        // Alice starts unmarked and bob marked, so the two clicks show that the name column
        // neither sets a mark nor clears one.
        clickCell(picker, QStringLiteral("Alice"), TLMessageEditTipMember::ShownName);
        clickCell(picker, QStringLiteral("bob"), TLMessageEditTipMember::ShownName);
        QCOMPARE(markedNames(picker), QStringList{"bob"});
        QCOMPARE(picker->CheckedReceivers(), (People{{11, "bob"}}));
    }

    void closingDeletesTheWindow()
    {
        // QPointer turns null when the window is destroyed. It would be null as well if open() had
        // failed, so it is checked once before closing.
        QPointer<TLMessageEditTipMember> picker = open(0, kStaff, People());
        QVERIFY(picker);
        emit picker->CloseWnd();
        // Runs the put-off deletion right here, without waiting for an event loop to get to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!picker);
    }
};

QTEST_MAIN(TstMemberCheckboxPicker)
#include "tst_member_checkbox_picker.moc"

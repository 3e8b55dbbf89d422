#include "tl_basic_button.h"
#include "tl_message_box_modal.h"
#include "tl_settings_test_support.h"
#include "tl_storage_group.h"
#include "ui_clear_storage.h"
#include "ui_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// Name and size are copies and outlast the row; the check box belongs to the page, so its pointer
// must not be used once a deletion has made the page rebuild its rows.
struct Row
{
    QString name;
    QString size;
    QCheckBox *box = nullptr;
};

} // namespace

// The Clear Storage page as the settings window fills it from the stand-in's
// storage reply, and the deletion it asks for.
class TstClearStorage : public QObject
{
    Q_OBJECT

    SettingsTestClient m_client;

    static UI_ClearStorage *page() { return UI_Settings::getInstance()->findChild<UI_ClearStorage *>(); }
    // The listed rows, top to bottom.
    static QList<Row> rows()
    {
        QList<Row> found;
        UI_ClearStorage *storage = page();
        for (QCheckBox *box : storage->findChildren<QCheckBox *>("common_check_box")) {
            QWidget *row = box->parentWidget();
            // The box at the top shares its object name with the row boxes, so it is told apart by
            // pointer. isVisibleTo() asks whether the row would show if the page did, so rows are
            // found even while the window is not on screen, and hidden ones are left out.
            if (box == selectAll() || !row->isVisibleTo(storage))
                continue;
            const QList<QLabel *> labels = row->findChildren<QLabel *>();
            // Relies on the order of the row's labels: name first, size second.
            found << Row{labels.at(0)->text(), labels.at(1)->text(), box};
        }
        return found;
    }
    static QStringList names()
    {
        QStringList listed;
        for (const Row &row : rows())
            listed << row.name + QLatin1Char(' ') + row.size;
        return listed;
    }
    static QCheckBox *selectAll()
    {
        QCheckBox *first = page()->findChildren<QCheckBox *>("common_check_box").first();
        return first;
    }
    static BasicButton *deleteButton() { return page()->findChild<BasicButton *>(); }
    static QString usedSize()
    {
        for (QLabel *label : page()->findChildren<QLabel *>()) {
            // The label is recognised by a width of exactly 80 and a text ending in B; with
            // another width in the page the result is an empty string.
            if (label->width() == 80 && label->text().endsWith('B'))
                return label->text();
        }
        return QString();
    }
    static UI_MessageBoxModal *confirmDeletion()
    {
        // The box can be looked up on the next line because click() returns while it is open; a
        // blocking dialog would hold the test here. On a disabled button click() does nothing.
        deleteButton()->click();
        return page()->findChild<UI_MessageBoxModal *>();
    }

private slots:
    void initTestCase() { QVERIFY(m_client.standIn().isLoaded()); }

    void init()
    {
        QVERIFY(m_client.restart());
        QVERIFY(m_client.signIn("alex.moreno"));
    }

    void cleanup()
    {
        UI_Settings::getUnInstance();
        // Objects given to deleteLater() otherwise wait for the event loop, so their deletion is
        // forced here before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sizesAsThePageShowsThem_data()
    {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << quint64(0) << "0B";
        QTest::newRow("one byte below a kilobyte") << quint64(1023) << "1023B";
        QTest::newRow("a kilobyte") << quint64(1024) << "1.00KB";
        QTest::newRow("one and a half kilobytes") << quint64(1536) << "1.50KB";
        // The cast comes before the shift: 1 as a plain int could not be shifted by 40 two rows
        // below.
        QTest::newRow("a megabyte") << (quint64(1) << 20) << "1.00MB";
        QTest::newRow("a gigabyte") << (quint64(1) << 30) << "1.00GB";
        // 2^40 / 2^30 = 1024, and the unit stays GB, the largest one expected here.
        QTest::newRow("a terabyte stays in gigabytes") << (quint64(1) << 40) << "1024.00GB";
    }

    void sizesAsThePageShowsThem()
    {
        QFETCH(quint64, size);
        QTEST(FormatStorageSize(size), "text");
    }

    void theGroupsWithTheirSizesTotalAndFreeSpace()
    {
        // Front Office 1536 B, Safety Team 2 MiB, Bus Duty Circle empty and
        // District Notices 1023 B; the special group is neither listed nor counted.
        QCOMPARE(names(), QStringList({"Bus Duty Circle 0B", "District Notices 1023B", "Front Office 1.50KB",
                                       "Safety Team 2.00MB"}));
        QCOMPARE(usedSize(), FormatStorageSize(1536 + 2097152 + 1023));
        QVERIFY(!deleteButton()->isEnabled());
        QVERIFY(selectAll()->isEnabled());
        const QStringList labels = [] {
            QStringList texts;
            for (QLabel *label : page()->findChildren<QLabel *>())
                texts << label->text();
            return texts;
        }();
        // The free size label is made just before its legend's name.
        const QString freeSize = labels.value(labels.indexOf("Free") - 1);
        // Free space varies with the machine, so only the form is checked: whole bytes as in 512B,
        // or two decimals as in 4.03GB. Were the Free label missing, indexOf() would give -1 and
        // value(-2) an empty text, which the pattern rejects.
        QVERIFY2(QRegularExpression("^\\d+(\\.\\d\\d[KMG])?B$").match(freeSize).hasMatch(), qPrintable(freeSize));
    }

    void legendSizesSitUnderTheirNames_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow page") << 460;
        QTest::newRow("wide page") << 760;
    }

    void legendSizesSitUnderTheirNames()
    {
        QFETCH(int, width);
        UI_ClearStorage storage;
        storage.SetUsedSizeText(QStringLiteral("2.00MB"));
        storage.SetFreeSizeText(QStringLiteral("4.03GB"));
        storage.resize(width, 500);
        storage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&storage));
        const auto left = [&storage](const QString &text) {
            for (QLabel *label : storage.findChildren<QLabel *>())
                if (label->text() == text)
                    return label->mapTo(&storage, QPoint()).x();
            return -1;
        };
        // left() gives -1 for a text it does not find. Both names must be found here, so a missing
        // size label cannot equal its name below.
        QVERIFY(left("Tolvaren") > 0 && left("Free") > left("Tolvaren"));
        QCOMPARE(left("2.00MB"), left("Tolvaren"));
        QCOMPARE(left("4.03GB"), left("Free"));
    }

    void selectionLogic()
    {
        const QList<Row> listed = rows();
        for (int index = 0; index < listed.size(); ++index) {
            listed.at(index).box->click();
            QVERIFY(deleteButton()->isEnabled());
            // With four rows Select All stays clear for indexes 0 to 2 and becomes checked by
            // itself at 3.
            QCOMPARE(selectAll()->isChecked(), index == listed.size() - 1);
        }
        listed.at(1).box->click();
        QVERIFY(!selectAll()->isChecked());
        QVERIFY(deleteButton()->isEnabled());
        selectAll()->click();
        for (const Row &row : listed)
            QVERIFY(row.box->isChecked());
        selectAll()->click();
        for (const Row &row : listed)
            QVERIFY(!row.box->isChecked());
        QVERIFY(!deleteButton()->isEnabled());
    }

    void noKeepsEverythingAsItWas()
    {
        rows().at(2).box->click();
        UI_MessageBoxModal *box = confirmDeletion();
        QVERIFY(box);
        QCOMPARE(box->OkButton()->text(), QStringLiteral("Yes"));
        QCOMPARE(box->CancelButton()->text(), QStringLiteral("No"));
        box->CancelButton()->click();
        QVERIFY(m_client.requests("ClearStorage").isEmpty());
        QVERIFY(rows().at(2).box->isChecked());
        QVERIFY(deleteButton()->isEnabled());
    }

    void yesDeletesTheChosenGroupsAndRefreshes()
    {
        const QList<Row> listed = rows();
        // A QPointer turns null when its widget is destroyed, which lets the last check tell
        // destroyed rows from hidden ones.
        QList<QPointer<QWidget>> before;
        for (const Row &row : listed)
            before << row.box->parentWidget();
        listed.at(1).box->click(); // District Notices, an organisation group
        listed.at(2).box->click(); // Front Office, a personal group
        confirmDeletion()->OkButton()->click();
        const QList<QJsonObject> requests = m_client.requests("ClearStorage");
        QCOMPARE(requests.size(), 1);
        // Both groups travel in one request, each id under its own kind, and the kind without a
        // choice is sent as an empty array. QJsonObject compares by key, so the order written here
        // does not matter.
        QCOMPARE(requests.first(), QJsonObject({{"per_group_arr", QJsonArray{810001}},
                                                {"org_group_arr", QJsonArray{819901}},
                                                {"spe_group_arr", QJsonArray()}}));
        QVERIFY(!QDir(m_client.dataFolder() + "/CorvaneMedia/alex.moreno/810001").exists());
        QVERIFY(QDir(m_client.dataFolder() + "/CorvaneMedia/alex.moreno/810002").exists());
        QCOMPARE(names(), QStringList({"Bus Duty Circle 0B", "District Notices 0B", "Front Office 0B",
                                       "Safety Team 2.00MB"}));
        // rows() is called again because the boxes in listed belong to the rows the refresh
        // replaced.
        for (const Row &row : rows())
            QVERIFY(!row.box->isChecked());
        QVERIFY(!deleteButton()->isEnabled());
        QVERIFY(!selectAll()->isChecked());
        QCOMPARE(usedSize(), QStringLiteral("2.00MB"));
        // The rows it replaced are gone, not kept hidden.
        QTRY_VERIFY(std::none_of(before.cbegin(), before.cend(), [](const QPointer<QWidget> &row) { return !row.isNull(); }));
    }

    void anUnreadableReplyListsNothing()
    {
        // Scripted before names() first asks for the settings window, so that the page is filled
        // from this reply. A string stands where an array is expected.
        m_client.scriptReply("GetStorage", QJsonObject{{"per_group_arr", "not a list"}});
        QCOMPARE(names(), QStringList());
        QVERIFY(!selectAll()->isEnabled());
        QCOMPARE(usedSize(), QStringLiteral("0B"));
        QVERIFY(!deleteButton()->isEnabled());
    }

    void namesSortedWithoutCaseAndLongOnesElided()
    {
        const QString longName = QString(80, QLatin1Char('W'));
        m_client.scriptReply("GetStorage",
                             QJsonObject{{"per_group_arr", QJsonArray{QJsonObject{{"group_id", 1}, {"group_name", "Beta"}, {"file_size", 1}},
                                                                      QJsonObject{{"group_id", 2}, {"group_name", "alpha"}, {"file_size", 2}}}},
                                         {"org_group_arr", QJsonArray{QJsonObject{{"group_id", 3}, {"group_name", longName}, {"file_size", 3}}}}});
        const QList<Row> listed = rows();
        // By character code B (66) comes before a (97), so a plain comparison would put Beta
        // first.
        QCOMPARE(listed.at(0).name, QStringLiteral("alpha"));
        QCOMPARE(listed.at(1).name, QStringLiteral("Beta"));
        QVERIFY(listed.at(2).name.endsWith(QChar(0x2026)));
        // The tool tip wraps the whole name after about 400 px.
        QString tip = listed.at(2).box->parentWidget()->findChildren<QLabel *>().first()->toolTip();
        // Closing paragraph tags are taken out first, since they split the name and contains()
        // looks for 80 letters in a row.
        QVERIFY(tip.remove(QStringLiteral("</p>")).contains(longName));
    }
};

QTEST_MAIN(TstClearStorage)
#include "tst_clear_storage.moc"

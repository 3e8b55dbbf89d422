// The fast alert window against the real bridge and the stand-in library:
// its tabs and Critical grid, the lists of the other tabs, sending a type
// to its groups and handing a report type to the messaging window.
#include "alert_send/tl_alert_confirmation_text.h"
#include "alert_send/tl_alert_select_group.h"
#include "alert_send/tl_message_alert_info_send.h"
#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "fast_alert/tl_fast_alert_frame.h"
#include "fast_alert/tl_fast_alert_group_list.h"
#include "fast_alert/tl_fast_alert_important.h"
#include "fast_alert/tl_fast_alert_tab.h"
#include "fast_alert/tl_fast_report_group_list.h"
#include "message/tl_message_frame.h"
#include "tl_alert_test_support.h"
#include "tl_basic_button.h"
#include "tl_busy_film.h"
#include "tl_corvane_stand_in.h"
#include "tl_queue_handled.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_online_state.h"
#include "tl_pain_text_edit.h"
#include "tl_slow_wait.h"
#include "tl_tool_button.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace alert_test;

namespace {

constexpr int kFastAlertSendResSlot = 60;
constexpr int kFastAlertIconUpdateSlot = 143;
constexpr int kFastAlertPropertyUpdateSlot = 144;

FastAlertGroupInfoStructOut Group(qint64 id, const QString &name)
{
    FastAlertGroupInfoStructOut group;
    group.group_id = id;
    group.group_name = name;
    return group;
}

// By default the type carries one group, 810001, so its button counts as available. Without a
// group a type is shown disabled among the unavailable ones and would not be found in the
// available grid.
FastAlertListStructOut Type(const QString &name, int order, bool withGroup = true)
{
    FastAlertListStructOut type;
    type.alert_type = name;
    type.order = order;
    if (withGroup)
        type.alert_group_list << Group(810001, QStringLiteral("Front Office"));
    return type;
}

// Gives the object as JSON text without added spaces or line breaks, the form in which the tests
// hand arguments to inject.
QString Compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TstFastAlertWindow : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // The shared controller from GetInstance, set in initTestCase. It is not owned here and must
    // not be deleted.
    BLLController *controller_ = nullptr;
    QTemporaryDir data_;
    // Collects the announcements from the start of the run and is never cleared. The first test
    // expects exactly one entry, so it has to run before any test that injects a property update.
    QList<BllCallbackFastAlertPropertyUpdateStructOut> properties_;

    // Writes the global property directly, without a callback, so a window that is already open is
    // not told. Call it before Open, which applies the stored property to the new window.
    static void SetSwitches(bool permission, int critical, int important, int report)
    {
        FastAlertProperty.permission = permission;
        FastAlertProperty.critical_switch = critical;
        FastAlertProperty.important_switch = important;
        FastAlertProperty.report_switch = report;
    }

    // A new window, loaded from the stand-in as the opener leaves it.
    TLFastAlertFrame *Open()
    {
        TLFastAlertFrame *frame = TLFastAlertFrame::GetInstance();
        frame->showNormal();
        frame->ApplyStoredProperty();
        // The demo list has three types with groups (Lockdown, Fire, Medical) and one without, so
        // three available buttons mean that the list has arrived. This holds for every mix of
        // switches, even when the Critical tab is hidden. On a timeout the result is null, which
        // callers must check first.
        if (!QTest::qWaitFor([frame] { return frame->AvailableButtons().size() == 3; }, kSlowWaitMs))
            return nullptr;
        // Whatever loading left behind is dealt with before the test goes on, so a late demo list
        // does not replace one that the test passes in by hand.
        stand_in_.drain();
        QCoreApplication::processEvents();
        return frame;
    }

    // Looks through both sets of buttons, so disabled types are found too. TypeOfButton is
    // compared with the lower-case name: "Medical" matches the button kept under "medical". The
    // result is null when the type has no button.
    static UI_ToolButton *Button(TLFastAlertFrame *frame, const QString &type)
    {
        for (UI_ToolButton *button : frame->AvailableButtons() + frame->UnavailableButtons()) {
            if (frame->TypeOfButton(button) == type.toLower())
                return button;
        }
        return nullptr;
    }

    // Only a visible box counts, because a closed one can remain a child of the window until it is
    // deleted. Several tests use the null result as proof that no confirmation was opened.
    static TLMessageAlertSendBox *SendBox(TLFastAlertFrame *frame)
    {
        for (TLMessageAlertSendBox *box : frame->findChildren<TLMessageAlertSendBox *>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Fills in the confirmation and accepts it by calling its OK slot directly. What the slot does
    // at once, such as recording a pending send, can therefore be checked as soon as this returns,
    // while results from the service still need a wait.
    static void Confirm(TLMessageAlertSendBox *box, const QString &information, const QString &location, bool drill)
    {
        box->findChild<TLPainTextEdit *>()->setPlainText(information);
        if (auto *edit = box->findChild<TLLineEdit *>())
            edit->setText(location);
        // The choice is found by its caption. If the text "Drill" changed, the loop would match
        // nothing and the box would keep its own default.
        for (QRadioButton *radio : box->findChildren<QRadioButton *>()) {
            if (radio->text() == QLatin1String("Drill"))
                radio->setChecked(drill);
        }
        box->onSigOK();
    }

    // The bodies of the send requests, oldest first. Callers note the size before they confirm and
    // wait for one more, so sends made by earlier tests do not satisfy the check; last() is then
    // the new one.
    QStringList SentTexts() { return RequestTexts(stand_in_.requests(), QStringLiteral("FastAlertSend")); }
    // The report forms asked for, by type name.
    QStringList FormsAsked()
    {
        QStringList names;
        for (const QString &text : RequestTexts(stand_in_.requests(), QStringLiteral("GetTipTemplatePreviewFilePath")))
            names << QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1String("report_file_name")).toString();
        return names;
    }

    // deleteLater only posts an event, and processEvents does not always deliver that kind. Asking
    // for it by type with a null receiver carries out the pending deletions for all objects, which
    // the checks on QPointer rely on.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(stand_in_.isLoaded());
        // Replaces the real check, so the results do not depend on the network of the machine that
        // runs the tests.
        SetOnlineCheck([] { return true; });
        controller_ = BLLController::GetInstance();
        // Connected before the sign-in starts, since an announcement that came earlier than the
        // connection would be lost.
        connect(controller_, &BLLController::SigCallbackFastAlertPropertyUpdate, this,
                [this](BllCallbackFastAlertPropertyUpdateStructOut tag) { properties_ << tag; });
        QVERIFY(alert_test::StartSignedIn(controller_, data_.path()));
        // The announcement arrives through the event loop and may come after StartSignedIn has
        // returned. Waiting here lets the first test call first() on a list that is not empty.
        QTRY_VERIFY_WITH_TIMEOUT(!properties_.isEmpty(), kSlowWaitMs);
    }

    // Runs after each test and each data row, also when a check failed and left the test function
    // early, which is why the reset is done here and not at the end of the tests. The window goes
    // first, then the boxes and the pending deletions. The switches come last, so they also undo a
    // permission that a test took away by an injected update.
    void cleanup()
    {
        TLFastAlertFrame::GetUnInstance();
        CloseBoxes();
        Settle();
        stand_in_.drain();
        SetSwitches(true, 1, 1, 1);
    }

    void theDemoAnnouncesItsPermissionAfterSignIn()
    {
        QCOMPARE(properties_.size(), 1);
        QVERIFY(properties_.first().permission);
        QCOMPARE(properties_.first().critical_switch, 1);
        QCOMPARE(properties_.first().important_switch, 1);
        QCOMPARE(properties_.first().report_switch, 1);
    }

    // The rows give the rule: the tab bar shows only when more than one switch is on, and the
    // title is "Fast Report" only when Report stands alone. The first tab is the first enabled one
    // in the order Critical, Important, Report; with none enabled, Critical is still the selected
    // page although its tab is hidden. The value 2 for Important counts as on, just as 1 does.
    void switchesDecideTabBarTitleAndFirstTab_data()
    {
        QTest::addColumn<int>("critical");
        QTest::addColumn<int>("important");
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("tabBar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selected");
        QTest::newRow("all three") << 1 << 1 << 1 << true << "Fast Alert" << "Critical";
        QTest::newRow("report only") << 0 << 0 << 1 << false << "Fast Report" << "Report";
        QTest::newRow("important and report") << 0 << 2 << 1 << true << "Fast Alert" << "Important";
        QTest::newRow("critical only") << 1 << 0 << 0 << false << "Fast Alert" << "Critical";
        QTest::newRow("none") << 0 << 0 << 0 << false << "Fast Alert" << "Critical";
    }

    void switchesDecideTabBarTitleAndFirstTab()
    {
        QFETCH(int, critical);
        QFETCH(int, important);
        QFETCH(int, report);
        QFETCH(bool, tabBar);
        QFETCH(QString, title);
        SetSwitches(true, critical, important, report);
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        // isHidden asks about the widget's own state. isVisible would also be false when a parent
        // is not shown, and would mix up the two cases.
        QCOMPARE(!frame->TabBar()->isHidden(), tabBar);
        QCOMPARE(frame->windowTitle(), title);
        QCOMPARE(!frame->CriticalTab()->isHidden(), critical != 0);
        QCOMPARE(!frame->ImportantTab()->isHidden(), important != 0);
        QCOMPARE(!frame->ReportTab()->isHidden(), report != 0);
        QFETCH(QString, selected);
        QCOMPARE(frame->CriticalTab()->IsSelected(), selected == QLatin1String("Critical"));
        QCOMPARE(frame->ImportantTab()->IsSelected(), selected == QLatin1String("Important"));
        QCOMPARE(frame->ReportTab()->IsSelected(), selected == QLatin1String("Report"));
        // The pages are of different classes, so the casts give the conditional a common pointer
        // type. Any text other than "Important" or "Report" means the Critical page.
        QWidget *page = selected == QLatin1String("Important") ? static_cast<QWidget *>(frame->ImportantPage())
                        : selected == QLatin1String("Report")  ? static_cast<QWidget *>(frame->ReportPage())
                                                                : frame->CriticalPage();
        QCOMPARE(frame->InnerPages()->currentWidget(), page);
    }

    void theWindowStaysOnTopAndReopeningRaisesTheSameOne()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
        frame->showImportantWidgetUi();
        QVERIFY(TLFastAlertFrame::HasInstance());
        QCOMPARE(TLFastAlertFrame::GetInstance(), frame);
        // A refresh must not throw the user back to the first tab: the Important page chosen above
        // is still the current one afterwards.
        frame->RefreshFastAlertList();
        QCOMPARE(frame->InnerPages()->currentWidget(), frame->ImportantPage());
        // Closed from the title bar, the next opening is a fresh window.
        QPointer<TLFastAlertFrame> old(frame);
        emit frame->CloseWnd();
        // The instance is given up as soon as the signal is handled, but the object itself is only
        // deleted later. That is why Settle comes before the check that the pointer has become
        // null.
        QVERIFY(!TLFastAlertFrame::HasInstance());
        Settle();
        QVERIFY(old.isNull());
    }

    void theDemoGridSortsMarksAndDisables()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        const QStringList expected{QStringLiteral("lockdown"), QStringLiteral("fire"), QStringLiteral("medical")};
        for (int i = 0; i < expected.size(); ++i) {
            UI_ToolButton *button = Button(frame, expected.at(i));
            QVERIFY2(button, qPrintable(expected.at(i)));
            // The start values lie outside the grid, so a button that is not in it fails the
            // comparison instead of passing as row 0.
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            frame->AvailableGrid()->getItemPosition(frame->AvailableGrid()->indexOf(button), &row, &column, &rowSpan,
                                                    &columnSpan);
            // Three types fit into one row of three, so all stand in row 0, with Lockdown in
            // column 0, Fire in column 1 and Medical in column 2.
            QCOMPARE(row, 0);
            QCOMPARE(column, i);
        }
        QVERIFY(!Button(frame, QStringLiteral("Lockdown"))->E911Marker()->isHidden());
        QVERIFY(Button(frame, QStringLiteral("Fire"))->E911Marker()->isHidden());
        // Without groups: disabled, below the explanation.
        UI_ToolButton *evacuation = Button(frame, QStringLiteral("Evacuation"));
        QVERIFY(evacuation && !evacuation->isEnabled());
        QVERIFY(frame->UnavailableButtons().contains(evacuation));
        QVERIFY(!frame->ExplanationBlock()->isHidden());
        // The missing icon gives the default picture, the demo's own icon its picture.
        const QImage fallback = QIcon(QStringLiteral(":/message/fast_alert_default.png")).pixmap(44, 44).toImage();
        // The drawn pixels are compared at one fixed size, because two icons made separately from
        // the same picture have different cache keys.
        QCOMPARE(Button(frame, QStringLiteral("Medical"))->PictureButton()->icon().pixmap(44, 44).toImage(), fallback);
        QVERIFY(Button(frame, QStringLiteral("Fire"))->PictureButton()->icon().pixmap(44, 44).toImage() != fallback);
        // The Important and Report lists in pinyin order.
        frame->showImportantWidgetUi();
        QCOMPARE(frame->ImportantPage()->Items().size(), 2);
        QCOMPARE(frame->ImportantPage()->Items().first()->Text(), QStringLiteral("Shelter"));
        frame->showReportWidgetUi();
        QCOMPARE(frame->ReportPage()->Items().size(), 2);
    }

    void orderAndNamePlaceTheButtons_data()
    {
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("placed");
        // For the orders 2, 10 and 1 the expected places run 1, 2, 10. Comparing the bare digits
        // as text would give 1, 10, 2 and fail this row.
        QTest::newRow("orders compare as text") << QList<int>{2, 10, 1} << QStringList{"b", "c", "a"}
                                                << QStringList{"a", "b", "c"};
        QTest::newRow("same order by name, any case") << QList<int>{5, 5, 5} << QStringList{"beta", "Alpha", "gamma"}
                                                      << QStringList{"Alpha", "beta", "gamma"};
        // Here 90000 is placed before 1, so a plain numeric comparison fails this row although it
        // passes the first one. A change to the sorting has to satisfy both rows together.
        QTest::newRow("90000 before 1") << QList<int>{1, 90000} << QStringList{"one", "big"}
                                        << QStringList{"big", "one"};
    }

    void orderAndNamePlaceTheButtons()
    {
        QFETCH(QList<int>, orders);
        QFETCH(QStringList, names);
        QFETCH(QStringList, placed);
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        BllFastAlertListStructOut list;
        for (int i = 0; i < orders.size(); ++i)
            list.alert_list << Type(names.at(i), orders.at(i));
        frame->onCallbackFastAlertListUpdate(list);
        for (int i = 0; i < placed.size(); ++i) {
            // Places are filled row by row, three to a row: index 4 would be row 1, column 1. The
            // lists here have at most three types and stay in row 0.
            QLayoutItem *item = frame->AvailableGrid()->itemAtPosition(i / 3, i % 3);
            QVERIFY(item);
            QCOMPARE(frame->TypeOfButton(qobject_cast<UI_ToolButton *>(item->widget())), placed.at(i).toLower());
        }
        QVERIFY(frame->ExplanationBlock()->isHidden());
    }

    void sevenTypesFillRowsOfThreeAndNoTypeShowsTheNotice()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        BllFastAlertListStructOut list;
        for (int i = 0; i < 7; ++i)
            list.alert_list << Type(QStringLiteral("type %1").arg(i), i);
        frame->onCallbackFastAlertListUpdate(list);
        // The seventh type has index 6, and 6 / 3 = 2 with remainder 0, so the third row holds one
        // button in its first column and nothing beside it.
        QVERIFY(frame->AvailableGrid()->itemAtPosition(2, 0));
        QVERIFY(!frame->AvailableGrid()->itemAtPosition(2, 1));
        // An empty list hides the whole scroll area and shows the notice in its place, so nothing
        // of the seven earlier types stays in view.
        frame->onCallbackFastAlertListUpdate(BllFastAlertListStructOut());
        QVERIFY(frame->CriticalScrollArea()->isHidden());
        QVERIFY(!frame->NotAvailableLabel()->isHidden());
        QCOMPARE(frame->NotAvailableLabel()->text(), QStringLiteral("Fast Alerts are currently not available."));
    }

    void aListUpdateReplacesEveryButton()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        // Guarded pointers, so that the end of the test can tell a button that was destroyed from
        // one that was merely taken out of the lists and still lives under the window.
        QList<QPointer<UI_ToolButton>> old;
        for (UI_ToolButton *button : frame->AvailableButtons() + frame->UnavailableButtons())
            old << button;
        // This update takes the full way through the bridge as JSON, so it arrives later and has
        // to be waited for. It names one type with a group, which leaves one available button and
        // no unavailable ones.
        stand_in_.inject(142, {QStringLiteral("{\"alert_list\":[{\"alert_type\":\"Fire\",\"order\":1,"
                                              "\"alert_group_list\":[{\"group_id\":810001,\"group_name\":\"Front Office\"}]}]}")});
        QTRY_COMPARE_WITH_TIMEOUT(frame->AvailableButtons().size(), 1, kSlowWaitMs);
        QCOMPARE(frame->UnavailableButtons().size(), 0);
        Settle();
        for (const QPointer<UI_ToolButton> &button : old)
            QVERIFY(button.isNull());
    }

    void iconUpdatesChangeOnlyKnownTypesWithPictures()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("medical.png"));
        QImage red(20, 20, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(picture, "PNG"));
        const QString notPicture = folder.filePath(QStringLiteral("medical.txt"));
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        UI_ToolButton *medical = Button(frame, QStringLiteral("Medical"));
        // The cache key changes when an icon is replaced, so an equal key shows that neither of
        // the first two updates touched the button.
        const qint64 before = medical->PictureButton()->icon().cacheKey();
        const auto update = [this](const QString &type, const QString &path) {
            stand_in_.inject(kFastAlertIconUpdateSlot,
                             {Compact(QJsonObject{{"alert_type", type}, {"alert_icon_path", path}})});
            // Waits until the injected update has been handled. Without this the check that the
            // icon is unchanged could pass just because the update had not arrived yet.
            QVERIFY(SettleStandIn(stand_in_));
        };
        // Each rejected update is wrong in one respect only: first a known type with a file that
        // is no picture, then a good picture for a type that has no button.
        update(QStringLiteral("Medical"), notPicture);
        update(QStringLiteral("Unknown"), picture);
        QCOMPARE(medical->PictureButton()->icon().cacheKey(), before);
        // The capitals show that the type is matched without regard to case.
        update(QStringLiteral("MEDICAL"), picture);
        QTRY_VERIFY_WITH_TIMEOUT(medical->PictureButton()->icon().cacheKey() != before, kSlowWaitMs);
    }

    void firstBytesDecideLoadableImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loadable");
        const auto encoded = [](const char *format) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            return bytes;
        };
        QTest::newRow("png") << encoded("PNG") << true;
        QTest::newRow("jpeg") << encoded("JPG") << true;
        QTest::newRow("bmp") << encoded("BMP") << true;
        // Given as bytes because Qt can read this format but has no writer for it, so the encoded
        // helper cannot make one.
        QTest::newRow("gif") << QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b")
                             << true;
        // A matching header alone is not enough: the file must also hold a picture that can be
        // loaded.
        QTest::newRow("png header, no picture") << QByteArray::fromHex("89504e470d0a1a0a0000") << false;
        QTest::newRow("text") << QByteArray("just text") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void firstBytesDecideLoadableImages()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        // The name says nothing: the first bytes decide.
        const QString path = folder.filePath(QStringLiteral("icon.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the check, so that the bytes have left the write buffer and are in the
        // file when IsLoadableImage opens it.
        file.close();
        QFETCH(bool, loadable);
        QCOMPARE(IsLoadableImage(path), loadable);
        QVERIFY(!IsLoadableImage(folder.filePath(QStringLiteral("missing.png"))));
    }

    // The rows give the rule: 0 when the type is not E911, whatever its groups are; otherwise 1
    // when all groups are marked, 3 when none is, and 5 for a mix. Any value other than 0 marks a
    // group, so {1, 2, 1} gives 1, while {1, 1, 0} gives 5. An empty list counts as none marked
    // and gives 3, not 1.
    void e911Modes_data()
    {
        QTest::addColumn<int>("typeIsE911");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("mode");
        QTest::newRow("no E911 type") << 0 << QList<int>{1, 1} << 0;
        QTest::newRow("one E911 group") << 1 << QList<int>{1} << 1;
        QTest::newRow("one plain group") << 1 << QList<int>{0} << 3;
        QTest::newRow("all E911") << 1 << QList<int>{1, 2, 1} << 1;
        QTest::newRow("none E911") << 1 << QList<int>{0, 0} << 3;
        QTest::newRow("some E911") << 1 << QList<int>{1, 1, 0} << 5;
        QTest::newRow("no group") << 1 << QList<int>{} << 3;
    }

    void e911Modes()
    {
        QFETCH(int, typeIsE911);
        QFETCH(QList<int>, groups);
        QFETCH(int, mode);
        QCOMPARE(AlertE911Mode(typeIsE911, groups), mode);
    }

    void confirmationTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("groups");
        QTest::addColumn<bool>("managers");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("text");
        const QString b = QStringLiteral("<font style=\"font-weight:bold;\">");
        const QString e = QStringLiteral("</font>");
        QTest::newRow("one group, managers")
            << "Medical" << 1 << true << "Safety Team"
            << "The Alert [" + b + "Medical" + e + "] will be received by " + b + "managers" + e + " in this group (" + b +
                   "Safety Team" + e + ").";
        QTest::newRow("one group, everyone")
            << "Fire" << 1 << false << "Front Office"
            << "The Alert [" + b + "Fire" + e + "] will be received by " + b + "everyone" + e + " in this group (" + b +
                   "Front Office" + e + ").";
        // With several groups the text names neither the group nor who receives it, so the two
        // values given here have no effect on the result.
        QTest::newRow("several groups") << "Fire" << 2 << false << ""
                                        << "The Alert [" + b + "Fire" + e + "] will be received by all the selected groups.";
        // Markup in the type is escaped except for <br>, which stays a line break. In the group
        // name even <br> is escaped and appears as text.
        QTest::newRow("markup shows as text, <br> breaks")
            << "<b>Lock</b><br>down" << 1 << false << "<i>Office</i><br>"
            << "The Alert [" + b + "&lt;b&gt;Lock&lt;/b&gt;<br>down" + e + "] will be received by " + b + "everyone" + e +
                   " in this group (" + b + "&lt;i&gt;Office&lt;/i&gt;&lt;br&gt;" + e + ").";
    }

    void confirmationTexts()
    {
        QFETCH(QString, type);
        QFETCH(int, groups);
        QFETCH(bool, managers);
        QFETCH(QString, group);
        QFETCH(QString, text);
        // The choice by number of groups is made here, not in the functions under test: one group
        // takes the named text, two or more the general one.
        const QString built = groups < 2 ? AlertConfirmationText::ThisNamedGroup(type, managers, group)
                                        : AlertConfirmationText::AllSelectedGroups(type);
        QCOMPARE(built, text);
    }

    void fireGoesThroughAlertToAndIsSent()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        emit Button(frame, QStringLiteral("Fire"))->clicked();
        TLFastAlertGroupList *page = frame->AlertToPage();
        QVERIFY(page);
        QCOMPARE(frame->OuterPages()->currentWidget(), page);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Alert To"));
        // Fire has two groups, which is why the choice leads to this page. A type with one group
        // skips it and goes straight to the confirmation.
        QCOMPARE(page->Rows().size(), 2);
        QVERIFY(!page->NextButton()->isEnabled());
        QVERIFY(page->CountLabel()->isHidden());
        page->SelectAllBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("2 selected groups"));
        // The windows opened from the window stay above other windows with it.
        emit page->CountLabel()->clicked();
        auto *selected = page->findChild<TLAlertSelectGroup *>();
        QVERIFY(selected && selected->isVisible());
        QVERIFY(selected->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        selected->close();
        QVERIFY(page->NextButton()->isEnabled());
        page->NextButton()->click();
        TLMessageAlertSendBox *box = SendBox(frame);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Send Alert"));
        QVERIFY(box->isVisible());
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Taken before the confirmation is accepted, because the request may already be recorded
        // when Confirm returns.
        const int sentBefore = SentTexts().size();
        // The spaces around both texts are deliberate: the request must carry them trimmed, as
        // "Smoke in the east wing" and "Room 12".
        Confirm(box, QStringLiteral("  Smoke in the east wing  "), QStringLiteral(" Room 12 "), false);
        QTRY_COMPARE_WITH_TIMEOUT(SentTexts().size(), sentBefore + 1, kSlowWaitMs);
        const QJsonObject sent = QJsonDocument::fromJson(SentTexts().last().toUtf8()).object();
        QCOMPARE(sent.value(QLatin1String("alert_type")).toString(), QStringLiteral("Fire"));
        QCOMPARE(sent.value(QLatin1String("alert_information")).toString(), QStringLiteral("Smoke in the east wing"));
        QCOMPARE(sent.value(QLatin1String("location_name")).toString(), QStringLiteral("Room 12"));
        QCOMPARE(sent.value(QLatin1String("drill")).toInt(), 0);
        // The type's own order of groups, each sender alias by role.
        const QJsonArray groups = sent.value(QLatin1String("alert_group_list")).toArray();
        QCOMPARE(groups.size(), 2);
        // 810006 comes before 810001, so the groups are sent in the order in which the type lists
        // them and not sorted by id.
        QCOMPARE(groups.at(0).toObject().value(QLatin1String("group_id")).toVariant().toLongLong(), 810006);
        QCOMPARE(groups.at(1).toObject().value(QLatin1String("group_id")).toVariant().toLongLong(), 810001);
        QCOMPARE(groups.at(0).toObject().value(QLatin1String("alert_sender_alias")).toString(), QStringLiteral("Grade Lead"));
        // The window closes only after the result of the send has come back through the event
        // loop, so both the closing and the notice are waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!TLFastAlertFrame::HasInstance(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(OpenBoxes().contains(QStringLiteral("Notification: The alert has been sent.")), kSlowWaitMs);
    }

    void groupsCheckedInReverseAreSentInTheTypesOrder()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        emit Button(frame, QStringLiteral("Lockdown"))->clicked();
        TLFastAlertGroupList *page = frame->AlertToPage();
        QVERIFY(page);
        // A click on the name checks the row just as a click on its box does. The groups are
        // checked as 810002, then 810001, the reverse of the order expected in the request.
        emit page->Row(810002)->NameLabel()->clicked();
        page->Row(810001)->CheckBox()->click();
        page->NextButton()->click();
        TLMessageAlertSendBox *box = SendBox(frame);
        QVERIFY(box);
        const int sentBefore = SentTexts().size();
        Confirm(box, QStringLiteral("Intruder"), QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(SentTexts().size(), sentBefore + 1, kSlowWaitMs);
        // The fields that both groups share; only the id and the sender's alias differ, since the
        // alias depends on the role in the group.
        const QJsonObject group{{"alert_sender_id", 100001},
                                {"alert_sender_name", "Alex Moreno"},
                                {"alert_sender_role_type", 1},
                                {"alert_content", "Alex Moreno send Lockdown alert."}};
        QJsonObject frontOffice = group;
        frontOffice.insert(QStringLiteral("group_id"), 810001);
        frontOffice.insert(QStringLiteral("alert_sender_alias"), QStringLiteral("Office Lead"));
        QJsonObject safetyTeam = group;
        safetyTeam.insert(QStringLiteral("group_id"), 810002);
        safetyTeam.insert(QStringLiteral("alert_sender_alias"), QStringLiteral("Safety Coordinator"));
        const QJsonObject expected{{"alert_type", "Lockdown"},
                                   {"alert_information", "Intruder"},
                                   {"drill", 1},
                                   {"location_name", ""},
                                   {"alert_group_list", QJsonArray{frontOffice, safetyTeam}}};
        // The whole object is compared, so a missing or an additional field fails too. The order
        // of keys does not matter, but the order of the groups in the array does.
        QCOMPARE(QJsonDocument::fromJson(SentTexts().last().toUtf8()).object(), expected);
        QTRY_VERIFY_WITH_TIMEOUT(!TLFastAlertFrame::HasInstance(), kSlowWaitMs);
    }

    void aSingleGroupGoesStraightToTheConfirmation()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        emit Button(frame, QStringLiteral("Medical"))->clicked();
        // The page for choosing groups does not exist in this window, as Medical has a single
        // group and nothing is to be chosen.
        QVERIFY(!frame->AlertToPage());
        TLMessageAlertSendBox *box = SendBox(frame);
        QVERIFY(box);
        QVERIFY(box->findChild<TLTextHighlyAdaptive *>()->toPlainText().contains(QLatin1String("managers")));
        // Cancel leaves the window as it was.
        box->onSigCancel();
        QVERIFY(TLFastAlertFrame::HasInstance());
        QCOMPARE(frame->OuterPages()->currentWidget(), frame->MainPage());
        QVERIFY(frame->BusyOverlay()->isHidden());
    }

    void onlyItsOwnResultEndsAPendingSend()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        // The service answers only when the test says so.
        stand_in_.scriptEvents(QStringLiteral("FastAlertSend"), QJsonArray());
        emit Button(frame, QStringLiteral("Medical"))->clicked();
        QVERIFY(SendBox(frame));
        Confirm(SendBox(frame), QString(), QString(), false);
        QCOMPARE(frame->PendingSends().size(), 1);
        QVERIFY(!frame->BusyOverlay()->isHidden());
        const qint64 pending = qint64(frame->PendingSends().first());
        // A success, but under an id that belongs to no pending send. It must be ignored: the
        // window stays open and the overlay keeps covering it until the right result comes.
        stand_in_.inject(kFastAlertSendResSlot, {Compact(QJsonObject{{"result", 1}, {"res_seq_id", pending + 1000}})});
        QVERIFY(SettleStandIn(stand_in_));
        QVERIFY(TLFastAlertFrame::HasInstance());
        QVERIFY(!frame->BusyOverlay()->isHidden());
        // A refusal: the network box, the window kept with its record.
        stand_in_.inject(kFastAlertSendResSlot, {Compact(QJsonObject{{"result", 0}, {"res_seq_id", pending}})});
        QTRY_VERIFY_WITH_TIMEOUT(frame->BusyOverlay()->isHidden(), kSlowWaitMs);
        QVERIFY(TLFastAlertFrame::HasInstance());
        // A refused send is no longer pending, while the record of what was to be sent is kept for
        // another try.
        QVERIFY(frame->PendingSends().isEmpty());
        QCOMPARE(frame->SendRecord().alert_type, QStringLiteral("Medical"));
        QVERIFY(OpenBoxes().contains(QStringLiteral("Notification: Network unavailable, please check your network settings.")));
    }

    void aSendWithoutSequenceIdShowsTheNetworkBox()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        // The reply has no sequence id, so no later result could be matched to the send. The
        // failure is shown at once, which is why the checks below need no wait.
        stand_in_.scriptReply(QStringLiteral("FastAlertSend"), QStringLiteral("{}"));
        emit Button(frame, QStringLiteral("Medical"))->clicked();
        QVERIFY(SendBox(frame));
        Confirm(SendBox(frame), QString(), QString(), false);
        QVERIFY(frame->PendingSends().isEmpty());
        QVERIFY(frame->BusyOverlay()->isHidden());
        QVERIFY(OpenBoxes().contains(QStringLiteral("Notification: Network unavailable, please check your network settings.")));
    }

    void offlineAChoiceOnlyExplains()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        SetOnlineCheck([] { return false; });
        emit Button(frame, QStringLiteral("Fire"))->clicked();
        // Put back before the first check, because a failed check leaves the function and would
        // keep all later tests offline.
        SetOnlineCheck([] { return true; });
        QVERIFY(!frame->AlertToPage());
        QVERIFY(!SendBox(frame));
        QVERIFY(OpenBoxes().contains(QStringLiteral("Notification: Network unavailable, please check your network settings.")));
        auto *networkBox = frame->findChild<UI_MessageBoxModal *>();
        QVERIFY(networkBox && networkBox->isVisible());
        // The window itself stays on top, so a box without the same flag could open behind it and
        // not be seen.
        QVERIFY(networkBox->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void aTypeThatLeavesTheListsKeepsNextOnAlertTo()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        emit Button(frame, QStringLiteral("Fire"))->clicked();
        TLFastAlertGroupList *page = frame->AlertToPage();
        page->Row(810001)->CheckBox()->click();
        BllFastAlertListStructOut withoutFire;
        withoutFire.alert_list << Type(QStringLiteral("Lockdown"), 1);
        // The list changes while the groups of Fire are being chosen. Next looks for a type that
        // is gone, so it opens no confirmation and the page stays.
        frame->onCallbackFastAlertListUpdate(withoutFire);
        page->NextButton()->click();
        QVERIFY(!SendBox(frame));
        QCOMPARE(frame->OuterPages()->currentWidget(), page);
    }

    void backRecordsTheCheckedGroupsAndAnImportantTypeIsSent()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        frame->showImportantWidgetUi();
        frame->ImportantPage()->Items().first()->onItemClicked(); // Shelter, two groups
        TLFastAlertGroupList *page = frame->AlertToPage();
        QVERIFY(page);
        page->Row(810006)->CheckBox()->click();
        page->BackButton()->click();
        QCOMPARE(frame->OuterPages()->currentWidget(), frame->MainPage());
        QCOMPARE(frame->InnerPages()->currentWidget(), frame->ImportantPage());
        // Going back stores the one group checked so far in the record, together with the type's
        // list: 1 for a type chosen on the Important page.
        QCOMPARE(frame->SendRecord().alert_group_list.size(), 1);
        QCOMPARE(frame->SendRecord().alert_group_list.first().group_id, 810006);
        QCOMPARE(frame->SendRecord().alert_list_index, 1);
        // Weather Watch has one group: straight to the confirmation.
        frame->ImportantPage()->Items().last()->onItemClicked();
        QVERIFY(SendBox(frame));
        // The new choice replaces the record that Back had left for Shelter.
        QCOMPARE(frame->SendRecord().alert_type, QStringLiteral("Weather Watch"));
    }

    void losingThePermissionClosesTheWindow()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        // The critical switch is still on in this update, so the missing permission alone must
        // close the window.
        stand_in_.inject(kFastAlertPropertyUpdateSlot, {QStringLiteral("{\"permission\":false,\"critical_switch\":1}")});
        QTRY_VERIFY_WITH_TIMEOUT(!TLFastAlertFrame::HasInstance(), kSlowWaitMs);
    }

    void aReportTypeOfOneGroupOpensItsGroup()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        frame->showReportWidgetUi();
        // The name is given in lower case and still finds the type; the form is then asked for
        // under the name from the list, "Incident Report".
        frame->onReportItemClicked(QStringLiteral("incident report"));
        QVERIFY(!TLFastAlertFrame::HasInstance());
        QVERIFY(TLMessageFrame::IsGroupChatting(810001));
        QVERIFY(TLMessageFrame::getInstance()->isVisible());
        // The type's own form opens, not the group's choice of types.
        QTRY_VERIFY_WITH_TIMEOUT(FormsAsked().contains(QStringLiteral("Incident Report")), kSlowWaitMs);
        // cleanup does not close the messaging window, so the test does it itself.
        TLMessageFrame::getInstance()->close();
    }

    void aReportTypeOfThreeGroupsAsksWhere()
    {
        TLFastAlertFrame *frame = Open();
        QVERIFY(frame);
        frame->showReportWidgetUi();
        frame->onReportItemClicked(QStringLiteral("Maintenance Request"));
        TLFastReportGroupList *page = frame->ReportToPage();
        QVERIFY(page);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Report To"));
        QStringList names;
        for (TLFastReportGroupListItem *row : page->Rows())
            names << row->GetReportTypeInfo().group_name;
        QCOMPARE(names, (QStringList{"Front Office", "Grade 4 Teachers", "Safety Team"}));
        // Next follows the choice; without one nothing is handed over.
        QVERIFY(!page->NextButton()->isEnabled());
        page->onItemChecked(false);
        // Called directly to get past the disabled button: the handler must refuse on its own when
        // no group is chosen, and the window stays open.
        frame->onReportGroupListNext();
        QVERIFY(TLFastAlertFrame::HasInstance());
        emit page->Rows().at(2)->NameLabel()->clicked();
        QVERIFY(page->NextButton()->isEnabled());
        // A second click on the same name takes the choice back, which a radio button does not do
        // by itself, and Next is disabled again.
        emit page->Rows().at(2)->NameLabel()->clicked();
        QVERIFY(!page->NextButton()->isEnabled());
        page->Rows().at(2)->RadioButton()->click();
        page->Rows().at(0)->RadioButton()->click();
        // The rows exclude each other: choosing the first clears the third.
        QVERIFY(!page->Rows().at(2)->IsChecked());
        QCOMPARE(page->GetCheckedReportType().report_type_name, QStringLiteral("Maintenance Request"));
        // Back keeps the Report tab; a refill starts without a choice.
        page->BackButton()->click();
        QCOMPARE(frame->InnerPages()->currentWidget(), frame->ReportPage());
        frame->onReportItemClicked(QStringLiteral("Maintenance Request"));
        // The page object is used again for the second visit, so the choice made before going back
        // must have been cleared.
        QVERIFY(!page->NextButton()->isEnabled());
        // The rows are fetched again after the refill. Index 1 is "Grade 4 Teachers", group
        // 810006, whose chat is expected to open.
        page->Rows().at(1)->RadioButton()->click();
        page->NextButton()->click();
        QVERIFY(!TLFastAlertFrame::HasInstance());
        QVERIFY(TLMessageFrame::IsGroupChatting(810006));
        QTRY_VERIFY_WITH_TIMEOUT(FormsAsked().contains(QStringLiteral("Maintenance Request")), kSlowWaitMs);
        TLMessageFrame::getInstance()->close();
    }
};

// Makes a main function with an application object, which widgets need, and runs the private slots
// in the order of their declaration. The moc file is included after it because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstFastAlertWindow)
#include "tst_fast_alert_window.moc"

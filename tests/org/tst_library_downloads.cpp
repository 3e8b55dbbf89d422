#include "alert/org_alert.h"
#include "alert/org_send_alert.h"
#include "alert/ui_alert.h"
#include "alert/ui_org_send_alert.h"
#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "checklist/ui_checklist.h"
#include "contact/contact.h"
#include "contact/contactinter.h"
#include "contact/ui_contact.h"
#include "directory/tl_contact.h"
#include "directory/tl_internal_contact_members.h"
#include "directory/ui_sync.h"
#include "roster/roster.h"
#include "roster/ui_roster.h"
#include "tl_basic_tree_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_download_wait.h"
#include "tl_org_alert_test_support.h"
#include "tl_pinyin.h"
#include "tl_slow_wait.h"
#include "ui_map_download_guide.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The views that show an emergency-data download running, through the real
// bridge against the stand-in: a download the library began by itself, or
// one another window asked for, may run long and is not waited for; only a
// download the view itself asked for is given up after the bounded wait.
class TestLibraryDownloads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    // The one view owned here; the others are reached through their static accessors. cleanup()
    // resets it, so each picker row builds a new one.
    std::unique_ptr<TLContact> m_picker;

    // Opens the view; its sync bar and the wait it would start.
    bool Open(const QString &view, UI_Sync **bar, QTimer **wait)
    {
        *wait = TLInternalContactMembers::GetInstance()->DownloadWaitTimer();
        // The directory views keep the shared timer fetched above. Checklists and rosters have a
        // timer of their own and replace it in their branches.
        if (view == "contacts") {
            Contact *window = Contact::GetInstance();
            window->showNormal();
            *bar = window->InternalList()->Ui()->syncBar;
            // Rows in the tree show that the contacts have loaded. A timeout returns false, which
            // fails the QVERIFY around Open().
            return QTest::qWaitFor([&] { return window->InternalList()->Ui()->categoryTree->topLevelItemCount() > 0; },
                                   kSlowWaitMs);
        }
        if (view == "picker") {
            m_picker = std::make_unique<TLContact>(nullptr, 1);
            m_picker->show();
            m_picker->StartLoadInternalContacts();
            *bar = m_picker->SyncBar();
            return QTest::qWaitFor([&] { return m_picker->MemberTree()->topLevelItemCount() > 0; }, kSlowWaitMs);
        }
        if (view == "send alert") {
            OrgAlert *alerts = OrgAlert::GetInstance();
            alerts->showNormal();
            QList<QTreeWidgetItem *> hold;
            // The tree fills after the window shows, so the search is repeated. The lambda leaves
            // its last result in hold, which is why hold.first() is valid once the wait has
            // succeeded.
            if (!QTest::qWaitFor([&] {
                    hold = alerts->Ui()->alertTree->findItems("Hold", Qt::MatchExactly | Qt::MatchRecursive, 0);
                    return !hold.isEmpty();
                }, kSlowWaitMs))
                return false;
            alerts->onAlertTreeItemClicked(hold.first(), 0);
            // Asked before GetInstance(), so that a click that opened no send window makes Open()
            // fail.
            if (!OrgSendAlert::HasInstance())
                return false;
            *bar = OrgSendAlert::GetInstance()->Ui()->syncBar;
            return true;
        }
        if (view == "checklists") {
            Checklist *window = Checklist::GetInstance();
            window->update(); // its data, as the Organization tab asks
            window->showNormal();
            *bar = window->Ui()->SyncBar();
            *wait = window->DownloadWaitTimer();
            return true;
        }
        // No name is tested here: any string not matched above ends up at the roster, so a new
        // view needs its own branch before this point.
        Roster *window = Roster::getInstance();
        window->show();
        *bar = window->Ui()->syncBar;
        *wait = window->DownloadWaitTimer();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareDemoHome(m_home, m_standIn));
        LoadPinyinTable();
        m_controller = BLLController::GetInstance();
        SilenceOrgAlertOutputs();
    }

    void init()
    {
        // A failure here makes QtTest skip the test body for the row.
        QVERIFY(StartAlexSession(m_standIn, m_controller));
        // A newer directory waits at the service, so the directory's bars show.
        m_standIn.control(QJsonObject{{"op", "directory_outdated"}});
    }

    void cleanup()
    {
        m_picker.reset();
        OrgSendAlert::GetUnInstance();
        // HasInstance() comes first so that GetInstance() is not called for a window the row never
        // opened.
        if (OrgAlert::HasInstance())
            OrgAlert::GetInstance()->close();
        if (Contact::HasInstance())
            Contact::GetInstance()->onCloseWnd();
        Checklist::GetUnInstance();
        Roster::getUnInstance();
        UIMapDownloadGuide::getUnInstance();
        TakeShownBoxes();
        // Windows closed with deleteLater() go only when this event is delivered. Sending it now,
        // for all receivers, removes them before the next row opens its own view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { BLLController::GetUnInstance(); }

    void aDownloadTheViewDidNotAskForIsNotWaitedFor_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("event"); // the library's own download, or the Organization tab's
        QTest::addColumn<QString>("notice");
        // A notice goes with "auto" only. The "all" rows leave it empty, since their trigger is a
        // plain signal that carries no text.
        QTest::newRow("contacts, library") << "contacts" << "auto" << R"({"auto_downloading_internal_contact":true})";
        QTest::newRow("contacts, Organization tab") << "contacts" << "all" << "";
        QTest::newRow("contact picker, library") << "picker" << "auto" << R"({"auto_downloading_internal_contact":true})";
        QTest::newRow("send alert, library") << "send alert" << "auto" << R"({"auto_downloading_internal_contact":true})";
        QTest::newRow("checklists, library") << "checklists" << "auto" << R"({"auto_downloading_checklists":true})";
        QTest::newRow("checklists, Organization tab") << "checklists" << "all" << "";
        QTest::newRow("rosters, library") << "rosters" << "auto" << R"({"auto_downloading_roster":true})";
        QTest::newRow("rosters, Organization tab") << "rosters" << "all" << "";
    }

    void aDownloadTheViewDidNotAskForIsNotWaitedFor()
    {
        QFETCH(QString, view);
        QFETCH(QString, event);
        QFETCH(QString, notice);
        UI_Sync *bar = nullptr;
        QTimer *wait = nullptr;
        QVERIFY(Open(view, &bar, &wait));
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), kSlowWaitMs);
        // The bar must rest before the trigger; otherwise the busy check further down would pass
        // without the event having done anything.
        QVERIFY(bar->IsIdle());
        if (event == "auto")
            m_standIn.inject(266, {notice});
        else
            emit m_controller->SigDownloadAllEmergencyData();
        QTRY_VERIFY_WITH_TIMEOUT(!bar->IsIdle(), kSlowWaitMs);
        // Read only after the bar has turned busy. Earlier, a stopped timer would prove nothing,
        // because the view might not have seen the event yet.
        QVERIFY(!wait->isActive());
        QCOMPARE(TakeShownBoxes(), QStringList());
    }
};

QTEST_MAIN(TestLibraryDownloads)
#include "tst_library_downloads.moc"

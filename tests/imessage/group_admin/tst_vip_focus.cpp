#include "bridge/tl_bllcontroller.h"
#include "tl_combox_popup.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_line_edit.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "group_admin/tl_vip_code_item.h"
#include "group_admin/tl_vip_password_line_edit.h"
#include "group_admin/tl_vip_verification.h"
#include "group_admin/ui_message_group_edit_form.h"

#include <QTemporaryDir>
#include <QtTest>

// The VIP password's real focus path on an X server: Return followed by a
// click elsewhere sends one verification.
class TestVipFocus : public QObject
{
    Q_OBJECT

private slots:
    void returnThenClickSendsOne()
    {
        QTemporaryDir home;
        CorvaneStandIn standIn;
        QVERIFY(PrepareDemoHome(home, standIn));
        BLLController *controller = BLLController::GetInstance();
        QVERIFY(StartDemoSession(standIn, controller));
        {
            UIMessageGroupEditForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.activateWindow();
            form.vipPicker->GetVipListReq();
            QVERIFY(QTest::qWaitFor([&] { return form.vipPicker->Popup() != nullptr; }, kSlowWaitMs));
            QVERIFY(QTest::qWaitFor([&] { return !form.vipPicker->Popup()->findChildren<TLVIPCodeItem *>().isEmpty(); }, kSlowWaitMs));
            emit form.vipPicker->Popup()->findChildren<TLVIPCodeItem *>().first()->SigClicked();
            TLVIPPasswordLineEdit *password = form.vipPicker->PasswordField();
            QVERIFY(QTest::qWaitFor([&] { return password->isVisible(); }, kSlowWaitMs));
            QApplication::setActiveWindow(&form);
            password->setFocus(Qt::MouseFocusReason);
            QVERIFY(QTest::qWaitFor([&] { return password->hasFocus(); }, kSlowWaitMs));
            QTest::keyClicks(password, QStringLiteral("district-demo"));
            QTest::keyClick(password, Qt::Key_Return);
            // The click takes focus from the password field just after Return, a second occasion
            // to ask for the same verification.
            QTest::mouseClick(form.groupNameEdit, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !password->hasFocus(); }, kSlowWaitMs));
            QVERIFY(QTest::qWaitFor([&] { return form.vipVerified; }, kSlowWaitMs));
            // Waiting for vipVerified alone could let the count run before a second request had
            // been recorded.
            QVERIFY(SettleStandIn(standIn));
            QCOMPARE(requestsOf(standIn, QStringLiteral("VipVerify")).size(), 1);
        }
        // Released after the form's scope has closed, so the widgets go while the controller still
        // stands.
        BLLController::GetUnInstance();
    }
};

QTEST_MAIN(TestVipFocus)
#include "tst_vip_focus.moc"

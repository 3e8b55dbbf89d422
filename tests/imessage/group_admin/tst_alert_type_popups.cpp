// The alert type editor's popups on a real X server: each closes when it
// loses the focus, and the alert type picker opens beside the pointer.
#include "group_admin/tl_alert_list.h"
#include "tl_combox_popup.h"
#include "tl_dropdown_box.h"
#include "group_admin/tl_edit_alert_type.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Every test, and every data row, gets a new owner window and editor, so no popup or focus state
// carries over.
class TstAlertTypePopups : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    std::unique_ptr<QWidget> owner_;
    // The owner is the editor's parent and could delete it first; a QPointer then turns null,
    // which keeps the delete in cleanup() harmless.
    QPointer<TLEditAlertType> editor_;

private slots:
    void initTestCase() { QVERIFY(session_.Start()); }

    void init()
    {
        // A pointer over a popup keeps it open on focus loss.
        QCursor::setPos(5, 5);
        owner_ = std::make_unique<QWidget>();
        owner_->resize(600, 500);
        owner_->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
        editor_ = new TLEditAlertType(owner_.get(), false);
        editor_->SetupSoundList(true, QStringLiteral("71017001"));
        editor_->SetNamePickerHidden(false);
        QVERIFY(QTest::qWaitForWindowExposed(editor_));
    }

    void cleanup()
    {
        delete editor_;
        owner_.reset();
        // Objects released with deleteLater() would otherwise linger into the next test, as no
        // event loop is sure to run in between.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void popupsCloseOnFocusLoss_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("senders") << false;
        QTest::newRow("sounds") << true;
    }

    void popupsCloseOnFocusLoss()
    {
        QFETCH(bool, sound);
        // The signals are emitted directly instead of clicking, which leaves the pointer at (5,
        // 5), where init() put it.
        if (sound)
            emit editor_->SoundBoxCover()->clicked();
        else
            emit editor_->SenderBox()->SigClicked();
        TLBasicComboxPopup *popup = sound ? editor_->SoundPopup() : editor_->SenderPopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The popup must really hold the focus first, or the later step would have no focus loss
        // to test.
        QTRY_VERIFY_WITH_TIMEOUT(popup->hasFocus(), kSlowWaitMs);
        QWidget *box = sound ? static_cast<QWidget *>(editor_->SoundBox()) : editor_->SenderBox();
        QCOMPARE(popup->width(), box->width());
        // The sender list is as high as its two rows need at least.
        QCOMPARE(popup->height(), sound ? 260 : qMax(70, popup->minimumSizeHint().height()));
        QCOMPARE(popup->pos(), box->mapToGlobal(QPoint(0, box->height() + 3)));
        // Activation comes first, because a widget in an inactive window does not get the keyboard
        // focus until that window is active.
        editor_->activateWindow();
        editor_->NameEdit()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kSlowWaitMs);
    }

    void pickerOpensBesideThePointer()
    {
        const QPoint pointer(700, 400);
        QCursor::setPos(pointer);
        // The X server moves the pointer asynchronously, so the position is polled before the
        // picker reads it.
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), pointer, kSlowWaitMs);
        editor_->PickerArrow()->click();
        TLAlertList *picker = editor_->Picker();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        // Centred on the pointer and 20 pixels below it: a picker 300 wide would open at (550,
        // 420).
        QCOMPARE(picker->pos(), QPoint(pointer.x() - picker->width() / 2, pointer.y() + 20));
        QVERIFY(picker->Tree()->topLevelItemCount() > 0);
    }
};

QTEST_MAIN(TstAlertTypePopups)
#include "tst_alert_type_popups.moc"

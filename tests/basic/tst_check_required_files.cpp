/*
 * Checks the modal warning about missing files: its look, its deafness to Escape, and that its
 * three ways of closing accept the dialog and then delete it. The factor is held at 1.0 by a
 * FakeDpi made before each test.
 */
#include "tl_basic_button.h"
#include "tl_check_required_files.h"
#include "tl_fake_dpi.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

class TstCheckRequiredFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { screen_ = std::make_unique<FakeDpi>(96); }
    void cleanup() { screen_.reset(); }

    void showsTheFixedWarning()
    {
        // QPointer turns null when the dialog is deleted, which lets a test see whether it still
        // exists.
        QPointer<CheckRequiredFiles> dialog = new CheckRequiredFiles(nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->size(), QSize(480, 180));
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Warning"));
        QVERIFY(dialog->GetTitleBar()->layout()->itemAt(5)->widget()->isHidden()); // no minimise button
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral(
            "One or more necessary files in the Tolvaren application folder are missing. Please re-install "
            "Tolvaren or contact your administrator for assistance.")));
        auto *ok = dialog->findChild<BasicButton *>();
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->size(), QSize(70, 25));

        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        delete dialog;
    }

    void everyWayOfClosingAccepts_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("OK button") << 0;
        QTest::newRow("title bar close button") << 1;
        QTest::newRow("window close") << 2;
    }

    void everyWayOfClosingAccepts()
    {
        QFETCH(int, way);
        QPointer<CheckRequiredFiles> dialog = new CheckRequiredFiles(nullptr);
        // The position in this array is the value of the "way" column, so both must keep the same
        // order.
        const std::function<void()> ways[] = {
            [&] { dialog->findChild<BasicButton *>()->click(); },
            [&] { qobject_cast<QPushButton *>(dialog->GetTitleBar()->layout()->itemAt(9)->widget())->click(); },
            [&] { dialog->close(); },
        };
        // exec() blocks, so the closing step is queued first and runs inside its event loop.
        QTimer::singleShot(0, dialog, ways[way]);
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QVERIFY(dialog);
        // The dialog outlives exec() and goes by a deferred delete. No event loop is running here
        // to carry that out, so it is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

private:
    std::unique_ptr<FakeDpi> screen_;
};

QTEST_MAIN(TstCheckRequiredFiles)
#include "tst_check_required_files.moc"

// A person's road through a group's Report tab on an X server, against the
// stand-in's demo organisation: alex.moreno files a report through Create,
// finds it under New, comments on it and reads its history; jamie.chen sees
// only the chooser. With TL_SCREENSHOT_DIR set, the screens are saved there
// to be looked at.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_tip_comment.h"
#include "message/tl_message_tip_create_type_list.h"
#include "message/tl_message_tip_forward.h"
#include "message/tl_message_tip_create_type_report.h"
#include "message/tl_message_tip_list_frame.h"
#include "message/tl_message_tip_neworopen_type_item.h"
#include "message/tl_message_tip_open_view.h"
#include "message/tl_message_tip_new_view.h"
#include "message/tl_message_tip_report_process.h"
#include "message/tl_message_tip_roport_fram.h"
#include "message/tl_message_tip_type_list.h"
#include "message/tl_message_tip_type_subitem.h"
#include "message/tl_tip_report_actions.h"
#include "tl_basic_button.h"
#include "message/tl_message_report_detail.h"
#include "tl_busy_film.h"
#include "tl_corvane_stand_in.h"
#include "tl_label.h"
#include "tl_line_edit.h"
#include "message/tl_message_report_item.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_online_state.h"
#include "tl_plain_text_edit.h"
#include "report_form/tl_report_preview_fields.h"
#include "tl_painted_screen.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"
#include "tl_tip_test_session.h"

#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Clicks the widget once it shows: rows and pages come a few events later.
void ClickCentre(QWidget *widget)
{
    // The QTRY macros return from the function they stand in. When the widget never shows, the
    // failure is recorded and the click left out, and control goes back to the calling test.
    QTRY_VERIFY2_WITH_TIMEOUT(widget->isVisible(), widget->metaObject()->className(), kSlowWaitMs);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Look(QWidget *widget, const QString &name)
{
    SaveForLooking(PaintedScreen(widget), name);
}

// Blue inside, as a usable button of the toolkit is drawn; a disabled one is grey.
bool LooksUsable(QWidget *button)
{
    // The grabbed image is counted in device pixels, while width and height are logical, so both
    // coordinates are scaled. For a button 30 high at ratio 2 the sample is at (12, 30): half way
    // down and 6 logical pixels in.
    const qreal ratio = button->devicePixelRatioF();
    const QColor inside = button->grab().toImage().pixelColor(6 * ratio, button->height() / 2 * ratio);
    // In a grey pixel red and blue are nearly equal, so the difference stays near 0. A blue such
    // as red 40, blue 200 differs by 160 and passes.
    return inside.blue() > inside.red() + 100;
}

} // namespace

class TstTipReportsLook : public QObject
{
    Q_OBJECT
    CorvaneStandIn stand_in_;
    // Handed to the session at its start; the directory is removed when the test object is
    // destroyed.
    QTemporaryDir home_;

    // Gives each test a frame of its own, already shown. Showing is only a request to the X
    // server, so callers wait for the window to be exposed before they click or grab.
    std::unique_ptr<TLMessageTipRoportFram> Frame()
    {
        auto frame = std::make_unique<TLMessageTipRoportFram>(nullptr);
        // The group's state is filled in before InitTipListFrame, so the list is set up with the
        // group already known.
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(810001, &frame->group_info);
        frame->InitTipListFrame();
        frame->resize(640, 720);
        frame->move(40, 40);
        frame->show();
        return frame;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the other tests, so none of them runs
        // without a session.
        QVERIFY(StartTipSession(home_, stand_in_));
        QFile skin(QStringLiteral(":/skin.qss"));
        QVERIFY(skin.open(QIODevice::ReadOnly));
        // The skin goes on the whole application before a test makes its widgets, because the
        // colour and width checks measure them as styled.
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    }

    // The box's send button is relabelled by the view that opens it; each
    // label shows whole, a few pixels clear of the rounded ends.
    void commentBoxButtonsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("new report") << QStringLiteral("Comment");
        QTest::newRow("open report") << QStringLiteral("Send");
        QTest::newRow("closing") << QStringLiteral("Close");
    }

    void commentBoxButtonsShowTheirWholeText()
    {
        QFETCH(QString, label);
        TLMessageTipComment box(nullptr);
        box.send_button->setText(label);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The casts give both entries one type, which the braced list needs for its element type
        // to be deduced.
        for (QPushButton *button : {static_cast<QPushButton *>(box.send_button),
                                    static_cast<QPushButton *>(box.cancel_button)}) {
            // Measured with the button's own font metrics, after showing, so that a font set by
            // the style sheet counts.
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            // The 8 pixels are for both ends together, 4 a side for a centred label: a text 60
            // wide needs a button of at least 68.
            QVERIFY2(text + 8 <= button->width(),
                     qPrintable(QStringLiteral("%1: %2 + 8 > %3").arg(button->text()).arg(text).arg(button->width())));
        }
    }

    // A send button that does nothing yet is drawn grey, a usable one blue.
    void sendButtonsLookAsUsableAsTheyAre()
    {
        TLMessageTipComment box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The state and the drawing are checked together, since a style rule could leave an
        // enabled button grey or a disabled one blue.
        QVERIFY(!box.send_button->isEnabled() && !LooksUsable(box.send_button));
        // The button has to follow within this call: the next check does not wait for events.
        box.text_edit->setPlainText(QStringLiteral("Checked it"));
        QVERIFY(box.send_button->isEnabled() && LooksUsable(box.send_button));
        box.text_edit->clear();
        QVERIFY(!box.send_button->isEnabled() && !LooksUsable(box.send_button));

        TLMessageTipForward forward(nullptr);
        forward.show();
        QVERIFY(QTest::qWaitForWindowExposed(&forward));
        QVERIFY(!forward.send_button->isEnabled() && !LooksUsable(forward.send_button));
        // The slot is called directly, in place of ticking a row. Taking the tick back must
        // disable the button again.
        forward.onCheckBox(true);
        QVERIFY(forward.send_button->isEnabled() && LooksUsable(forward.send_button));
        forward.onCheckBox(false);
        QVERIFY(!forward.send_button->isEnabled() && !LooksUsable(forward.send_button));
    }

    void closedTabDeleteIsGreyUntilAReportIsChosen()
    {
        auto frame = Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        TLMessageTipListFrame *lists = frame->list_frame;
        lists->onCloseTipList();
        QVERIFY(lists->delete_button->isVisible());
        QVERIFY(!lists->delete_button->isEnabled() && !LooksUsable(lists->delete_button));
        // A report of zero chosen must not enable the button.
        lists->onSigTipDeleteNumber(0);
        QVERIFY(!lists->delete_button->isEnabled() && !LooksUsable(lists->delete_button));
    }

    void handlerFilesFindsAndCommentsOnAReport()
    {
        auto frame = Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        TLMessageTipListFrame *lists = frame->list_frame;
        Look(frame.get(), QStringLiteral("tips_1_new_list"));
        // Any ink at all shows that the list has painted something and is not a blank area.
        QVERIFY(InkIn(GrabScreen(lists->new_list), lists->new_list->rect()) > 0);

        // Create, then the Safety Tip type.
        ClickCentre(lists->create_button);
        TLMessageTipCreateTypeList *chooser = lists->chooser;
        QVERIFY(chooser && chooser->isVisible());
        Look(frame.get(), QStringLiteral("tips_2_chooser"));
        // The row is looked up by its type name, so the order of the types does not matter. It
        // stays null when the name is missing, which the check after the loop catches.
        TLMessageTipCreateTypeItem *safety = nullptr;
        for (TLMessageTipCreateTypeItem *row : chooser->tip_rows)
            if (row->type_info.type_name == QLatin1String("Safety Tip"))
                safety = row;
        QVERIFY(safety);
        ClickCentre(safety->name_label);
        // The template arrives through its download; then the form shows.
        QTRY_VERIFY_WITH_TIMEOUT(frame->create_page && frame->create_page->form && frame->create_page->form->title
                    && frame->create_page->form->title->line_edit->isVisible(), kSlowWaitMs);
        TLMessageTipCreateTypeReport *page = frame->create_page;
        // The demo's safety tip is its full form.
        QVERIFY(!page->form->locations.isEmpty() && !page->form->media.isEmpty() && page->form->attachment);
        ClickCentre(page->form->title->line_edit);
        QTest::keyClicks(page->form->title->line_edit, QStringLiteral("Smoke behind the bins"));
        Look(frame.get(), QStringLiteral("tips_3_form"));
        // The page's send slot is called directly, without a click on a button.
        page->onReportSend();
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->list_frame, kSlowWaitMs);
        // The safety tip's closing text thanks the sender.
        TLMessageTipCreateTypeReportPrompt *thanks = nullptr;
        // The condition is evaluated anew on each poll, so the assignment repeats the search until
        // the prompt exists, and leaves the pointer set for the lines below.
        QTRY_VERIFY_WITH_TIMEOUT((thanks = page->findChild<TLMessageTipCreateTypeReportPrompt *>()) && thanks->isVisible(),
                                 kSlowWaitMs);
        QVERIFY(thanks->Text()->toPlainText().startsWith(QStringLiteral("Thank you")));
        Look(thanks, QStringLiteral("tips_4_thanks"));
        thanks->onCloseUi();

        // Back from the chooser to the tabs: the new report waits under New.
        QVERIFY(chooser->isVisible());
        ClickCentre(chooser->back_label);
        QTRY_VERIFY_WITH_TIMEOUT(lists->new_list->isVisible(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!lists->new_list->tip_items.isEmpty(), kSlowWaitMs);
        // The count must reach 2, the report just filed and one that the demo data already holds
        // under the same type.
        QTRY_COMPARE_WITH_TIMEOUT(lists->new_list->tip_items.first()->report_count, 2, kSlowWaitMs);
        TLMessageTipNeworopenTypeItem *item = lists->new_list->tip_items.first();
        ClickCentre(item->header);
        // Opening the header fills in the lines later; both must be there before they are searched
        // for the title.
        QTRY_COMPARE_WITH_TIMEOUT(item->lines.size(), 2, kSlowWaitMs);
        Look(frame.get(), QStringLiteral("tips_5_expanded"));
        TLMessageTipNewOpenTypeSubItem *filed = nullptr;
        for (TLMessageTipNewOpenTypeSubItem *line : item->lines)
            if (line->record.tip_title == QLatin1String("Smoke behind the bins"))
                filed = line;
        QVERIFY(filed);
        ClickCentre(filed->line);
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->new_view, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(frame->new_view->content_stack->isVisible(), kSlowWaitMs);
        Look(frame.get(), QStringLiteral("tips_6_new_report"));

        // Comment.
        ClickCentre(frame->new_view->actions->comment_button);
        TLMessageTipComment *box = nullptr;
        // The box is searched for again on each poll, since it may appear only some events after
        // the click.
        QTRY_VERIFY_WITH_TIMEOUT((box = frame->new_view->findChild<TLMessageTipComment *>()) && box->isVisible(), kSlowWaitMs);
        QVERIFY(!box->send_button->isEnabled());
        QTest::keyClicks(box->text_edit, QStringLiteral("Facilities will check today."));
        QVERIFY(box->send_button->isEnabled());
        Look(box, QStringLiteral("tips_7_comment"));
        ClickCentre(box->send_button);
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->list_frame, kSlowWaitMs);

        // The report is open now; its history names the comment.
        ClickCentre(lists->open_tab);
        QTRY_VERIFY_WITH_TIMEOUT(!lists->open_list->tip_items.isEmpty(), kSlowWaitMs);
        TLMessageTipNeworopenTypeItem *open = lists->open_list->tip_items.first();
        ClickCentre(open->header);
        QTRY_VERIFY_WITH_TIMEOUT(!open->lines.isEmpty(), kSlowWaitMs);
        // Its lines come one by one: the report's own is waited for.
        filed = nullptr;
        // Walks the lines afresh on each poll and sets filed through the reference capture, so a
        // line that arrives late is still found.
        const auto findFiled = [&] {
            for (TLMessageTipNewOpenTypeSubItem *line : open->lines)
                if (line->record.tip_title == QLatin1String("Smoke behind the bins"))
                    filed = line;
            return filed != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(findFiled(), kSlowWaitMs);
        ClickCentre(filed->line);
        QTRY_COMPARE_WITH_TIMEOUT(frame->stack->currentWidget(), frame->open_view, kSlowWaitMs);
        ClickCentre(frame->open_view->process_tab);
        // Two rows are the least that a filed and commented report can show; their wording is not
        // compared here.
        QTRY_VERIFY_WITH_TIMEOUT(frame->open_view->process_view && frame->open_view->process_view->rows.size() >= 2, kSlowWaitMs);
        Look(frame.get(), QStringLiteral("tips_8_history"));
    }

    void memberWithoutRoleSeesOnlyTheChooser()
    {
        // The restart comes before Frame(), which asks for the group's state, so that the answer
        // is the second user's.
        QVERIFY(RestartAsSecondDemoUser(stand_in_));
        auto frame = Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QVERIFY(frame->list_frame->chooser->isVisible());
        QVERIFY(!frame->list_frame->tab_bar->isVisible());
        Look(frame.get(), QStringLiteral("tips_9_member_chooser"));
    }
};

// Makes the application object that qApp refers to, then runs the slots. The moc include below is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstTipReportsLook)
#include "tst_tip_reports_look.moc"

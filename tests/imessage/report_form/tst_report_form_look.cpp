// A person fills a form of every field kind with clicks and keys, picks the
// place on the map picker, and reads a submitted report; on an X server.
// With TL_SCREENSHOT_DIR set, the screens are saved there to be looked at.
#include "bridge/tl_bllcontroller.h"
#include "map_position/tl_get_location_info.h"
#include "map_position/tl_location_ui.h"
#include "message/tl_message_report_detail.h"
#include "message/tl_report_tip_answer_fields.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_line_edit.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_pain_text_edit.h"
#include "tl_painted_screen.h"
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_preview_fields.h"
#include "report_form/tl_report_preview_location.h"
#include "report_form/tl_report_select_item.h"
#include "tl_slow_wait.h"
#include "tl_web_view.h"

#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TL_FIXTURES_DIR has to be a string literal set at build time, because it is joined to the folder
// name inside QStringLiteral.
QString Fixture(const char *name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/report_forms/") + QLatin1String(name);
}

// Does nothing when the variable is unset or empty, so an ordinary run writes no pictures.
// Otherwise the name becomes a PNG file in that folder, and a second save under the same name
// replaces the first.
void SaveForLooking(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    PaintedScreen(widget).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The position is in the widget's own coordinates and the click is sent straight to that widget,
// wherever the widget stands on the screen.
void ClickCentre(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Scrolls the form until the widget is in sight.
void Reveal(TLMessageReportPreview *form, QWidget *widget)
{
    // Keeps 40 pixels free above or below the widget; the event pass after it lets the scrolled
    // form settle before the next click or picture.
    form->scroll_area->ensureWidgetVisible(widget, 0, 40);
    QCoreApplication::processEvents();
}

} // namespace

// The test slots run in the order they are declared and share the one session that initTestCase
// starts; if that setup fails, QTest skips them.
class TstReportFormLook : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Has to live as long as the tests, since the folder is deleted together with this object.
    QTemporaryDir data_;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        QVERIFY(TLWebView().IsReady());
    }

    void aPersonFillsEveryField()
    {
        TLMessageReportPreview form(1, nullptr);
        form.media_width = 540;
        form.group_id = 810001;
        // The fields used below come from this file, which must hold at least one text box, one
        // choice and one location: first() may not be called on an empty list.
        QVERIFY(form.ReadReportFile(Fixture("every_field.xml")));
        form.resize(600, 900);
        form.move(40, 40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        ClickCentre(form.title->line_edit);
        // The tab must vanish without leaving a space behind, so "the\tbus" is expected to read
        // "thebus".
        QTest::keyClicks(form.title->line_edit, QStringLiteral("Pushing at the\tbus stop"));
        QCOMPARE(form.title->line_edit->text(), QStringLiteral("Pushing at thebus stop"));

        TLPainTextEdit *details = form.textboxes.first()->text_edit;
        ClickCentre(details);
        QTest::keyClicks(details, QStringLiteral("Two older students pushed a younger one."));
        QCOMPARE(details->toPlainText(), QStringLiteral("Two older students pushed a younger one."));

        TLReportPreviewChoice *where = form.choices.first();
        TLReportPreviewChoiceItem *playground = where->rows.first();
        Reveal(&form, playground);
        ClickCentre(playground->radio_button);
        QVERIFY(playground->IsChecked());
        // value() gives null for a row that has no panel, hence the check before the panel is
        // used.
        TLSelectItem *panel = where->inline_panels.value(playground);
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), kSlowWaitMs);

        TLReportPreviewLocation *place = form.locations.first();
        Reveal(&form, place->check_box);
        ClickCentre(place->check_box);
        // Asked before GetInstance, so that the answer depends on the click alone and not on the
        // call that fetches the picker.
        QVERIFY(TLGetLocationInfo::IsCreated());
        TLGetLocationInfo *picker = TLGetLocationInfo::GetInstance();
        QTRY_VERIFY_WITH_TIMEOUT(picker->isVisible(), kSlowWaitMs);
        SaveForLooking(picker, QStringLiteral("report_location_picker"));
        // The place is handed to the picker's own slots instead of being clicked on the map, so
        // the result does not hang on map tiles or pixel positions.
        LocationAddressInfo picked;
        picked.latitude = 40.712776;
        picked.longitude = -74.005974;
        picked.address = QStringLiteral("4 Main Street");
        // The picked place, then the picker's OK.
        picker->onInitialization(picked);
        picker->onSaveButton();
        // After this wait the picker pointer must not be used any more, as the instance it came
        // from is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!TLGetLocationInfo::IsCreated(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(place->location_bubble->isVisible(), kSlowWaitMs);
        QCOMPARE(place->latitude, QStringLiteral("40.712776"));
        QCOMPARE(place->address, QStringLiteral("4 Main Street"));

        // One click flips the box, so the check below also requires that the form starts with it
        // ticked.
        ClickCentre(form.anonymous->check_box);
        QVERIFY(!form.anonymous->check_box->isChecked());

        Reveal(&form, form.title);
        SaveForLooking(&form, QStringLiteral("report_form_top"));
        Reveal(&form, place);
        SaveForLooking(&form, QStringLiteral("report_form_bottom"));

        // Unticking the place clears its answer.
        ClickCentre(place->check_box);
        QVERIFY(place->address.isEmpty() && place->latitude.isEmpty() && place->longitude.isEmpty());
        QVERIFY(!place->location_bubble->isVisible());
    }

    void aSubmittedReportReads()
    {
        QFile file(Fixture("answered.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TLMessageTipReportView view(0, nullptr);
        view.context.group_id = 810001;
        view.context.tip_id = 5501;
        view.resize(600, 1000);
        view.move(40, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.ShowReport(QString::fromUtf8(file.readAll()));
        // Waited for because the fields need not be there when ShowReport returns; the scroll
        // range read below is meaningful only once they are.
        QTRY_VERIFY_WITH_TIMEOUT(view.title_field->isVisible(), kSlowWaitMs); // the report is built
        SaveForLooking(&view, QStringLiteral("report_submitted_top"));
        auto *scroll = view.findChild<QScrollArea *>();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        SaveForLooking(&view, QStringLiteral("report_submitted_bottom"));
        // isVisible stays true for a widget that is merely scrolled out of sight, so this shows
        // that the title was not hidden, not that it is in the picture.
        QVERIFY(view.title_field->isVisible());
    }
};

// Supplies main() with the application object; the moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstReportFormLook)
#include "tst_report_form_look.moc"

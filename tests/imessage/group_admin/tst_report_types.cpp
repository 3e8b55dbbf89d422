// The Report page and the report type editor against the real bridge and
// the stand-in's report templates: which types are listed and in what
// order, what the editor offers and refuses, and what a submit hands back.
#include "collaboration/tl_tip_template_ui.h"
#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_button.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dropdown_box.h"
#include "group_admin/tl_edit_tip_define.h"
#include "tl_line_edit.h"
#include "group_admin/tl_message_edit_tip.h"
#include "group_admin/tl_message_edit_tip_list.h"
#include "group_admin/tl_message_edit_tip_member.h"
#include "report_form/tl_message_report_preview.h"
#include "report_form/tl_report_preview_attachment.h"
#include "report_form/tl_report_preview_fields.h"
#include "report_form/tl_report_preview_location.h"
#include "report_form/tl_report_preview_multimedia.h"
#include "tl_hostile_report_forms.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// The group whose settings duplicateNames fills with a hidden type.
constexpr qint64 kSafetyTeam = 810002;
// Injecting into this slot leads to SigCallbackTipTemplateFileUpdate, and into the next one to
// SigCallbackDownloadTipTempFileStatus.
constexpr int kTemplateUpdateSlot = 71;
constexpr int kTemplateDownloadSlot = 73;
// templateUpdateReloadsForTheSameVip spells this id out in its JSON text, so the two have to
// change together.
const QString kVip = QStringLiteral("71017001");

// A definition as the page would load it, with one receiver who is among the candidates set in
// init(). A showFlag of 1 marks the type as hidden.
TipDefineInfo Define(const QString &type, int showFlag = 0)
{
    TipDefineInfo define;
    define.type = type;
    define.file_name = QStringLiteral("Incident Report");
    define.show_flag = showFlag;
    define.recver_arr = {100001};
    return define;
}

// Names in the order of the rows, so a comparison checks the order as well as the content.
QStringList TemplateNames(const TLTipTemplateUI *list)
{
    QStringList names;
    for (int row = 0; row < list->RowCount(); ++row)
        names << list->Template(row).report_file_name;
    return names;
}

} // namespace

// One session with the bridge serves the whole class, while the page is made anew for each test.
// What a test sets through standIn() is therefore not undone by making a new page, and tests that
// depend on a reply or on group settings set them up themselves.
class TstReportTypes : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    std::unique_ptr<TLMessageEditTipList> page_;

    CorvaneStandIn &standIn() { return session_.stand_in; }

    // Takes the same way in as the page's own slot and then looks the editor up among the page's
    // children. It returns the first one found, so a test should have one editor open at a time.
    TLMessageEditTip *openEditor()
    {
        page_->addNewReportType();
        auto *editor = page_->findChild<TLMessageEditTip *>();
        return editor;
    }

    // The row counts within the list shown at that moment. Row 0 is "Anonymous Tip" without a VIP
    // and "District Safety Tip" with one.
    static void chooseTemplate(TLMessageEditTip *editor, int row)
    {
        editor->Templates()->RadioButton(row)->click();
    }

    // Hands the receivers straight to the editor without opening the picker;
    // receiversComeFromThePicker covers that way.
    static void chooseReceivers(TLMessageEditTip *editor, const QHash<quint64, QString> &receivers)
    {
        editor->ShowReceivers(receivers);
    }

private slots:
    // A failure here makes Qt Test skip the test functions, since none of them can work without
    // the session.
    void initTestCase() { QVERIFY(session_.Start()); }

    void init()
    {
        page_ = std::make_unique<TLMessageEditTipList>();
        // The people a report type can be sent to. An id outside this list, such as 999 in
        // editingShowsTheDefinition, does not show up in the editor.
        page_->receiverCandidates = {{100001, QStringLiteral("Alex Moreno")}, {100005, QStringLiteral("Taylor Brooks")}};
        page_->show();
    }

    void cleanup()
    {
        // findChildren returns a list of its own, so deleting the editors inside the loop does not
        // disturb the iteration.
        for (TLMessageEditTip *editor : page_->findChildren<TLMessageEditTip *>())
            delete editor;
        page_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Collects the boxes this test has shown. duplicateNames compares the whole list of boxes,
        // so one left from an earlier test would make it fail.
        TakeShownBoxes();
    }

    void hiddenTypesAreNotListedAndRowsStayInOrder()
    {
        page_->SetReportChecked(true);
        page_->SetTipDefines({Define("vandalism"), Define("Hidden", 1), Define("Bullying"), Define("attendance")});
        // The order ignores case: by character code "Bullying" would come before "attendance".
        QCOMPARE(page_->RowNames(), (QStringList{"attendance", "Bullying", "vandalism"}));
        // The definitions are keyed by the type in lower case, while the rows keep the spelling
        // they came with. Lookups such as value("bullying") depend on that.
        QCOMPARE(page_->loadedTipDefines.keys(), (QStringList{"attendance", "bullying", "vandalism"}));
        EditTipDefineInfo added;
        added.type = QStringLiteral("Cyber Safety");
        page_->onReportFormSubmited(added);
        // The new type is sorted in between "Bullying" and "vandalism" and not put at the end.
        QCOMPARE(page_->RowNames(), (QStringList{"attendance", "Bullying", "Cyber Safety", "vandalism"}));
        // A name listed already, in any case, adds nothing.
        added.type = QStringLiteral("CYBER SAFETY");
        page_->onReportFormSubmited(added);
        QCOMPARE(page_->tipDefineItems.size(), 4);
        // Deleting leaves the loaded definitions as they came.
        page_->tipDefineItems.value("bullying")->DeleteIcon()->click();
        QCOMPARE(page_->RowNames(), (QStringList{"attendance", "Cyber Safety", "vandalism"}));
        QVERIFY(page_->loadedTipDefines.contains("bullying"));
    }

    void switchShowsTheListAndDisablingTurnsItOff()
    {
        // isHidden() tells the block's own state. isVisible(), used after the click, also needs
        // the page around it to be shown, which init() sees to.
        QVERIFY(page_->TypesBlock()->isHidden());
        page_->ReportSwitch()->click();
        QVERIFY(page_->TypesBlock()->isVisible());
        QCOMPARE(page_->Explanation()->text(), QStringLiteral("Report bully, audits, incidents and tips."));
        // Disabling goes further than greying the switch out: it also unchecks it, and the list
        // and the explanation follow.
        page_->SetReportEnabled(false);
        QVERIFY(!page_->IsReportChecked());
        QVERIFY(page_->TypesBlock()->isHidden());
        QCOMPARE(page_->Explanation()->text(), QStringLiteral("Switch on to activate tip and bully reports."));
    }

    // The ordinary templates without a VIP, the VIP's otherwise; Bully
    // lists the others and takes the choice away.
    void templatesFollowTheVipAndTheKind_data()
    {
        QTest::addColumn<QString>("vip");
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QStringList>("bullies");
        QTest::newRow("no VIP") << QString() << QStringList{"Anonymous Tip", "Incident Report", "Maintenance Request"}
                                << QStringList{"Bullying Report"};
        QTest::newRow("VIP") << kVip << QStringList{"District Safety Tip", "Incident Report", "Maintenance Request"}
                             << QStringList{"District Bully Report"};
    }
    void templatesFollowTheVipAndTheKind()
    {
        QFETCH(QString, vip);
        QFETCH(QStringList, tips);
        QFETCH(QStringList, bullies);
        page_->vipId = vip;
        TLMessageEditTip *editor = openEditor();
        QVERIFY(editor);
        // An empty VIP id on the page reaches the editor as "0", the same value that a template
        // update without a VIP carries.
        QCOMPARE(editor->vipId, vip.isEmpty() ? QStringLiteral("0") : vip);
        QCOMPARE(TemplateNames(editor->Templates()), tips);
        editor->NameEdit()->setText(QStringLiteral("Safety"));
        chooseReceivers(editor, {{100001, QStringLiteral("Alex Moreno")}});
        chooseTemplate(editor, 0);
        // Name, receivers and template are all given, so the later loss of the button can come
        // only from the change of kind.
        QVERIFY(editor->SubmitButton()->isEnabled());
        editor->BullyButton()->click();
        QCOMPARE(TemplateNames(editor->Templates()), bullies);
        // Changing the kind replaces the list and drops the choice. Name and receivers are still
        // there, but without a template the button goes off again.
        QVERIFY(!editor->Templates()->HasCheckedItem());
        QVERIFY(!editor->SubmitButton()->isEnabled());
    }

    void submitNeedsNameTemplateAndReceivers()
    {
        TLMessageEditTip *editor = openEditor();
        QVERIFY(!editor->SubmitButton()->isEnabled());
        editor->NameEdit()->setText(QStringLiteral("  "));
        // Row 1 without a VIP is "Incident Report", the name that the submitted definition is
        // checked for below.
        chooseTemplate(editor, 1);
        QVERIFY(!editor->SubmitButton()->isEnabled());
        chooseReceivers(editor, {{100005, QStringLiteral("Taylor Brooks")}, {100001, QStringLiteral("alex moreno")}});
        // The receivers are sorted without case too: by character code the capital T of "Taylor
        // Brooks" would come before the small a of "alex moreno".
        QCOMPARE(editor->ReceiversTable()->item(0, 1)->text(), QStringLiteral("alex moreno"));
        // Blanks enable the button; submitting them does nothing.
        QVERIFY(editor->SubmitButton()->isEnabled());
        QSignalSpy submitted(editor, &TLMessageEditTip::NewReportFormSubmited);
        editor->SubmitButton()->click();
        QVERIFY(submitted.isEmpty());
        // The blanks around the name are there to show that it is handed over as typed. They come
        // back in define.type and in the page's row.
        editor->NameEdit()->setText(QStringLiteral(" Incidents "));
        editor->DeleteClosedSwitch()->click();
        QCOMPARE(editor->DeleteClosedExplanation()->text(), QStringLiteral("Allowed to delete closed reports in app."));
        // The raw pointer says nothing about whether the editor still exists after submitting; the
        // guard does.
        QPointer<TLMessageEditTip> guard(editor);
        editor->SubmitButton()->click();
        QCOMPARE(submitted.size(), 1);
        // The first call recorded by the spy, and its first argument, unpacked from the QVariant.
        const auto define = submitted.first().first().value<EditTipDefineInfo>();
        QCOMPARE(define.type, QStringLiteral(" Incidents "));
        QCOMPARE(define.file_name, QStringLiteral("Incident Report"));
        QCOMPARE(define.file_url, QStringLiteral("https://demo.tolvaren.example/templates/incident.xml"));
        QCOMPARE(define.define_type, quint8(0));
        QVERIFY(define.delete_property);
        // Compared as sets because the order of the receivers is not part of what is promised.
        QCOMPARE(QSet<qint64>(define.recver_arr.cbegin(), define.recver_arr.cend()), (QSet<qint64>{100001, 100005}));
        // The editor closes itself after a successful submit by a put-off deletion, which has to
        // be run before the guard can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        // Nothing here calls the page's slot, so the new row shows that the editor's signal is
        // connected to the page.
        QCOMPARE(page_->RowNames(), QStringList{" Incidents "});
    }

    void priorityOffersThreeKeys()
    {
        TLMessageEditTip *editor = openEditor();
        QCOMPARE(editor->PriorityBox()->GetText(), QStringLiteral("Standard"));
        const auto items = editor->PriorityPopup()->findChildren<TLBasicComboxPopupItem *>();
        QStringList texts;
        QList<int> keys;
        for (TLBasicComboxPopupItem *item : items) {
            texts << item->GetText();
            keys << item->GetValue();
        }
        QCOMPARE(texts, (QStringList{"Standard", "Severe", "Critical"}));
        // The keys do not follow the rows: "Severe" in the second row is 2 and "Critical" in the
        // third is 1. Taking the row number for the key would swap the two.
        QCOMPARE(keys, (QList<int>{0, 2, 1}));
        editor->onFilterPrioritClicked();
        // Sends the signal of the second item as a pick from the popup would. Both the stored key,
        // 2, and the text in the box have to follow.
        emit items.at(1)->SigPopupItem();
        QCOMPARE(editor->priority, quint8(2));
        QCOMPARE(editor->PriorityBox()->GetText(), QStringLiteral("Severe"));
    }

    // Hidden types of a known group are refused as well as listed ones;
    // without a group only the listed ones are.
    void duplicateNames_data()
    {
        QTest::addColumn<quint64>("groupId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("listed, other case") << quint64(0) << QStringLiteral("ATTENDANCE") << true;
        QTest::newRow("hidden, group known") << quint64(kSafetyTeam) << QStringLiteral("hidden drill") << true;
        QTest::newRow("hidden, no group") << quint64(0) << QStringLiteral("Hidden Drill") << false;
        QTest::newRow("new") << quint64(kSafetyTeam) << QStringLiteral("Late Bus") << false;
    }
    // A refused name shows in two ways: no signal is sent, and one notification box appears. An
    // accepted name sends the signal and shows no box.
    void duplicateNames()
    {
        QFETCH(quint64, groupId);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The hidden type is known through the group's settings alone, as the page is given just
        // "attendance". The settings are set for each data row, so in "hidden, no group" the type
        // still exists there and gets through because the group id is 0.
        const QJsonArray hidden{QJsonObject{{"type", "Hidden Drill"}, {"show_flag", 1}}};
        standIn().control(QJsonObject{{"op", "group_admin.settings"},
                                      {"group_id", double(kSafetyTeam)},
                                      {"settings", QJsonObject{{"tip_define", hidden}}}});
        page_->SetTipDefines({Define("attendance")});
        // Set before the editor is opened, so that the editor starts with the group it is to check
        // against.
        page_->groupId = groupId;
        TLMessageEditTip *editor = openEditor();
        editor->NameEdit()->setText(name);
        chooseTemplate(editor, 0);
        chooseReceivers(editor, {{100001, QStringLiteral("Alex Moreno")}});
        QSignalSpy submitted(editor, &TLMessageEditTip::NewReportFormSubmited);
        editor->SubmitButton()->click();
        QCOMPARE(submitted.isEmpty(), refused);
        QCOMPARE(TakeShownBoxes(),
                 refused ? QStringList{"Notification: Sorry, the report type exists already."} : QStringList());
    }

    // Editing: name and kind locked, the definition shown; a template no
    // longer listed leaves Save disabled, so no definition loses its template.
    void editingShowsTheDefinition_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("saveEnabled");
        QTest::newRow("template listed") << QStringLiteral("Bullying Report") << true;
        QTest::newRow("template gone") << QStringLiteral("Retired Form") << false;
    }
    void editingShowsTheDefinition()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, saveEnabled);
        TipDefineInfo define = Define("Bullying");
        // Kind 1 is Bully: the editor opens with that button checked, and the template has to be
        // found in the Bully list.
        define.define_type = 1;
        define.file_name = fileName;
        define.priority = 1;
        define.delete_property = true;
        // 999 is not among the page's candidates, so the editor keeps 100005 alone.
        define.recver_arr = {100005, 999};
        page_->SetTipDefines({define});
        // Goes through the row's edit icon, so the way the page passes the definition to the
        // editor is covered too.
        page_->tipDefineItems.value("bullying")->EditIcon()->click();
        TLMessageEditTip *editor = page_->findChild<TLMessageEditTip *>();
        QVERIFY(editor);
        QVERIFY(editor->NameEdit()->isReadOnly());
        QVERIFY(editor->BullyButton()->isChecked());
        QVERIFY(!editor->TipButton()->isEnabled());
        QCOMPARE(editor->SubmitButton()->text(), QStringLiteral("Save"));
        QCOMPARE(editor->PriorityBox()->GetText(), QStringLiteral("Critical"));
        QVERIFY(editor->DeleteClosedSwitch()->isChecked());
        QCOMPARE(editor->receivers.keys(), QList<quint64>{100005});
        // "Retired Form" is in no row, so nothing is checked and Save stays off although name and
        // receivers are filled in.
        QCOMPARE(editor->Templates()->HasCheckedItem(), saveEnabled);
        QCOMPARE(editor->SubmitButton()->isEnabled(), saveEnabled);
        if (!saveEnabled)
            return;
        // Saving changes the existing entry under its key. The new priority arrives there and the
        // template name stays what it was.
        editor->SetPriority(2);
        editor->SubmitButton()->click();
        QCOMPARE(page_->tipDefineItems.value("bullying")->Define().priority, quint8(2));
        QCOMPARE(page_->tipDefineItems.value("bullying")->Define().file_name, fileName);
    }

    // The preview widens the window; a download result for another template
    // is ignored, the one for the opened template fills the preview.
    void previewWaitsForItsOwnTemplate()
    {
        page_->vipId = kVip;
        TLMessageEditTip *editor = openEditor();
        QCOMPARE(TemplateNames(editor->Templates()),
                 (QStringList{"District Safety Tip", "Incident Report", "Maintenance Request"}));
        QSignalSpy downloads(BLLController::GetInstance(), &BLLController::SigCallbackDownloadTipTempFileStatus);
        // The scripted answer has status 1 and no path, so the click on the eye opens an empty
        // panel and the preview has to come from a later download result.
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", "GetTipTemplatePreviewFilePath"},
                                      {"reply", "{\"file_path\":\"\",\"file_status\":1}"},
                                      {"events", QJsonArray()}});
        editor->Templates()->EyeButton(0)->click();
        QVERIFY(editor->PreviewPanel()->isVisible());
        QVERIFY(!editor->Preview());
        const QString file = QStringLiteral(TL_FIXTURES_DIR "/report_forms/numbering.xml");
        // Builds the download result as the callback would carry it. Both results name the same
        // VIP and the same readable file, so the template name is the one difference between the
        // ignored and the accepted one.
        const auto result = [&](const QString &vip, const QString &name) {
            return QString::fromUtf8(QJsonDocument(QJsonObject{{"vip_id", vip}, {"report_file_name", name},
                                                               {"file_path", file}, {"status", 0}})
                                         .toJson(QJsonDocument::Compact));
        };
        standIn().inject(kTemplateDownloadSlot, {result(kVip, "Other Template")});
        QVERIFY(QTest::qWaitFor([&] { return downloads.size() == 1; }, kSlowWaitMs));
        // The spy may count the signal before the editor has handled it. Without this step the
        // check for no preview could pass simply because it came too early.
        QVERIFY(PostedEventsHandled());
        QVERIFY(!editor->Preview());
        standIn().inject(kTemplateDownloadSlot, {result(kVip, "District Safety Tip")});
        QVERIFY(QTest::qWaitFor([&] { return editor->Preview() != nullptr; }, kSlowWaitMs));
        // The same slot closes the panel again when the preview is open.
        editor->onReportPreview();
        QVERIFY(editor->PreviewPanel()->isHidden());
    }

    // The preview of a long template is read-only from its first slice on:
    // its switch, location, calendar, media and attachment controls take no
    // click while the rest of it builds.
    void aLongPreviewIsReadOnlyWhileItBuilds()
    {
        page_->vipId = kVip;
        TLMessageEditTip *editor = openEditor();
        // The check box further down must become visible, which it cannot do inside a window that
        // is not shown.
        editor->show();
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("long_template.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The 1295 questions make the form long enough that it is still being built when the first
        // controls appear. The special questions come along to supply one control of each sort
        // that could take a click.
        file.write(TextQuestionsForm(1295, false,
                                     QStringLiteral("<Anonymous name=\"Anonymous\" item-id=\"an\" value=\"\"/>"
                                                    "<Location name=\"Where?\" item-id=\"lo\"/>"
                                                    "<Time name=\"When?\" item-id=\"ti\"/>"
                                                    "<Multimedia name=\"Media\" item-id=\"me\"><Audio item-id=\"au\"/>"
                                                    "<Picture item-id=\"pi\"/><Video item-id=\"vi\"/></Multimedia>"
                                                    "<Attachment name=\"Files\" item-id=\"at\"/>"))
                       .toUtf8());
        // Closing writes out what is still buffered; until then the preview could read a form cut
        // short.
        file.close();
        // Here the answer has status 0 and the path of the file, so the preview is there right
        // after the click, without a download result.
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", "GetTipTemplatePreviewFilePath"},
                                      {"reply", QString::fromUtf8(QJsonDocument(QJsonObject{{"file_path", file.fileName()},
                                                                                            {"file_status", 0}})
                                                                      .toJson(QJsonDocument::Compact))},
                                      {"events", QJsonArray()}});
        editor->Templates()->EyeButton(0)->click();
        TLMessageReportPreview *preview = editor->Preview();
        QVERIFY(preview);
        QTRY_VERIFY(preview->anonymous->check_box->isVisible());
        // Makes sure the test looks at the right moment. With a form that was already complete,
        // the checks up to the next wait would say nothing about the time of building.
        QVERIFY(!preview->IsBuilt());
        QTest::mouseClick(preview->anonymous->check_box, Qt::LeftButton);
        QVERIFY(!preview->anonymous->check_box->isChecked());
        // These are the widgets themselves, so the loop after the build looks at the same ones
        // again and would notice if finishing the form had enabled them.
        const QList<QWidget *> controls{preview->anonymous->check_box,     preview->locations.first()->check_box,
                                        preview->times.first()->calendar_button, preview->media.first()->audio,
                                        preview->media.first()->picture,  preview->media.first()->video,
                                        preview->attachment->add_button};
        // The message names the widget class, as the line alone would not tell which control
        // failed.
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), control->metaObject()->className());
        QTRY_VERIFY_WITH_TIMEOUT(preview->IsBuilt(), kSlowWaitMs);
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), control->metaObject()->className());
    }

    // A template update reloads the list only for the VIP it names.
    void templateUpdateReloadsForTheSameVip()
    {
        TLMessageEditTip *editor = openEditor();
        // The checked row serves as the sign of a reload: reloading the list drops the choice.
        chooseTemplate(editor, 0);
        QSignalSpy updates(BLLController::GetInstance(), &BLLController::SigCallbackTipTemplateFileUpdate);
        // The editor was opened without a VIP and so has the id "0". This update names another VIP
        // and has to leave the choice alone.
        standIn().inject(kTemplateUpdateSlot, {R"({"vip_id":"71017001","update_status":1})"});
        // The spy hears the library's thread at once; the editor when the event loop runs.
        QVERIFY(QTest::qWaitFor([&] { return updates.size() == 1; }, kSlowWaitMs));
        QVERIFY(PostedEventsHandled());
        QVERIFY(editor->Templates()->HasCheckedItem());
        // Now the id matches the editor's, the list is loaded again and the choice is gone.
        standIn().inject(kTemplateUpdateSlot, {R"({"vip_id":"0","update_status":1})"});
        QVERIFY(QTest::qWaitFor([&] { return !editor->Templates()->HasCheckedItem(); }, kSlowWaitMs));
    }

    void receiversComeFromThePicker()
    {
        TLMessageEditTip *editor = openEditor();
        editor->onAddReceivers();
        TLMessageEditTipMember *picker = editor->Picker();
        QVERIFY(picker);
        // The picker fills its table over time, and marks are set on rows that have to exist
        // first.
        QVERIFY(QTest::qWaitFor([picker] { return !picker->IsFilling(); }, kSlowWaitMs));
        picker->SetCheckedReportReceivers({{100005, QStringLiteral("Taylor Brooks")}});
        // Sent directly in place of a click on the button; the picker's own tests cover that the
        // button sends it.
        emit picker->SigOk();
        // One of the two candidates was marked, so exactly that id arrives in the editor, and the
        // table shows one row for it.
        QCOMPARE(editor->receivers.keys(), QList<quint64>{100005});
        QCOMPARE(editor->ReceiversTable()->rowCount(), 1);
    }
};

QTEST_MAIN(TstReportTypes)
#include "tst_report_types.moc"

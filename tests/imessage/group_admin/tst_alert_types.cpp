// The Alert page, the alert type editor and the alert type picker against the
// real bridge and the stand-in's alert types and custom sounds: what is
// listed and offered, what is refused, what a submit hands back, and how the
// sound previews start and end.
#include "decoders/tl_group_state_decoders.h"
#include "group_admin/tl_alert_list.h"
#include "group_admin/tl_alert_sound_box_item.h"
#include "group_admin/tl_alert_type_define_item.h"
#include "tl_basic_button.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_dropdown_box.h"
#include "group_admin/tl_edit_alert_type.h"
#include "tl_line_edit.h"
#include "group_admin/tl_message_edit_alert_list.h"
#include "tl_notice_frame_test_support.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"
#include "tl_slow_wait.h"
#include "tl_window_manager_close.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The custom sounds Gym Horn and School Bell are offered for this id. The id "vip-none" in
// offeredSounds_data() gets the built-in rows alone.
const QString kVip = QStringLiteral("71017001");

// The sound number is passed as text, as a loaded definition carries it, so a test can also pass
// something that is no number: "loud" ends up as No Sound on the page.
AlertDefineInfo Define(const QString &name, const QString &sound, const QString &custom = QString())
{
    AlertDefineInfo define;
    define.name = name;
    define.sound_type = sound;
    define.custom_sound_name = custom;
    return define;
}

// Headers are put in brackets, so one list comparison checks the order of the rows and also which
// of them are headers.
QStringList RowTexts(const TLEditAlertType *editor)
{
    QStringList names;
    for (const TLAlertSoundBoxItem *row : editor->SoundRows())
        names << (row->kind == TLAlertSoundBoxItem::Header ? QStringLiteral("[%1]").arg(row->name) : row->name);
    return names;
}

// Returns the first row with exactly this name, or null when the editor does not offer it. Most
// callers use the result unchecked, so they must ask for a name that the group they set up really
// offers.
TLAlertSoundBoxItem *Row(const TLEditAlertType *editor, const QString &name)
{
    for (TLAlertSoundBoxItem *row : editor->SoundRows())
        if (row->name == name)
            return row;
    return nullptr;
}

// Writes each top-level item as one string with its children in brackets, for example "Lockdown
// [Lockdown:Hold, Lockdown:Secure]". A type's text is read from column 0, an action's from column
// 3.
QStringList TreeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        const QTreeWidgetItem *item = tree->topLevelItem(top);
        QStringList children;
        for (int child = 0; child < item->childCount(); ++child)
            children << item->child(child)->text(3);
        texts << (children.isEmpty() ? item->text(0) : item->text(0) + " [" + children.join(", ") + "]");
    }
    return texts;
}

// The order counts, because the rows are compared as a list. Siren comes first and is therefore
// also what a VIP group's editor has chosen when it opens.
const QStringList kBuiltInOffer{"Siren",
                                "No Sound",
                                "Escalation1",
                                "Escalation2",
                                "Escalation3",
                                "Escalation4",
                                "Escalation5",
                                "Escalation6",
                                "Evacuate the Building",
                                "Hold in the Classroom",
                                "Hard Lockdown",
                                "Lockdown",
                                "Lockout",
                                "Shelter In Place",
                                "Shelter for Tornado"};

} // namespace

// Each test gets a new page, while the sound server and the session last for the whole run.
// Request counts and files in the data folder therefore carry over from one test to the next. The
// members are destroyed in reverse order, so the page goes before the session and the sound server
// it works with.
class TstAlertTypes : public QObject
{
    Q_OBJECT

    PulseAudioFixture pulse_{{{QStringLiteral("speakers"), 40, false}}};
    NoticeAreaSession session_;
    std::unique_ptr<TLMessageEditAlertList> page_;

    // Editors are found as children of the page. The visibility check passes over one that is
    // closed but not yet deleted, and null means that the page opened none.
    TLEditAlertType *openedEditor()
    {
        for (TLEditAlertType *editor : page_->findChildren<TLEditAlertType *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    // Puts the page into the wanted group state and then clicks Add, in that order, because the
    // editor's sounds and senders follow the state at the time it opens. Returns null when the
    // page refuses a further type. A test that opens a second editor must first delete the one
    // still showing, or openedEditor() may return the old one.
    TLEditAlertType *newEditor(bool vip, const QString &vipId = kVip, bool oneWay = false)
    {
        page_->SetVipGroup(vip);
        page_->SetVipInfo(vip, vip ? vipId : QString());
        page_->SetOneWayMessage(oneWay);
        page_->AddButton()->click();
        return openedEditor();
    }

private slots:
    void initTestCase()
    {
        // A skip here skips all tests of the class, including those that need no sound. A session
        // that does not start is a failure instead.
        if (!pulse_.Start())
            QSKIP(qPrintable(pulse_.Failure()));
        QVERIFY(session_.Start());
        // The custom sounds lie in the library's data folder, which is the client's.
        SetAppDataPath(session_.data.path());
    }

    // Runs before each test and each data row. The types block is visible only while alerts are
    // switched on, and openedEditor() looks for visible editors, so the page is enabled, checked
    // and shown first.
    void init()
    {
        page_ = std::make_unique<TLMessageEditAlertList>();
        page_->SetAlertEnabled(true);
        page_->SetAlertChecked(true);
        page_->show();
    }

    void cleanup()
    {
        // Editors that a test left open go before their page. The loop runs over a list made
        // beforehand, so deleting children does not disturb it.
        for (TLEditAlertType *editor : page_->findChildren<TLEditAlertType *>())
            delete editor;
        page_.reset();
        // Objects released with deleteLater() would otherwise wait for an event loop and could
        // live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The result is dropped on purpose: boxes that a test did not collect must not turn up in
        // the next test's comparison.
        TakeShownBoxes();
    }

    // The page holds two kinds of rows: those added one by one and those from a load. Both share
    // one list and one map keyed by the lower-case name, but a new load may replace only the
    // loaded ones.
    void rowsKeepPinyinOrderAndLoadsReplaceOnlyTheirOwn()
    {
        page_->onAddAlertTypeDefine("beta", 0, 4, QString());
        page_->onAddAlertTypeDefine("Alpha", 1, 0, QString());
        QCOMPARE(page_->RowNames(), (QStringList{"Alpha", "beta"}));
        // Another letter case is the same type: nothing changes.
        page_->onAddAlertTypeDefine("ALPHA", 0, 12, QString());
        QCOMPARE(page_->alertTypeItems.size(), 2);
        // Sound 0 without a custom name reads as No Sound. Had the second call with "ALPHA" taken
        // effect, the label would be that of sound 12, Lockdown, and the senders would be those of
        // value 0.
        QCOMPARE(page_->alertTypeItems.value("alpha")->SoundLabel()->text(), QString("No Sound"));
        QCOMPARE(page_->alertTypeItems.value("alpha")->SendersLabel()->text(), QString("Managers and Members"));

        // Three ways to a label: "12" is looked up as Lockdown, "loud" is no number and falls back
        // to No Sound, and a custom name wins over the number beside it, so "13" shows School Bell
        // and not Lockout.
        page_->SetAlertTypeDefines({Define("Lockdown", "12"), Define("Odd", "loud"), Define("Evacuation", "13", "School Bell")});
        // The order ignores letter case: by character code "Evacuation" would come before "beta".
        QCOMPARE(page_->RowNames(), (QStringList{"Alpha", "beta", "Evacuation", "Lockdown", "Odd"}));
        QCOMPARE(page_->alertTypeItems.value("odd")->SoundLabel()->text(), QString("No Sound"));
        QCOMPARE(page_->alertTypeItems.value("evacuation")->SoundLabel()->text(), QString("School Bell"));
        QCOMPARE(page_->alertTypeItems.value("lockdown")->SoundLabel()->text(), QString("Lockdown"));
        // A second load takes out the first load's rows only.
        page_->SetAlertTypeDefines({Define("Shelter", "1")});
        QCOMPARE(page_->RowNames(), (QStringList{"Alpha", "beta", "Shelter"}));
        // The loaded definitions are kept apart from the rows and are replaced as a whole by each
        // load.
        QCOMPARE(page_->loadedAlertTypeDefines.keys(), QStringList{"shelter"});
        // Deleting asks nothing and leaves the loaded definition for the form.
        page_->alertTypeItems.value("shelter")->DeleteIcon()->click();
        QCOMPARE(page_->RowNames(), (QStringList{"Alpha", "beta"}));
        QVERIFY(page_->loadedAlertTypeDefines.contains("shelter"));
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // Disabling also switches the alert off and hides the types. It must do so without the click
    // signal, which is meant for a change made by the user.
    void switchAndDisabling()
    {
        QSignalSpy clicked(page_.get(), &TLMessageEditAlertList::OnAlertCheckBoxClicked);
        // isVisibleTo() asks whether the block would show if the page did, so the answer does not
        // depend on the state of the window itself.
        QVERIFY(page_->TypesBlock()->isVisibleTo(page_.get()));
        QCOMPARE(page_->Explanation()->text(), QString("Audible siren to warn others."));
        page_->SetAlertEnabled(false);
        QVERIFY(!page_->IsAlertChecked());
        QVERIFY(!page_->TypesBlock()->isVisibleTo(page_.get()));
        QCOMPARE(page_->Explanation()->text(), QString("Switch on to activate audible siren to warn others."));
        QVERIFY(clicked.isEmpty());
        page_->SetOneWayMessage(true);
        QVERIFY(page_->ListExplanation()->text().startsWith("In one-way message groups"));
    }

    // The limit is checked when Add is clicked: with one row an editor opens, with two rows a box
    // appears in its place. The same two rows are no obstacle once the group is VIP.
    void twoTypesAtMostWithoutVip()
    {
        page_->onAddAlertTypeDefine("Lockdown", 0, 12, QString());
        TLEditAlertType *editor = newEditor(false);
        QVERIFY(editor);
        // Without this the next newEditor() call could find this editor still visible, and the
        // refusal below would not be seen.
        delete editor;
        page_->onAddAlertTypeDefine("Evacuation", 0, 13, QString());
        QVERIFY(!newEditor(false));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: The maximum number of alert types has been reached. Please "
                                               "contact Tolvaren if more alert types are required."});
        editor = newEditor(true);
        QVERIFY(editor);
    }

    // Headers appear only when there are custom sounds to set apart, which is why the row without
    // them expects the plain built-in list.
    void offeredSounds_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QString>("vipId");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("chosen");
        // The system header, the built-in rows, the custom header and then the custom names, in
        // the order the editor must list them.
        QStringList withCustom = QStringList{"[Systems Sounds]"} + kBuiltInOffer;
        withCustom << "[Custom Sounds]" << "Gym Horn" << "School Bell";
        QTest::newRow("no VIP") << false << QString() << QStringList{"Escalation1", "No Sound"} << "Escalation1";
        QTest::newRow("VIP without custom sounds") << true << QString("vip-none") << kBuiltInOffer << "Siren";
        QTest::newRow("VIP with custom sounds") << true << kVip << withCustom << "Siren";
    }

    void offeredSounds()
    {
        QFETCH(bool, vip);
        QFETCH(QString, vipId);
        QFETCH(QStringList, rows);
        QFETCH(QString, chosen);
        TLEditAlertType *editor = newEditor(vip, vipId);
        QVERIFY(editor);
        QCOMPARE(RowTexts(editor), rows);
        QCOMPARE(editor->SoundBox()->GetText(), chosen);
        // The picker arrow is offered in VIP groups only.
        QCOMPARE(editor->PickerArrow()->isHidden(), !vip);
        // There is nothing to hear for No Sound, so its row must not offer a preview.
        QVERIFY(!Row(editor, "No Sound")->PlayButton()->isVisibleTo(editor));
        // A number that is not offered chooses the first row that can be chosen.
        editor->SelectSoundType(99);
        // The fallback differs by group. With custom sounds the very first row is a header, which
        // cannot be chosen, so Siren is taken; without VIP the first row is Escalation1 already.
        QCOMPARE(editor->SoundBox()->GetText(), chosen == "Siren" ? QString("Siren") : QString("Escalation1"));
    }

    // Follows a new type from the form through the signal to the row on the page. A custom sound
    // is chosen first and a built-in one after it, to show that nothing of the first choice is
    // submitted.
    void choosingSoundsAndSubmitting()
    {
        TLEditAlertType *editor = newEditor(true);
        QSignalSpy submitted(editor, &TLEditAlertType::OnNewAlertTypeSubmit);
        QTest::keyClicks(editor->NameEdit(), "  Fire Drill ");
        // The row's signal is emitted directly, so the popup need not be open. A custom sound is
        // held as sound type 0 plus its name, and the name tells it from No Sound.
        emit Row(editor, "School Bell")->SigItemChecked();
        QCOMPARE(editor->SoundBox()->GetText(), QString("School Bell"));
        QCOMPARE(editor->ChosenSoundType(), 0);
        QCOMPARE(editor->ChosenCustomName(), QString("School Bell"));
        emit Row(editor, "Lockout")->SigItemChecked();
        // If the custom name stayed after a built-in choice, it would be submitted with it, and
        // the page would show School Bell in place of Lockout.
        QCOMPARE(editor->ChosenCustomName(), QString());
        editor->SenderBox()->SetText("Managers and Members");
        editor->SubmitButton()->click();
        QCOMPARE(submitted.size(), 1);
        // The blanks typed around the name are gone in the submitted value.
        QCOMPARE(submitted.first().at(0).toString(), QString("Fire Drill"));
        // The senders go out as a number: "Managers and Members" is 1, the same value that gives
        // this label in the rows test.
        QCOMPARE(submitted.first().at(1).value<uchar>(), uchar(1));
        QCOMPARE(submitted.first().at(2).value<uchar>(), uchar(13));
        QCOMPARE(submitted.first().at(3).toString(), QString());
        // Carries out deletions queued by the submit, so the checks below read what the page
        // itself keeps and do not touch the editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page_->alertTypeItems.contains("fire drill"));
        QCOMPARE(page_->alertTypeItems.value("fire drill")->SoundLabel()->text(), QString("Lockout"));
    }

    // Names are compared trimmed and without regard to case, so "  LOCKDOWN " meets "Lockdown",
    // while "Lockdown 2" is a name of its own.
    void duplicatesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same") << "Lockdown" << true;
        QTest::newRow("other case and blanks") << "  LOCKDOWN " << true;
        QTest::newRow("other name") << "Lockdown 2" << false;
        QTest::newRow("blank") << "   " << false;
    }

    void duplicatesAreRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        page_->onAddAlertTypeDefine("Lockdown", 0, 12, QString());
        TLEditAlertType *editor = newEditor(true);
        QSignalSpy submitted(editor, &TLEditAlertType::OnNewAlertTypeSubmit);
        editor->NameEdit()->setText(typed);
        editor->SubmitButton()->click();
        QCOMPARE(TakeShownBoxes(), refused ? QStringList{"Notification: The alert type exists already."} : QStringList());
        // A blank name is a third outcome beside refused and accepted: no box and no submit, and
        // the editor stays open.
        QCOMPARE(submitted.size(), !refused && !typed.trimmed().isEmpty() ? 1 : 0);
        // The editor must still exist here even after an accepted submit, so no queued deletions
        // may be run before this line.
        QCOMPARE(editor->isVisible(), refused || typed.trimmed().isEmpty());
    }

    // The ban covers only what the user enters. A name picked from the list may hold a colon,
    // because actions are named like "Lockdown:Hold".
    void colonsStayOutOfTypedNames_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed") << "typed" << "Lockdown";
        QTest::newRow("pasted") << "pasted" << "Lockdown now";
        QTest::newRow("colon alone") << "colon" << "";
        QTest::newRow("picked") << "picked" << "Lockdown:Hold";
    }

    void colonsStayOutOfTypedNames()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        TLEditAlertType *editor = newEditor(true);
        TLLineEdit *name = editor->NameEdit();
        if (how == "typed") {
            QTest::keyClicks(name, "Lock:");
            // The colon is taken out and the cursor stays behind "Lock", so further typing
            // continues there. A cursor thrown elsewhere would scramble the name.
            QCOMPARE(name->cursorPosition(), 4);
            QTest::keyClicks(name, "down");
        } else if (how == "pasted") {
            QTest::keyClicks(name, "Lock");
            // insert() puts the whole text in at once, as pasting does. Only the colon is dropped
            // and the blank after it stays: "Lock" and "down: now" give "Lockdown now".
            name->insert("down: now");
        } else if (how == "colon") {
            QTest::keyClicks(name, ":");
        } else {
            // Calls the slot for a picked name directly. Its text must get past the colon filter
            // unchanged.
            editor->onAlertNameSelected("Lockdown:Hold");
        }
        QCOMPARE(name->text(), expected);
        // A colon typed alone leaves the field empty, so Submit must stay disabled.
        QCOMPARE(editor->SubmitButton()->isEnabled(), !expected.isEmpty());
    }

    void oneWayGroupsOfferManagersOnly()
    {
        TLEditAlertType *editor = newEditor(true, kVip, true);
        QStringList options;
        for (TLBasicComboxPopupItem *item : editor->SenderPopup()->findChildren<TLBasicComboxPopupItem *>())
            options << item->GetText();
        QCOMPARE(options, QStringList{"Managers"});
        // Removed so that the next newEditor() call returns the editor built for the two-way
        // group.
        delete editor;
        editor = newEditor(true, kVip, false);
        options.clear();
        for (TLBasicComboxPopupItem *item : editor->SenderPopup()->findChildren<TLBasicComboxPopupItem *>())
            options << item->GetText();
        QCOMPARE(options, (QStringList{"Managers", "Managers and Members"}));
    }

    // "sound" is what the row holds before editing and "submittedSound" what comes back after a
    // save without changes. The two differ only where the group does not offer the stored sound.
    void editingSubmitsTheFullName_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("submittedSound");
        QTest::newRow("VIP built-in") << true << 12 << QString() << "Lockdown" << 12;
        QTest::newRow("VIP custom") << true << 0 << QString("School Bell") << "School Bell" << 0;
        // A sound the group does not offer becomes Escalation1.
        QTest::newRow("no VIP, other sound") << false << 12 << QString() << "Escalation1" << 4;
    }

    void editingSubmitsTheFullName()
    {
        QFETCH(bool, vip);
        QFETCH(int, sound);
        QFETCH(QString, custom);
        QFETCH(QString, shown);
        QFETCH(int, submittedSound);
        // 113 characters once the trailing blank is trimmed, which is too long for the name field
        // to show in full.
        const QString longName = QString("Reunification at the District Stadium North Parking Area ").repeated(2).trimmed();
        // The group state is set by hand because the editor is opened with the row's Edit icon and
        // not through newEditor().
        page_->SetVipGroup(vip);
        page_->SetVipInfo(vip, vip ? kVip : QString());
        page_->onAddAlertTypeDefine(longName, 1, uchar(sound), custom);
        page_->alertTypeItems.value(longName.toLower())->EditIcon()->click();
        TLEditAlertType *editor = openedEditor();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QString("Edit Alert Type"));
        QCOMPARE(editor->SubmitButton()->text(), QString("Save"));
        QVERIFY(editor->NameEdit()->isReadOnly());
        // The field shows something other than the full name, so the editor must keep the full
        // name elsewhere and submit that, as checked below.
        QVERIFY(editor->NameEdit()->text() != longName);
        QVERIFY(editor->PickerArrow()->isHidden());
        QCOMPARE(editor->SenderBox()->GetText(), QString("Managers and Members"));
        QCOMPARE(editor->SoundBox()->GetText(), shown);
        // Saving under the unchanged name must go through: the row being edited does not count as
        // a duplicate of itself.
        QSignalSpy submitted(editor, &TLEditAlertType::OnNewAlertTypeSubmit);
        editor->SubmitButton()->click();
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.first().at(0).toString(), longName);
        QCOMPARE(int(submitted.first().at(2).value<uchar>()), submittedSound);
        QCOMPARE(submitted.first().at(3).toString(), custom);
        // The row is looked up again after the submit and not kept from before, so the checks hold
        // whether the page updates the row or replaces it.
        const TLAlertTypeDefineItem *row = page_->alertTypeItems.value(longName.toLower());
        QCOMPARE(row->SoundLabel()->text(), shown);
        QCOMPARE(int(row->Define().sound_type), submittedSound);
    }

    // The preview's states, driven by hand: one row at a time, the end of the
    // media and the time limit return every row to idle.
    void previewStates()
    {
        TLEditAlertType *editor = newEditor(true);
        TLAlertSoundBoxItem *siren = Row(editor, "Siren");
        TLAlertSoundBoxItem *lockout = Row(editor, "Lockout");
        siren->PlayButton()->click();
        QVERIFY(siren->IsPlaying() && siren->StopButton()->isVisibleTo(siren) && !siren->PlayButton()->isVisibleTo(siren));
        QVERIFY(editor->PreviewPlayer());
        // The sound files are numbered from 0. Lockout is submitted as 13 and plays alert_12
        // below, one less than its number.
        QCOMPARE(editor->PreviewPlayer()->media().request().url(), QUrl("qrc:/audio/alert_0.mp3"));
        // Watches the first player, which must be deleted once another row takes over. The wait
        // below allows for a deletion that comes later.
        QPointer<QMediaPlayer> first = editor->PreviewPlayer();
        // Reaching step 2 shows that the animation keeps moving and was not merely started.
        QTRY_COMPARE_WITH_TIMEOUT(siren->AnimationStep(), 2, kSlowWaitMs);
        lockout->PlayButton()->click();
        QVERIFY(!siren->IsPlaying() && siren->PlayButton()->isVisibleTo(siren));
        QVERIFY(lockout->IsPlaying());
        QCOMPARE(editor->PreviewPlayer()->media().request().url(), QUrl("qrc:/audio/alert_12.mp3"));
        QTRY_VERIFY_WITH_TIMEOUT(!first, kSlowWaitMs);
        // Reports the end by hand, so the test need not wait for the sound. The row, the player
        // and the timer must all be cleared within this call.
        editor->onMediaStatusChanged(QMediaPlayer::EndOfMedia);
        QVERIFY(!lockout->IsPlaying() && !editor->PreviewPlayer() && !editor->PreviewTimer());
        // The time limit ends a preview that never reports its end.
        editor->previewLimitMs = 150;
        siren->PlayButton()->click();
        QVERIFY(siren->IsPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!siren->IsPlaying(), kSlowWaitMs);
        QVERIFY(!editor->PreviewPlayer());
        // Its own stop button, a choice and a submit end it too.
        siren->PlayButton()->click();
        siren->StopButton()->click();
        QVERIFY(!siren->IsPlaying() && !editor->PreviewPlayer());
        siren->PlayButton()->click();
        // Choosing any row ends the preview, even when another row is the one playing.
        emit lockout->SigItemChecked();
        QVERIFY(!siren->IsPlaying() && !editor->PreviewPlayer());
    }

    // Closing the editor, by its title bar or the window manager, ends the
    // preview with it.
    void closingEndsThePreview_data() { AddCloseRoads(); }
    void closingEndsThePreview()
    {
        QFETCH(bool, windowManager);
        // Both pointers in this test turn null when their object is deleted, so they can be
        // checked after the close.
        QPointer<TLEditAlertType> editor = newEditor(true);
        Row(editor, "Siren")->PlayButton()->click();
        QPointer<QMediaPlayer> player = editor->PreviewPlayer();
        QVERIFY(player);
        QVERIFY(CloseByRoad(editor.data(), windowManager));
        QTRY_VERIFY(!editor);
        // No wait here: the player must be gone by the time the editor is, or the sound would
        // outlast its window.
        QVERIFY(!player);
    }

    // An empty path keeps the one the row came with, and "@" is replaced by the data folder. The
    // link lies inside the folder but leads out of it, so comparing the start of the path is not
    // enough to refuse it.
    void customSoundsPlayOnlyFromTheDataFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("plays");
        QTest::newRow("stand-in's file") << "" << true;
        QTest::newRow("outside") << "/etc/hostname" << false;
        QTest::newRow("link to outside") << "@/vip_sounds/link.wav" << false;
        QTest::newRow("missing") << "@/vip_sounds/none.wav" << false;
        QTest::newRow("plain http") << "http://demo.tolvaren.example/bell.wav" << false;
        QTest::newRow("https") << "https://demo.tolvaren.example/bell.wav" << true;
    }

    void customSoundsPlayOnlyFromTheDataFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, plays);
        TLEditAlertType *editor = newEditor(true);
        TLAlertSoundBoxItem *bell = Row(editor, "School Bell");
        QVERIFY(bell && bell->custom);
        // Makes sure the row starts with a real file inside the data folder. Otherwise the
        // refusals below could have another cause.
        QVERIFY(QFileInfo(bell->path).isFile());
        QVERIFY(bell->path.startsWith(session_.data.path()));
        // The data folder lasts through all data rows. QFile::link() does not overwrite, so from
        // the second row on it leaves the existing link alone, and its result is not needed.
        QFile::link("/etc/hostname", session_.data.filePath("vip_sounds/link.wav"));
        if (!path.isEmpty())
            bell->path = QString(path).replace("@", session_.data.path());
        bell->PlayButton()->click();
        // "Plays" means here that a player was created at once. The https row therefore does not
        // depend on the address being reachable.
        QCOMPARE(editor->PreviewPlayer() != nullptr, plays);
        // The player gets the path with links resolved, so what is played is the same file that
        // was checked against the folder.
        if (plays && path.isEmpty())
            QCOMPARE(editor->PreviewPlayer()->media().request().url(), QUrl::fromLocalFile(QFileInfo(bell->path).canonicalFilePath()));
        editor->onStopPalySound();
    }

    // One real preview through the sound server: it plays and ends by itself.
    void previewPlaysToItsEnd()
    {
        TLEditAlertType *editor = newEditor(true);
        TLAlertSoundBoxItem *siren = Row(editor, "Siren");
        siren->PlayButton()->click();
        // Polls the sound server until it lists a stream of this very process. Streams of other
        // programs on the same server do not count.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (const PulseAudioFixture::Stream &stream : pulse_.SinkInputs())
                    if (stream.processId == QCoreApplication::applicationPid())
                        return true;
                return false;
            }(),
            kSlowWaitMs);
        // Nothing in the test stops the preview; the row must return to idle by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!siren->IsPlaying(), kSlowWaitMs);
        QVERIFY(!editor->PreviewPlayer());
    }

    void pickerListsTypesAndActionsSorted()
    {
        // Requests add up over the whole session, so only the difference counts. It is taken
        // before the editor opens, so that requests sent by opening it are included.
        const int actionAsks = session_.CountOf("GetAlertAction");
        TLEditAlertType *editor = newEditor(true);
        QVERIFY(!editor->PickerArrow()->isHidden());
        editor->PickerArrow()->click();
        TLAlertList *picker = editor->Picker();
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QString("Select Alert Type"));
        // Types are sorted by name, and so are the actions under each. A type without actions has
        // no children.
        QCOMPARE(TreeTexts(picker->Tree()),
                 (QStringList{"Evacuation", "Lockdown [Lockdown:Hold, Lockdown:Secure]",
                              "Reunification at the District Stadium North Parking Area",
                              "Shelter [Shelter:Hazmat, Shelter:Tornado]"}));
        // Every type is asked for its actions, a numeric id as its digits.
        QCOMPARE(session_.CountOf("GetAlertAction") - actionAsks, 4);
        bool numeric = false;
        // The request's raw text is compared, which shows that the id goes out as a quoted string
        // and not as a number.
        for (const QJsonValue &request : session_.RequestsOf("GetAlertAction"))
            numeric |= request.toObject().value("text").toString() == R"({"id":"4104"})";
        QVERIFY(numeric);

        QSignalSpy chosen(picker, &TLAlertList::OnAlertNameSelected);
        QTreeWidgetItem *lockdown = picker->Tree()->topLevelItem(1);
        // A type that has actions only opens and closes when clicked. It is not a choice itself,
        // so there is no signal and the picker stays.
        picker->onAlertTree(lockdown, 0);
        QVERIFY(lockdown->isExpanded());
        picker->onAlertTree(lockdown, 0);
        QVERIFY(!lockdown->isExpanded());
        QVERIFY(chosen.isEmpty() && picker->isVisible());
        picker->onAlertTree(lockdown->child(0), 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), QString("Lockdown:Hold"));
        QVERIFY(!picker->isVisible());
        QCOMPARE(editor->NameEdit()->text(), QString("Lockdown:Hold"));
        // The picker is released after a choice, possibly a little later. Waiting for that makes
        // sure the next click on the arrow opens a new one.
        QTRY_VERIFY_WITH_TIMEOUT(!editor->Picker(), kSlowWaitMs);

        editor->PickerArrow()->click();
        picker = editor->Picker();
        QSignalSpy plain(picker, &TLAlertList::OnAlertNameSelected);
        // Evacuation has no actions, so clicking the type itself chooses it.
        picker->onAlertTree(picker->Tree()->topLevelItem(0), 0);
        QCOMPARE(plain.first().first().toString(), QString("Evacuation"));
    }

    void pickerToolTipsShowServerTextsAsTheyAre()
    {
        // Tags and an ampersand in one name: shown as markup it would read "Lock & co", so a text
        // that was not escaped cannot pass.
        const QString type = QStringLiteral("<b>Lock</b> & <a href='x'>co</a>");
        const QString action = QStringLiteral("<i>Hold</i>");
        TLEditAlertType *editor = newEditor(true);
        const auto text = [](const QJsonObject &reply) {
            return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        };
        // Scripted after the editor is open, so that the arrow click, which asks for the types
        // again, meets these replies.
        session_.stand_in.scriptReply(
            "GetAlertType", text({{"workspace", "harbour-valley"},
                                  {"alert_type_arr", QJsonArray{QJsonObject{{"id", "9"}, {"name", type}}}}}));
        session_.stand_in.scriptReply(
            "GetAlertAction", text({{"workspace", "harbour-valley"}, {"id", "9"}, {"action_arr", QJsonArray{action}}}));
        editor->PickerArrow()->click();
        TLAlertList *picker = editor->Picker();
        QVERIFY(picker);
        const QTreeWidgetItem *top = picker->Tree()->topLevelItem(0);
        // The item's own text stays exactly as received; only the tool tip needs escaping.
        QCOMPARE(top->text(0), type);
        const QList<QPair<QString, QString>> tips{{top->toolTip(0), type}, {top->child(0)->toolTip(0), action}};
        for (const auto &tip : tips) {
            // A tool tip is shown as rich text exactly when it looks like it.
            QVERIFY(Qt::mightBeRichText(tip.first));
            // Renders the tip the way a tool tip would and reads it back as plain text. This must
            // give the server's text with its tags visible.
            QTextDocument shown;
            shown.setHtml(tip.first);
            QCOMPARE(shown.toPlainText(), tip.second);
        }
    }

    void noOrganisationTypesHidesTheArrow()
    {
        // Scripted before the editor opens, because that is when it decides about the arrow. Being
        // a VIP group is not enough if there is nothing to pick.
        session_.stand_in.scriptReply("GetAlertType", R"({"workspace":"harbour-valley","alert_type_arr":[]})");
        TLEditAlertType *editor = newEditor(true);
        QVERIFY(editor->PickerArrow()->isHidden());
    }
};

QTEST_MAIN(TstAlertTypes)
#include "tst_alert_types.moc"

// The report form built from templates: numbering and the template's
// readings, read-only modes, widths, choices with their dependent panels,
// the title filter, the time text and the attachment field's refusals,
// against the real bridge and the stand-in library.
#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_layout_settles.h"
#include "tl_file_dialog_answer.h"
#include "tl_keep_screenshot.h"
#include "tl_report_form_rows.h"
#include "tl_last_file_folder.h"
#include "tl_line_edit.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_opened_files.h"
#include "tl_shown_notices.h"
#include "tl_pain_text_edit.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_choice_type.h"
#include "report_form/tl_report_preview_attachment.h"
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_preview_fields.h"
#include "report_form/tl_report_preview_location.h"
#include "report_form/tl_report_preview_multimedia.h"
#include "report_form/tl_report_select_item.h"
#include "report_form/tl_report_xml.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_media_busy_state.h"
#include "tl_photograph.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"
#include "tl_video_record.h"
#include "tl_xml_document.h"
#include "tl_zr_stream_stand_in.h"
#include "x264support.h"
#include "tl_label.h"
#include "collaboration/tl_message_collaboration_req_frame.h"
#include "collaboration/tl_taskm_tpl_view_frame.h"
#include "message/tl_tip_report_answers.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Builds the path by joining string literals at compile time, so TL_FIXTURES_DIR must be defined
// as a quoted string. The name is taken as Latin-1.
QString Fixture(const char *name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/report_forms/") + QLatin1String(name);
}

// Returns the fixture decoded as UTF-8, or a null string when the file cannot be opened. A
// misspelt name therefore looks like an empty template to the form that reads it.
QString FixtureText(const char *name)
{
    QFile file(Fixture(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Mode 3 takes the template's text and the other modes take a path, so the same fixture name works
// for both. The result of ReadReportFile is dropped here; a test that must know whether reading
// worked has to look at the form, for example at item_count. The form has no parent and belongs to
// the caller.
std::unique_ptr<TLMessageReportPreview> Form(int mode, const char *fixture)
{
    auto form = std::make_unique<TLMessageReportPreview>(mode, nullptr);
    form->ReadReportFile(mode == 3 ? FixtureText(fixture) : Fixture(fixture));
    return form;
}

// Returns the path, or an empty string when the file cannot be created, which callers use to
// notice a name the file system does not take.
QString MakeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QByteArray(size, 'r'));
    return path;
}

// The every-field form to fill as the tip page sets it up: its recordings go
// to Front Office's media folder.
std::unique_ptr<TLMessageReportPreview> MediaForm()
{
    // The group and the media width are set before the template is read, so they are in place when
    // the fields are built.
    auto form = std::make_unique<TLMessageReportPreview>(1, nullptr);
    form->group_id = 810001;
    form->media_width = 540;
    form->ReadReportFile(Fixture("every_field.xml"));
    return form;
}

QStringList OpenPanelOptions(TLReportPreviewChoice *choice)
{
    // inline_panels maps a row to its panel, and an entry may hold null, which counts as closed.
    // The map is keyed by row pointers, whose order says nothing about the template, so the ids
    // are sorted before they are compared.
    QStringList open;
    for (auto it = choice->inline_panels.cbegin(); it != choice->inline_panels.cend(); ++it)
        if (it.value())
            open << it.key()->item_id;
    open.sort();
    return open;
}

// How deep the first chain of dependent panels goes below a question.
int PanelDepth(QWidget *question)
{
    // Counts panels, not questions. From each panel found the search goes on below its first
    // question, and a panel without questions ends the chain but is still counted: a question
    // whose only panel holds just a text box has depth 1.
    int depth = 0;
    QWidget *level = question;
    while (TLSelectItem *panel = level->findChild<TLSelectItem *>()) {
        ++depth;
        TLSelectItemChoice *next = panel->choices.isEmpty() ? nullptr : panel->choices.first();
        if (!next)
            break;
        level = next;
    }
    return depth;
}

// The sorted "value"s of the text boxes a tip report request carries.
QStringList TipTextboxValues(const BllTipReportStructIn &request)
{
    // Every "value" pair is collected, so a box written twice shows up as a duplicate, while a box
    // without that attribute adds nothing. Sorting makes the comparison independent of the order
    // in which the answers were gathered.
    QStringList values;
    for (const TipReportNodeInfo &box : request.Textbox)
        for (const auto &pair : box.attribute)
            if (pair.first == QLatin1String("value"))
                values << pair.second;
    values.sort();
    return values;
}

// The sorted non-empty "value"s of the text boxes in an answered task form.
QStringList AnsweredTextboxValues(const QString &answeredXml)
{
    // Text that does not parse yields a marker entry instead of an empty list, so a broken
    // document cannot pass for a form without answers.
    QDomDocument answered;
    if (!answered.setContent(answeredXml))
        return {QStringLiteral("(not XML)")};
    QStringList values;
    const QDomNodeList boxes = answered.elementsByTagName(QStringLiteral("Textbox"));
    for (int i = 0; i < boxes.size(); ++i) {
        // attribute() gives an empty string for a missing attribute, so unanswered boxes and boxes
        // without a value both drop out below.
        const QString value = boxes.at(i).toElement().attribute(QStringLiteral("value"));
        if (!value.isEmpty())
            values << value;
    }
    values.sort();
    return values;
}

// A template of one title and a note the form does not show, whose start
// tag holds `attributes` attributes and is `length` characters long (or as
// long as they take), with `before` ahead of both.
QByteArray TemplateWithNote(int attributes, int length, const QByteArray &before = QByteArray())
{
    // The loop starts at 1 because the closing "text" attribute is one of the count: 64 attributes
    // are n1 to n63 plus text.
    QByteArray note = "<Note";
    for (int index = 1; index < attributes; ++index)
        note += " n" + QByteArray::number(index) + "=\"\"";
    const QByteArray open = " text=\"";
    const QByteArray close = "\"/>";
    // The filler makes up what is missing to the wanted length, counted from '<' to '>'. With one
    // attribute the fixed parts take 5 + 7 + 3 = 15 characters, so a length of 100 gets 85 of 'x'.
    // When the attributes already exceed the length, qMax keeps the filler at 0 and the tag is as
    // long as it must be.
    note += open + QByteArray(qMax(0, length - note.size() - open.size() - close.size()), 'x') + close;
    return "<R>" + before + "<Title name=\"What happened?\" item-id=\"t\"/>" + note + "</R>";
}

// The mark FF FE announces little-endian units, and utf16() hands out units in the machine's own
// order, so the two agree on a little-endian machine. The size is passed explicitly, two bytes a
// unit, because ASCII characters put zero bytes into the data and a plain C string would end at
// the first one.
QByteArray Utf16WithMark(const QByteArray &text)
{
    const QString decoded = QString::fromUtf8(text);
    return QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2);
}

// One template open at once as a tip form and as a task form.
struct TipAndTaskForms
{
    // The tip form reads the fixture by path and the task form reads its text. The task form is
    // read in the body, when all members have been constructed; read then tells whether it took
    // the template, which a test has to check before it uses the task form.
    explicit TipAndTaskForms(const char *fixture)
        : tip(Form(1, fixture))
        , xml(FixtureText(fixture))
    {
        read = task.onReadReportFile(xml);
    }

    // Members are destroyed in reverse order, so the task form goes first, then the page that
    // writes its answers, and the tip form last.
    std::unique_ptr<TLMessageReportPreview> tip;
    TLMessageCollaborationReqFrame page{nullptr, 0};
    TLTaskmTplViewFrame task{2, nullptr};
    QString xml;
    bool read = false;
};

// A drag over the caption's first word, a double click on it as a window
// system sends one (press, release, double click, release), or a click.
void OnCaption(QWidget *caption, const QString &gesture)
{
    // The two points lie on the caption's middle line, 2 pixels from the left and a third of the
    // way across, far enough apart for a drag to cover text. A gesture that matches none of the
    // names below ends as a plain double click.
    const QPoint start(2, caption->height() / 2);
    const QPoint end(caption->width() / 3, caption->height() / 2);
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(caption, Qt::LeftButton, {}, start);
        return;
    }
    if (gesture == QLatin1String("double click from the window system")) {
        // Press, release, press, double click, release, as the window
        // system's events come to a widget.
        QWidget *window = caption->window();
        // The events go to the top-level QWindow and not to the widget, so Qt finds the receiver
        // itself. That needs a window that has been shown, since it has no handle before, and a
        // position translated into the window's coordinates.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, caption->mapTo(window, end));
        return;
    }
    QTest::mousePress(caption, Qt::LeftButton, {}, start);
    if (gesture == QLatin1String("drag")) {
        // The move is built by hand so that it reports the left button as held, which is what
        // makes it part of a drag. A move is caused by no button, hence NoButton as the first of
        // the two. sendEvent delivers it before the release below is sent.
        QMouseEvent move(QEvent::MouseMove, end, caption->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(caption, &move);
        QTest::mouseRelease(caption, Qt::LeftButton, {}, end);
        return;
    }
    QTest::mouseRelease(caption, Qt::LeftButton, {}, end);
    if (gesture == QLatin1String("double click while a tool tip closes")) {
        // Another window going between the two presses is nothing the user
        // did elsewhere.
        QWidget tip(nullptr, Qt::ToolTip);
        // The tool tip is a window of its own, opened and closed between the first release and the
        // double click, so the caption sees window changes in the middle of the gesture.
        tip.show();
        tip.close();
    }
    QTest::mouseDClick(caption, Qt::LeftButton, {}, end);
}

} // namespace

class TstReportForm : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // The folder stays in place for the whole run, because the session started in initTestCase()
    // works in it, and is removed when the object is destroyed.
    QTemporaryDir data_;
    // Counts the recorder calls over the whole run, so tests that start a recording compare with
    // the number taken beforehand or with a first call. As the last member it is destroyed first.
    ZrStreamStandIn stream_;

private slots:
    void initTestCase()
    {
        // QtTest runs this slot before the others, and a failed check here keeps the tests from
        // running. The order matters: the home folder has to be prepared before the session starts
        // in it, and the recorder is initialised last, with the application data path.
        QVERIFY(stream_.isLoaded());
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        QVERIFY(X264Support::GetInstance()->ZR_InitEx(0, GetAppDataPath()));
        stream_.syntheticDevices(false, true); // a microphone, no camera
    }

    void templateReadings_data()
    {
        // The first column names the function that templateReadings() calls. Input and result are
        // text throughout, so one table serves numbers, yes/no answers, coordinates and times.
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title length with spaces") << "title" << " 40 " << "40";
        // An unusable title length falls back to 255, and zero counts as unusable. A text box
        // length falls back to 0 instead, so the same input gives different results in the two
        // groups of rows.
        QTest::newRow("title length not a number") << "title" << "abc" << "255";
        QTest::newRow("title length zero") << "title" << "0" << "255";
        QTest::newRow("title length empty") << "title" << "" << "255";
        QTest::newRow("text box length") << "textbox" << " 200 " << "200";
        QTest::newRow("text box length zero keeps its own") << "textbox" << "0" << "0";
        QTest::newRow("text box length not a number") << "textbox" << "many" << "0";
        QTest::newRow("exact one is chosen") << "chosen" << "1" << "yes";
        // Lengths are read with spaces around them, but the chosen mark is compared exactly: " 40
        // " is a length of 40 while "1 " chooses nothing.
        QTest::newRow("one with a space is not") << "chosen" << "1 " << "no";
        QTest::newRow("true is not") << "chosen" << "true" << "no";
        QTest::newRow("other option lower case") << "other" << "other option" << "yes";
        QTest::newRow("other option capitals") << "other" << "Other OPTION" << "yes";
        QTest::newRow("other alone") << "other" << "other" << "no";
        QTest::newRow("latitude keeps six decimals") << "coordinate" << "40.712776" << "40.712776";
        // A coordinate is written with six decimals, so the seventh goes: -74.0059741 becomes
        // -74.005974.
        QTest::newRow("longitude negative") << "coordinate" << "-74.0059741" << "-74.005974";
        // The twelve-hour clock has its edge at noon, which must read 12:00 PM and not 00:00 PM.
        // An hour later the count starts again, so 13:05 becomes 01:05 PM.
        QTest::newRow("noon") << "time" << "12:00" << "03/07/2024 12:00 PM";
        QTest::newRow("after noon") << "time" << "13:05" << "03/07/2024 01:05 PM";
        QTest::newRow("morning") << "time" << "09:00" << "03/07/2024 09:00 AM";
        QTest::newRow("evening") << "time" << "21:30" << "03/07/2024 09:30 PM";
    }

    void templateReadings()
    {
        QFETCH(QString, reading);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto yesNo = [](bool b) { return QString::fromLatin1(b ? "yes" : "no"); };
        // Stays empty when the reading's name matches no branch. No row expects an empty result,
        // so a misspelt name fails.
        QString got;
        if (reading == QLatin1String("title"))
            got = QString::number(TitleMaxLength(input));
        else if (reading == QLatin1String("textbox"))
            got = QString::number(TextboxMaxLength(input));
        else if (reading == QLatin1String("chosen"))
            got = yesNo(IsChosenValue(input));
        else if (reading == QLatin1String("other"))
            got = yesNo(IsOtherOptionType(input));
        else if (reading == QLatin1String("coordinate"))
            got = CoordinateText(input.toDouble());
        else if (reading == QLatin1String("time"))
            got = ReportTimeText(QDateTime(QDate(2024, 3, 7), QTime::fromString(input, QStringLiteral("hh:mm"))));
        QCOMPARE(got, expected);
    }

    void numbersItemsAndJoinsTheResult()
    {
        // Numbers start at zero and run through the form in order: the title gets 0 and the only
        // choice gets 1, which makes an item_count of 2.
        auto numbered = Form(1, "numbering.xml");
        QCOMPARE(numbered->item_count, 2);
        QVERIFY(numbered->title);
        QCOMPARE(numbered->title->item_number, 0);
        QCOMPARE(numbered->choices.size(), 1);
        QCOMPARE(numbered->choices.first()->element_number, 1);
        // "1 " does not switch the anonymous switch on; only the exact "1"
        // chooses an option, whose dependent items open at once.
        QVERIFY(!numbered->anonymous->check_box->isChecked());
        QCOMPARE(OpenPanelOptions(numbered->choices.first()), QStringList{QStringLiteral("n")});
        QVERIFY(!RowWithId(numbered->choices.first(), QStringLiteral("y"))->IsChecked());
        QCOMPARE(numbered->result_name, QStringLiteral("Done"));

        auto every = Form(1, "every_field.xml");
        QCOMPARE(every->item_count, 9);
        // The result text is one string with an empty line between its two sentences, so the break
        // inside it is part of what is compared.
        QCOMPARE(every->result_text,
                 QStringLiteral("Your report was sent.\n\nThe safety team will look at it today."));
        QVERIFY(every->anonymous->check_box->isChecked());
        QCOMPARE(every->title->line_edit->placeholderText(), QStringLiteral("What happened?"));
    }

    void twoChoicesSharingAnItemId()
    {
        const QString xml = QStringLiteral(
            "<R><Choice name='First' item-id='q' type='single'><O name='A' item-id='a' value=''/></Choice>"
            "<Choice name='Second' item-id='q' type='single'><O name='B' item-id='b' value=''/></Choice>"
            "<Choice name='Empty' item-id='e' type='multi'/></R>");
        // Mode 3 reads the template from text, which lets the test state its XML in place.
        TLMessageReportPreview form(3, nullptr);
        QVERIFY(form.ReadReportFile(xml));
        // Both options with the question id 'q' end up as rows of the first choice, and the second
        // choice is left with none. The second still counts as an item: First is 0, Second is 1
        // and Empty is 2.
        QCOMPARE(form.item_count, 3);
        QCOMPARE(form.choices.size(), 3);
        QCOMPARE(form.choices.at(0)->rows.size(), 2);
        QVERIFY(form.choices.at(1)->rows.isEmpty());
        // A choice without options keeps its own number.
        QCOMPARE(form.choices.at(2)->element_number, 2);
        QVERIFY(form.choices.at(2)->option_records.isEmpty());
    }

    void readOnlyOutsideFillMode_data()
    {
        // Mode 2 is missing because it belongs to the task form, a different class that Form()
        // does not build.
        QTest::addColumn<int>("mode");
        QTest::newRow("preview of a file") << 0;
        QTest::newRow("fill") << 1;
        QTest::newRow("preview of text") << 3;
    }

    void readOnlyOutsideFillMode()
    {
        QFETCH(int, mode);
        auto form = Form(mode, "every_field.xml");
        const bool fill = mode == 1;
        QCOMPARE(form->item_count, 9);
        // Text inputs become read-only and keep their text selectable, while buttons and switches
        // are disabled. The first two checks therefore compare with the opposite of fill and the
        // others with fill itself.
        QCOMPARE(form->title->line_edit->isReadOnly(), !fill);
        QCOMPARE(form->textboxes.first()->text_edit->isReadOnly(), !fill);
        QCOMPARE(form->locations.first()->check_box->isEnabled(), fill);
        QCOMPARE(form->times.first()->calendar_button->isEnabled(), fill);
        QCOMPARE(form->attachment->add_button->isEnabled(), fill);
        QCOMPARE(form->anonymous->check_box->isEnabled(), fill);
        TLReportPreviewMultimedia *media = form->media.first();
        // The three slots have different classes, and a braced list needs one element type, hence
        // the casts to QWidget. A slot that was not built is null and must be caught before
        // isEnabled() is called on it.
        for (QWidget *slot : {static_cast<QWidget *>(media->audio), static_cast<QWidget *>(media->picture),
                              static_cast<QWidget *>(media->video)}) {
            QVERIFY(slot);
            QCOMPARE(slot->isEnabled(), fill);
        }
    }

    void fieldsFollowTheFormsWidth()
    {
        auto form = Form(1, "every_field.xml");
        form->resize(400, 700);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // A field is 30 narrower than the form, so a form of 400 leaves 370, multiplied by the
        // form's scale: 370 at a scale of 1 and 555 at 1.5.
        const int expected = static_cast<int>(370 * form->GetDpiScale());
        // Single fields go in directly and the repeated kinds are added from their lists, so that
        // one loop can hold all of them to the same width.
        QList<QWidget *> fields{form->title, form->attachment, form->anonymous};
        for (QWidget *w : form->choices) fields << w;
        for (QWidget *w : form->locations) fields << w;
        for (QWidget *w : form->times) fields << w;
        for (QWidget *w : form->textboxes) fields << w;
        for (QWidget *w : form->texts) fields << w;
        for (QWidget *w : form->media) fields << w;
        for (QWidget *field : fields)
            QCOMPARE(field->width(), expected);
    }

    // A form settles at any size in every mode the client opens it in: its
    // fields take their width from the form, never from the view, which a
    // scroll bar narrows once the fields are tall.
    void aFormSettlesAtEverySize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        // 0: the tip editor's preview, 1: the form to fill, 2: the task
        // report page's form, 3: a template's text in the task template views.
        const QList<QSize> sizes{{560, 900}, {560, 860}, {560, 940}, {560, 1400}, {560, 600},
                                 {400, 900}, {400, 320}, {530, 540}, {700, 900}, {520, 900}};
        // Four modes by ten sizes give forty rows, each with a tag such as "mode 2 at 560x900"
        // that names the failing case.
        for (int mode : {0, 1, 2, 3})
            for (const QSize &size : sizes)
                QTest::addRow("mode %d at %dx%d", mode, size.width(), size.height()) << mode << size;
    }

    void aFormSettlesAtEverySize()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        std::unique_ptr<QWidget> form;
        // The task form and the report form are different classes that each have an IsBuilt(), so
        // the question is kept as a function while the form is held as a plain QWidget. The
        // captured pointer stays valid after the move below, since only the ownership moves and
        // not the widget.
        std::function<bool()> built;
        if (mode == 2) {
            auto task = std::make_unique<TLTaskmTplViewFrame>(2, nullptr);
            // Set before the template is read, as in the other branch, so both kinds of form build
            // their pictures with the same width.
            task->media_width = 540;
            QVERIFY(task->onReadReportFile(FixtureText("two_hundred_pictures.xml")));
            built = [view = task.get()] { return view->IsBuilt(); };
            form = std::move(task);
        } else {
            auto preview = std::make_unique<TLMessageReportPreview>(mode, nullptr);
            preview->media_width = 540;
            // The same rule as in Form(): text for mode 3 and a path for the others. It is
            // repeated here because media_width must be set between construction and reading.
            QVERIFY(preview->ReadReportFile(mode == 3 ? FixtureText("two_hundred_pictures.xml")
                                                      : Fixture("two_hundred_pictures.xml")));
            built = [view = preview.get()] { return view->IsBuilt(); };
            form = std::move(preview);
        }
        form->resize(size);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Reading the template returns before the form is finished, so the test waits until the
        // form reports the end of its build. Measuring earlier would miss the fields still to be
        // added.
        QTRY_VERIFY_WITH_TIMEOUT(built(), kSlowWaitMs);
        auto *area = form->findChild<QScrollArea *>();
        QVERIFY(area);
        // Laid out again for what the end of the build added, and then still.
        QVERIFY(LayoutSettles(area->widget()));
        // The width is brought to unscaled units, reduced by 30, scaled again and cut to a whole
        // number. A form 560 wide gives 530 at a scale of 1; at 1.25 it is 448 - 30 = 418, then
        // 522.5, so 522.
        const int fieldWidth = static_cast<int>((form->width() / GetDpiScaleFactor() - 30) * GetDpiScaleFactor());
        for (QWidget *field : form->findChildren<TLReportPreviewTite *>())
            QCOMPARE(field->width(), fieldWidth);
    }

    // The linear writer writes what the DOM's own writer writes, at every
    // indent: escapes in values and text, the codec a declaration names,
    // CDATA, comments, instructions and namespaces.
    void documentsWrittenAsTheDomWritesThem_data()
    {
        // Expected texts are not listed, because the document's own toString() supplies them. A
        // row has to state just the XML, whether namespaces are processed and whether it is read
        // as text.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("namespaces");
        // Read as text: the declared encoding is then the writer's alone.
        QTest::addColumn<bool>("asText");
        QTest::newRow("breaks, quotes, ampersands and brackets in values")
            << QByteArray("<r><T v=\"a\nb\tc\r\nd &quot;q&quot; &amp;&lt;&gt; ]]&gt; x]]\" w='it&apos;s'/></r>") << true << false;
        // The text "]]>" cannot stand inside one CDATA section, so it is split over two: the first
        // ends in "]]" and the second begins with ">". The plain text holds the same three
        // characters with the bracket escaped.
        QTest::newRow("text with a carriage return, brackets and a CDATA end")
            << QByteArray("<r><T>a&#13;b ]]&gt; &lt;&amp; \"q\"</T><C><![CDATA[x]]]]><![CDATA[>y]]></C></r>") << true << false;
        QTest::newRow("comments, an instruction and mixed content")
            << QByteArray("<?xml version=\"1.0\"?><!--top--><r><!--a comment--><!-- a - b -->"
                          "<?pi some data?>text<b/>tail<c>in</c></r>")
            << true << false;
        // U+20AC and U+1F600 do not exist in Latin-1, while U+00E9 does and appears twice, as a
        // reference and as the raw byte E9. The row thus mixes characters the codec can write with
        // ones that need another form.
        QTest::newRow("Latin-1 declared, characters it cannot hold")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"&#x20AC; &#xE9;\">&#x1F600;\xe9</r>") << true << false;
        QTest::newRow("Shift_JIS declared")
            << QByteArray("<?xml version='1.0' encoding='Shift_JIS'?><r v=\"&#xE9;&#x65E5;\"/>") << true << false;
        QTest::newRow("ISO-2022-KR declared, a backslash it cannot hold")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-2022-KR\"?><Report>"
                          "<File item-id=\"a1\" value=\"C:\\photos\\gate.jpg\"/></Report>")
            << true << false;
        QTest::newRow("IBM420 declared, brackets it cannot hold before a '>'")
            << QByteArray("<?xml version=\"1.0\" encoding=\"IBM420\"?><r v=\"a]]>b\">c]]&gt;d</r>") << true << true;
        // Here the prefixes are resolved to their namespaces while reading, so the writer has to
        // bring out declarations again. In the next row the declarations are ordinary attributes
        // and must come back as they stand.
        QTest::newRow("namespaces processed")
            << QByteArray("<r xmlns=\"urn:d\" xmlns:x=\"urn:x\" x:a=\"1\" b=\"2\"><x:T x:c=\"3\"/><U/></r>") << true << false;
        QTest::newRow("namespaces kept as attributes")
            << QByteArray("<r xmlns:x=\"urn:x\" x:a=\"1\"><x:T/></r>") << false << false;
        // The XML files of both fixture folders are added as they are found, so a new template is
        // covered without a change here.
        for (const char *folder : {"report_forms", "task_reports"}) {
            const QDir fixtures(QStringLiteral(TL_FIXTURES_DIR "/") + QLatin1String(folder));
            for (const QString &name : fixtures.entryList({QStringLiteral("*.xml")})) {
                QFile file(fixtures.filePath(name));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QTest::addRow("%s/%s", folder, qPrintable(name)) << file.readAll() << true << false;
            }
        }
    }

    void documentsWrittenAsTheDomWritesThem()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, namespaces);
        QFETCH(bool, asText);
        QDomDocument document;
        // fromLatin1 maps each byte to the character of the same number, so the text reaches the
        // parser without passing through the declared codec. The other call hands over the bytes,
        // and there the declaration decides how they are read.
        const bool read = asText ? ParseXmlDocument(QString::fromLatin1(xml), &document, namespaces)
                                 : ParseXmlDocument(xml, &document, namespaces);
        // The fixture folder also holds malformed.xml, so a document that cannot be parsed is
        // skipped and not counted as a failure.
        if (!read)
            QSKIP("not a document the reader takes");
        // The three indents are different kinds of layout: -1 adds no white space at all, 0 adds
        // line breaks without indentation, and 4 indents by depth.
        for (int indent : {-1, 0, 4})
            QCOMPARE(XmlDocumentText(document, indent), document.toString(indent));
    }

    // A value of 100,000 line breaks, quotes or ampersands is written back
    // in about the time of one of as many spaces, not in the square of them.
    void valuesOfManyEscapesAreWrittenInLinearTime_data()
    {
        QTest::addColumn<QString>("escaped");
        QTest::newRow("line breaks") << QStringLiteral("\n");
        QTest::newRow("quotes") << QStringLiteral("\"");
        QTest::newRow("ampersands") << QStringLiteral("&");
    }

    void valuesOfManyEscapesAreWrittenInLinearTime()
    {
        QFETCH(QString, escaped);
        // Returns the time in nanoseconds and the length of the text written. The document is
        // built before the clock starts, so only the writer is measured.
        const auto writing = [](const QString &filler) {
            QDomDocument document;
            QDomElement root = document.createElement(QStringLiteral("R"));
            document.appendChild(root);
            // The filler follows "ab" each time, which makes a value of 300,000 characters with
            // 100,000 fillers spread evenly through it.
            root.setAttribute(QStringLiteral("value"), QStringLiteral("ab").append(filler).repeated(100000));
            QElapsedTimer clock;
            clock.start();
            const QString text = XmlDocumentText(document, 4);
            return std::make_pair(clock.nsecsElapsed(), text.size());
        };
        const auto spaces = writing(QStringLiteral(" "));
        const auto escapes = writing(escaped);
        // A longer result shows that the fillers really were escaped: an ampersand takes five
        // characters as &amp; where a space takes one. Without this check the timing could compare
        // two runs of plain copying.
        QVERIFY(escapes.second > spaces.second);
        // Ten times the plain run plus 20 ms. If the spaces take 3 ms, the escapes may take 50 ms.
        // The fixed part keeps a very short first run from making the limit too tight on a busy
        // machine, and quadratic work on 100,000 escapes should still exceed it.
        QVERIFY2(escapes.first < 10 * spaces.first + 20000000,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(escapes.first / 1e6).arg(spaces.first / 1e6)));
    }

    void unreadableTemplatesLeaveAnEmptyForm_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("source");
        // Modes 1 and 3 take a path and a text, so the source column holds one or the other. A
        // missing file can occur in the first kind alone.
        QTest::newRow("missing file") << 1 << Fixture("no_such_form.xml");
        QTest::newRow("malformed file") << 1 << Fixture("malformed.xml");
        QTest::newRow("malformed text") << 3 << FixtureText("malformed.xml");
    }

    void unreadableTemplatesLeaveAnEmptyForm()
    {
        QFETCH(int, mode);
        QFETCH(QString, source);
        TLMessageReportPreview form(mode, nullptr);
        // The form is built directly and not through Form(), which drops the result. After a
        // refusal nothing may be left from the part that was read: no items, no title and no
        // choices.
        QVERIFY(!form.ReadReportFile(source));
        QCOMPARE(form.item_count, 0);
        QVERIFY(!form.title);
        QVERIFY(form.choices.isEmpty());
    }

    // Qt's stream reader compared each of 100,000 attributes of one element
    // with every earlier one (minutes) before they could be counted; every
    // report reader reads through the same bounds. Markup that is not a
    // start tag holds no attributes.
    void startTagsBeyondTheBoundsAreRefusedBeforeTheyAreRead_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        const int longest = kMaxXmlStartTagLength;
        // An instruction and a comment with '=' in them, and a '>' inside the comment. A reader
        // that looked at characters alone would count attributes here or take the comment to end
        // too early.
        const QByteArray passedOver = "<?note a=1 b=2?><!-- c=3 > d=4 -->";
        QByteArray equalsSigns;
        // The loop runs up to and including the bound, which gives one more '=' than an element
        // may have attributes. With a bound of 64 it writes "e=0" to "e=64", 65 signs, so counting
        // them by mistake would refuse the template.
        for (int index = 0; index <= kMaxXmlAttributesPerElement; ++index)
            equalsSigns += "e=" + QByteArray::number(index) + ' ';
        for (int mode : {1, 3}) {
            const QByteArray in = mode == 1 ? " (file)" : " (text)";
            // These rows sit on both sides of each bound: 64 attributes pass and 65 do not, and a
            // start tag of exactly the longest length passes while one more character does not.
            // The very large row stands for the input that once took minutes.
            QTest::newRow("64 attributes" + in) << mode << TemplateWithNote(64, 0) << true;
            QTest::newRow("65 attributes" + in) << mode << TemplateWithNote(65, 0) << false;
            QTest::newRow("100,000 attributes" + in) << mode << TemplateWithNote(100000, 0) << false;
            QTest::newRow("a start tag at the bound" + in) << mode << TemplateWithNote(1, longest) << true;
            QTest::newRow("a start tag beyond it" + in) << mode << TemplateWithNote(1, longest + 1) << false;
            QTest::newRow("'=' outside start tags" + in)
                << mode
                << TemplateWithNote(1, 0, passedOver + "<Note><![CDATA[" + equalsSigns + "]]>" + equalsSigns + "</Note>")
                << true;
            // The signs stand in a double-quoted value and again in a single-quoted one that opens
            // with '>'. Neither ends the tag or adds an attribute, so the element has two.
            QTest::newRow("'=' and '>' in values" + in)
                << mode << TemplateWithNote(1, 0, "<Note v=\"" + equalsSigns + "\" w='>" + equalsSigns + "'/>") << true;
        }
        // UTF-16 rows use mode 1 alone, because mode 3 is handed text that has already been
        // decoded and the test decodes it as UTF-8.
        QTest::newRow("UTF-16") << 1 << Utf16WithMark(TemplateWithNote(64, 0)) << true;
        QTest::newRow("100,000 attributes in UTF-16") << 1 << Utf16WithMark(TemplateWithNote(100000, 0)) << false;
        // U+2200 is the bytes 00 22 in UTF-16: a quote only to a reader of bytes.
        QTest::newRow("65 attributes in UTF-16, one value holding U+2200")
            << 1 << Utf16WithMark(TemplateWithNote(65, 0).replace("n1=\"\"", "n1=\"\xe2\x88\x80\"")) << false;
    }

    void startTagsBeyondTheBoundsAreRefusedBeforeTheyAreRead()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("form.xml"));
        QFile file(path);
        // Comparing the written count with the size catches a file cut short, which could be
        // refused for the wrong reason.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size());
        // Closing flushes the buffered bytes, so the form that opens the path next reads the whole
        // template.
        file.close();
        TLMessageReportPreview form(mode, nullptr);
        QCOMPARE(form.ReadReportFile(mode == 1 ? path : QString::fromUtf8(xml)), read);
        // The title must be there exactly when reading succeeded, so a refused template leaves
        // nothing built.
        QCOMPARE(form.title != nullptr, read);
    }

    // Every reader of the client's documents sees what the text holds, with
    // namespace processing and without it (the alert group member file), in
    // UTF-8 and in another encoding.
    void documentsReadAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("namespaces");
        QTest::addColumn<QString>("read");
        const QByteArray breaks = "<r><T v=\"a\nb\tc\r\nd\"/></r>";
        // Tabs and line breaks in a value are written as references, since a parser that reads
        // them raw turns them into spaces. The pair "\r\n" stays two characters, &#xd; and &#xa;,
        // and is not joined into one break.
        const QString keptBreaks = QStringLiteral("<r><T v=\"a&#xa;b&#x9;c&#xd;&#xa;d\"/></r>");
        QTest::newRow("tabs and line breaks in a value") << breaks << true << keptBreaks;
        QTest::newRow("the same without namespaces") << breaks << false << keptBreaks;
        QTest::newRow("the same in UTF-16") << Utf16WithMark(breaks) << true << keptBreaks;
        // White space inside CDATA is content and stays, while white space alone between tags is
        // dropped, so <U> </U> comes back as <U/>.
        QTest::newRow("a CDATA section of white space")
            << QByteArray("<r><T><![CDATA[ \n]]></T><U> </U></r>") << true
            << QStringLiteral("<r><T><![CDATA[ \n]]></T><U/></r>");
        QTest::newRow("xmlns declarations without namespaces")
            << QByteArray("<r xmlns:x=\"urn:x\"><x:T/></r>") << false << QStringLiteral("<r xmlns:x=\"urn:x\"><x:T/></r>");
        // A character above U+FFFF takes two units in a QString, so the reference has to become a
        // surrogate pair and not a number cut to 16 bits.
        QTest::newRow("a reference beyond 16 bits")
            << QByteArray("<r v=\"&#x1F600;\"/>") << true << QStringLiteral("<r v=\"\U0001F600\"/>");
    }

    void documentsReadAsTheyAreWritten()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, namespaces);
        QFETCH(QString, read);
        QDomDocument document;
        QVERIFY(ParseXmlDocument(xml, &document, namespaces));
        // Written with -1, which adds no white space, so whatever differs from the expected text
        // comes from the reading.
        QCOMPARE(document.toString(-1), read);
    }

    void inlineChoiceOpensOnePanelAtATime()
    {
        // Three clicks are followed through: o1 opens its own panel, o2 replaces it, and a second
        // click on o2 leaves none open. The last step is what sets these rows apart from ordinary
        // radio buttons, which a click cannot clear.
        auto form = Form(1, "every_field.xml");
        form->show();
        TLReportPreviewChoice *where = form->choices.at(0);
        TLReportPreviewChoiceItem *playground = RowWithId(where, QStringLiteral("o1"));
        TLReportPreviewChoiceItem *bus = RowWithId(where, QStringLiteral("o2"));
        QVERIFY(playground && bus && playground->radio_button && bus->radio_button);

        playground->radio_button->click();
        QCOMPARE(OpenPanelOptions(where), QStringList{QStringLiteral("o1")});
        bus->radio_button->click();
        QVERIFY(!playground->IsChecked());
        QCOMPARE(OpenPanelOptions(where), QStringList{QStringLiteral("o2")});
        // The bus panel holds its text and its own question.
        TLSelectItem *panel = where->inline_panels.value(bus);
        // The panel is looked up by its row while it is open, so it has to be examined before the
        // next click takes it away.
        QCOMPARE(panel->texts.size(), 1);
        QCOMPARE(panel->choices.size(), 1);
        // A second click clears the option and its panel.
        bus->radio_button->click();
        QVERIFY(!bus->IsChecked());
        QVERIFY(OpenPanelOptions(where).isEmpty());
    }

    // A click on an option's text chooses it as its button does.
    void clickingAnOptionsTextChoosesIt()
    {
        auto form = Form(1, "every_field.xml");
        form->show();
        TLReportPreviewChoice *where = form->choices.at(0);
        TLReportPreviewChoiceItem *bus = RowWithId(where, QStringLiteral("o2"));
        QTest::mouseClick(bus->label, Qt::LeftButton);
        // A click on the caption may take effect a little later, since it first has to be told
        // from a double click. The state is therefore waited for, whereas a click on the button
        // can be checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(bus->IsChecked(), kSlowWaitMs);
        QCOMPARE(OpenPanelOptions(where), QStringList{QStringLiteral("o2")});
        // Again: cleared, as a second click on the button clears it.
        QTest::mouseClick(bus->label, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bus->IsChecked(), kSlowWaitMs);
        QVERIFY(OpenPanelOptions(where).isEmpty());
    }

    // Words of an option are selected by a drag or a double click, which
    // leave the option chosen and what was typed under it; a plain click
    // toggles it, in a tip form and in a task form.
    void selectingAnOptionsWordsKeepsWhatWasTypedUnderIt_data()
    {
        QTest::addColumn<bool>("task");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("toggles");
        // Two kinds of form by five gestures give ten rows, and the plain click is the one gesture
        // expected to toggle the option.
        for (bool task : {false, true}) {
            const char *form = task ? "task form" : "form to fill";
            QTest::addRow("%s, drag", form) << task << "drag" << false;
            QTest::addRow("%s, double click", form) << task << "double click" << false;
            QTest::addRow("%s, double click from the window system", form)
                << task << "double click from the window system" << false;
            QTest::addRow("%s, double click while a tool tip closes", form)
                << task << "double click while a tool tip closes" << false;
            QTest::addRow("%s, click", form) << task << "click" << true;
        }
    }

    void selectingAnOptionsWordsKeepsWhatWasTypedUnderIt()
    {
        QFETCH(bool, task);
        QFETCH(QString, gesture);
        QFETCH(bool, toggles);
        std::unique_ptr<QWidget> form;
        QList<TLReportPreviewChoice *> choices;
        if (task) {
            auto frame = std::make_unique<TLTaskmTplViewFrame>(2, nullptr);
            QVERIFY(frame->onReadReportFile(FixtureText("option_with_answer_below.xml")));
            // The list copies pointers to widgets that the form owns. Moving the form into the
            // QWidget pointer leaves those widgets where they are, so the list stays usable while
            // form lives.
            choices = frame->choices;
            form = std::move(frame);
        } else {
            auto preview = Form(1, "option_with_answer_below.xml");
            choices = preview->choices;
            form = std::move(preview);
        }
        form->resize(560, 700);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        TLReportPreviewChoiceItem *playground = RowWithId(choices.at(0), QStringLiteral("o1"));
        playground->Button()->click();
        // Kept so that the end of the test can tell the same panel from a new one. A panel that
        // was closed and built again would have lost the typed text.
        TLSelectItem *panel = choices.at(0)->inline_panels.value(playground);
        QVERIFY(panel);
        QTest::keyClicks(panel->textboxes.first()->text_edit, QStringLiteral("by the swings"));

        OnCaption(playground->label, gesture);
        // A click on another question's option is told after any click
        // still waiting on the first caption.
        TLReportPreviewChoiceItem *hurt = RowWithId(choices.at(1), QStringLiteral("h1"));
        // Works as a barrier: once this click has been acted on, a toggle still pending on the
        // first caption would have happened too. Without it the checks below could pass merely
        // because they ran early.
        OnCaption(hurt->label, QStringLiteral("click"));
        QTRY_VERIFY_WITH_TIMEOUT(hurt->IsChecked(), kSlowWaitMs);
        // The option was chosen before the gesture, so a gesture that toggles leaves it unchecked
        // and the others leave it checked.
        QCOMPARE(playground->IsChecked(), !toggles);
        // After a toggle the option's panel is closed, and the pointer kept above must not be used
        // again.
        if (toggles)
            return;
        QCOMPARE(choices.at(0)->inline_panels.value(playground), panel);
        QCOMPARE(panel->textboxes.first()->text_edit->toPlainText(), QStringLiteral("by the swings"));
    }

    void nestedPanelsStopAtTheDepthLimit()
    {
        auto form = Form(1, "self_selection.xml");
        // The depth is compared for equality: the chain has to reach the limit as well as stop
        // there, so a form that opened too few panels fails too.
        QCOMPARE(PanelDepth(form->choices.first()), kMaxReportPanelDepth);
    }

    // The line saying that dependent items lie too deep to show goes once
    // the option that asked for them is cleared, and comes back with it.
    void theTooDeepLineFollowsItsOption()
    {
        auto form = Form(1, "self_selection.xml");
        form->show();
        QWidget *level = form->choices.first();
        // Each step moves to the first question of the panel found, so after the loop this is the
        // question in the lowest panel. It stays null if the first question opened no panel with a
        // question.
        TLSelectItemChoice *deepest = nullptr;
        while (TLSelectItem *panel = level->findChild<TLSelectItem *>()) {
            if (panel->choices.isEmpty())
                break;
            deepest = panel->choices.first();
            level = deepest;
        }
        QVERIFY(deepest);
        // Looks at labels directly under the question, which leaves out those lying deeper, such
        // as captions inside the rows. isVisibleTo() asks whether a label would show if the
        // question did, so the answer does not depend on the parents being on screen.
        const auto lineShown = [deepest] {
            for (QLabel *line : deepest->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                if (line->isVisibleTo(deepest))
                    return true;
            return false;
        };
        TLReportPreviewChoiceItem *yes = deepest->rows.first();
        // The option comes checked from the template, so the line has to be there before anything
        // is clicked. The first click then clears the option and the second chooses it again.
        QVERIFY(yes->IsChecked());
        QVERIFY(lineShown());
        yes->Button()->click();
        QVERIFY(!yes->IsChecked());
        QVERIFY(!lineShown());
        yes->Button()->click();
        QVERIFY(lineShown());
    }

    // Panels that open panels two at a time once built 2^16 of them (gigabytes,
    // the form never shown): a question is built once per panel, and a form
    // opens no more panels than any real template needs.
    void aFormOpensABoundedNumberOfPanels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("panels");
        // A question listed twice in its group is built once, so each level adds one panel and the
        // total equals the depth limit.
        QTest::newRow("a question twice in its group, tip form")
            << 1 << "twice_in_a_group.xml" << kMaxReportPanelDepth;
        QTest::newRow("a question twice in its group, submitted view")
            << 3 << "twice_in_a_group.xml" << kMaxReportPanelDepth;
        // Two questions at each level would double the panels from one level to the next, so here
        // the total is stopped by the budget and not by the depth.
        QTest::newRow("two questions opening each other")
            << 1 << "two_questions_each_level.xml" << ReportPanelBudget::kMaxPanels;
        QTest::newRow("two questions opening each other, submitted view")
            << 3 << "two_questions_each_level.xml" << ReportPanelBudget::kMaxPanels;
    }

    void aFormOpensABoundedNumberOfPanels()
    {
        QFETCH(int, mode);
        QFETCH(QString, fixture);
        QFETCH(int, panels);
        // The temporary from toUtf8() lives until the end of this statement, which is long enough
        // because Form() finishes with the name before it returns.
        auto form = Form(mode, fixture.toUtf8().constData());
        QCOMPARE(form->choices.size(), 1);
        // The total is exact, so opening fewer panels than allowed fails as well. Together with
        // the depth below it shows that the budget does not run out before the first chain has
        // reached its end.
        QCOMPARE(form->findChildren<TLSelectItem *>().size(), panels);
        QCOMPARE(PanelDepth(form->choices.first()), kMaxReportPanelDepth);
    }

    void aNewFormOfTheSameTemplateGetsItsOwnPanels()
    {
        auto first = Form(1, "every_field.xml");
        RowWithId(first->choices.at(0), QStringLiteral("o2"))->radio_button->click();
        // Destroys the first form with its open panel before the second one is built. Any entry it
        // left in the registries would point to a widget that is gone.
        first.reset();
        auto second = Form(1, "every_field.xml");
        TLReportPreviewChoice *where = second->choices.at(0);
        TLReportPreviewChoiceItem *bus = RowWithId(where, QStringLiteral("o2"));
        bus->radio_button->click();
        TLSelectItem *panel = where->inline_panels.value(bus);
        QVERIFY(panel);
        QVERIFY(second->isAncestorOf(panel));
        // The registries hand out only panels of the form that stands.
        for (TLSelectItem *registered : InlineOptionPanels)
            QVERIFY(second->isAncestorOf(registered));
        for (TLSelectItem *registered : DropDownOptionPanels)
            QVERIFY(second->isAncestorOf(registered));
    }

    // A tip form and a task form of the same template open at once: each
    // keeps its nested panels, and each writes its own answers once.
    void twoOpenFormsKeepTheirOwnNestedAnswers()
    {
        TipAndTaskForms forms("nested_panels.xml");
        QVERIFY(forms.read);
        auto &tip = forms.tip;
        TLTaskmTplViewFrame &task = forms.task;
        // QCOMPARE returns from the function it stands in, so the lambda must return nothing, and
        // a failure here leaves the lambda alone; the test itself goes on and is still marked as
        // failed.
        const auto fill = [](QWidget *form, const QString &prefix) {
            const QList<TLSelectItemTextBox *> boxes = form->findChildren<TLSelectItemTextBox *>();
            QCOMPARE(boxes.size(), 2);
            for (TLSelectItemTextBox *box : boxes)
                box->text_edit->setPlainText(prefix + box->item_id);
        };
        fill(tip.get(), QStringLiteral("tip "));
        fill(&task, QStringLiteral("task "));

        BllTipReportStructIn request;
        TLTipReportAnswers(tip.get(), &request).Collect();
        // Two boxes on each side and two values expected on each. An answer taken from the other
        // form would carry the wrong prefix, and a panel visited twice would add a third entry.
        QCOMPARE(TipTextboxValues(request), (QStringList{QStringLiteral("tip d1"), QStringLiteral("tip d2")}));
        QCOMPARE(AnsweredTextboxValues(forms.page.WriteAnswers(&task, forms.xml)),
                 (QStringList{QStringLiteral("task d1"), QStringLiteral("task d2")}));

        // Choosing again in the tip form replaces its panel, never doubles it.
        TLSelectItemChoice *area = tip->findChild<TLSelectItemChoice *>();
        QVERIFY(area && area->item_id == QLatin1String("c2"));
        TLSelectItemChoiceItem *field = area->ChoiceRows().at(1);
        TLSelectItemChoiceItem *swings = area->ChoiceRows().at(0);
        field->radio_button->click();
        swings->radio_button->click();
        // Replaced panels are deleted through the event loop. Sending the pending deletions now
        // removes them at once, otherwise the count below would still include the old panel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Direct children alone are counted, so panels nested further down do not add to the one
        // that belongs to the question.
        QCOMPARE(area->findChildren<TLSelectItem *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // Two "Selection"s of one nested question, each with a group for the
    // same option: a row opens both groups, in template order, and they go
    // together; a drop-down option opens the first, and its answers are
    // written by that group's count. The tip form and the task form write
    // the same answers.
    void aNestedQuestionWithTwoSelections()
    {
        TipAndTaskForms forms("one_question_two_selections.xml");
        QVERIFY(forms.read);
        auto &tip = forms.tip;
        TLTaskmTplViewFrame &task = forms.task;
        // The ids are left in the order of the panel's list, because the test also checks that the
        // boxes follow the template.
        const auto boxIds = [](TLSelectItem *panel) {
            QStringList ids;
            for (TLSelectItemTextBox *box : panel->textboxes)
                ids << box->item_id;
            return ids;
        };
        // The same checks and the same typed text go to both forms, which is what allows one
        // expected list for the two kinds of answers further down.
        for (QWidget *form : {static_cast<QWidget *>(tip.get()), static_cast<QWidget *>(&task)}) {
            TLSelectItemChoice *area = nullptr;
            TLSelectItemChoice *count = nullptr;
            for (TLSelectItemChoice *question : form->findChildren<TLSelectItemChoice *>()) {
                if (question->item_id == QLatin1String("c2"))
                    area = question;
                if (question->item_id == QLatin1String("c3"))
                    count = question;
            }
            QVERIFY(area && count);
            // One row can own several panels. The first group brings d1 and the second brings d2
            // and d3, so a lookup that returned a single panel would lose two of the three boxes.
            const QList<TLSelectItem *> swings = area->InlinePanels(area->ChoiceRows().at(0));
            QCOMPARE(swings.size(), 2);
            QCOMPARE(boxIds(swings.at(0)), QStringList{QStringLiteral("d1")});
            QCOMPARE(boxIds(swings.at(1)), (QStringList{QStringLiteral("d2"), QStringLiteral("d3")}));
            const ReportItemRecord one = count->dropdown_options.at(0);
            QVERIFY(count->DropDownPanel(one));
            QCOMPARE(boxIds(count->DropDownPanel(one)), QStringList{QStringLiteral("d4")});
            QVERIFY(count->DropDownPanel(one)->times.isEmpty());
            // The count must match the group that is shown: one text box, d4, and no time. A count
            // taken from the other group would make the writer look for a different number of
            // items.
            QCOMPARE(count->GetOptionItemCount(one), 1);
            for (TLSelectItemTextBox *box : form->findChildren<TLSelectItemTextBox *>())
                box->text_edit->setPlainText(QStringLiteral("said ") + box->item_id);
        }
        // Already in sorted order, as the two helper functions return their values.
        const QStringList everyBox{QStringLiteral("said d1"), QStringLiteral("said d2"), QStringLiteral("said d3"),
                                   QStringLiteral("said d4")};

        BllTipReportStructIn request;
        TLTipReportAnswers(tip.get(), &request).Collect();
        QCOMPARE(TipTextboxValues(request), everyBox);
        QCOMPARE(AnsweredTextboxValues(forms.page.WriteAnswers(&task, forms.xml)), everyBox);

        // Clearing the option takes both of its panels away.
        TLSelectItemChoice *area = tip->findChild<TLSelectItemChoice *>();
        QVERIFY(area && area->item_id == QLatin1String("c2"));
        TLSelectItemChoiceItem *swings = area->ChoiceRows().at(0);
        swings->radio_button->click();
        QVERIFY(!swings->IsChecked());
        QVERIFY(area->InlinePanels(swings).isEmpty());
        // InlinePanels() is empty as soon as the option is cleared, but the widgets stay until
        // their deletion is delivered. This line brings that forward so that the children can be
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(area->findChildren<TLSelectItem *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }

    // A tip form's dependent time starts now, its calendar open in every
    // mode (a read-only tip form is a preview: nothing it shows is stored).
    void dependentTimesOpenTheirCalendarInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("to fill") << 1;
        QTest::newRow("preview") << 0;
        QTest::newRow("preview of a text") << 3;
    }

    void dependentTimesOpenTheirCalendarInEveryMode()
    {
        QFETCH(int, mode);
        auto form = Form(mode, "nested_panels.xml");
        TLSelectItemTime *time = form->findChild<TLSelectItemTime *>();
        QVERIFY(time);
        QVERIFY(time->calendar_button->isEnabled());
        // Only the literal text "not a date" is ruled out. The field starts at the current time,
        // which moves on while the test runs and cannot be compared exactly.
        QVERIFY(time->line_edit->text() != QLatin1String("not a date"));
    }

    void titleDropsEmojiAndLineBreaksAndKeepsItsLimit()
    {
        auto form = Form(1, "every_field.xml");
        TLLineEdit *edit = form->title->line_edit;
        // insert() goes in at the cursor like pasted text. The emoji is four bytes in UTF-8 and
        // two units in the string, and it goes completely along with the tab and the line break,
        // which leaves "Bus" and "stop" joined.
        edit->insert(QStringLiteral("Bus") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\tstop\n"));
        QCOMPARE(edit->text(), QStringLiteral("Busstop"));
        edit->clear();
        // Sixty characters are offered and forty stay, so the excess is cut off and the insertion
        // is not refused as a whole.
        edit->insert(QString(60, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), 40);
    }

    void attachmentFieldRefusesWhatItCannotSend()
    {
        QTemporaryDir files;
        const QString good = MakeFile(files.filePath(QStringLiteral("notes.txt")), 1536);
        const QString empty = MakeFile(files.filePath(QStringLiteral("empty.txt")), 0);
        // One byte over 8 * 1024 * 1024, so the row tests the edge of the limit and not just a
        // very large file.
        const QString big = MakeFile(files.filePath(QStringLiteral("big.bin")), 8 * 1024 * 1024 + 1);
        const QString odd = MakeFile(files.filePath(QStringLiteral("line\nbreak.txt")), 10);
        const QString longName = MakeFile(files.filePath(QString(250, QLatin1Char('n'))), 10);
        // The long name is left out of this check because a file system may not hold it; the loop
        // below then skips that row.
        QVERIFY(!good.isEmpty() && !empty.isEmpty() && !big.isEmpty() && !odd.isEmpty());

        auto form = Form(1, "every_field.xml");
        TLReportPrevieAttachment *field = form->attachment;
        const struct {
            QString path;
            QString message;
        } refusals[] = {
            {empty, QStringLiteral("Notification: Sorry, the file you select cannot be empty.")},
            {big, QStringLiteral("Notification: Sorry, the size of file cannot exceed 8MB.")},
            {odd, QStringLiteral("Notification: Sorry, the file name contains unrecognized characters.")},
            {longName, QStringLiteral("Notification: Sorry, the file name exceeded the maximum length.")},
        };
        for (const auto &refusal : refusals) {
            if (refusal.path.isEmpty())
                continue; // a name this file system cannot hold
            // The answer has to be prepared before onAddFile(), which opens the dialog and carries
            // on with the chosen path in the same call.
            AnswerFileDialog(refusal.path);
            field->onAddFile();
                QCOMPARE(TakeShownNotices(), QStringList{refusal.message});
            QVERIFY(field->rows.isEmpty());
        }

        // Chosen, then gone (or not to be read) by the time it is attached.
        const QString gone = MakeFile(files.filePath(QStringLiteral("gone.txt")), 10);
        // The file exists when its path is handed over and is removed by the second argument, so
        // the form meets it missing after the choice was made.
        AnswerFileDialog(gone, [gone] { QFile::remove(gone); });
        field->onAddFile();
        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral("Notification: Sorry, the file you select cannot be read.")});
        QVERIFY(field->rows.isEmpty());

        AnswerFileDialog(good);
        field->onAddFile();
        QCOMPARE(field->rows.size(), 1);
        // 1536 bytes are one and a half times 1024, hence 1.50 KB.
        QCOMPARE(field->rows.first()->size_label->text(), QStringLiteral("1.50 KB"));
        // The folder of the attached file is remembered outside the form.
        QCOMPARE(LastFileFolder, files.path());

        // A click opens the user's own file; once gone, it says so.
        OpenedFiles opened;
        field->rows.first()->onViewFile();
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(good)});
        QFile::remove(good);
        field->rows.first()->onViewFile();
        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral("Notification: Sorry, the file does not exist.")});

        field->rows.first()->delete_button->click();
        // The row is taken out some time after the click, so the list is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(field->rows.isEmpty(), kSlowWaitMs);
    }

    void attachmentFieldTakesAtMost32Files()
    {
        QTemporaryDir files;
        auto form = Form(1, "every_field.xml");
        TLReportPrevieAttachment *field = form->attachment;
        for (int i = 0; i < 32; ++i) {
            AnswerFileDialog(MakeFile(files.filePath(QStringLiteral("f%1.txt").arg(i)), 10));
            field->onAddFile();
        }
        QCOMPARE(field->rows.size(), 32);
        // No answer is prepared for the dialog this time: the 33rd file has to be refused before a
        // dialog opens.
        field->onAddFile();
        // The text is compared literally, including the two spaces after the colon.
        QCOMPARE(TakeShownNotices(),
                     QStringList{QStringLiteral("Notification:  Sorry, the number of attachments cannot exceed 32.")});
    }

    void dropDownChoicesThroughThePicker_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::newRow("multiple") << true;
        QTest::newRow("single") << false;
    }

    void dropDownChoicesThroughThePicker()
    {
        QFETCH(bool, multi);
        QString xml = FixtureText("every_field.xml");
        // The fixture's drop-down is turned from multiple to single by editing the text, so both
        // rows use the same options. The check of IsMulti() below would notice if the replacement
        // had found nothing.
        if (!multi)
            xml.replace(QStringLiteral("type=\"multi\" showmode=\"dropdown\""),
                        QStringLiteral("type=\"single\" showmode=\"dropdown\""));
        TLMessageReportPreview form(3, nullptr);
        QVERIFY(form.ReadReportFile(xml));
        form.mode = 1; // filled like a form, read from text
        form.resize(600, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TLReportPreviewChoice *who = form.choices.at(1);
        QVERIFY(who->IsDropDown());
        QCOMPARE(who->IsMulti(), multi);

        who->onShowChoiceItem();
        TLReportChoiceType *picker = nullptr;
        // The picker and its rows appear after the call returns. The condition assigns picker on
        // each try, so once the wait succeeds it points to a picker that has its three rows.
        QTRY_VERIFY_WITH_TIMEOUT((picker = who->findChild<TLReportChoiceType *>()) && picker->Rows().size() == 3, kSlowWaitMs);
        QList<TLChoicePickerRow *> rows = picker->Rows();
        // Chosen last, returned in index order; Other's text is its name.
        auto *other = static_cast<TLReportChoiceTypeItem *>(rows.at(2));
        other->other_text->setText(QStringLiteral("The bus driver"));
        // The last row is chosen first and the first row afterwards, so names in template order
        // show that the picker sorts. In the single case nothing but the text is set, and the row
        // must still come out chosen.
        if (multi) {
            rows.at(2)->SetChosen(true);
            rows.at(0)->check_box->click();
        }
        QVERIFY(rows.at(2)->IsChosen());
        picker->onPressOk();
        QStringList names;
        for (const ReportItemRecord &option : who->chosen_options)
            names << LastAttribute(option.attributes, QStringLiteral("name"));
        // The option Other is listed under what was typed and not under its own caption.
        const QStringList expected = multi ? QStringList{QStringLiteral("A student"), QStringLiteral("The bus driver")}
                                           : QStringList{QStringLiteral("The bus driver")};
        QCOMPARE(names, expected);
        // The box shows the names (elided) and all of them in its tooltip.
        QVERIFY(who->dropdown_box->toolTip().contains(expected.join(QStringLiteral(", "))));
        // The box may cut a long list, so just the first five characters are compared, "A stu" or
        // "The b". The tooltip holds the names in full.
        QVERIFY(who->dropdown_box->text().startsWith(expected.first().left(5)));

        // Opened again, the chosen ones come checked.
        who->onShowChoiceItem();
        QTRY_VERIFY_WITH_TIMEOUT((picker = who->findChild<TLReportChoiceType *>()) && picker->Rows().size() == 3, kSlowWaitMs);
        // In the multiple case both the first and the last row come back chosen. In the single
        // case the first must be clear, so the value of multi is also the expected state.
        QCOMPARE(picker->Rows().at(0)->IsChosen(), multi);
        QVERIFY(picker->Rows().at(2)->IsChosen());
        picker->close();
    }

    void taskPickerReadOnlyRowsShowTheirText()
    {
        // The text typed for the other option is stored as its name, so this record shows "Ladder
        // broken" where a plain option shows its caption.
        const ReportAttributes other{{QStringLiteral("name"), QStringLiteral("Ladder broken")},
                                     {QStringLiteral("type"), QStringLiteral("other option")},
                                     {QStringLiteral("value"), QStringLiteral("1")}};
        const QList<ReportItemRecord> options{
            {0, QString(), {{QStringLiteral("name"), QStringLiteral("Fine")}}}, {1, QString(), other}};
        for (int readOnly : {0, 1}) {
            auto *picker = new TLTaskmChoiceType(nullptr);
            picker->SetReadOnly(readOnly);
            // The whole list comes first and the chosen part second, so the second row must come
            // up chosen in both runs.
            picker->SetChoiceItems(options, {options.at(1)});
            QTRY_COMPARE_WITH_TIMEOUT(picker->Rows().size(), 2, kSlowWaitMs);
            auto *row = static_cast<TLTaskmChoiceTypeItem *>(picker->Rows().at(1));
            QVERIFY(row->IsChosen());
            if (readOnly) {
                // A read-only row has no line edit at all and shows its text in a separate view,
                // so the pointer is null there and code that uses it must look first.
                QVERIFY(!row->other_text);
                QCOMPARE(row->other_view->toPlainText(), QStringLiteral("Ladder broken"));
            } else {
                QCOMPARE(row->other_text->text(), QStringLiteral("Ladder broken"));
            }
            picker->close();
        }
    }

    void calendarOpensBesideTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("at");
        const QRect screen(0, 0, 1920, 1080);
        // The calendar opens 290 left of the cursor in all three rows. Below means 15 under it, so
        // 20 gives 35, and above means 340 over it, so 1000 gives 660. At 755 the top is 770,
        // which leaves 310 down to the screen's edge at 1080, and that is still enough.
        QTest::newRow("near the top: below") << QPoint(600, 20) << QPoint(310, 35);
        QTest::newRow("near the bottom: above") << QPoint(600, 1000) << QPoint(310, 660);
        QTest::newRow("just fits below") << QPoint(600, 755) << QPoint(310, 770);
    }

    void calendarOpensBesideTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, at);
        // The scale is 1.0, so the distances in the rows are plain pixels and do not depend on the
        // machine's display.
        QCOMPARE(ReportCalendarPosition(cursor, QRect(0, 0, 1920, 1080), 1.0), at);
    }

    void mediaSlotsRecordIntoTheGroupsFolder()
    {
        auto form = MediaForm();
        QVERIFY(!form->media.isEmpty());
        TLReportPreviewMultimedia *media = form->media.first();

        // There is no camera: photo and video say so and start nothing.
        const QStringList noCamera{QStringLiteral(
            "Notification: Sorry, failed to access your camera. Please check your device's settings.")};
        // Empties the list of notices left from before, so the next comparison sees just what the
        // missing camera brings up.
        TakeShownNotices();
        media->picture->onPicture();
        QCOMPARE(TakeShownNotices(), noCamera);
        media->video->onVideo();
        QCOMPARE(TakeShownNotices(), noCamera);
        QVERIFY(media->picture->file_path.isEmpty() && media->video->file_path.isEmpty());

        // While another recording runs, nothing starts.
        MediaBusyState = 2;
        media->onAudio();
        QVERIFY(!media->recorder);
        MediaBusyState = 0;

        media->onAudio();
        QVERIFY(media->recorder);
        // The recording starts after onAudio() has returned. Sending it before the library was
        // asked to record would leave nothing to keep.
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls(QStringLiteral("StartRecordAudioSMS")).size(), 1, kSlowWaitMs);
        const QList<QJsonObject> asked = requestsOf(stand_in_, QStringLiteral("GetNoticeGroupMediaFilePath"));
        QVERIFY(!asked.isEmpty());
        // The id is read as a 64-bit number through a QVariant and compared with the group that
        // MediaForm() set before reading.
        QCOMPARE(asked.last().value(QLatin1String("group_id")).toVariant().toLongLong(), qint64(810001));
        QVERIFY(asked.last().value(QLatin1String("file_name")).toString().endsWith(QLatin1String(".mp4")));
        // The ticks are given by hand, so the recorder counts three of them without the test
        // waiting for its timer.
        for (int tick = 0; tick < 3; ++tick)
            media->recorder->onTimeOut();
        media->recorder->onSendRecord();
        // The recorder is deleted through the event loop, so the slot lets go of it once the
        // pending deletion has been delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!media->recorder);
        // The slot keeps the recording from the group's media folder.
        QVERIFY(media->audio->file_path.contains(QLatin1String("/810001/")));
        QVERIFY(media->audio->file_name.endsWith(QLatin1String(".mp4")));
        // The form has not been shown here, so isVisible() would be false for any button.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(!media->audio->close_button->isHidden());

        // A form closed while it records goes without a word from the bar.
        auto closing = Form(1, "every_field.xml");
        closing->media.first()->onAudio();
        QVERIFY(closing->media.first()->recorder);
        // The form goes while its recorder is still running, and no send or cancel comes first.
        // MediaBusyState is then set back so that the next test can record.
        closing.reset();
        MediaBusyState = 0;

    }

    // A recorded video whose still picture cannot be made stays in the
    // field, shown with the play mark alone, and goes with the answers.
    void aVideoWithoutAStillIsKept()
    {
        auto form = MediaForm();
        QVERIFY(!form->media.isEmpty());
        TLReportPreviewMultimediaVedio *video = form->media.first()->video;
        QString cache;
        BLLController::GetInstance()->BllGetCacheFolderPath(&cache);
        // A folder where the still goes: no picture can be written there.
        const QString still = cache + QStringLiteral("VideoImage.jpg");
        // A still from an earlier run would be a file of this name, and no folder can be created
        // in its place while it is there.
        QFile::remove(still);
        QVERIFY(QDir().mkpath(still));
        stream_.syntheticDevices(true, true);
        // Calls add up over the whole run, so the test remembers the number so far and waits for
        // one more.
        const int prepared = stream_.calls(QStringLiteral("StartRecordVideoSMS")).size();
        video->onVideo();
        QVERIFY(TLVedioRecord::IsCreated());
        TLVedioRecord *recorder = TLVedioRecord::GetInstance();
        QTRY_COMPARE(stream_.calls(QStringLiteral("StartRecordVideoSMS")).size(), prepared + 1);
        recorder->StartButton()->click();
        // Waits until the recorder itself shows two seconds, so there is a real recording to stop.
        // Stopping has to come before sending.
        QTRY_COMPARE_WITH_TIMEOUT(recorder->RecordingTimeText(), QStringLiteral("00:00:02"), kSlowWaitMs);
        recorder->StopButton()->click();
        recorder->SendButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stream_.syntheticDevices(false, true);
        // The folder would block the still pictures of later recordings, so it is removed along
        // with everything in it.
        QVERIFY(QDir(still).removeRecursively());

        QVERIFY(video->file_path.contains(QLatin1String("/810001/")));
        QVERIFY(QFileInfo(video->file_path).isFile());
        // The size kept in the field is compared with the file on disk, and the check before it
        // makes sure that the file is there.
        QCOMPARE(video->size, QFileInfo(video->file_path).size());
        QVERIFY(!video->close_button->isHidden());
        QVERIFY(video->bubble->toolTip().isEmpty());
        MediaBusyState = 0;
    }

    // A photo that no longer loads as a picture when it is used (its file
    // changed after the shot) stays in the field, shown with the picture
    // mark, and goes with the answers: its file is in the group's folder.
    void aPhotoThatDoesNotLoadIsKept()
    {
        auto form = MediaForm();
        QVERIFY(!form->media.isEmpty());
        TLReportPreviewMultimediaPicture *picture = form->media.first()->picture;
        stream_.syntheticDevices(true, true);
        const int previews = stream_.calls(QStringLiteral("StartVideoPreview")).size();
        picture->onPicture();
        QVERIFY(TLPhotograph::IsCreated());
        TLPhotograph *camera = TLPhotograph::GetInstance();
        QTRY_COMPARE_WITH_TIMEOUT(stream_.calls(QStringLiteral("StartVideoPreview")).size(), previews + 1, kSlowWaitMs);
        camera->ShutterButton()->click();
        // The button to use the photo appears once a shot has been taken, so this also confirms
        // that the shutter worked.
        QVERIFY(camera->UsePhotoButton()->isVisibleTo(camera));
        BllNoticeGroupMediaFilePathStructOut shot;
        // The path of the shot is found by asking again for the file name of the latest request,
        // so nothing may request another name in between.
        BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(
            810001, requestsOf(stand_in_, QStringLiteral("GetNoticeGroupMediaFilePath")).last().value("file_name").toString(),
            &shot);
        QFile file(shot.file_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Thirteen bytes that no image reader takes. The same number is expected below as the
        // field's size and, as text, in the answers.
        file.write("not a picture");
        file.close();
        camera->UsePhotoButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stream_.syntheticDevices(false, true);

        QCOMPARE(picture->file_path, shot.file_path);
        QCOMPARE(picture->size, qint64(13));
        QVERIFY(!picture->close_button->isHidden());
        QVERIFY(picture->bubble->toolTip().isEmpty());
        form->resize(620, 900);
        // Shown for the screenshot alone; the checks before it work on a form that is not on
        // screen.
        form->show();
        KeepScreenshot(form->media.first(), QStringLiteral("report_form_photo_not_loaded"));
        form->title->line_edit->setText(QStringLiteral("Broken glass"));
        BllTipReportStructIn request;
        TLTipReportAnswers(form.get(), &request).Collect();
        QStringList sent;
        // The slots of the first media field are searched by name, and for the picture its path
        // and its length are taken in that order.
        for (const TipReportNodeInfo &slot : request.MultimediaArr.first().item)
            if (slot.node_name == QLatin1String("Picture"))
                sent << FirstAttribute(slot.attribute, QStringLiteral("value"))
                     << FirstAttribute(slot.attribute, QStringLiteral("length"));
        QCOMPARE(sent, (QStringList{shot.file_path, QStringLiteral("13")}));
        QFile::remove(shot.file_path);
        MediaBusyState = 0;
    }

    // A recording that cannot be read when it is used (here only a link to
    // nowhere is left at its path) is said, leaves the slot empty, ready for
    // the next one, and leaves nothing in the group's folder.
    void anUnreadableRecordingIsSaidAndLeavesNothing_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::newRow("voice") << true;
        QTest::newRow("photo") << false;
    }
    void anUnreadableRecordingIsSaidAndLeavesNothing()
    {
        QFETCH(bool, voice);
        auto form = MediaForm();
        QVERIFY(!form->media.isEmpty());
        TLReportPreviewMultimedia *media = form->media.first();
        // One branch is cast to the common base so that both branches have the same type. The
        // checks after the recording then need no distinction between voice and photo.
        TLReportPreviewMultimediaSlot *slot = voice ? static_cast<TLReportPreviewMultimediaSlot *>(media->audio)
                                                    : media->picture;
        stream_.syntheticDevices(true, true);
        // Replaces the latest recording by a link whose target does not exist. The name is still
        // in the folder, but opening it fails, as with a file that cannot be read. It has to run
        // after the recording was made and before it is used.
        const auto breakRecording = [this]() {
            BllNoticeGroupMediaFilePathStructOut recording;
            BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(
                810001,
                requestsOf(stand_in_, QStringLiteral("GetNoticeGroupMediaFilePath")).last().value("file_name").toString(),
                &recording);
            QFile::remove(recording.file_path);
            QFile::link(recording.file_path + QStringLiteral(".gone"), recording.file_path);
            return recording.file_path;
        };
        QString path;
        TakeShownNotices();
        if (voice) {
            const int started = stream_.calls(QStringLiteral("StartRecordAudioSMS")).size();
            media->onAudio();
            QVERIFY(media->recorder);
            QTRY_COMPARE_WITH_TIMEOUT(stream_.calls(QStringLiteral("StartRecordAudioSMS")).size(), started + 1, kSlowWaitMs);
            for (int tick = 0; tick < 3; ++tick)
                media->recorder->onTimeOut();
            path = breakRecording();
            media->recorder->onSendRecord();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!media->recorder);
        } else {
            const int previews = stream_.calls(QStringLiteral("StartVideoPreview")).size();
            media->picture->onPicture();
            QVERIFY(TLPhotograph::IsCreated());
            TLPhotograph *camera = TLPhotograph::GetInstance();
            QTRY_COMPARE_WITH_TIMEOUT(stream_.calls(QStringLiteral("StartVideoPreview")).size(), previews + 1, kSlowWaitMs);
            camera->ShutterButton()->click();
            path = breakRecording();
            camera->UsePhotoButton()->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral("Notification: Sorry, the file you select cannot be read.")});
        // Asks for the link itself. exists() would follow it to the missing target and say false
        // even if the link had been left behind.
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(slot->file_path.isEmpty());
        QCOMPARE(slot->size, qint64(0));
        // An empty slot has no path, a size of 0 and a hidden close button, and the three have to
        // change together.
        QVERIFY(slot->close_button->isHidden());

        // A click on the placeholder starts the next recording.
        form->resize(620, 900);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        KeepScreenshot(media, QStringLiteral("report_form_unreadable_%1").arg(QTest::currentDataTag()));
        // A real click needs a window on the screen, hence the wait above. It goes to the middle
        // of the placeholder.
        QTest::mouseClick(slot->bubble, Qt::LeftButton, Qt::NoModifier, slot->bubble->rect().center());
        if (voice)
            QVERIFY(media->recorder);
        else
            QTRY_VERIFY(TLPhotograph::IsCreated());
        // Closing the form ends the recording that the click began, and after that the devices and
        // the busy state are put back for the next test.
        form.reset();
        stream_.syntheticDevices(false, true);
        MediaBusyState = 0;
    }

    void fileSizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Units change at powers of 1024: 1023 is still written in bytes and 1024 is 1.00 KB.
        // Bytes have no decimals, the larger units have two.
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("below a kilobyte") << qint64(1023) << "1023 B";
        QTest::newRow("a kilobyte") << qint64(1024) << "1.00 KB";
        QTest::newRow("one and a half") << qint64(1536) << "1.50 KB";
        QTest::newRow("a megabyte") << qint64(1048576) << "1.00 MB";
        QTest::newRow("a gigabyte") << qint64(1073741824) << "1.00 GB";
    }

    void fileSizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(TLReportPrevieAttachment::GetFileSizeText(bytes), text);
    }
};

// Creates the application object that widgets need and runs the slots. The moc file is included
// after the class because a Q_OBJECT class in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TstReportForm)
#include "tst_report_form.moc"

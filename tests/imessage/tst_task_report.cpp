#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_collaboration_main_frame.h"
#include "collaboration/tl_message_collaboration_req_frame.h"
#include "collaboration/tl_report_answer_document.h"
#include "collaboration/tl_message_subtask_details.h"
#include "collaboration/tl_subtask_details_tpl_ui.h"
#include "collaboration/tl_taskm_preview_attachment.h"
#include "collaboration/tl_taskm_preview_location.h"
#include "collaboration/tl_taskm_preview_multimedia.h"
#include "collaboration/tl_taskm_tpl_view_frame.h"
#include "tl_basic_button.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_corvane_stand_in.h"
#include "tl_data_loading.h"
#include "tl_demo_sign_in.h"
#include "tl_hostile_report_forms.h"
#include "tl_file_dialog_answer.h"
#include "tl_keep_screenshot.h"
#include "tl_label.h"
#include "message/tl_report_tip_attachment.h"
#include "tl_line_edit.h"
#include "tl_loopback_https_server.h"
#include "tl_message_box_modal.h"
#include "tl_online_state.h"
#include "tl_pain_text_edit.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_choice_type.h"
#include "report_form/tl_report_part_budget.h"
#include "report_form/tl_report_preview_choice.h"
#include "report_form/tl_report_select_item.h"
#include "report_form/tl_report_xml.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"
#include "tl_stand_in_hand_over.h"
#include "tl_zr_stream_stand_in.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

constexpr qint64 kSafetyTeam = 810002;
constexpr qint64 kDrillReview = 6001;
constexpr qint64 kOpenSubtask = 6101;
constexpr qint64 kReportedSubtask = 6102;

// Gives an empty string when the file cannot be opened; nothing fails here, so it is the caller's
// checks on the parsed form that have to notice a missing fixture.
QString Fixture(const char *name)
{
    // The macro is joined to the folder name at compile time, so it must expand to a string
    // literal and not to a variable.
    QFile file(QStringLiteral(TL_FIXTURES_DIR "/task_reports/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Two texts hold the same document: the same elements, attributes and order.
QString Canonical(const QString &xml)
{
    // Brings a text to one layout by parsing it and writing it out again, so that a comparison
    // sees elements and attributes and not the writer's indentation. A text that does not parse
    // comes back behind a marker with its own words, so that a failed comparison shows what was
    // broken.
    QDomDocument document;
    if (!document.setContent(xml, true))
        return QStringLiteral("<unparsed>") + xml;
    // An indent of -1 makes QDom add no white space at all. The parse above has already dropped
    // the text nodes between elements that hold only white space, so "<R>\n    <A/>\n</R>" and
    // "<R><A/></R>" come out alike.
    return document.toString(-1);
}

// Looks up an element by item-id on one side of the document: inside the top-level Selection
// elements, or in everything else. The caller must choose, because an Option and the Group it
// opens carry the same id ("hu-y" for instance). Returns the first match, or a null element when
// there is none; the root itself is not examined.
QDomElement Find(const QDomDocument &document, const QString &id, bool insideSelection = false)
{
    const QDomElement root = document.documentElement();
    for (QDomElement top = root.firstChildElement(); !top.isNull(); top = top.nextSiblingElement()) {
        // One comparison serves both modes: a top-level element is skipped when being a Selection
        // and wanting a Selection disagree.
        if ((top.tagName() == QLatin1String("Selection")) != insideSelection)
            continue;
        // Taking from the front and adding children at the back walks each top-level element level
        // by level, so the match nearest the top wins within it. The next top-level element is
        // only searched once this one is exhausted.
        QList<QDomElement> pending{top};
        while (!pending.isEmpty()) {
            const QDomElement element = pending.takeFirst();
            if (element.attribute(QStringLiteral("item-id")) == id)
                return element;
            for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                pending << child;
        }
    }
    return QDomElement();
}

// Finds a visible message box among the application's top-level widgets, or gives null. Callers
// use it straight after the call that opened the box, so that call must return while the box is
// still open; a box run in its own event loop would block the test there. Tests close the box when
// done, since a box left visible would be found by a later call.
UI_MessageBoxModal *OpenConfirmation()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<UI_MessageBoxModal *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The "Delete" entry of the media menu on screen; null when none is open.
BasicPopTextMenuItem *OpenDeleteEntry()
{
    // Hidden menus can still be in the top-level list, so only visible ones count. The entry is
    // recognised by its English text, which ties the callers to the English interface.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->inherits("BasicPopTextMenu") || !widget->isVisible())
            continue;
        for (BasicPopTextMenuItem *item : widget->findChildren<BasicPopTextMenuItem *>())
            if (item->text() == QLatin1String("Delete"))
                return item;
    }
    return nullptr;
}

// What the bubble paints, without what lies behind it: it takes the size of
// what it painted, so it is painted twice.
QImage Painted(QWidget *bubble)
{
    bubble->grab();
    // The size has to be read after the grab above, because that first painting is what settles
    // it.
    QImage painted(bubble->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background out, so pixels the
    // bubble does not paint stay transparent. Two bubbles with different parents can then be
    // compared pixel by pixel.
    bubble->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    return painted;
}

// Makes a fresh slot of the given kind to compare a cleared one against. A kind other than "Audio"
// or "Picture" gives the video slot. The slot has no parent, so the returned pointer owns it, and
// mediaWidth must be the form's own width or the painted images would differ in size.
std::unique_ptr<TLReportPreviewMultimediaSlot> EmptySlot(const QString &kind, int mediaWidth)
{
    if (kind == QLatin1String("Audio"))
        return std::make_unique<TLReportPreviewMultimediaAudio>(mediaWidth, nullptr);
    if (kind == QLatin1String("Picture"))
        return std::make_unique<TLReportPreviewMultimediaPicture>(mediaWidth, nullptr);
    return std::make_unique<TLReportPreviewMultimediaVedio>(mediaWidth, nullptr);
}

// The starting point for most page tests: a sub-task the user may report on. Fields not set here
// keep their defaults, which leave the page submittable; tests change single fields such as
// can_report, is_completed or pre_task_uncompleted_num on their copy.
BllTaskMReportInfoStruct OpenSubtask()
{
    BllTaskMReportInfoStruct info;
    info.group_id = kSafetyTeam;
    info.taskm_id = kDrillReview;
    info.task_id = kOpenSubtask;
    info.task_name = QStringLiteral("Check the assembly points");
    info.can_report = true;
    return info;
}

} // namespace

// The report form of a sub-task, its answer writer, and the report page
// against the stand-in's task API and its report submission.
class TstTaskReport : public QObject
{
    Q_OBJECT

    CorvaneStandIn m_standIn;
    ZrStreamStandIn m_stream;
    QTemporaryDir m_data;
    TestCertificates m_certificates;
    // What the online check installed in initTestCase answers. A test goes offline by clearing it,
    // and init() sets it again before the next one.
    bool m_online = true;

    // Bodies of the requests made so far to one method of the task API, in the order they came.
    // Callers read last() for the most recent, which needs at least one request to have been made.
    QList<QJsonObject> bodiesOf(const QString &method)
    {
        return requestsOf(m_standIn, QStringLiteral("taskM/") + method);
    }

    // The service's answer to the next request of the task API's method.
    void scriptAnswer(const QString &method, const QJsonObject &data)
    {
        m_standIn.scriptReply(QStringLiteral("taskM/") + method,
                              QString::fromUtf8(QJsonDocument(QJsonObject{{"resultCode", 1}, {"data", data}})
                                                    .toJson(QJsonDocument::Compact)));
    }

    // The service's answer to the next request for a sub-task's form to fill.
    void scriptUnreportedForm(qint64 subtask, const QString &subtaskName, const QString &form)
    {
        // This is the method the page asks when it loads with kind 0, a form still to be filled.
        // Scripting it has no effect on a load with kind 1.
        scriptAnswer(QStringLiteral("getSubtaskUnReportDetail"),
                     {{"subtaskId", subtask}, {"subtaskName", subtaskName}, {"reportContent", form}});
    }

    // ... and for the report it holds.
    void scriptReportedForm(qint64 subtask, const QString &form)
    {
        // The counterpart for kind 1, where the page asks for a report that exists already. It
        // carries no subtaskName, unlike the reply for a form to fill.
        scriptAnswer(QStringLiteral("getSubtaskReportDetail"), {{"subtaskId", subtask}, {"reportContent", form}});
    }

    // The page with its form read.
    bool load(TLMessageCollaborationReqFrame &page, const BllTaskMReportInfoStruct &info, int kind)
    {
        // Shows the page first and then starts the load, since the wait below asks for a form that
        // is visible on screen. A true result means the form can be seen, not that it is complete:
        // a long form goes on building, and tests that need all of it wait for IsBuilt() as well.
        // False means the wait ran out.
        page.resize(600, 900);
        page.show();
        page.LoadReport(info, kind);
        return QTest::qWaitFor([&page] { return page.Form() && page.Form()->isVisible(); }, kSlowWaitMs);
    }

    // Presses Submit and accepts the confirmation that follows. The report is on its way when this
    // returns, but the result is not in yet, so callers wait for SigBackReportDetails, for the
    // page to be enabled again or for the request count to rise.
    void submitConfirmed(TLMessageCollaborationReqFrame &page)
    {
        page.onSubmit();
        UI_MessageBoxModal *box = OpenConfirmation();
        QVERIFY(box);
        // Emitting the signal takes the place of a click on the box's OK button. The box is then
        // closed by hand so that a later OpenConfirmation() does not find this one.
        emit box->SigChooseOk();
        box->close();
    }

    // The XML of the most recent submission, parsed. The document is null when nothing has been
    // submitted or the text does not parse, and a lookup in it then gives null elements.
    QDomDocument lastSubmitted()
    {
        QDomDocument document;
        const QList<QJsonObject> sent = requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport"));
        if (!sent.isEmpty())
            document.setContent(sent.last().value(QLatin1String("tip_xml_content")).toString(), true);
        return document;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(m_certificates.isValid());
        m_standIn.reset();
        // No microphone or camera: a capture that starts says so.
        QVERIFY(m_stream.isLoaded());
        m_stream.syntheticDevices(false, false);
        // The library keeps its files in a temporary folder that belongs to the test object, so
        // the folder lasts as long as the tests do and leaves nothing behind.
        BllTLLogicInitStructIn init;
        init.file_path = m_data.path();
        QCOMPARE(BLLController::GetInstance()->BllTLLogicInit(init), 0);
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        // Adds the test authority to the process-wide default, so that connections opened from
        // here on accept the certificate of the local file host. Without it, the download of a
        // stored file would fail in the TLS handshake.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
        // The host gets the certificate and its private key as PEM text; the two must belong
        // together for the handshake to work.
        const QJsonObject started =
            m_standIn.control(QJsonObject{{"op", "web_host.start"},
                                          {"certificate", QString::fromLatin1(m_certificates.server().toPem())},
                                          {"key", QString::fromLatin1(m_certificates.serverKey().toPem())}});
        QVERIFY(started.value(QLatin1String("ok")).toBool());
        // The lambda reads m_online each time it is asked, so a test switches the network off by
        // setting the flag, with no new check to install.
        SetOnlineCheck([this] { return m_online; });
    }

    // Qt Test runs this before each test function and each data row, so a row that went offline
    // does not carry over to the next.
    void init() { m_online = true; }

    // Drops the notices a test did not read. Taking them also clears them, so each test's own
    // TakeShownNotices() starts from an empty list.
    void cleanup() { TakeShownNotices(); }

    // Each row pairs a document with the same document after one write of "new". The
    // insideSelection column tells the writer which side to look on, as Find() does for the
    // reader.
    void oneAttributeIsWrittenWhereItsIdIs_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("insideSelection");
        QTest::addColumn<QString>("expected");
        // The same id stands once at the top level and once in a Selection's group. The first two
        // rows write to one of them and expect the other to stay empty.
        const QString twins = QStringLiteral("<R><Textbox item-id=\"x\" value=\"\"/><Selection item-id=\"s\"><G item-id=\"g\">"
                                             "<Textbox item-id=\"x\" value=\"\"/></G></Selection></R>");
        QTest::newRow("top level only") << twins << "x" << "value" << false
                                        << "<R><Textbox item-id=\"x\" value=\"new\"/><Selection item-id=\"s\"><G item-id=\"g\">"
                                           "<Textbox item-id=\"x\" value=\"\"/></G></Selection></R>";
        QTest::newRow("inside the selection only")
            << twins << "x" << "value" << true
            << "<R><Textbox item-id=\"x\" value=\"\"/><Selection item-id=\"s\"><G item-id=\"g\">"
               "<Textbox item-id=\"x\" value=\"new\"/></G></Selection></R>";
        // Depth is counted from a top-level element: D lies below A, B and C, so it is three
        // levels down and found. The next document adds one level, puts the id on E, and is
        // expected back unchanged.
        const QString deep = QStringLiteral("<R><A><B><C><D item-id=\"x\" value=\"\"/></C></B></A></R>");
        QTest::newRow("three levels down") << deep << "x" << "value" << false
                                           << "<R><A><B><C><D item-id=\"x\" value=\"new\"/></C></B></A></R>";
        const QString deeper = QStringLiteral("<R><A><B><C><D><E item-id=\"x\" value=\"\"/></D></C></B></A></R>");
        QTest::newRow("four levels down is never found") << deeper << "x" << "value" << false << deeper;
        // A write changes an attribute that exists and does not create one: the Title has no
        // value, and gets none.
        QTest::newRow("no such attribute") << "<R><Title item-id=\"x\"/></R>" << "x" << "value" << false
                                           << "<R><Title item-id=\"x\"/></R>";
        QTest::newRow("first of two with the id")
            << "<R><T item-id=\"x\" value=\"\"/><T item-id=\"x\" value=\"\"/></R>" << "x" << "value" << false
            << "<R><T item-id=\"x\" value=\"new\"/><T item-id=\"x\" value=\"\"/></R>";
    }

    void oneAttributeIsWrittenWhereItsIdIs()
    {
        QFETCH(QString, xml);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, insideSelection);
        QFETCH(QString, expected);
        // Both sides go through Canonical(), as the writer returns an indented text while the
        // expected ones are written on one line.
        ReportAnswerDocument document(xml);
        document.SetAttribute(id, name, QStringLiteral("new"), insideSelection);
        QCOMPARE(Canonical(document.Text()), Canonical(expected));
    }

    void theWriterIndentsByFourAndLeavesBrokenXmlAlone()
    {
        ReportAnswerDocument plain(QStringLiteral("<R><A/></R>"));
        // No element has this id, so the write finds nothing to change. The text is serialised all
        // the same, which is what the check on the four spaces before A needs.
        plain.SetAttribute(QStringLiteral("none"), QStringLiteral("value"), QString(), false);
        QVERIFY2(plain.Text().contains(QLatin1String("\n    <A/>")), qPrintable(plain.Text()));
        // A is not closed, so this does not parse. The steps that follow must then do nothing, and
        // Text() must give back the given string character for character rather than an empty or
        // repaired one.
        const QString broken = QStringLiteral("<R><A></R>");
        ReportAnswerDocument unread(broken);
        QVERIFY(!unread.IsParsed());
        unread.SetAttribute(QStringLiteral("x"), QStringLiteral("value"), QStringLiteral("1"), false);
        unread.AddAttachmentFile(QStringLiteral("x"), QStringLiteral("/a"));
        QCOMPARE(unread.Text(), broken);
    }

    // New files become File elements with empty name and length; a removed
    // stored file's element goes; only the Attachment with the id counts.
    void attachmentsGainAndLoseFileElements()
    {
        // The Textbox shares the id "f" and comes first, so a lookup by id alone would hand the
        // files to the wrong element. The kind of the element has to match too.
        ReportAnswerDocument document(QStringLiteral("<R><Textbox item-id=\"f\"/><Attachment item-id=\"f\">"
                                                     "<File name=\"a\" value=\"https://x/a\" length=\"1\"/>"
                                                     "<File name=\"b\" value=\"https://x/b\" length=\"2\"/>"
                                                     "</Attachment></R>"));
        document.AddAttachmentFile(QStringLiteral("f"), QStringLiteral("chosen/one.txt"));
        document.AddAttachmentFile(QStringLiteral("f"), QStringLiteral("chosen/two.txt"));
        // The file to remove is named by its address in the value attribute, not by its name.
        // Files a and b gain one.txt and two.txt and lose a, which leaves b, one.txt and two.txt
        // in that order.
        document.RemoveAttachmentFile(QStringLiteral("f"), QStringLiteral("https://x/a"));
        QCOMPARE(Canonical(document.Text()),
                 Canonical(QStringLiteral("<R><Textbox item-id=\"f\"/><Attachment item-id=\"f\">"
                                          "<File name=\"b\" value=\"https://x/b\" length=\"2\"/>"
                                          "<File name=\"\" value=\"chosen/one.txt\" length=\"\"/>"
                                          "<File name=\"\" value=\"chosen/two.txt\" length=\"\"/></Attachment></R>")));
    }

    // The steps of one report cost one reading and one writing of it, on
    // documents of many siblings, choices or options: seven steps take
    // less than three times what one reading and writing takes.
    void theStepsOfOneReportReadItOnce_data()
    {
        // The three documents are wide in different ways. The elements s0 to s3 that the test
        // writes stand at the beginning, and the Attachment comes last, so a search from the top
        // has to pass everything before it. In the options document only s0 exists, and the writes
        // to s1, s2 and s3 find no element.
        QTest::addColumn<QString>("xml");
        QString siblings = QStringLiteral("<Report>");
        for (int n = 0; n < 200000; ++n)
            siblings += QStringLiteral("<Text name=\"t\" item-id=\"s%1\" value=\"\"/>").arg(n);
        QString choices = QStringLiteral("<Report>");
        // A single arg(n) fills every %1 of the text, so choice s7 holds option o7.
        for (int n = 0; n < 20000; ++n)
            choices += QStringLiteral("<Choice name=\"c\" item-id=\"s%1\" type=\"single\" value=\"\">"
                                      "<Option name=\"o\" item-id=\"o%1\" value=\"\"/></Choice>")
                           .arg(n);
        QString options = QStringLiteral("<Report><Choice name=\"c\" item-id=\"s0\" type=\"multi\" value=\"\">");
        for (int n = 0; n < 50000; ++n)
            options += QStringLiteral("<Option name=\"o\" item-id=\"o%1\" value=\"\"/>").arg(n);
        options += QStringLiteral("</Choice>");
        const QString attachment = QStringLiteral("<Attachment item-id=\"f\"><File value=\"https://x/a\"/></Attachment></Report>");
        QTest::newRow("200,000 siblings") << siblings + attachment;
        QTest::newRow("20,000 choices") << choices + attachment;
        QTest::newRow("50,000 options") << options + attachment;
    }

    void theStepsOfOneReportReadItOnce()
    {
        QFETCH(QString, xml);
        QElapsedTimer clock;
        clock.start();
        // The yardstick: a temporary reads the document and writes it once, with no step in
        // between.
        const QString once = ReportAnswerDocument(xml).Text();
        const qint64 oneReading = clock.nsecsElapsed();
        clock.restart();
        ReportAnswerDocument document(xml);
        // Four attribute writes here, two added files and one removed file below make the seven
        // steps.
        for (int step = 0; step < 4; ++step)
            document.SetAttribute(QStringLiteral("s%1").arg(step), QStringLiteral("value"), QStringLiteral("1"), false);
        document.AddAttachmentFile(QStringLiteral("f"), QStringLiteral("chosen/one.txt"));
        document.AddAttachmentFile(QStringLiteral("f"), QStringLiteral("chosen/two.txt"));
        document.RemoveAttachmentFile(QStringLiteral("f"), QStringLiteral("https://x/a"));
        const QString written = document.Text();
        const qint64 sevenSteps = clock.nsecsElapsed();
        // Shows that the steps really changed the text: new values and two new File elements
        // outweigh the one removed.
        QVERIFY(written.size() > once.size());
        // The bound is a ratio, so the machine's speed cancels out. If one reading and writing
        // takes 200 ms, the seven steps must stay under 600 ms; reading and writing the document
        // again at each step would take about 1400 ms.
        QVERIFY2(sevenSteps < 3 * oneReading,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(sevenSteps / 1e6).arg(oneReading / 1e6)));
    }

    // All answers written in one pass give the text that writing them one
    // by one, re-serialising after each, gives.
    void allAnswersAtOnceEqualOneByOne()
    {
        const QString xml = Fixture("reader.xml");
        TLTaskmTplViewFrame form(2, nullptr);
        QVERIFY(form.onReadReportFile(xml));
        // Covers fields the user changes beside presets left alone. The click on the first option
        // also takes the preset away from the second, so that both have to be written.
        form.title->line_edit->setText(QStringLiteral("T"));
        form.textboxes.first()->text_edit->setPlainText(QStringLiteral("N"));
        form.choices.first()->rows.first()->radio_button->click();
        form.anonymous->check_box->setChecked(false);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        // WriteAnswers works on any form and text handed to it, so this page is not loaded or
        // shown.
        const QString once = page.WriteAnswers(&form, xml);

        // Reads the text, writes one attribute and serialises again on each call: the slow way
        // that the single pass must match to the last character.
        const auto set = [](const QString &text, const char *id, const char *name, const char *value) {
            ReportAnswerDocument document(text);
            document.SetAttribute(QLatin1String(id), QLatin1String(name), QLatin1String(value), false);
            return document.Text();
        };
        // The expected answers include the ones that are empty. The click moved the mark from c1-b
        // to c1-a, and the free-text option c1-o loses its name as well as its value, because its
        // text is kept in the name. m1-x, m1-y and d1-q keep their presets.
        QString expected = set(xml, "t", "value", "T");
        expected = set(expected, "c1-a", "value", "1");
        expected = set(expected, "c1-b", "value", "");
        expected = set(expected, "c1-o", "name", "");
        expected = set(expected, "c1-o", "value", "");
        expected = set(expected, "m1-x", "value", "1");
        expected = set(expected, "m1-y", "value", "1");
        expected = set(expected, "m1-z", "value", "");
        expected = set(expected, "d1-p", "value", "");
        expected = set(expected, "d1-q", "value", "1");
        // A location that is not ticked is written as an empty address with both coordinates "0",
        // not with empty coordinates.
        expected = set(expected, "loc", "address", "");
        expected = set(expected, "loc", "latitude", "0");
        expected = set(expected, "loc", "longitude", "0");
        expected = set(expected, "notes", "value", "N");
        expected = set(expected, "anon", "value", "");
        QCOMPARE(once, expected);
        // Nothing to write: the text is still serialised with its 4-space indent.
        TLTaskmTplViewFrame empty(2, nullptr);
        const QString bare = QStringLiteral("<R><Text name=\"only\"/></R>");
        QVERIFY(empty.onReadReportFile(bare));
        // Compared as raw text and not through Canonical(), because the indent and the line break
        // after the root are what is checked here.
        QCOMPARE(page.WriteAnswers(&empty, bare), QStringLiteral("<R>\n    <Text name=\"only\"/>\n</R>\n"));
    }

    // Qt's readers take U+FFFE and U+FFFF for the end of the data: answers
    // lose every non-character, and the written report reads back whole.
    void answersDropTheNonCharacters()
    {
        const QString xml = Fixture("reader.xml");
        TLTaskmTplViewFrame form(2, nullptr);
        QVERIFY(form.onReadReportFile(xml));
        form.title->line_edit->setText(QString::fromUtf8("A\uFFFFB\uFDD0C"));
        form.textboxes.first()->text_edit->setPlainText(
            QString::fromUtf8("D\uFFFEE") + QString::fromUcs4(U"\U0001FFFF\U0010FFFEF\U0001F600"));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        const QString written = page.WriteAnswers(&form, xml);
        ReportXmlElement root;
        // The written text is read both as a string and as UTF-8 bytes, since the parser has an
        // entry for each. The checks that follow look at the second reading.
        QVERIFY(ParseReportXml(written, &root));
        QVERIFY(ParseReportXml(written.toUtf8(), &root));
        QStringList values;
        for (const ReportXmlElement &element : root.children) {
            if (element.attribute(QStringLiteral("item-id")) == QLatin1String("t")
                || element.attribute(QStringLiteral("item-id")) == QLatin1String("notes"))
                values << element.attribute(QStringLiteral("value"));
        }
        QCOMPARE(values, (QStringList{QStringLiteral("ABC"), QString::fromUcs4(U"DEF\U0001F600")}));
        // Result is the last element of the fixture. A reader that took a non-character for the
        // end of the data would have stopped before reaching it.
        QCOMPARE(root.children.last().tag, QStringLiteral("Result"));
    }

    // Pasted text may hold characters that XML does not admit (control
    // characters, unpaired surrogates, U+FFFE and U+FFFF): the submitted
    // report is written without them, and opened again it shows the rest of
    // each answer.
    void submittedAnswersReadBackWithoutWhatXmlForbids()
    {
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLTaskmTplViewFrame *form = page.Form();
        // 0x1B is the escape character that starts a terminal colour code. Only that character is
        // forbidden in XML; the "[1m" after it is plain text and stays, so the title reads back as
        // "Gate[1m latch".
        form->title->line_edit->setText(QStringLiteral("Gate") + QChar(0x1B) + QStringLiteral("[1m latch") + QChar(0xFFFF));
        // 0xD800 is the first half of a surrogate pair with no second half. It goes, like the
        // control characters 0x01 and 0x08 and the non-character 0xFFFE, while the spaces around
        // them stay: "Doors and stairs".
        form->textboxes.first()->text_edit->setPlainText(QStringLiteral("Doors") + QChar(0x01) + QStringLiteral(" and")
                                                         + QChar(0xD800) + QStringLiteral(" stairs") + QChar(0xFFFE)
                                                         + QChar(0x08));
        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        // Parsing the sent text shows that it is well formed, before a second page reads it.
        ReportXmlElement root;
        QVERIFY(ParseReportXml(requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport"))
                                   .last()
                                   .value(QLatin1String("tip_xml_content"))
                                   .toString(),
                               &root));

        TLMessageCollaborationReqFrame again(nullptr, 0);
        QVERIFY(load(again, OpenSubtask(), 1));
        QCOMPARE(again.Form()->title->line_edit->text(), QStringLiteral("Gate[1m latch"));
        QCOMPARE(again.Form()->textboxes.first()->text_edit->toPlainText(), QStringLiteral("Doors and stairs"));
    }

    // What the form lets the user answer is what is sent: the free text of
    // an other option spelt with capitals (the form shows its line) and the
    // anonymous switch among an option's dependent items.
    void everyAnswerTheFormTakesIsSubmitted()
    {
        // The first question has a free-text option whose type is written "Other Option". The
        // second has a dependent group: its Choice and Selection share the id "hu", and the option
        // and the group share "hu-y", which is how a choice finds the items it opens.
        scriptUnreportedForm(kOpenSubtask, QStringLiteral("Check the assembly points"), QStringLiteral(
            "<Report>"
            "<Choice name=\"Who helped?\" item-id=\"ah\" type=\"multi\" showmode=\"inline\">"
            "<Option name=\"Caretaker\" item-id=\"ah-c\" value=\"\"/>"
            "<Option name=\"\" item-id=\"ah-o\" value=\"\" type=\"Other Option\"/></Choice>"
            "<Choice name=\"Was anyone hurt?\" item-id=\"hu\" type=\"single\" showmode=\"inline\">"
            "<Option name=\"Yes\" item-id=\"hu-y\" value=\"\"/>"
            "<Option name=\"No\" item-id=\"hu-n\" value=\"\"/></Choice>"
            "<Selection name=\"Was anyone hurt?\" item-id=\"hu\"><Group name=\"Yes\" item-id=\"hu-y\">"
            "<Anonymous name=\"Leave my name out of it\" item-id=\"hu-anon\" value=\"\"/>"
            "</Group></Selection>"
            "</Report>"));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLTaskmTplViewFrame *form = page.Form();
        // The form is visible before all of it is built, and the questions below are taken by
        // position, so the test waits until the form is whole.
        QTRY_VERIFY(form->IsBuilt());
        TLTaskmPreviewChoiceItem *other = form->choices.at(0)->rows.at(1);
        // isVisibleTo() asks whether the line would show if its row did, so the answer does not
        // depend on the state of the row's parents.
        QVERIFY(other->other_text->isVisibleTo(other));
        other->check_box->click();
        QTest::keyClicks(other->other_text, QStringLiteral("Neighbour"));
        TLTaskmPreviewChoice *hurt = form->choices.at(1);
        hurt->rows.at(0)->radio_button->click();
        // Clicking "Yes" creates the panel of its group and files it under that row. The lookup
        // gives null when the option has no open panel.
        TLTaskmSelectItem *panel = hurt->inline_panels.value(hurt->rows.at(0));
        QVERIFY(panel && panel->anonymous.size() == 1);
        panel->anonymous.first()->check_box->click();

        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QDomDocument sent = lastSubmitted();
        // The typed text travels in the option's name and the tick in its value, so both
        // attributes must be checked.
        QCOMPARE(Find(sent, QStringLiteral("ah-o")).attribute(QStringLiteral("name")), QStringLiteral("Neighbour"));
        QCOMPARE(Find(sent, QStringLiteral("ah-o")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        QCOMPARE(Find(sent, QStringLiteral("hu-y")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        // The switch lies in a Selection, so the lookup has to be told to search there.
        QCOMPARE(Find(sent, QStringLiteral("hu-anon"), true).attribute(QStringLiteral("value")), QStringLiteral("1"));
    }

    // A template may name characters beyond 16 bits by reference, on every
    // attribute of a question: the submitted report carries them as the
    // form showed them, with the user's choice, and reads back.
    void templateReferencesBeyondSixteenBitsReadBack_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("character");
        // 1114111 is 0x10FFFF, the highest code point there is and itself a non-character. It
        // would be dropped from a typed answer, but here it belongs to the template, whose
        // attributes have to come back as they were given.
        QTest::newRow("charref-max") << "&#1114111;" << QString::fromUcs4(U"\U0010FFFF");
        QTest::newRow("emoji") << "&#x1F600;" << QString::fromUcs4(U"\U0001F600");
    }

    void templateReferencesBeyondSixteenBitsReadBack()
    {
        QFETCH(QString, reference);
        QFETCH(QString, character);
        // The one reference is put into the name, id, type and showmode of the question, and into
        // the option's name and id, so each of these is tested at once. The option's id gets "-o"
        // behind it to stay different from the question's.
        const QString form =
            QStringLiteral("<Report><Title name=\"Title\" item-id=\"t\" value=\"\" length=\"40\"/>"
                           "<Choice name=\"%1\" item-id=\"%1\" type=\"%1\" showmode=\"%1\">"
                           "<Option name=\"%1\" item-id=\"%1-o\" value=\"\"/></Choice><Result name=\"Thanks\"/></Report>")
                .arg(reference);
        scriptUnreportedForm(kOpenSubtask, QStringLiteral("x"), form);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        page.Form()->title->line_edit->setText(QStringLiteral("Counted"));
        // The type is only the odd character, neither "single" nor "multi", so the test does not
        // assume which button the row got and clicks the one that exists.
        TLReportPreviewChoiceItem *option = page.Form()->choices.first()->rows.first();
        QCOMPARE(option->attributes, (ReportAttributes{{"name", character}, {"item-id", character + "-o"}, {"value", ""}}));
        (option->radio_button ? static_cast<QAbstractButton *>(option->radio_button) : option->check_box)->click();
        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);

        ReportXmlElement root;
        const QString written =
            requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).last().value(QLatin1String("tip_xml_content")).toString();
        QVERIFY2(ParseReportXml(written, &root), qPrintable(written));
        // The writer keeps the attributes, not their order.
        const auto sorted = [](ReportAttributes attributes) {
            // Attributes are pairs of name and value, so sorting orders them by name. That is why
            // the expected lists below run item-id, name, showmode, type.
            std::sort(attributes.begin(), attributes.end());
            return attributes;
        };
        // Child 0 is the Title and child 1 the Choice. The option's value is "1" from the click;
        // everything else equals what the template held.
        const ReportXmlElement choice = root.children.at(1);
        QCOMPARE(sorted(choice.attributes), (ReportAttributes{{"item-id", character}, {"name", character},
                                                              {"showmode", character}, {"type", character}}));
        QCOMPARE(sorted(choice.children.first().attributes),
                 (ReportAttributes{{"item-id", character + "-o"}, {"name", character}, {"value", "1"}}));
    }

    // Another client stored its answers with literal tabs and line breaks in
    // the values, and the template holds a CDATA section of white space: a
    // report changed in one answer goes back with everything else as the
    // service gave it.
    void aChangedReportKeepsWhatItWasGiven()
    {
        // XML readers turn a literal tab or line break inside an attribute into a space, so a
        // plain read and write would flatten these values without an error. One is in an answer
        // the form shows, one in an option's name, and the others in a Text element and its Note,
        // which the user cannot edit.
        const QString stored = QStringLiteral(
            "<Report><Title name=\"Title\" item-id=\"t\" value=\"Counted\" length=\"40\"/>"
            "<Textbox name=\"Where\" item-id=\"w\" value=\"Stairs\nfloor 2\" length=\"\"/>"
            "<Choice name=\"Areas\" item-id=\"a\" type=\"multi\" showmode=\"inline\">"
            "<Option name=\"Gym\tEast\" item-id=\"a-g\" value=\"1\"/></Choice>"
            "<Text name=\"Read\r\nthis\" item-id=\"x\"><Note text=\"one\ttwo\"/><![CDATA[ ]]></Text>"
            "<Result name=\"Thanks\"/></Report>");
        scriptReportedForm(kOpenSubtask, stored);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 1));
        QCOMPARE(page.Form()->textboxes.first()->text_edit->toPlainText(), QStringLiteral("Stairs\nfloor 2"));
        // The title is the only thing changed, so any other difference in the sent report comes
        // from reading and writing it.
        page.Form()->title->line_edit->setText(QStringLiteral("Counted again"));
        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);

        // Checked on the raw text, as the section's own markup has to survive, not merely the
        // space it holds.
        const QString written =
            requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).last().value(QLatin1String("tip_xml_content")).toString();
        QVERIFY2(written.contains(QLatin1String("<![CDATA[ ]]>")), qPrintable(written));
        const QDomDocument sent = lastSubmitted();
        QCOMPARE(Find(sent, QStringLiteral("t")).attribute(QStringLiteral("value")), QStringLiteral("Counted again"));
        QCOMPARE(Find(sent, QStringLiteral("w")).attribute(QStringLiteral("value")), QStringLiteral("Stairs\nfloor 2"));
        QCOMPARE(Find(sent, QStringLiteral("a-g")).attribute(QStringLiteral("name")), QStringLiteral("Gym\tEast"));
        const QDomElement text = Find(sent, QStringLiteral("x"));
        QCOMPARE(text.attribute(QStringLiteral("name")), QStringLiteral("Read\r\nthis"));
        QCOMPARE(text.firstChildElement().attribute(QStringLiteral("text")), QStringLiteral("one\ttwo"));
    }

    // Indexes skip Selection, Anonymous and Result; presets show; the
    // dependent items of a preset option appear, nested ones included.
    void theFormReadsEveryKindOfElement()
    {
        // The form is used without its page, so neither a sub-task nor a request is involved;
        // readOnly and reportExists keep their defaults of a form to fill.
        TLTaskmTplViewFrame form(2, nullptr);
        form.resize(560, 900);
        QVERIFY(form.onReadReportFile(Fixture("reader.xml")));
        form.show();
        QVERIFY(form.title);
        // Numbering starts at 0: the title is 0, the first choice 1 and the text box 2.
        QCOMPARE(form.title->item_number, 0);
        QCOMPARE(form.title->line_edit->text(), QStringLiteral("Start"));
        QCOMPARE(form.choices.size(), 3);
        QCOMPARE(form.choices.at(0)->element_number, 1);
        QCOMPARE(form.textboxes.at(0)->item_number, 2);
        QCOMPARE(form.item_count, 7);
        // The text box's value is a hint until a report exists.
        QVERIFY(form.textboxes.at(0)->text_edit->toPlainText().isEmpty());
        QVERIFY(!form.textboxes.at(0)->text_edit->placeholderText().isEmpty());
        // The free-text option whatever its letter case.
        TLTaskmPreviewChoice *pick = form.choices.at(0);
        QVERIFY(pick->rows.at(2)->other_text->isVisibleTo(pick->rows.at(2)));
        // "B" is preset: its group opens with the nested question, whose own
        // preset opens the time below it.
        QCOMPARE(pick->inline_panels.size(), 1);
        TLTaskmSelectItem *panel = pick->inline_panels.value(pick->rows.at(1));
        QVERIFY(panel);
        QCOMPARE(panel->textboxes.size(), 1);
        QCOMPARE(panel->textboxes.first()->text_edit->placeholderText(), QStringLiteral("Because"));
        // Panels inside a panel are not kept in inline_panels, which only knows the rows of a
        // top-level choice. InlineOptionPanels maps a nested option's row to the panel it opened.
        QCOMPARE(panel->choices.size(), 1);
        TLSelectItemChoiceItem *nestedRow = panel->choices.first()->ChoiceRows().first();
        TLSelectItem *nested = InlineOptionPanels.value(nestedRow);
        QVERIFY(nested);
        QCOMPARE(nested->times.size(), 1);
        // Multi: both presets, nothing opened.
        TLTaskmPreviewChoice *many = form.choices.at(1);
        // A question with several answers keeps its presets but opens no panel for them, unlike
        // the single choice above.
        QVERIFY(many->rows.at(0)->IsChecked() && many->rows.at(1)->IsChecked() && !many->rows.at(2)->IsChecked());
        QVERIFY(many->inline_panels.isEmpty());
        TLTaskmPreviewChoice *drop = form.choices.at(2);
        // A drop-down has no rows to ask, so its preset is seen in chosen_text.
        QCOMPARE(drop->chosen_text, QStringLiteral("Q"));
        QVERIFY(form.anonymous->check_box->isChecked());
        QVERIFY(!form.locations.first()->check_box->isChecked());
        // The rows for stored files appear only after the form has been read, which is why this
        // waits instead of comparing at once.
        QTRY_COMPARE_WITH_TIMEOUT(form.attachment->stored_rows.size(), 2, kSlowWaitMs);
    }

    void titleLimits_data()
    {
        // "length" is the template's attribute as text, "limit" what the title must then accept.
        // Zero, words and an empty string all fall back to 255.
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("limit");
        QTest::newRow("given") << "40" << 40;
        QTest::newRow("zero") << "0" << 255;
        QTest::newRow("text") << "abc" << 255;
        QTest::newRow("empty") << "" << 255;
    }

    void titleLimits()
    {
        QFETCH(QString, length);
        QFETCH(int, limit);
        TLTaskmTplViewFrame form(2, nullptr);
        QVERIFY(form.onReadReportFile(
            QStringLiteral("<R><Title item-id=\"t\" value=\"\" length=\"%1\"/></R>").arg(length)));
        // 300 letters exceed either limit, so what remains shows the limit itself. The size is
        // measured in UTF-8 bytes; with plain "a" that equals the number of letters.
        form.title->line_edit->setText(QString(300, QLatin1Char('a')));
        QCOMPARE(form.title->line_edit->text().toUtf8().size(), limit);
    }

    // A submitted report reads back as answers, read-only when asked.
    void aSubmittedReportReadsBackReadOnly()
    {
        TLTaskmTplViewFrame form(2, nullptr);
        // Both flags must be set before the form is read, because the fields take their state from
        // them as they are built.
        form.readOnly = 1;
        form.reportExists = 1;
        QVERIFY(form.onReadReportFile(Fixture("reader.xml")));
        QCOMPARE(form.textboxes.first()->text_edit->toPlainText(),
                 QStringLiteral("Describe what you saw in a few words"));
        // The value moves from the hint to the text once a report exists, so the hint must be
        // empty; showing it in both places would pass a stored answer off as a prompt.
        QVERIFY(form.textboxes.first()->text_edit->placeholderText().isEmpty());
        QVERIFY(!form.anonymous->check_box->isEnabled());
        QVERIFY(!form.choices.first()->rows.first()->radio_button->isEnabled());
        TLTaskmSelectItem *panel = form.choices.first()->inline_panels.value(form.choices.first()->rows.at(1));
        QVERIFY(panel);
        QCOMPARE(panel->textboxes.first()->text_edit->toPlainText(), QStringLiteral("Because"));
        QVERIFY(form.attachment->add_button->isHidden());
    }

    // A dependent text box shows its value whole: as the answer once a report
    // exists, as a hint where one may type, and not at all in a read-only
    // form without a report. A dependent time shows its stored text in every
    // case; its calendar stays shut in a read-only form.
    void dependentItemsFollowTheFormsState_data()
    {
        // The two flags are independent, and the rows go through all four combinations. asText and
        // asHint are never both true, and in a read-only form without a report both are false.
        QTest::addColumn<int>("readOnly");
        QTest::addColumn<int>("reportExists");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<bool>("asHint");
        QTest::newRow("to fill") << 0 << 0 << false << true;
        QTest::newRow("filled, editable") << 0 << 1 << true << false;
        QTest::newRow("read-only, no report") << 1 << 0 << false << false;
        QTest::newRow("read-only, reported") << 1 << 1 << true << false;
    }

    void dependentItemsFollowTheFormsState()
    {
        QFETCH(int, readOnly);
        QFETCH(int, reportExists);
        QFETCH(bool, asText);
        QFETCH(bool, asHint);
        // Long on purpose: a field that shortened its text or its hint would fail the comparison
        // with the whole value.
        const QString value = QStringLiteral("Two pupils slipped on the wet stairs by the gym while the class was "
                                             "leaving the building, and one of them hurt a wrist");
        TLTaskmTplViewFrame form(2, nullptr);
        form.readOnly = readOnly;
        form.reportExists = reportExists;
        QVERIFY(form.onReadReportFile(Fixture("dependent_items.xml")));
        // The option is preset in the fixture, so its panel is already open after reading, with no
        // click needed.
        TLTaskmSelectItem *panel = form.choices.first()->inline_panels.value(form.choices.first()->rows.first());
        QVERIFY(panel && panel->textboxes.size() == 1 && panel->times.size() == 1);
        TLPainTextEdit *edit = panel->textboxes.first()->text_edit;
        QCOMPARE(edit->toPlainText(), asText ? value : QString());
        QCOMPARE(edit->placeholderText(), asHint ? value : QString());
        QCOMPARE(edit->isReadOnly(), readOnly == 1);
        // The stored text is not a date and is still shown word for word, so the field does not
        // run it through a date format.
        QCOMPARE(panel->times.first()->line_edit->text(), QStringLiteral("during the drill"));
        QCOMPARE(panel->times.first()->calendar_button->isEnabled(), readOnly == 0);
    }

    // Two items of a group at one position (no reader makes them) appear
    // once per kind, in the kinds' order.
    void aPositionHoldsOneItemOfEachKind()
    {
        // Builds a record whose name and id are the same word. The position is left at the
        // record's default, so the four records made with it all claim the same place.
        const auto at0 = [](const char *name) {
            SelectionFieldRecord record;
            record.name = QLatin1String(name);
            record.item_id = QLatin1String(name);
            return record;
        };
        SelectionGroupRecord group;
        group.count = 1;
        SelectionTextRecord text;
        // Assigns only the base part of the text record, because the helper makes the plain field
        // record that the other lists hold directly.
        static_cast<SelectionFieldRecord &>(text) = at0("note");
        group.texts.append(text);
        group.textboxes.append(at0("box"));
        group.times.append(at0("when"));
        group.anonymous.append(at0("anon"));
        TLTaskmSelectItem panel(nullptr, true, {}, 1);
        // Set before Fill(), as the panel makes its items there.
        panel.task_form = true;
        panel.Fill(group);
        QCOMPARE(panel.texts.size(), 1);
        QCOMPARE(panel.textboxes.size(), 1);
        QCOMPARE(panel.times.size(), 1);
        QCOMPARE(panel.anonymous.size(), 1);
        QList<QWidget *> order;
        // Compares the widgets in the layout by identity, so the check covers their order on
        // screen: text, text box, time, anonymous switch. A second widget for one kind would make
        // the list too long.
        for (int i = 0; i < panel.item_layout->count(); ++i)
            order << panel.item_layout->itemAt(i)->widget();
        QCOMPARE(order, (QList<QWidget *>{panel.texts.first(), panel.textboxes.first(), panel.times.first(),
                                           panel.anonymous.first()}));
    }

    // Task times keep the full 24-hour clock, dependent ones too; a stored
    // value shows as it was written. The tip forms keep their own format.
    void timesShowTheFullClock_data()
    {
        QTest::addColumn<bool>("dependent");
        QTest::addColumn<QString>("value");
        // An empty value stands for a field that shows the current time, a value of any other kind
        // for one that shows its stored text, even when that is no date.
        QTest::newRow("field, now") << false << QString();
        QTest::newRow("field, stored") << false << QStringLiteral("not a date at all");
        QTest::newRow("dependent, now") << true << QString();
    }

    void timesShowTheFullClock()
    {
        QFETCH(bool, dependent);
        QFETCH(QString, value);
        const QString format = QStringLiteral("MM/dd/yyyy HH:mm:ss");
        const QString time = QStringLiteral("<Time name=\"When\" item-id=\"w\" value=\"%1\"/>").arg(value);
        // A field of its own is a child of the root; a dependent one sits in a group whose option
        // is preset, so that its panel is open after reading. The Selection stands ahead of its
        // Choice here, the reverse of most other forms in these tests.
        const QString xml =
            dependent ? QStringLiteral("<R><Selection name=\"Pick\" item-id=\"c\"><Group name=\"A\" item-id=\"c-a\">%1"
                                       "</Group></Selection><Choice name=\"Pick\" item-id=\"c\" type=\"single\" "
                                       "showmode=\"inline\"><Option name=\"A\" item-id=\"c-a\" value=\"1\"/>"
                                       "</Choice></R>")
                            .arg(time)
                      : QStringLiteral("<R>%1</R>").arg(time);
        // Taken before the form is built and moved back a second, to give the shown time a lower
        // bound.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        TLTaskmTplViewFrame form(2, nullptr);
        QVERIFY(form.onReadReportFile(xml));
        TLReportPreviewTime *field = nullptr;
        if (dependent) {
            TLTaskmSelectItem *panel = form.choices.first()->inline_panels.value(form.choices.first()->rows.first());
            QVERIFY(panel && panel->times.size() == 1);
            field = panel->times.first();
        } else {
            QCOMPARE(form.times.size(), 1);
            field = form.times.first();
        }
        const QString shown = field->line_edit->text();
        if (!value.isEmpty()) {
            QCOMPARE(shown, value);
        } else {
            const QDateTime at = QDateTime::fromString(shown, format);
            // The shown text has no milliseconds, so the lower bound drops its own. If the test
            // starts at 10:00:05.400, the bound is 10:00:04.400 less 400 ms, that is 10:00:04.000,
            // and a field showing 10:00:05 passes.
            QVERIFY2(at.isValid() && at >= before.addMSecs(-before.time().msec()) &&
                         at <= QDateTime::currentDateTime(),
                     qPrintable(shown));
        }
        // What the calendar picks is written the same way.
        field->date_time = QDateTime(QDate(2026, 3, 4), QTime(15, 7, 9));
        QCOMPARE(field->TimeText(), QStringLiteral("03/04/2026 15:07:09"));
        // The plain field, as the tip forms use it, has the same moment but writes it through
        // ReportTimeText. The last check makes sure the two formats really differ, or the ones
        // above would prove nothing.
        TLReportPreviewTime tip(nullptr);
        tip.date_time = field->date_time;
        QCOMPARE(tip.TimeText(), ReportTimeText(field->date_time));
        QVERIFY(tip.TimeText() != field->TimeText());
    }

    // A read-only report shows its title and text box answers whole, each in
    // an answer view as tall as its text; one that may be changed shows them
    // in their editors.
    void aReadOnlyReportShowsItsAnswersWhole_data()
    {
        QTest::addColumn<bool>("canReport");
        QTest::newRow("read-only") << false;
        QTest::newRow("may be changed") << true;
    }

    void aReadOnlyReportShowsItsAnswersWhole()
    {
        QFETCH(bool, canReport);
        QStringList lines;
        // Nine lines need more height than the editor's box has, so a view that did not grow would
        // cut the answer.
        for (int n = 1; n <= 9; ++n)
            lines << QStringLiteral("Line %1 of what was found at the north stairs.").arg(n);
        const QString answer = lines.join(QLatin1Char('\n'));
        QDomDocument report;
        QDomElement root = report.createElement(QStringLiteral("Report"));
        report.appendChild(root);
        // Creates an element, fills it and returns it after adding it to its parent, so that calls
        // can be nested: the Selection is made first and the Group goes into it. Building the
        // report this way leaves the escaping of the line breaks in the answer to QDom.
        const auto add = [&report](QDomElement parent, const QString &tag, const QList<QPair<QString, QString>> &pairs) {
            QDomElement element = report.createElement(tag);
            for (const auto &pair : pairs)
                element.setAttribute(pair.first, pair.second);
            parent.appendChild(element);
            return element;
        };
        add(root, QStringLiteral("Title"), {{"name", "Report title"}, {"item-id", "t"}, {"value", "Exits checked"}});
        add(root, QStringLiteral("Textbox"), {{"name", "What was found?"}, {"item-id", "b"}, {"value", answer}});
        QDomElement exits = add(root, QStringLiteral("Choice"),
                                {{"name", "Was an exit blocked?"}, {"item-id", "ex"}, {"type", "single"}});
        // The stored "1" opens the group of "Yes", so the report shows a top-level text box and a
        // dependent one with the same long answer.
        add(exits, QStringLiteral("Option"), {{"name", "Yes"}, {"item-id", "ex-yes"}, {"value", "1"}});
        QDomElement group = add(add(root, QStringLiteral("Selection"), {{"name", "Blocked"}, {"item-id", "ex"}}),
                                QStringLiteral("Group"), {{"name", "Yes"}, {"item-id", "ex-yes"}});
        add(group, QStringLiteral("Textbox"), {{"name", "Which one?"}, {"item-id", "which"}, {"value", answer}});
        scriptReportedForm(kOpenSubtask, report.toString());
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.can_report = canReport;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, info, 1));
        TLTaskmTplViewFrame *form = page.Form();
        QTRY_VERIFY(form->IsBuilt());
        TLTaskmPreviewChoice *choice = form->choices.first();
        TLTaskmSelectItem *panel = choice->inline_panels.value(choice->rows.first());
        QVERIFY(panel);
        TLTaskmPreviewTite *title = form->title;
        // Exactly one of the two shows: the line edit when the report may be changed, the answer
        // view when it may not. In the first case the answer view is not even created.
        QCOMPARE(title->line_edit->isVisibleTo(title), canReport);
        QCOMPARE(title->answer_view != nullptr, !canReport);
        if (!canReport) {
            QVERIFY(title->answer_view->isVisibleTo(title));
            QCOMPARE(title->answer_view->toPlainText(), QStringLiteral("Exits checked"));
        }
        const double s = form->GetDpiScale();
        // The two boxes belong to different classes, and the casts bring them to their common base
        // so that one loop checks both.
        for (TLReportPreviewTextbox *box : {static_cast<TLReportPreviewTextbox *>(form->textboxes.first()),
                                            static_cast<TLReportPreviewTextbox *>(panel->textboxes.first())}) {
            // The editor holds the answer in both cases, even where it is hidden, so code that
            // reads the answers can go on using it.
            QCOMPARE(box->text_edit->toPlainText(), answer);
            QCOMPARE(box->text_edit->isVisibleTo(box), canReport);
            QCOMPARE(box->answer_view != nullptr, !canReport);
            if (canReport)
                continue;
            TLReportCaption *view = box->answer_view;
            QVERIFY(view->isVisibleTo(box));
            QCOMPARE(view->toPlainText(), answer);
            // Every line shows, in a view taller than the editor's box.
            QTRY_VERIFY(view->height() >= view->document()->size().height() && view->height() > 60 * s);
            QTRY_VERIFY(box->height() > view->geometry().bottom());
        }
        KeepScreenshot(&page, canReport ? QStringLiteral("task_report_answers_editable")
                                        : QStringLiteral("task_report_answers_read_only"));
    }

    // A read-only report's drop-down still opens its picker, which shows the
    // stored answer (free text as text) and cannot change it.
    void aReadOnlyDropDownShowsButKeepsItsAnswer_data()
    {
        QTest::addColumn<int>("readOnly");
        QTest::newRow("read-only") << 1;
        QTest::newRow("editable") << 0;
    }

    void aReadOnlyDropDownShowsButKeepsItsAnswer()
    {
        QFETCH(int, readOnly);
        TLTaskmTplViewFrame form(2, nullptr);
        form.readOnly = readOnly;
        form.reportExists = 1;
        // The chosen option is a free-text one, so its name, "Ladder broken", is the user's own
        // text and not a label of the template.
        QVERIFY(form.onReadReportFile(QStringLiteral(
            "<R><Choice name=\"Drop\" item-id=\"d\" type=\"single\" showmode=\"dropdown\">"
            "<Option name=\"P\" item-id=\"d-p\" value=\"\"/>"
            "<Option name=\"Ladder broken\" item-id=\"d-o\" value=\"1\" type=\"other option\"/></Choice></R>")));
        TLTaskmPreviewChoice *drop = form.choices.first();
        QVERIFY(drop->dropdown_box->isEnabled());
        QCOMPARE(drop->chosen_text, QStringLiteral("Ladder broken"));
        drop->onShowChoiceItem();
        TLTaskmChoiceType *picker = nullptr;
        // The picker fills its rows after it opens, so the test waits until it exists as a child
        // of the question and holds both rows.
        QTRY_VERIFY_WITH_TIMEOUT((picker = drop->findChild<TLTaskmChoiceType *>()) && picker->Rows().size() == 2, kSlowWaitMs);
        auto *other = static_cast<TLTaskmChoiceTypeItem *>(picker->Rows().at(1));
        QVERIFY(other->IsChosen());
        // When editable, the free text sits in an input line; in a read-only form that line is not
        // created and the text can only be read.
        QCOMPARE(other->other_text == nullptr, readOnly == 1);
        // Picking the other option and confirming.
        picker->Rows().at(0)->SetChosen(true);
        picker->Rows().at(1)->SetChosen(false);
        picker->onPressOk();
        QCOMPARE(drop->chosen_text, readOnly ? QStringLiteral("Ladder broken") : QStringLiteral("P"));
        // Nor can a direct answer change a read-only question.
        drop->onSlectOk(SelectXmlCommonItemStruct{{drop->dropdown_options.first()}});
        QCOMPARE(drop->chosen_text, readOnly ? QStringLiteral("Ladder broken") : QStringLiteral("P"));
    }

    void brokenXmlLeavesTheFormEmpty()
    {
        TLTaskmTplViewFrame form(2, nullptr);
        // The text ends in the middle of a tag. Reading must report failure and leave no fields
        // from the part before the break.
        QVERIFY(!form.onReadReportFile(QStringLiteral("<Report><Title")));
        QVERIFY(!form.title);
        QVERIFY(form.choices.isEmpty());
    }

    // The whole road: the template loads through the task API, the user
    // answers, the library receives the answered XML and the page leaves.
    void aFilledReportIsSubmittedAndReadsBack()
    {
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        // Opening a form to fill makes two requests: one for the form, which names the group, the
        // sub-task and the user, and one for the state of the whole task.
        const QJsonObject asked = bodiesOf(QStringLiteral("getSubtaskUnReportDetail")).last();
        QCOMPARE(asked.value(QLatin1String("groupId")).toVariant().toLongLong(), kSafetyTeam);
        QCOMPARE(asked.value(QLatin1String("subtaskId")).toVariant().toLongLong(), kOpenSubtask);
        QVERIFY(asked.contains(QLatin1String("userId")));
        QCOMPARE(bodiesOf(QStringLiteral("getTaskMStatusById")).last().value(QLatin1String("taskMId")).toVariant().toLongLong(),
                 kDrillReview);
        QVERIFY(page.SubmitButton()->isVisible());

        TLTaskmTplViewFrame *form = page.Form();
        form->title->line_edit->setText(QStringLiteral("All clear"));
        form->textboxes.first()->text_edit->setPlainText(QStringLiteral("Doors and stairs"));
        // The click on the second option opens its panel. In it, the second row of a nested
        // question opens a panel of its own, so the answers typed here lie on three levels: the
        // form, the panel and the panel inside it.
        TLTaskmPreviewChoice *exits = form->choices.at(0);
        exits->rows.at(1)->radio_button->click();
        QCOMPARE(exits->inline_panels.size(), 1);
        TLTaskmSelectItem *panel = exits->inline_panels.value(exits->rows.at(1));
        panel->textboxes.first()->text_edit->setPlainText(QStringLiteral("East exit"));
        TLSelectItemChoiceItem *notYet = panel->choices.first()->ChoiceRows().at(1);
        notYet->radio_button->click();
        TLSelectItem *owner = InlineOptionPanels.value(notYet);
        QVERIFY(owner);
        owner->textboxes.first()->text_edit->setPlainText(QStringLiteral("Caretaker"));
        form->choices.at(1)->rows.at(1)->check_box->click();
        form->anonymous->check_box->click();
        // Two files from the disk.
        QTemporaryDir picked;
        QStringList files;
        // The sizes are chosen for the labels checked further down: 700 stays in bytes and 2048 is
        // exactly 2.00 KB. The folder lives until the end of the test, so the files are still
        // there when the submission uploads them.
        for (const auto &made : {qMakePair(QStringLiteral("plan.txt"), 700), qMakePair(QStringLiteral("list.csv"), 2048)}) {
            QFile file(picked.filePath(made.first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(made.second, 'p'));
            files << file.fileName();
        }
        for (const QString &path : files) {
            // The dialog's answer has to be laid ready before onAddFile() opens it, once for each
            // file.
            AnswerFileDialog(path);
            form->attachment->onAddFile();
        }
        QCOMPARE(form->attachment->rows.size(), 2);
        KeepScreenshot(&page, QStringLiteral("task_report_filled"));

        submitConfirmed(page);
        // The page asks to be left only when the result is in, so by then the request has been
        // recorded and can be read.
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QDomDocument sent = lastSubmitted();
        QCOMPARE(Find(sent, QStringLiteral("sr-title")).attribute(QStringLiteral("value")), QStringLiteral("All clear"));
        QCOMPARE(Find(sent, QStringLiteral("sr-checked")).attribute(QStringLiteral("value")),
                 QStringLiteral("Doors and stairs"));
        QCOMPARE(Find(sent, QStringLiteral("sr-exits-no")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        // The option not chosen is sent with an empty value, not with "0".
        QCOMPARE(Find(sent, QStringLiteral("sr-exits-yes")).attribute(QStringLiteral("value")), QString());
        // Dependent answers lie in the Selection elements, whatever their depth, so these lookups
        // pass true.
        QCOMPARE(Find(sent, QStringLiteral("sr-blocked"), true).attribute(QStringLiteral("value")),
                 QStringLiteral("East exit"));
        QCOMPARE(Find(sent, QStringLiteral("sr-cleared-no"), true).attribute(QStringLiteral("value")),
                 QStringLiteral("1"));
        QCOMPARE(Find(sent, QStringLiteral("sr-owner"), true).attribute(QStringLiteral("value")),
                 QStringLiteral("Caretaker"));
        QCOMPARE(Find(sent, QStringLiteral("sr-areas-gym")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        QCOMPARE(Find(sent, QStringLiteral("sr-anon")).attribute(QStringLiteral("value")), QStringLiteral("1"));

        // Opened again, the report shows its answers.
        TLMessageCollaborationReqFrame again(nullptr, 0);
        QVERIFY(load(again, OpenSubtask(), 1));
        QCOMPARE(again.Form()->title->line_edit->text(), QStringLiteral("All clear"));
        QCOMPARE(again.Form()->textboxes.first()->text_edit->toPlainText(), QStringLiteral("Doors and stairs"));
        QVERIFY(again.Form()->choices.at(0)->rows.at(1)->IsChecked());
        // Its files keep their names and sizes, and download.
        TLTaskmPrevieAttachment *attached = again.Form()->attachment;
        QTRY_COMPARE_WITH_TIMEOUT(attached->stored_rows.size(), 2, kSlowWaitMs);
        QStringList shown;
        // Joins the name and size shown in each row and sorts the result, so the check does not
        // depend on the order of the rows.
        for (const TLTaskmPrevieAttachmentItem *row : attached->stored_rows)
            shown << row->file->entry.name + QLatin1Char('=') + row->file->size_label->text();
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("list.csv=2.00 KB"), QStringLiteral("plan.txt=700 B")}));
        TLReportTipPrevieAttachmentItem *stored = attached->stored_rows.first()->file;
        // Starts the download from the file host. local_path is filled in only when the file has
        // arrived, so it serves as the sign of completion.
        stored->onDownloadFile();
        QTRY_VERIFY_WITH_TIMEOUT(!stored->local_path.isEmpty(), kSlowWaitMs);
        QFile copy(stored->local_path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The first row may be either file, so the expected size is chosen by its name.
        QCOMPARE(copy.readAll().size(), stored->entry.name == QLatin1String("plan.txt") ? 700 : 2048);
        // ... and the sub-task's details count it as reported.
        TLMessageSubtaskDetails details(nullptr, 0);
        // A separate page asks the service about the same sub-task; status 1 there shows that the
        // submission changed the service's data and not just this page.
        details.LoadSubtaskDetail(kSafetyTeam, kOpenSubtask, kDrillReview);
        QTRY_COMPARE_WITH_TIMEOUT(details.ReportRow()->ReportStatus(), 1, kSlowWaitMs);
    }

    void theResultDecidesWhatFollows_data()
    {
        // For 20511 the notice column holds the title of a message box, for 7 the text of a
        // passing notice; the test tells them apart by the result.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("notice");
        QTest::newRow("already completed") << 20511 << "Submit Sub-task";
        QTest::newRow("other") << 7 << "Notification: An error occurred. Please try again.";
    }

    void theResultDecidesWhatFollows()
    {
        QFETCH(int, result);
        QFETCH(QString, notice);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        page.Form()->title->line_edit->setText(QStringLiteral("Kept"));
        // The result names the group, the task and the sub-task, and all three fit the open page.
        // The copy below differs only in the sub-task.
        const QJsonObject event{{"group_id", kSafetyTeam}, {"taskm_id", kDrillReview}, {"task_id", kOpenSubtask},
                                {"result", result}};
        // A result of another sub-task comes first and changes nothing.
        QJsonObject foreign = event;
        foreign.insert(QStringLiteral("task_id"), kReportedSubtask);
        m_standIn.scriptEvents(QStringLiteral("SubmitTaskMReport"),
                               QJsonArray{QJsonObject{{"slot", 182}, {"text", QString::fromUtf8(QJsonDocument(foreign).toJson())}},
                                          QJsonObject{{"slot", 182}, {"text", QString::fromUtf8(QJsonDocument(event).toJson())}}});
        submitConfirmed(page);
        // The page is disabled while it waits for the result, so being enabled again means the
        // result was handled. The page has to stay open with Submit shown and the typed title
        // intact, so that the user can go on from there.
        QTRY_VERIFY_WITH_TIMEOUT(page.isEnabled(), kSlowWaitMs);
        QVERIFY(page.SubmitButton()->isVisible());
        QCOMPARE(back.size(), 0);
        QCOMPARE(page.Form()->title->line_edit->text(), QStringLiteral("Kept"));
        if (result == 20511) {
            UI_MessageBoxModal *box = OpenConfirmation();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), notice);
            box->close();
        } else {
            QCOMPARE(TakeShownNotices(), QStringList{notice});
        }
    }

    // A stored file deleted from its slot, by the menu or the close button,
    // downloaded or not: the slot looks and acts as an empty one (a click
    // records, it does not download), and the report goes without the file.
    void aDeletedStoredFileLeavesTheReport_data()
    {
        // Six rows come from three kinds, each downloaded or not, deleted through the menu; a
        // seventh uses the close button. With neither camera nor microphone present, a click that
        // tries to record gives a notice: the camera's for a picture, the microphone's for voice
        // and for video.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("stored"); // the file's name
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("capture"); // what a click on the empty slot says
        const QString noCamera =
            QStringLiteral("Notification: Sorry, failed to access your camera. Please check your device's settings.");
        const QString noMicrophone =
            QStringLiteral("Notification: Sorry, failed to access your microphone. Please check your device's settings.");
        for (const bool downloaded : {false, true}) {
            const char *state = downloaded ? ", downloaded" : "";
            QTest::addRow("picture%s", state) << "Picture" << "sm-picture" << "assembly_point.png" << downloaded << true
                                              << noCamera;
            QTest::addRow("voice%s", state) << "Audio" << "sm-audio" << "voice_note.mp4" << downloaded << true
                                            << noMicrophone;
            QTest::addRow("video%s", state) << "Video" << "sm-video" << "hallway.mp4" << downloaded << true
                                            << noMicrophone;
        }
        QTest::newRow("picture, downloaded, close button")
            << "Picture" << "sm-picture" << "assembly_point.png" << true << false << noCamera;
    }

    void aDeletedStoredFileLeavesTheReport()
    {
        QFETCH(QString, kind);
        QFETCH(QString, itemId);
        QFETCH(QString, stored);
        QFETCH(bool, downloaded);
        QFETCH(bool, byMenu);
        QFETCH(QString, capture);
        const QString form = Fixture("stored_media.xml");
        QString cache;
        BLLController::GetInstance()->BllGetCacheFolderPath(&cache);
        // Removes a copy left by an earlier row. With the file still in the cache the slot could
        // start out as downloaded, and the check for an empty file_path below would fail.
        QFile::remove(cache + stored);
        scriptUnreportedForm(kOpenSubtask, QStringLiteral("Check the assembly points"), form);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLTaskmPreviewMultimedia *field = page.Form()->media.first();
        TLReportPreviewMultimediaSlot *view = field->MediaView(kind);
        QVERIFY(view);
        QVERIFY(!field->Url(kind).isEmpty());
        // The slot knows the address of its file but has no local copy yet; file_path is filled
        // only by a download.
        QVERIFY(view->file_path.isEmpty());
        if (downloaded) {
            // On a slot with a stored file, a click on the placeholder fetches the file. After the
            // deletion the same signal has to start a recording instead.
            emit view->bubble->SigBubblePlaceHolderClicked();
            QTRY_VERIFY_WITH_TIMEOUT(!view->file_path.isEmpty(), kSlowWaitMs);
        }
        // Counted after the wanted download, so that the comparison further down catches one more
        // request of any origin.
        const int downloads = requestsOf(m_standIn, QStringLiteral("DownloadTaskMReportAttachFile")).size();

        if (byMenu) {
            emit view->bubble->SigBubbleBodyRightClicked();
            BasicPopTextMenuItem *entry = OpenDeleteEntry();
            QVERIFY(entry);
            QTest::mouseClick(entry, Qt::LeftButton);
        } else {
            QVERIFY(!view->close_button->isHidden());
            view->close_button->click();
        }
        // The address and the local path must both go. With the address left, the report would
        // still carry the file; with the path left, the slot would still act as a full one.
        QVERIFY(field->Url(kind).isEmpty());
        QVERIFY(view->file_path.isEmpty());
        QVERIFY(view->close_button->isHidden());
        // A new slot of the same kind and width is the measure for "empty": same tooltip and the
        // same pixels.
        const std::unique_ptr<TLReportPreviewMultimediaSlot> empty = EmptySlot(kind, page.Form()->media_width);
        QCOMPARE(view->bubble->toolTip(), empty->bubble->toolTip());
        QVERIFY(Painted(view->bubble) == Painted(empty->bubble));
        KeepScreenshot(&page, QStringLiteral("task_report_media_deleted_%1").arg(QTest::currentDataTag()));

        // Clears what came before, so the list after the click holds the capture notice alone.
        TakeShownNotices();
        emit view->bubble->SigBubblePlaceHolderClicked();
        QCOMPARE(TakeShownNotices(), QStringList{capture});
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("DownloadTaskMReportAttachFile")).size(), downloads);

        const int submitted = requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size();
        page.Form()->title->line_edit->setText(QStringLiteral("Kits counted"));
        submitConfirmed(page);
        // Waits for one more submission than before, as the log still holds those of earlier tests
        // and lastSubmitted() would otherwise return an old one.
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size(), submitted + 1, kSlowWaitMs);
        const QDomElement sent = Find(lastSubmitted(), itemId);
        // A missing element would give empty attributes too, so its presence is checked before its
        // values are.
        QVERIFY(!sent.isNull());
        QCOMPARE(sent.attribute(QStringLiteral("value")), QString());
        QCOMPARE(sent.attribute(QStringLiteral("name")), QString());
    }

    // A read-only report offers no action it cannot take: no Delete on its
    // stored files, no "+" for new ones.
    void aReadOnlyReportKeepsItsStoredFiles()
    {
        // A sub-task that already has a report, opened without the right to change it; either
        // alone would not show stored files in a read-only form.
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.task_id = kReportedSubtask;
        info.can_report = false;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, info, 1));
        QCOMPARE(page.Form()->readOnly, 1);
        QVERIFY(page.Form()->attachment->isVisible());
        QVERIFY(!page.Form()->attachment->add_button->isVisible());
        TLTaskmPreviewMultimedia *field = page.Form()->media.first();
        TLReportPreviewMultimediaSlot *picture = field->MediaView(QStringLiteral("Picture"));
        QVERIFY(picture && !field->Url(QStringLiteral("Picture")).isEmpty());
        emit picture->bubble->SigBubbleBodyRightClicked();
        // The right click may not lead to a Delete entry, and the address must still be there
        // afterwards.
        QVERIFY(!OpenDeleteEntry());
        QVERIFY(!field->Url(QStringLiteral("Picture")).isEmpty());
    }

    // Right-clicked, a slot offers "Delete" only while it holds a file: not
    // empty, and not once its file is deleted.
    void onlyASlotHoldingAFileOffersDelete_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("picture") << "Picture";
        QTest::newRow("voice") << "Audio";
        QTest::newRow("video") << "Video";
    }

    void onlyASlotHoldingAFileOffersDelete()
    {
        QFETCH(QString, kind);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLReportPreviewMultimediaSlot *view = page.Form()->media.first()->MediaView(kind);
        QVERIFY(view);
        // Painted first, as on the screen: the bubble learns where its body is.
        const auto rightClick = [view] {
            view->bubble->grab();
            // The press alone opens the menu, and the centre of the bubble falls inside the body
            // that the painting has just laid out.
            QTest::mousePress(view->bubble, Qt::RightButton, {}, view->bubble->rect().center());
        };
        rightClick();
        QVERIFY(!OpenDeleteEntry());
        // One clip serves all three kinds, since the test only needs the slot to hold some file,
        // not to play it.
        QVERIFY(view->TakeExistingFile(QStringLiteral(TL_FIXTURES_DIR "/media/clip.mp4"), 1));
        rightClick();
        BasicPopTextMenuItem *entry = OpenDeleteEntry();
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(view->file_path.isEmpty());
        // The old menu has to be gone before the next right click, or its entry would be taken for
        // one of a new menu.
        QTRY_VERIFY(!OpenDeleteEntry());
        rightClick();
        QVERIFY(!OpenDeleteEntry());
    }

    void anUnansweredSubmissionEndsAfterTheGuard_data()
    {
        // "leaves" is how often the page asks to be left after the late result: once for a report
        // that was filed after all, not at all for a failure.
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("leaves");
        // Told it failed, the user hears that the report was filed after all
        // and sees the sub-task's details; a failure was told already.
        QTest::newRow("filed after all") << 1 << QStringList{QStringLiteral("Notification: The report has been submitted.")} << 1;
        QTest::newRow("failed after all") << 7 << QStringList() << 0;
    }

    // Without an answer the page frees itself after the guard; the result
    // that comes later still counts.
    void anUnansweredSubmissionEndsAfterTheGuard()
    {
        QFETCH(int, result);
        QFETCH(QStringList, notices);
        QFETCH(int, leaves);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        // Shortens the wait for a result to 300 ms, so the test does not sit through the normal
        // one.
        page.SetSendGuardInterval(300);
        QVERIFY(load(page, OpenSubtask(), 0));
        // An empty list means that the submission is taken but no result is sent, so only the
        // guard can end the wait.
        m_standIn.scriptEvents(QStringLiteral("SubmitTaskMReport"), QJsonArray());
        submitConfirmed(page);
        QVERIFY(!page.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(page.isEnabled(), kSlowWaitMs);
        // Reading the notice also removes it, so the next reading shows only what the late result
        // adds.
        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral("Notification: An error occurred. Please try again.")});
        const QJsonObject late{{"group_id", kSafetyTeam}, {"taskm_id", kDrillReview}, {"task_id", kOpenSubtask},
                               {"result", result}};
        m_standIn.inject(182, {QString::fromUtf8(QJsonDocument(late).toJson(QJsonDocument::Compact))});
        QVERIFY(HandOver(m_standIn));
        QVERIFY(PostedEventsHandled());
        QCOMPARE(TakeShownNotices(), notices);
        QCOMPARE(back.size(), leaves);
        QVERIFY(page.isEnabled());
        // Only once: the same result again is no one's.
        m_standIn.inject(182, {QString::fromUtf8(QJsonDocument(late).toJson(QJsonDocument::Compact))});
        QVERIFY(HandOver(m_standIn));
        QVERIFY(PostedEventsHandled());
        QVERIFY(TakeShownNotices().isEmpty());
        QCOMPARE(back.size(), leaves);
    }

    // Back's "Submit" on a form slower to build than the wait for the
    // result: the wait starts with the request, so the report is sent
    // before any "An error occurred" is told.
    void theWaitForTheResultStartsWithTheRequest()
    {
        // 1295 questions are enough for the form to be still building when load() returns, which
        // the check on IsBuilt() confirms.
        scriptUnreportedForm(kOpenSubtask, QStringLiteral("x"), TextQuestionsForm(1295, false));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        // With a guard of 1 ms, a wait that began at the press of "Submit" would be over long
        // before the form is whole, and the error would be told before a request existed.
        page.SetSendGuardInterval(1);
        QVERIFY(load(page, OpenSubtask(), 0));
        QVERIFY(!page.Form()->IsBuilt());
        // No result comes, so the error notice is expected here; what matters is that the request
        // is in the log by then.
        m_standIn.scriptEvents(QStringLiteral("SubmitTaskMReport"), QJsonArray());
        const int submitted = requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size();
        page.onBackReportDetails();
        UI_MessageBoxModal *question = OpenConfirmation();
        QVERIFY(question);
        emit question->SigChooseOk();
        question->close();
        QTRY_VERIFY_WITH_TIMEOUT(page.isEnabled(), kSlowWaitMs);
        QVERIFY(page.Form()->IsBuilt());
        // Exactly one request and one notice: the press made during the build is remembered once
        // and carried out once.
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size(), submitted + 1);
        QCOMPARE(TakeShownNotices(), QStringList{QStringLiteral("Notification: An error occurred. Please try again.")});
    }

    void submittingIsRefusedBeforeItAsks_data()
    {
        QTest::addColumn<int>("previousOpen");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("notice");
        // The online column is true in the first row and the count of open sub-tasks zero in the
        // second, so each refusal is tested on its own.
        QTest::newRow("previous sub-tasks open")
            << 2 << true
            << "Notification: You cannot submit the report for this sub-task until all previous sub-task(s) are completed.";
        QTest::newRow("offline") << 0 << false << "Notification: Network unavailable, please check your network settings.";
    }

    void submittingIsRefusedBeforeItAsks()
    {
        QFETCH(int, previousOpen);
        QFETCH(bool, online);
        QFETCH(QString, notice);
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.pre_task_uncompleted_num = previousOpen;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, info, 0));
        const int sent = requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size();
        // Switched only after the form has loaded, so the load itself is not affected.
        m_online = online;
        page.onSubmit();
        QVERIFY(!OpenConfirmation());
        QCOMPARE(TakeShownNotices(), QStringList{notice});
        // Leaving: straight back with open previous sub-tasks; otherwise the
        // question, whose "Submit" checks as Submit does.
        page.onBackReportDetails();
        // With earlier sub-tasks open nothing could be submitted anyway, so the page leaves
        // without a question. Offline it asks, and accepting gives the same notice as Submit and
        // keeps the page open.
        if (previousOpen) {
            QCOMPARE(back.size(), 1);
        } else {
            UI_MessageBoxModal *box = OpenConfirmation();
            QVERIFY(box);
            emit box->SigChooseOk();
            box->close();
            QCOMPARE(TakeShownNotices(), QStringList{notice});
            QCOMPARE(back.size(), 0);
        }
        QCOMPARE(requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size(), sent);
    }

    void readOnlyUnlessTheUserMayReportOnARunningTask_data()
    {
        // Submitting needs both: the right to report and a sub-task that is not completed. The
        // third row has the right and is refused all the same.
        QTest::addColumn<bool>("canReport");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("submittable");
        QTest::newRow("may report") << true << false << true;
        QTest::newRow("may not") << false << false << false;
        QTest::newRow("completed sub-task") << true << true << false;
    }

    void readOnlyUnlessTheUserMayReportOnARunningTask()
    {
        QFETCH(bool, canReport);
        QFETCH(bool, completed);
        QFETCH(bool, submittable);
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.task_id = kReportedSubtask;
        info.can_report = canReport;
        info.is_completed = completed;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, info, 1));
        // The button and the form's readOnly flag must agree, or the user could type answers that
        // cannot be sent or submit a form that takes none.
        QCOMPARE(page.SubmitButton()->isVisible(), submittable);
        QCOMPARE(page.Form()->readOnly, submittable ? 0 : 1);
        QCOMPARE(page.Form()->title->line_edit->text(), QStringLiteral("Classes counted at the assembly points"));
        QCOMPARE(page.Form()->locations.first()->latitude, QStringLiteral("40.712776"));
        QTRY_COMPARE_WITH_TIMEOUT(page.Form()->attachment->stored_rows.size(), 1, kSlowWaitMs);
        if (!submittable) {
            KeepScreenshot(&page, QStringLiteral("task_report_read_only"));
            QScrollBar *bar = page.Form()->scroll_area->verticalScrollBar();
            // Scrolls to the bottom for a second picture, as the whole report does not fit on one.
            bar->setValue(bar->maximum());
            KeepScreenshot(&page, QStringLiteral("task_report_read_only_end"));
            page.onBackReportDetails();
            QCOMPARE(back.size(), 1);
            return;
        }
        // Only viewed: back asks nothing; changed: back asks first.
        page.onBackReportDetails();
        // The signal only tells the page's owner, and here only the spy listens, so the page stays
        // usable and the test goes on to change the title. The count remains 1 after the second
        // Back because that one asks first.
        QCOMPARE(back.size(), 1);
        QVERIFY(!OpenConfirmation());
        page.Form()->title->line_edit->setText(QStringLiteral("Counted again"));
        page.onBackReportDetails();
        QCOMPARE(back.size(), 1);
        UI_MessageBoxModal *box = OpenConfirmation();
        QVERIFY(box);
        // Closed without choosing, so nothing is submitted and no box is left for the next test.
        box->close();
    }

    // A completed task's sub-task report opens read-only with its answers.
    // A long report the user may only read scrolls with End at once.
    void aLongReadOnlyReportScrollsWithTheKeys()
    {
        scriptReportedForm(kOpenSubtask, TextQuestionsForm(60, true));
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.can_report = false;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        // A widget gets the keyboard focus only in an active window, so the page is activated
        // before the load and checked after it.
        page.activateWindow();
        QVERIFY(load(page, info, 1));
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTRY_VERIFY_WITH_TIMEOUT(page.Form()->IsBuilt(), kSlowWaitMs);
        QScrollBar *bar = page.Form()->scroll_area->verticalScrollBar();
        // A maximum above 0 means that the report is taller than its view, without which End would
        // have nothing to scroll.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, kSlowWaitMs);
        QVERIFY(QApplication::focusWidget());
        // The key goes to whatever widget has the focus after loading, with no click by the test,
        // which is what a user who presses End at once would meet.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void aCompletedTasksReportOpens()
    {
        BllTaskMReportInfoStruct info;
        info.group_id = kSafetyTeam;
        info.taskm_id = 7045;
        info.task_id = 704501;
        info.task_name = QStringLiteral("Walk the corridors");
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, info, 1));
        QCOMPARE(bodiesOf(QStringLiteral("getSubtaskReportDetail")).last().value(QLatin1String("subtaskId")).toVariant().toLongLong(),
                 qint64(704501));
        QCOMPARE(page.Form()->title->line_edit->text(), QStringLiteral("Safety walk done"));
        QVERIFY(page.Form()->title->line_edit->isReadOnly());
        QVERIFY(!page.SubmitButton()->isVisible());
    }

    // The road in the group's collaboration: sub-task details, its report
    // row, the report page; back reloads the details.
    void theRouterOpensTheReportOfASubtask()
    {
        // Walks through the router's pages by calling the slots a user's clicks would reach. Each
        // page loads its data from the service, so every step waits for what the next one needs.
        TLCollaborationMainFrame router(nullptr);
        router.resize(620, 900);
        router.show();
        router.ShowGroupTasks(kSafetyTeam);
        GetOngoingTaskMListInfo task;
        task.taskMId = kDrillReview;
        router.onOngoingTaskMInfo(task);
        GetSubTaskListSubtaskInfo row;
        row.subtaskId = kReportedSubtask;
        // The sub-task can only be opened from the task's details, so that page must exist before
        // its row is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(router.OngoingDetailsPage(), kSlowWaitMs);
        router.onDetailsItemClicked(row);
        TLMessageSubtaskDetails *details = router.SubtaskDetailsPage();
        QVERIFY(details);
        // The details page is there at once, but its report row shows only after the reply has
        // come.
        QTRY_VERIFY_WITH_TIMEOUT(details->ReportRow() && details->ReportRow()->isVisible(), kSlowWaitMs);
        details->onItemClicked();
        TLMessageCollaborationReqFrame *page = router.ReportPage();
        QVERIFY(page);
        QCOMPARE(router.CurrentPage(), page);
        QTRY_VERIFY_WITH_TIMEOUT(page->Form() && page->Form()->isVisible(), kSlowWaitMs);
        // A submitted report: its answers, as kind 1 loads them.
        QCOMPARE(page->Form()->title->line_edit->text(), QStringLiteral("Classes counted at the assembly points"));
        QVERIFY(!bodiesOf(QStringLiteral("getSubtaskReportDetail")).isEmpty());
        KeepScreenshot(&router, QStringLiteral("task_report_from_the_router"));
        // Takes the place of the page's own Back. The router lets go of the report page somewhat
        // later, hence the wait, and must then show the details again.
        emit page->SigBackReportDetails();
        QTRY_VERIFY_WITH_TIMEOUT(!router.ReportPage(), kSlowWaitMs);
        QCOMPARE(router.CurrentPage(), router.SubtaskDetailsPage());
    }

    // An undecodable reply or XML that does not parse: the failure view, no
    // Submit; a retry asks both again.
    void aBadReplyShowsTheFailureView_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("undecodable") << "not json";
        // The JSON is sound here and the report inside it is cut off in a tag, so the failure
        // arises one step later than in the first row.
        QTest::newRow("unparsed report")
            << "{\"resultCode\":1,\"data\":{\"subtaskId\":6101,\"subtaskName\":\"x\",\"reportContent\":\"<Report><Title\"}}";
    }

    void aBadReplyShowsTheFailureView()
    {
        QFETCH(QString, reply);
        // Used directly instead of scriptAnswer(), which could only produce a well-formed
        // envelope.
        m_standIn.scriptReply(QStringLiteral("taskM/getSubtaskUnReportDetail"), reply);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        page.resize(600, 800);
        page.show();
        // load() is of no use here, as it waits for a visible form and the failure view comes
        // instead.
        page.LoadReport(OpenSubtask(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.LoadingPanel()->isVisible() && page.LoadingPanel()->FailureLine()->isVisible(), kSlowWaitMs);
        QVERIFY(!page.SubmitButton()->isVisible());
        // The script was used up by the first load, so the retry gets a proper form. One more
        // request for the task's state shows that the retry repeats both questions and not only
        // the one that failed.
        const int asked = bodiesOf(QStringLiteral("getTaskMStatusById")).size();
        page.onRetryLoading();
        QTRY_VERIFY_WITH_TIMEOUT(page.Form() && page.Form()->isVisible(), kSlowWaitMs);
        QCOMPARE(bodiesOf(QStringLiteral("getTaskMStatusById")).size(), asked + 1);
        QVERIFY(page.SubmitButton()->isVisible());
    }

    // Forms far beyond any real template, as a task's reply may carry them:
    // the page builds what fits within the bound and says once that the rest
    // cannot be shown (below the form, or under the deepest question of a
    // chain), and the report is written with the answers of what it shows,
    // dependent ones to the deepest level a form opens.
    void aHostileFormIsBoundedAndStillSubmits_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("answered"); // the dependent text boxes, in the form's order
        QTest::addColumn<bool>("cutShort");
        // The expected number follows from the bound: one part is set aside and each question
        // takes two, with the division rounding down. A bound of 10 would leave room for (10 - 1)
        // / 2 = 4 questions.
        QTest::newRow("twenty thousand questions")
            << ManyQuestionsForm(20000) << (ReportPartBudget::kMaxParts - 1) / 2 << QStringList{QStringLiteral("why")}
            << true;
        QStringList levels;
        // The boxes of the chain are named d0, d1 and so on. Panels open down to
        // kMaxReportPanelDepth, so the last one expected is one less than that number.
        for (int n = 0; n < kMaxReportPanelDepth; ++n)
            levels << QStringLiteral("d%1").arg(n);
        QTest::newRow("a chain of ten thousand levels") << SelectionChainForm(10000) << 1 << levels << true;
    }

    void aHostileFormIsBoundedAndStillSubmits()
    {
        QFETCH(QString, form);
        QFETCH(int, questions);
        QFETCH(QStringList, answered);
        QFETCH(bool, cutShort);
        scriptUnreportedForm(6101, QStringLiteral("x"), form);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLTaskmTplViewFrame *shown = page.Form();
        QTRY_VERIFY_WITH_TIMEOUT(shown->IsBuilt(), kSlowWaitMs);
        QCOMPARE(shown->choices.size(), questions);
        QStringList notes;
        // Collects the notes by their first word and counts only those that would show. Comparing
        // the whole list makes sure the note appears once and not at each place where something
        // was left out.
        for (const QLabel *label : shown->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("Sorry")) && label->isVisibleTo(shown))
                notes << label->text();
        QCOMPARE(notes, cutShort ? QStringList{QStringLiteral("Sorry, the rest of this report's form cannot be shown.")}
                                 : QStringList());
        shown->title->line_edit->setText(QStringLiteral("Done"));
        QStringList boxes;
        // Types an answer made from the box's own id into each dependent box, so that an answer
        // written to the wrong element would be seen in the sent report.
        for (TLSelectItemTextBox *box : shown->findChildren<TLSelectItemTextBox *>()) {
            box->text_edit->setPlainText(QStringLiteral("said ") + box->item_id);
            boxes << box->item_id;
        }
        // findChildren() follows the order of the widget tree, not that of the form, so both lists
        // are sorted before they are compared.
        boxes.sort();
        QStringList expected = answered;
        expected.sort();
        QCOMPARE(boxes, expected);

        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QDomDocument sent = lastSubmitted();
        QVERIFY(!sent.isNull());
        QCOMPARE(Find(sent, QStringLiteral("t")).attribute(QStringLiteral("value")), QStringLiteral("Done"));
        for (const QString &id : answered)
            QCOMPARE(Find(sent, id, true).attribute(QStringLiteral("value")), QStringLiteral("said ") + id);
    }

    // A long form builds a slice at a time: the page answers a key while the
    // form is still being built, and Submit comes with the whole form.
    void thePageAnswersWhileALongFormBuilds()
    {
        constexpr int kQuestions = 1295;
        scriptUnreportedForm(6101, QStringLiteral("x"), TextQuestionsForm(kQuestions, false));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, OpenSubtask(), 0));
        TLTaskmTplViewFrame *form = page.Form();
        // These two checks make sure the test really begins in the middle of the build; a form
        // that was complete at once would prove nothing.
        QVERIFY(!form->IsBuilt());
        QVERIFY(!page.SubmitButton()->isVisible());
        QScrollBar *bar = form->scroll_area->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // -1 stands for "not scrolled yet". The first change of the scroll bar stores how many
        // text boxes existed at that moment, and later changes leave the number alone.
        int builtWhenAnswered = -1;
        connect(bar, &QScrollBar::valueChanged, this, [&] {
            if (builtWhenAnswered < 0)
                builtWhenAnswered = form->textboxes.size();
        });
        // Posted and not sent, so the key waits in the event queue among the steps of the build as
        // a real one would; QTest::keyClick would deliver it at once. The queue takes ownership of
        // the event and deletes it.
        QCoreApplication::postEvent(form->scroll_area,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        QTRY_VERIFY(builtWhenAnswered >= 0);
        // Fewer than 1295 boxes at the first scroll means the key was served between two slices
        // and not after the last.
        QVERIFY2(builtWhenAnswered < kQuestions, qPrintable(QString::number(builtWhenAnswered)));
        QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        QCOMPARE(form->textboxes.size(), kQuestions);
        QVERIFY(page.SubmitButton()->isVisible());
    }

    // What is typed into the first fields of a long form while the rest
    // builds is never lost without a question: Back asks unless the answers
    // are those the report opened with, whether the form is whole yet or
    // not, and "Submit" there sends the whole form once it is built.
    void leavingAFormThatBuildsAsksFirst_data()
    {
        // A form to fill asks on the way out even when nothing was typed, as it has not been
        // reported yet. A report that exists asks only when an answer differs from the stored one.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("backWhileBuilding");
        QTest::addColumn<bool>("asks");
        QTest::newRow("a form to fill, typed into, back while it builds") << 0 << true << true << true;
        QTest::newRow("a form to fill, untouched, back while it builds") << 0 << false << true << true;
        QTest::newRow("a report changed while it builds, back when whole") << 1 << true << false << true;
        QTest::newRow("a report changed, back while it builds") << 1 << true << true << true;
        QTest::newRow("a report only viewed, back while it builds") << 1 << false << true << false;
        QTest::newRow("a report only viewed, back when whole") << 1 << false << false << false;
    }

    void leavingAFormThatBuildsAsksFirst()
    {
        QFETCH(int, kind);
        QFETCH(bool, typed);
        QFETCH(bool, backWhileBuilding);
        QFETCH(bool, asks);
        constexpr int kQuestions = 1295;
        if (kind == 1)
            scriptReportedForm(kOpenSubtask, TextQuestionsForm(kQuestions, true));
        else
            scriptUnreportedForm(kOpenSubtask, QStringLiteral("x"), TextQuestionsForm(kQuestions, false));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), kind));
        TLTaskmTplViewFrame *form = page.Form();
        QVERIFY(!form->IsBuilt());
        if (typed)
            QTest::keyClicks(form->textboxes.first()->text_edit, QStringLiteral("Seen at noon"));
        // Read back from the box rather than written out, because in an existing report the typed
        // words join the text that was there.
        const QString answered = form->textboxes.first()->text_edit->toPlainText();
        if (!backWhileBuilding)
            QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        page.onBackReportDetails();
        UI_MessageBoxModal *question = OpenConfirmation();
        // Compares the presence of a question with what the row expects, so an unwanted question
        // fails as well as a missing one.
        QCOMPARE(question != nullptr, asks);
        if (!asks) {
            QCOMPARE(back.size(), 1);
            return;
        }
        QCOMPARE(back.size(), 0);
        QCOMPARE(question->windowTitle(), QStringLiteral("Sub-task"));
        const int submitted = requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size();
        emit question->SigChooseOk();
        question->close();
        QVERIFY(!page.SubmitButton()->isVisible());
        // While the form still builds, accepting must send nothing yet: a report written now would
        // lack the later questions. With a whole form the request may already be out, so the count
        // is left unchecked.
        if (backWhileBuilding)
            QCOMPARE(requestsOf(m_standIn, QStringLiteral("SubmitTaskMReport")).size(), submitted);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        QVERIFY(form->IsBuilt());
        // q0 is the first text box, the one typed into before the form was whole; its text must
        // have lasted through the rest of the build.
        QCOMPARE(Find(lastSubmitted(), QStringLiteral("q0")).attribute(QStringLiteral("value")), answered);
    }

    // A text box answer the text box shows otherwise than the report holds
    // it (a Windows line break, a no-break space, a line separator), in the
    // first slice of a long form or in its last: Back from the unchanged
    // report asks nothing, and a submit that changed another answer sends
    // it back as stored.
    void anUntouchedAnswerStaysAsStored_data()
    {
        QTest::addColumn<bool>("inFirstSlice");
        QTest::addColumn<QString>("stored");
        // Each stored text holds a character that a text box gives back changed, so comparing the
        // box with the report would report a change no one made.
        const QList<QPair<const char *, QString>> answers{
            {"a Windows line break", QStringLiteral("Stairs\r\nfloor 2")},
            {"a no-break space", QStringLiteral("Room") + QChar(0x00A0) + QStringLiteral("12")},
            {"a line separator", QStringLiteral("North") + QChar(QChar::LineSeparator) + QStringLiteral("gate")}};
        for (const auto &answer : answers) {
            QTest::addRow("%s, first slice", answer.first) << true << answer.second;
            QTest::addRow("%s, last slice", answer.first) << false << answer.second;
        }
    }

    void anUntouchedAnswerStaysAsStored()
    {
        QFETCH(bool, inFirstSlice);
        QFETCH(QString, stored);
        // toHtmlEscaped() takes care of the characters that XML reserves, but leaves the line
        // break itself in the attribute as it is.
        const QString field = QStringLiteral("<Textbox name=\"Where?\" item-id=\"w\" value=\"%1\" length=\"\"/>")
                                  .arg(stored.toHtmlEscaped());
        QString report = TextQuestionsForm(1295, true);
        // The first ">" ends the opening tag of the report, and the last "<" begins its closing
        // tag. In "<R><A/></R>" these places are 3 and 7, so the field becomes the first or the
        // last child.
        report.insert(inFirstSlice ? report.indexOf(QLatin1Char('>')) + 1 : report.lastIndexOf(QLatin1Char('<')),
                      field);
        scriptReportedForm(kOpenSubtask, report);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 1));
        TLTaskmTplViewFrame *form = page.Form();
        QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        page.onBackReportDetails();
        QVERIFY(!OpenConfirmation());
        QCOMPARE(back.size(), 1);

        // The answer to change must not be the one under test: with "w" in front that is the
        // second box, otherwise the first.
        TLPainTextEdit *other = form->textboxes.at(inFirstSlice ? 1 : 0)->text_edit;
        other->setPlainText(QStringLiteral("Seen at noon"));
        submitConfirmed(page);
        // Two in all: the Back that asked nothing already gave one, and the submission gives the
        // other.
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 2, kSlowWaitMs);
        QCOMPARE(Find(lastSubmitted(), QStringLiteral("w")).attribute(QStringLiteral("value")), stored);
    }

    // Fields no one touched, past the first slice of a long report and in a
    // dependent panel opened as the form ends: a Time stored empty, which
    // shows the current time, and an option stored as "0". Back's question
    // leads to a Submit that sends each as the report gave it, and what
    // the user changed as changed.
    void untouchedFieldsOfALongReportSubmitAsGiven_data()
    {
        QTest::addColumn<bool>("backWhileBuilding");
        QTest::newRow("back while it builds") << true;
        QTest::newRow("back when whole") << false;
    }

    void untouchedFieldsOfALongReportSubmitAsGiven()
    {
        QFETCH(bool, backWhileBuilding);
        // The extra fields go in after 150 questions, so they are not part of the first slice; the
        // check on IsBuilt() after the load confirms that the form is still growing.
        QString report = TextQuestionsForm(150, true);
        report.insert(report.lastIndexOf(QLatin1Char('<')),
                      QStringLiteral("<Time name=\"When?\" item-id=\"tm\" value=\"\"/>"
                                     "<Choice name=\"Seen?\" item-id=\"c\" type=\"single\" showmode=\"inline\">"
                                     "<Option name=\"Yes\" item-id=\"c-y\" value=\"1\"/>"
                                     "<Option name=\"No\" item-id=\"c-n\" value=\"0\"/></Choice>"
                                     "<Selection name=\"Seen?\" item-id=\"c\"><Group name=\"Yes\" item-id=\"c-y\" count=\"1\">"
                                     "<Time name=\"Since?\" item-id=\"d-tm\" value=\"\"/></Group></Selection>"));
        scriptReportedForm(kOpenSubtask, report);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 1));
        TLTaskmTplViewFrame *form = page.Form();
        QVERIFY(!form->IsBuilt());
        // The cursor stands at the start of the stored "Answer 0", so the typed words come before
        // it and the result is "Seen: Answer 0".
        QTest::keyClicks(form->textboxes.first()->text_edit, QStringLiteral("Seen: "));
        if (!backWhileBuilding)
            QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        page.onBackReportDetails();
        UI_MessageBoxModal *question = OpenConfirmation();
        QVERIFY(question);
        emit question->SigChooseOk();
        question->close();
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        QCOMPARE(form->times.size(), 1);
        // The field shows a time although the report stores none. The sent value must still be
        // empty, since what is shown here was not chosen by the user.
        QVERIFY(!form->times.first()->line_edit->text().isEmpty());
        const QDomDocument sent = lastSubmitted();
        QCOMPARE(Find(sent, QStringLiteral("q0")).attribute(QStringLiteral("value")), QStringLiteral("Seen: Answer 0"));
        QCOMPARE(Find(sent, QStringLiteral("q149")).attribute(QStringLiteral("value")), QStringLiteral("Answer 149"));
        QCOMPARE(Find(sent, QStringLiteral("tm")).attribute(QStringLiteral("value")), QString());
        QCOMPARE(Find(sent, QStringLiteral("c-y")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        // An option that is not chosen is normally written with an empty value. This one was
        // stored as "0" and not touched, so it has to stay "0".
        QCOMPARE(Find(sent, QStringLiteral("c-n")).attribute(QStringLiteral("value")), QStringLiteral("0"));
        QCOMPARE(Find(sent, QStringLiteral("d-tm"), true).attribute(QStringLiteral("value")), QString());
    }

    // A click on an option's words and a Submit pressed at once, before a
    // double click's time has passed, send the option as chosen.
    void anOptionClickedByItsWordsAndSubmittedAtOnceIsSent()
    {
        // The report starts with "No" chosen, so the click has to set c-y to "1" and clear c-n,
        // and either one going missing is seen.
        scriptReportedForm(kOpenSubtask,
                           QStringLiteral("<Report><Choice name=\"Seen?\" item-id=\"c\" type=\"single\" "
                                          "showmode=\"inline\"><Option name=\"Yes\" item-id=\"c-y\" value=\"\"/>"
                                          "<Option name=\"No\" item-id=\"c-n\" value=\"1\"/></Choice></Report>"));
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 1));
        TLTaskmTplViewFrame *form = page.Form();
        QVERIFY(form->IsBuilt());
        // The click goes to the words beside the button, where a second click might still follow.
        // The next line presses Submit without giving the event loop time, so a choice held back
        // until that time is over would be missed.
        QTest::mouseClick(form->choices.first()->rows.first()->label, Qt::LeftButton);
        QTest::mouseClick(page.SubmitButton(), Qt::LeftButton);
        UI_MessageBoxModal *box = OpenConfirmation();
        QVERIFY(box);
        emit box->SigChooseOk();
        box->close();
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QDomDocument sent = lastSubmitted();
        QCOMPARE(Find(sent, QStringLiteral("c-y")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        QCOMPARE(Find(sent, QStringLiteral("c-n")).attribute(QStringLiteral("value")), QString());
    }

    // An option the user chooses while a long report builds opens its panel
    // as the form ends: the panel's Time, stored empty, shows the current
    // time, and a submit sends what it shows, as for a choice made once the
    // form is whole.
    void aPanelOpenedWhileTheFormBuildsSubmitsAsShown_data()
    {
        QTest::addColumn<bool>("whileBuilding");
        QTest::newRow("chosen while it builds") << true;
        QTest::newRow("chosen when whole") << false;
    }

    void aPanelOpenedWhileTheFormBuildsSubmitsAsShown()
    {
        QFETCH(bool, whileBuilding);
        // The choice is handed to TextQuestionsForm so that it is there from the first slice and
        // can be clicked while the rest is still being built. Neither option is preset, so the
        // panel comes from the click alone.
        const QString report = TextQuestionsForm(
            1295, true,
            QStringLiteral("<Choice name=\"Seen?\" item-id=\"c\" type=\"single\" showmode=\"inline\">"
                           "<Option name=\"Yes\" item-id=\"c-y\" value=\"\"/>"
                           "<Option name=\"No\" item-id=\"c-n\" value=\"\"/></Choice>"
                           "<Selection name=\"Seen?\" item-id=\"c\"><Group name=\"Yes\" item-id=\"c-y\" count=\"1\">"
                           "<Time name=\"Since?\" item-id=\"d-tm\" value=\"\"/></Group></Selection>"));
        scriptReportedForm(kOpenSubtask, report);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QSignalSpy back(&page, &TLMessageCollaborationReqFrame::SigBackReportDetails);
        QVERIFY(load(page, OpenSubtask(), 1));
        TLTaskmTplViewFrame *form = page.Form();
        QVERIFY(!form->IsBuilt());
        if (!whileBuilding)
            QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        QTest::mouseClick(form->choices.first()->rows.first()->radio_button, Qt::LeftButton);
        // The panel of an option chosen during the build opens when the form ends, so both rows
        // wait for the whole form before submitting.
        QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        submitConfirmed(page);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        const QDomDocument sent = lastSubmitted();
        QCOMPARE(Find(sent, QStringLiteral("c-y")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        // The opposite of an untouched preset panel: the user opened this one, so the time it
        // shows counts as an answer and must not be sent empty.
        QVERIFY(!Find(sent, QStringLiteral("d-tm"), true).attribute(QStringLiteral("value")).isEmpty());
    }

    // A submitted report is read-only from its first slice on: a click on
    // another option while the rest builds changes neither the answer nor
    // the dependent items shown.
    void aReadOnlyReportTakesNoClickWhileItBuilds()
    {
        // Both options have a group of their own, "Yes" with a stored answer and "No" without. A
        // click that got through would therefore swap the panel as well as the mark.
        const QString report = TextQuestionsForm(
            1295, true,
            QStringLiteral("<Choice name=\"Was every exit clear?\" item-id=\"ex\" type=\"single\" showmode=\"inline\">"
                           "<Option name=\"Yes\" item-id=\"ex-yes\" value=\"1\"/>"
                           "<Option name=\"No\" item-id=\"ex-no\" value=\"\"/></Choice>"
                           "<Selection name=\"Was every exit clear?\" item-id=\"ex\">"
                           "<Group name=\"Yes\" item-id=\"ex-yes\"><Textbox name=\"Checked by?\" item-id=\"by\" "
                           "value=\"Jamie\"/></Group><Group name=\"No\" item-id=\"ex-no\">"
                           "<Textbox name=\"Which exit?\" item-id=\"which\" value=\"\"/></Group></Selection>"));
        scriptReportedForm(kOpenSubtask, report);
        BllTaskMReportInfoStruct info = OpenSubtask();
        info.can_report = false;
        TLMessageCollaborationReqFrame page(nullptr, 0);
        QVERIFY(load(page, info, 1));
        TLTaskmTplViewFrame *form = page.Form();
        QVERIFY(!form->IsBuilt());
        TLTaskmPreviewChoice *exits = form->choices.first();
        TLTaskmPreviewChoiceItem *yes = exits->rows.at(0);
        TLTaskmPreviewChoiceItem *no = exits->rows.at(1);
        QTest::mouseClick(no->radio_button, Qt::LeftButton);
        // Checked at once and again when the form is whole, since a click taken during the build
        // might take effect only at its end.
        QVERIFY(yes->IsChecked());
        QVERIFY(!no->IsChecked());
        QTRY_VERIFY_WITH_TIMEOUT(form->IsBuilt(), kSlowWaitMs);
        QVERIFY(yes->IsChecked());
        QVERIFY(!no->IsChecked());
        // Comparing the keys shows that the panel of "Yes" is open and that none was made for
        // "No".
        QCOMPARE(exits->inline_panels.keys(), QList<TLTaskmPreviewChoiceItem *>{yes});
    }

    // A form refused for its shape reads no better the next time: it is
    // said so, with nothing to reload.
    void aFormRefusedForItsShapeCannotBeShown()
    {
        // Well-formed XML, but 300 groups deep, so it is the shape that is refused and not the
        // syntax. That separates this case from the failure view, which offers a retry.
        const QString deep = QStringLiteral("<Report>") + QString(QStringLiteral("<Group>")).repeated(300) +
                             QString(QStringLiteral("</Group>")).repeated(300) + QStringLiteral("</Report>");
        scriptUnreportedForm(6101, QStringLiteral("x"), deep);
        TLMessageCollaborationReqFrame page(nullptr, 0);
        page.resize(600, 800);
        page.show();
        page.LoadReport(OpenSubtask(), 0);
        // Waits for the label and not for a form, which exists but stays hidden, along with the
        // loading panel and Submit.
        QTRY_VERIFY(page.RefusedLabel()->isVisible());
        QCOMPARE(page.RefusedLabel()->text(), QStringLiteral("Sorry, this report's form cannot be shown."));
        QVERIFY(!page.LoadingPanel()->isVisible());
        QVERIFY(!page.Form()->isVisible());
        QVERIFY(!page.SubmitButton()->isVisible());
        // A load that follows starts from the spinner again.
        page.LoadReport(OpenSubtask(), 0);
        QVERIFY(!page.RefusedLabel()->isVisible());
        // Only the first request was scripted, so the second load gets the sub-task's ordinary
        // form and shows it.
        QTRY_VERIFY(page.Form() && page.Form()->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order
// they are declared. The moc output is included below because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_MAIN(TstTaskReport)
#include "tst_task_report.moc"

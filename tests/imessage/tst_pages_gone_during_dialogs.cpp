// A dialog that a page of a group runs (a file to send or to save as, a
// date, an attachment) keeps the user as long as the user takes; the page
// may go meanwhile: the service closes the group, which takes the group's
// frame and every page in it. The page's handler then ends without touching
// what went, whatever the user answers.
#include "collaboration/tl_tesk_template_default_start_edit.h"
#include "message/tl_message_frame.h"
#include "message/tl_message_group_frame.h"
#include "message/tl_qpush_button.h"
#include "report_form/tl_report_preview_attachment.h"
#include "report_form/tl_report_preview_fields.h"
#include "tl_basic_button.h"
#include "tl_calendar.h"
#include "tl_map_mode.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

constexpr qint64 kGradeFour = 810006;
constexpr int kNoticeGroupRemoveSlot = 26;

// The user at the dialog while its page goes: once the dialog is up, the
// page is made to go; once it has gone, the dialog, if it is still there,
// is answered (the file chosen, the date taken).
class AnswerOnceThePageWent : public QObject
{
public:
    AnswerOnceThePageWent(QObject *page, std::function<void()> takePage, const QString &file)
        : m_page(page)
        , m_takePage(std::move(takePage))
        , m_file(file)
    {
        connect(&m_poll, &QTimer::timeout, this, &AnswerOnceThePageWent::step);
        m_poll.start(10);
    }

    bool pageTaken = false;
    bool answered = false;

private:
    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_deadline.hasExpired()) {
            if (modal)
                QMetaObject::invokeMethod(modal, "reject");
            return;
        }
        const bool dialog = qobject_cast<QFileDialog *>(modal) || qobject_cast<UICalendar *>(modal);
        if (!pageTaken) {
            if (dialog) {
                pageTaken = true;
                m_takePage();
            }
            return;
        }
        if (m_page || answered)
            return;
        answered = true;
        if (auto *calendar = qobject_cast<UICalendar *>(modal)) {
            calendar->OkButton()->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            files->selectFile(m_file);
            if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_file);
            QMetaObject::invokeMethod(files, "accept");
        }
    }

    QPointer<QObject> m_page;
    std::function<void()> m_takePage;
    QString m_file;
    QTimer m_poll;
    QDeadlineTimer m_deadline{kSlowWaitMs};
};

TLQPushButton *ToolButton(QWidget *view, const QString &toolTip)
{
    for (TLQPushButton *button : view->findChildren<TLQPushButton *>())
        if (button->toolTip().contains(toolTip))
            return button;
    return nullptr;
}

} // namespace

class TstPagesGoneDuringDialogs : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    QTemporaryDir files_;

    // The group open in the messaging window, as a click in the group list opens it.
    TLMessageGroupFrame *OpenGroup()
    {
        TLMessageFrame *window = TLMessageFrame::getInstance();
        window->onAddGroup(kGradeFour, QStringLiteral("Grade 4 Teachers"), 1);
        window->show();
        return qobject_cast<TLMessageGroupFrame *>(window->CurrentWorkspace());
    }

    void CloseGroupFromTheService()
    {
        session_.stand_in.inject(kNoticeGroupRemoveSlot, {QStringLiteral("{\"group_id\":%1}").arg(kGradeFour)});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        QVERIFY(files_.isValid());
        // The maps are web pages of their own tests; here they stay closed.
        MapMode = 2;
    }

    void cleanup()
    {
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TakeShownBoxes();
    }

    void aGroupClosedDuringAFileDialogSendsAndSavesNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("exportName");
        QTest::newRow("file to send") << "send" << "FileNoticeSend";
        QTest::newRow("file to save as") << "save as" << "SaveAsFileNotice";
    }

    void aGroupClosedDuringAFileDialogSendsAndSavesNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, exportName);
        const QString file = WriteFileIn(files_, QStringLiteral("plan.txt"), "fire drill plan");
        QVERIFY(!file.isEmpty());
        QPointer<TLMessageGroupFrame> group = OpenGroup();
        QVERIFY(group);
        TLMessageNoticeInfoFrame *notice = group->MessageInfoFrame()->NoticeFrame();
        QVERIFY(notice);
        TLMessageChatInfoFrame *chat = notice->ChatFrame(-1);
        QVERIFY(chat);
        std::function<void()> ask;
        if (dialog == QLatin1String("send")) {
            TLQPushButton *tool = ToolButton(chat, QStringLiteral("Send File"));
            QPushButton *sendFile = tool ? tool->findChild<QPushButton *>() : nullptr;
            QVERIFY(sendFile);
            ask = [sendFile] { sendFile->click(); };
        } else {
            QSignalSpy settled(notice, &TLMessageNoticeInfoFrame::SigSendInfoRes);
            emit chat->SigSendFile(file);
            QCOMPARE(notice->PendingNotices().size(), 1);
            const qint64 sql = notice->PendingNotices().begin()->sql_id;
            QVERIFY(settled.wait(kSlowWaitMs));
            TLMessageChatInfoItem *row = RowOf(notice, -1, sql);
            QVERIFY(row);
            ask = [row] { row->onSaveAsFile(); };
        }
        session_.stand_in.drain();
        const int before = session_.CountOf(exportName);

        AnswerOnceThePageWent user(group, [this] { CloseGroupFromTheService(); }, file);
        ask();
        QVERIFY(user.pageTaken);
        QVERIFY(!group);
        session_.stand_in.drain();
        QCOMPARE(session_.CountOf(exportName), before);
    }

    void aPageGoneDuringItsDialogTakesNoAnswer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("task due time") << "due time";
        QTest::newRow("report time") << "report time";
        QTest::newRow("report attachment") << "attachment";
    }

    // The page's window goes the way a closed group takes it: deleted
    // later, while the dialog runs.
    void aPageGoneDuringItsDialogTakesNoAnswer()
    {
        QFETCH(QString, page);
        const QString file = WriteFileIn(files_, QStringLiteral("photo.txt"), "attachment");
        QVERIFY(!file.isEmpty());
        QPointer<QWidget> window = new QWidget;
        window->resize(600, 400);
        QPointer<QWidget> shown;
        std::function<void()> ask;
        if (page == QLatin1String("due time")) {
            auto *editor = new TLTeskTemplateDefaultStartEdit(window);
            shown = editor;
            ask = [editor] { QMetaObject::invokeMethod(editor, "onShowDueTime"); };
        } else if (page == QLatin1String("report time")) {
            auto *time = new TLReportPreviewTime(window);
            shown = time;
            ask = [time] { time->calendar_button->click(); };
        } else {
            auto *attachment = new TLReportPrevieAttachment(window);
            attachment->editable = true;
            shown = attachment;
            ask = [attachment] { attachment->add_button->click(); };
        }
        window->show();
        AnswerOnceThePageWent user(shown, [window] { window->deleteLater(); }, file);
        ask();
        QVERIFY(user.pageTaken);
        QVERIFY(!shown);
        QVERIFY(user.answered);
    }
};

QTEST_MAIN(TstPagesGoneDuringDialogs)
#include "tst_pages_gone_during_dialogs.moc"

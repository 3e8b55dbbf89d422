// The message list's rows: what each builder makes of a notice, what a row
// emits for a press or a menu entry, and how the list places rows.
#include "map_position/tl_locationshow.h"
#include "message/tl_checkin_item_frame.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_e911_frame.h"
#include "message/tl_message_file_frame.h"
#include "message/tl_message_row_metrics.h"
#include "message/tl_message_text_frame.h"
#include "message/tl_message_tips_window.h"
#include "message/tl_message_up_tips_window.h"
#include "message/tl_package_bubble.h"
#include "message/tl_package_content.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_conversation_samples.h"
#include "tl_event_counter.h"
#include "tl_slow_wait.h"
#include "tl_recording_map_page.h"
#include "tl_speech_bubble.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <limits>
#include <memory>

using namespace conversation_samples;
using Item = TLMessageChatInfoItem;
namespace bubble = tolvaren::basic::bubble;

// Builder is the pointer-to-member type through which a sample names the list method that makes
// its row, called as (list.*s.builder)(...). The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace below; initTestCase then registers the type
// at run time.
Q_DECLARE_METATYPE(Builder)

namespace {

// A text bubble of the kind, its text escaped as the list does, laid out in
// a bubble of 400.
// The height of a bubble's text view: 35 at least while the text with the
// view's 3 more is lower, else the text's own.
int TextViewHeight(int textHeight)
{
    const double s = GetDpiScaleFactor();
    // At scale 1 a text of 31 gives 34, which is below 35, so the view is 35 high; a text of 32
    // gives 35, which is not below, so the result is the text's own 32. The step is therefore not
    // a plain maximum: just past the limit the view is lower than the floor. At scale 1.5 a text
    // of 49 gives 52 / 1.5 = 34.7 and so int(52.5) = 52, while 50 stays 50.
    return (textHeight + 3) / s < 35 ? int(35 * s) : textHeight;
}

// Escapes the text before handing it over as rich, so that markup typed by a member arrives as
// characters and only what the frame adds itself acts as markup. The kind is given twice, to the
// constructor and as the row kind, as the other tests with a bare frame do.
std::unique_ptr<TLMessageTextFrame> TextFrameOf(int kind, const QString &text)
{
    auto frame = std::make_unique<TLMessageTextFrame>(kind);
    frame->SetRowKind(kind);
    frame->SetText(text.toHtmlEscaped(), true);
    frame->SetMaxWidth(400);
    return frame;
}

// Records the addresses the desktop was asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Desktop URL handlers belong to the whole process. While this object lives, an openUrl call
    // for one of the five schemes lands in its slot instead of starting a browser, so a test has
    // to create it before the click that may open something.
    OpenedUrls()
    {
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Takes the same five schemes off again, because a registration left behind would go on naming
    // a destroyed receiver for the tests that follow. A scheme added to the constructor's list has
    // to be added here too.
    ~OpenedUrls() override
    {
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public slots:
    // Found by Qt through the name "open" given to setUrlHandler, so it must remain a slot taking
    // a QUrl and keep that name; a rename would still compile and then record nothing.
    void open(const QUrl &url) { urls << url; }
};

// A list shown at a given size, its rows laid out.
struct ShownList
{
    // Showing the list and running the event loop once delivers the resize and show events, so
    // that the viewport has its real size before rows are added. Tests about scrolling pass a
    // small height such as 400 to make the rows overflow the view.
    explicit ShownList(int width = 600, int height = 800)
    {
        list.resize(width, height);
        list.show();
        QCoreApplication::processEvents();
    }
    // Finishes the layout that the canvas otherwise does in slices, then lets the events this
    // caused run, such as changes of the scroll bar's range. Row rectangles and scroll positions
    // are read after this call, because before it rows may still be waiting for their height.
    void Settle()
    {
        list.Canvas()->FinishLayout();
        QCoreApplication::processEvents();
    }
    // The point of a row's target, in canvas coordinates.
    QPoint PointOf(Item *row, RowTarget target)
    {
        Settle();
        const int index = list.Canvas()->IndexOf(row);
        const QRect rect = list.Canvas()->RowRect(index);
        // Asks the row's own hit test on a grid of 2 pixels, top to bottom and left to right, and
        // returns the first match. The hit test takes row coordinates and the result is moved by
        // the row's corner: a row at (0, 120) that answers at (40, 6) gives (40, 126). The scan
        // ties the tests to what the row answers rather than to fixed positions.
        for (int y = 0; y < rect.height(); y += 2)
            for (int x = 0; x < rect.width(); x += 2)
                if (row->HitTest(QPoint(x, y)).target == target)
                    return rect.topLeft() + QPoint(x, y);
        // No grid point answered with the target. Callers use this both ways: Click treats it as a
        // failure, while the test of words with a user before the host expects exactly this value
        // for an anchor.
        return QPoint(-1, -1);
    }
    // Sends a real mouse press and release to the canvas, so the click passes the canvas's own
    // routing instead of calling the row directly. When the target is not found, QVERIFY2 records
    // the failure and returns from this helper before a button is pressed.
    void Click(Item *row, RowTarget target, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint point = PointOf(row, target);
        QVERIFY2(point.x() >= 0, "target not found on the row");
        QTest::mouseClick(list.Canvas(), button, Qt::NoModifier, point);
    }
    // What a text row's selectable text shows; empty when the row has none.
    QString OverlayHtml(Item *row, bool *rich = nullptr)
    {
        Settle();
        QRect rect;
        QString html;
        bool isRich = false;
        QFont font;
        if (!row->TextOverlay(&rect, &html, &isRich, &font))
            return QString();
        if (rich)
            *rich = isRich;
        return html;
    }
    // The user pages up to the oldest rows.
    void PageUpToTheTop()
    {
        QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
        // triggerAction moves the bar the way a user's paging does and emits actionTriggered,
        // which setValue would not. Code that tells a user's scrolling from the program's own
        // therefore sees the former. The loop ends because the value is held at the minimum once a
        // page step would pass it.
        while (bar->value() > 0)
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCoreApplication::processEvents();
    }
    // A row holding painters though it is more than a view's height from the
    // view; -1 when there is none.
    int FarRowWithPainters()
    {
        TLMessageChatCanvas *canvas = list.Canvas();
        const int viewTop = list.ScrollArea()->verticalScrollBar()->value();
        const int viewHeight = list.ScrollArea()->viewport()->height();
        // The band reaches one view height above the view and one below it. With the view at 1000
        // and 400 high it covers 600 to 1399 plus the 400 below, that is y 600 to 1799. A row that
        // only touches the band counts as near and may keep its painters.
        const QRect kept(0, viewTop - viewHeight, canvas->width(), 3 * viewHeight);
        for (int index = 0; index < canvas->RowCount(); ++index) {
            if (canvas->RowAt(index)->HasPainters() && !canvas->RowRect(index).intersects(kept))
                return index;
        }
        return -1;
    }
    TLMessageChatInfo list;
};

// The 1 is the notice type of a text. The id becomes the notice's sql_id, which is the key that
// Row() looks up and by which repeated notices are recognised, so rows of one list need different
// ids.
NoticeInfoStruct Text(qint64 id, const QString &msg, bool own = false)
{
    NoticeInfoStruct n = Notice(id, 1, own);
    n.msg = msg;
    return n;
}

// A received text row of a sender, laid out at the width.
std::unique_ptr<Item> NamedTextRow(const QString &name, int width)
{
    auto row = std::make_unique<Item>();
    row->SetupPackageLayout(1, 0, false, 1);
    NoticeInfoStruct n = Text(1, QStringLiteral("hi"));
    n.sender_name = name;
    row->SetNoticeInfo(n);
    row->SetNameText(name);
    row->HeightForWidth(width);
    return row;
}

// The text of a member's (or the user's own) text row as its row shows
// it, laid out in a document of the row's font; null when the row shows none.
std::unique_ptr<QTextDocument> ShownTextOfRow(const QString &msg, bool own)
{
    ShownList shown;
    // The second argument is the row kind: 2 for the user's own notice, 1 for a received one. It
    // has to agree with the notice's own flag, which is why both are derived from the same
    // parameter.
    shown.list.onAddMsgInfo(false, own ? 2 : 1, Text(1, msg, own));
    shown.Settle();
    QRect rect;
    QString html;
    bool rich = false;
    QFont font;
    if (!shown.list.Row(1)->TextOverlay(&rect, &html, &rich, &font))
        return nullptr;
    // The document is built from copies of the markup and font, so it stays valid after the list
    // is destroyed on return. Choosing setHtml or setPlainText by the row's flag matters, because
    // plain text read as HTML would lose its spaces and anything that looks like a tag.
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    if (rich)
        document->setHtml(html);
    else
        document->setPlainText(html);
    return document;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table for
// its partner. Tests build their own list, row or frame, so they do not depend on their order. The
// same codes recur throughout: a builder takes a flag that is true for an older page, a row kind
// (1 received, 2 own, 202 external) and the notice. What is set for the whole process, such as the
// application font, the DPI source or URL handlers, has to be restored by the test that changes
// it.
class TstConversationRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Rows would ask the library for group states; group 0 asks nothing.
        qRegisterMetaType<Builder>();
    }

    void everyBuilderMakesItsRow_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("name");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<int>("packageKind");
        QTest::addColumn<int>("bubbleKind");
        // The row carries only the sample's position as a number, and the test makes the list of
        // samples again to fetch it. That keeps Sample itself out of the test data, which would
        // need another registered type.
        const QList<Sample> samples = EveryKind();
        const int bubbleRow = int(Item::ContentKind::Bubble);
        const int package = int(Item::ContentKind::Package);
        const int left = int(Item::Shape::LeftStack);
        const int rightStack = int(Item::Shape::RightStack);
        const int rightRow = int(Item::Shape::RightRow);
        const QString managers = QStringLiteral("<font color=#0599e9>@All Managers</font>");
        const struct
        {
            int content, shape;
            bool name;
            QString receiver;
            int packageKind, bubbleKind;
        } expected[] = {
            {package, left, true, {}, 1, 0},                         // text received
            {package, rightRow, false, {}, 1, 0},                    // text own, mark inside the text
            {package, rightRow, false, {}, 1, 0},                    // text own failed
            {bubbleRow, left, true, {}, 0, bubble::Audio},           // audio received
            {bubbleRow, rightStack, false, {}, 0, bubble::Audio},    // audio own
            {bubbleRow, left, true, managers, 0, bubble::Image},     // picture to managers
            {bubbleRow, rightStack, false, {}, 0, bubble::Image},    // picture own
            {bubbleRow, left, true, {}, 0, bubble::Video},           // video received
            {package, left, true, {}, 2, 0},                         // file received
            {package, rightStack, false, {}, 2, 0},                  // file own
            {bubbleRow, left, true, {}, 0, bubble::Location},        // location received
            {package, rightStack, false, {}, 4, 0},                  // e-mail own
            {package, left, true, {}, 5, 0},                         // SMS received (empty name)
            {package, left, true, {}, 6, 0},                         // external received
            {int(Item::ContentKind::News), left, true, {}, 0, 0},    // news received
            {int(Item::ContentKind::Calendar), rightRow, false, {}, 0, 0}, // calendar own
        };
        for (int i = 0; i < samples.size(); ++i) {
            // Other tests take samples by number: 0 is the received text, 2 the failed own text, 6
            // the own picture and 13 the external message. Reordering the samples breaks those as
            // well as the table above.
            QTest::newRow(qPrintable(samples.at(i).name))
                << i << expected[i].content << expected[i].shape << expected[i].name << expected[i].receiver
                << expected[i].packageKind << expected[i].bubbleKind;
        }
    }

    void everyBuilderMakesItsRow()
    {
        QFETCH(int, sample);
        QFETCH(int, content);
        QFETCH(int, shape);
        QFETCH(bool, name);
        QFETCH(QString, receiver);
        QFETCH(int, packageKind);
        QFETCH(int, bubbleKind);
        Sample s = EveryKind().at(sample);
        s.notice.group_id = 0;
        // The list is never shown here: content, shape, name and state are already settled when
        // the builder returns, so no layout has to be waited for.
        TLMessageChatInfo list;
        (list.*s.builder)(false, s.row_kind, s.notice);
        Item *row = list.Row(s.notice.sql_id);
        QVERIFY(row);
        QCOMPARE(int(row->Content()), content);
        QCOMPARE(int(row->LayoutShape()), shape);
        QCOMPARE(row->HasNameLabel(), name);
        QCOMPARE(row->ReceiverText(), receiver);
        QCOMPARE(row->TimeText(), list.GetSendTimer(s.notice.send_time));
        QCOMPARE(row->NoticeInfo().sql_id, s.notice.sql_id);
        if (packageKind)
            QCOMPARE(row->PackageState().package_kind, packageKind);
        if (content == int(Item::ContentKind::Bubble))
            QCOMPARE(row->BubbleState().kind, bubbleKind);
        // Received notices show the sender (an e-mail or SMS does not).
        const bool namedKind = s.row_kind == 1 || s.row_kind == 202;
        // Types 19 and 20 are the SMS and the e-mail. The received SMS shows the difference
        // between the two name checks: its row has a name label, but the text in it is empty,
        // whereas an own row has no label at all.
        const bool nameless = s.notice.notice_type == 19 || s.notice.notice_type == 20;
        QCOMPARE(row->NameText(), namedKind && !nameless ? s.notice.sender_name : QString());
        // A repeated notice adds nothing and leaves the first row.
        NoticeInfoStruct again = s.notice;
        again.msg = QStringLiteral("changed");
        (list.*s.builder)(false, s.row_kind, again);
        QCOMPARE(list.NoticeCount(), 1);
        // The pointer is compared, not just the count: a row that had been replaced by a new one
        // with the same id would also leave one notice, but would break whoever holds the first
        // row.
        QCOMPARE(list.Row(s.notice.sql_id), row);
    }

    void sidesColoursAndFailedStates()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct received = Notice(1, 2, false);
        list.onAddAudioInfo(false, 1, received);
        const TLRowBubbleState &left = list.Row(1)->BubbleState();
        QCOMPARE(left.color_scheme, int(bubble::LightGrey));
        QCOMPARE(left.direction, int(bubble::Received));
        QVERIFY(left.state & bubble::NewMessage); // an unplayed voice message

        NoticeInfoStruct failed = Notice(2, 7, true);
        // A send state of 3 is what raises the failed mark, in a bubble row through the Failed bit
        // of its state and in a package row through status_icon. The location text of three blanks
        // counts as empty and is replaced by the placeholder.
        failed.send_state = 3;
        failed.location_msg = QStringLiteral("   ");
        list.onAddLocationInfo(false, 2, failed);
        const TLRowBubbleState &right = list.Row(2)->BubbleState();
        QCOMPARE(right.color_scheme, int(bubble::LightBlue));
        QCOMPARE(right.direction, int(bubble::Sent));
        QVERIFY(right.state & bubble::Failed);
        QCOMPARE(right.location_text, QStringLiteral("[Location]"));

        NoticeInfoStruct failedFile = Notice(3, 5, true);
        failedFile.send_state = 3;
        failedFile.file_name = QStringLiteral("plan.pdf");
        list.onAddFileInfo(false, 2, failedFile);
        // Two codes share the value 3 here. The send state 3 means the notice failed to go out,
        // while the download state 3 means that the file can be opened. An own file has the second
        // even when it has the first.
        QCOMPARE(list.Row(3)->PackageState().download_state, 3);
        QVERIFY(list.Row(3)->PackageState().status_icon);

        NoticeInfoStruct fresh = Notice(4, 5, false);
        list.onAddFileInfo(false, 1, fresh);
        QCOMPARE(list.Row(4)->PackageState().download_state, 1);
        // The new id is needed because the list ignores a notice it already holds. The only other
        // change is the path: without one the received file starts in state 1, to be downloaded,
        // and with the path of a file on disk it starts in state 3, ready to open.
        fresh.sql_id = 5;
        fresh.file_path = Fixture(QStringLiteral("drill_schedule.txt"));
        list.onAddFileInfo(false, 1, fresh);
        QCOMPARE(list.Row(5)->PackageState().download_state, 3);
    }

    void historyPagesGoBelowShowMoreUnderTheHoldFlag()
    {
        ShownList shown;
        TLMessageChatInfo &list = shown.list;
        list.onAddMsgInfo(false, 1, Text(10, QStringLiteral("live")));
        // From here until the matching call with false, rows of an older page are kept but not
        // shown. They count as notices at once, yet have height 0, so a page can be put together
        // without moving what the user is reading.
        list.ShowPendingItems(true);
        // A page arrives newest first.
        for (const qint64 id : {9, 8, 7})
            list.onAddMsgInfo(true, 1, Text(id, QStringLiteral("old %1").arg(id)));
        QCOMPARE(list.NoticeCount(), 4);
        QList<qint64> order;
        for (const NoticeInfoStruct &n : list.Notices())
            order << n.sql_id;
        QCOMPARE(order, (QList<qint64>{7, 8, 9, 10}));
        // The two orders differ on purpose. Each older notice goes in front of the ones before it,
        // so 9, 8, 7 end up as 7, 8, 9, 10 from top to bottom, while the pending keys keep the
        // order of arrival.
        QCOMPARE(list.PendingKeys(), (QList<qint64>{9, 8, 7}));
        QVERIFY(!list.IsRowShown(8));
        QCOMPARE(list.RowHeight(0), 0);
        // The key of the removed row is still among the held ones when they are released, so the
        // release has to cope with a key that no longer has a row. Rows 7 and 9 appear, and the
        // next check compares them as indexes 0 and 1.
        list.RemoveRow(8); // gone meanwhile: skipped
        list.ShowPendingItems(false);
        QVERIFY(list.IsRowShown(9) && list.IsRowShown(7));
        QVERIFY(list.PendingKeys().isEmpty());
        shown.Settle();
        QVERIFY(list.Canvas()->RowRect(0).bottom() < list.Canvas()->RowRect(1).top());

        // Without the hold flag a page shows at once.
        list.onAddMsgInfo(true, 1, Text(6, QStringLiteral("older")));
        QVERIFY(list.IsRowShown(6));
        QCOMPARE(list.NoticeAt(0).sql_id, Q_INT64_C(6));
    }

    void aLiveOwnNoticeScrollsDown()
    {
        ShownList shown(600, 400);
        TLMessageChatInfo &list = shown.list;
        for (qint64 id = 1; id <= 30; ++id)
            list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("line %1").arg(id)));
        shown.Settle();
        // Paging up is what makes the user a reader of older rows. Only from this position can the
        // test tell a view that stays from one that follows the newest row.
        shown.PageUpToTheTop();
        QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
        // Another member's notice while reading older ones: the view stays
        // and the tip tells of it.
        list.onAddPictureInfo(false, 1, Notice(31, 4, false));
        list.ShowNewMessageTip(list.Row(31)->NoticeInfo());
        shown.Settle();
        QCOMPARE(bar->value(), 0);
        QVERIFY(list.TipsWindow()->isVisible());
        // The tip starts with two blanks, then the sender and a placeholder for the kind, here a
        // picture. The text after the blanks is the same summary that summariesOfNotices checks by
        // type.
        QCOMPARE(list.TipsWindow()->TipText(), QStringLiteral("  Jamie Chen: [Image]"));
        // The user's own: down to the new bottom, where the tip goes away and
        // says so once.
        QSignalSpy cleared(&list, &TLMessageChatInfo::SigClearTipWindows);
        list.onAddMsgInfo(false, 2, Text(32, QStringLiteral("mine"), true));
        shown.Settle();
        QCOMPARE(bar->value(), bar->maximum());
        // Without this the comparison above would also hold for a list too short to scroll, where
        // value and maximum are both 0.
        QVERIFY(bar->maximum() > 0);
        QVERIFY(!list.TipsWindow()->isVisible());
        // Reaching the bottom has already cleared the tip and sent the signal. Clearing again
        // while no tip is showing must send nothing, so the count remains the 1 that came from the
        // scroll.
        list.onClearClickButton();
        QCOMPARE(cleared.count(), 1);
    }

    void textShowsMarkupAsCharactersAndOnlyWebLinks()
    {
        ShownList shown;
        OpenedUrls opened;
        NoticeInfoStruct n = Text(1, QStringLiteral("<b>x</b><br>see https://demo.tolvaren.example/plan "
                                                  "javascript:alert(1) file:///etc/passwd"));
        shown.list.onAddMsgInfo(false, 1, n);
        Item *row = shown.list.Row(1);
        bool rich = false;
        const QString html = shown.OverlayHtml(row, &rich);
        QVERIFY(!html.isEmpty());
        QVERIFY(rich);
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
        // A typed <br> is the one tag that takes effect, as a line break, while <b> comes out as
        // characters. The later plain text check shows both together: "<b>x</b>", a new line, then
        // "see".
        QVERIFY(html.contains(QStringLiteral("<br />see")));
        // Exactly one link is made of three candidates. The address with https becomes an anchor;
        // the javascript and file words stay in the text without one.
        QCOMPARE(html.count(QStringLiteral("<a href=")), 1);
        QVERIFY(html.contains(QStringLiteral("color:#0599E9;")));
        QTextDocument shownText;
        shownText.setHtml(html);
        QVERIFY(shownText.toPlainText().startsWith(QStringLiteral("<b>x</b>\nsee https://")));

        shown.Click(row, RowTarget::Anchor);
        // The click goes through the canvas and the desktop's URL handler, so this proves the
        // address that is really opened and not just the one written in the markup.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://demo.tolvaren.example/plan"))});
        // The other schemes are no links at all.
        QTextDocument document;
        document.setHtml(html);
        for (const char *refused : {"javascript:", "file:"})
            QVERIFY(!html.contains(QStringLiteral("href=\"%1").arg(QLatin1String(refused))));
    }

    // A member's word with an "@" before a host reads as a mail address or
    // another site than the one it would open: it stays text, and a click
    // on it opens nothing.
    void aWordWithAUserBeforeItsHostOpensNoSite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("mail link") << QStringLiteral("mailto:a@example.org");
        QTest::newRow("mail address") << QStringLiteral("write to a@example.org");
        // By the rules for URLs everything before the "@" is a user name, so this address leads to
        // evil.org although it starts like one of bank.example.com.
        QTest::newRow("address after a user") << QStringLiteral("see https://bank.example.com@evil.org/login");
    }
    void aWordWithAUserBeforeItsHostOpensNoSite()
    {
        QFETCH(QString, text);
        ShownList shown;
        OpenedUrls opened;
        shown.list.onAddMsgInfo(false, 1, Text(1, text));
        Item *row = shown.list.Row(1);
        const QString html = shown.OverlayHtml(row);
        QVERIFY(!html.isEmpty());
        QVERIFY2(!html.contains(QStringLiteral("<a ")), qPrintable(html));
        // The absence is checked a second time on the row itself: whatever the markup says, no
        // point of the row answers as an anchor. The click that follows then lands on ordinary
        // text.
        QCOMPARE(shown.PointOf(row, RowTarget::Anchor), QPoint(-1, -1));
        shown.Click(row, RowTarget::Text);
        QVERIFY(opened.urls.isEmpty());
    }

    // Each line of a text reads in the direction of its own first strong
    // character, as a text editor shows it; a line without one reads on in
    // the direction of the lines before it.
    void eachLineReadsInItsOwnDirection_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QStringList>("paragraphs");
        const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
        QTest::newRow("right to left, then left to right")
            << hebrew + "\nHello, world!" << QStringList{"RTL " + hebrew, "LTR Hello, world!"};
        QTest::newRow("left to right, then right to left")
            << "Hello, world!\n" + hebrew << QStringList{"LTR Hello, world!", "RTL " + hebrew};
        // The time has no strong character, only digits and punctuation, so it stays in the Hebrew
        // paragraph, joined by a line separator. The third line starts with a Latin letter and
        // opens a paragraph of its own, because a direction belongs to a whole paragraph and
        // cannot change inside one.
        QTest::newRow("a line without letters reads on")
            << hebrew + "\n10:30!\nsee https://example.org"
            << QStringList{"RTL " + hebrew + QChar(QChar::LineSeparator) + "10:30!", "LTR see https://example.org"};
        QTest::newRow("one direction, one paragraph")
            << "first\nsecond" << QStringList{"LTR first" + QString(QChar(QChar::LineSeparator)) + "second"};
    }

    void eachLineReadsInItsOwnDirection()
    {
        QFETCH(QString, msg);
        QFETCH(QStringList, paragraphs);
        for (const bool own : {false, true}) {
            const std::unique_ptr<QTextDocument> document = ShownTextOfRow(msg, own);
            QVERIFY(document);
            QStringList shownParagraphs;
            // Walks the paragraphs, not the visible lines: lines of the same direction share a
            // block, with U+2028 between them in its text. The prefix puts the direction into the
            // compared string, so a wrong direction and a wrong split both show in the failure
            // message.
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                shownParagraphs << (block.textDirection() == Qt::RightToLeft ? "RTL " : "LTR ") + block.text();
            QCOMPARE(shownParagraphs, paragraphs);
        }
    }

    // A member's line that turns its characters round, or embeds them,
    // turns round nothing after it: the next line reads as written.
    void anOverrideEndsWithItsLine_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("nextReadsRightToLeft");
        const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
        // U+202E forces the characters after it to run right to left until it is closed. Within
        // one paragraph it would reach over a line break as well, so the line after it is the one
        // to check.
        QTest::newRow("right-to-left override left open")
            << QString::fromUtf8("Invoice \u202Egpj.exe\nPlease open it") << "Please open it" << false;
        // The mirrored case: U+202D forces left to right inside Hebrew, and the Hebrew line after
        // it must run right to left again.
        QTest::newRow("left-to-right override left open")
            << hebrew + QString::fromUtf8(" \u202Dexe.gpj\n") + hebrew << hebrew << true;
        QTest::newRow("an isolate and an override left open")
            << QString::fromUtf8("Invoice \u2067a \u202Egpj.exe\nPlease open it") << "Please open it" << false;
        // The line separator starts a line inside the same paragraph.
        QTest::newRow("an override left open before a line separator")
            << QString::fromUtf8("Invoice \u202Egpj.exe\u2028Please open it") << "Please open it" << false;
        QTest::newRow("an override left open before a line separator and an address")
            << QString::fromUtf8("Invoice \u202Egpj.exe\u2028Please open it www.harbour.com") << "Please open it"
            << false;
    }

    void anOverrideEndsWithItsLine()
    {
        QFETCH(QString, msg);
        QFETCH(QString, next);
        QFETCH(bool, nextReadsRightToLeft);
        for (const bool own : {false, true}) {
            const std::unique_ptr<QTextDocument> document = ShownTextOfRow(msg, own);
            QVERIFY(document);
            // Wide enough that each line of the text is one line.
            document->setTextWidth(2000);
            // The call is made for its effect. A document lays itself out lazily, and until it has
            // done so the block's layout has no lines to ask for a position.
            document->size();
            const QTextBlock block = document->lastBlock();
            // The last occurrence is taken because in the Hebrew case the same words also stand in
            // the first line, which is the one with the override. The line under test ends the
            // text or is followed only by an address, so searching from the end finds it.
            const int start = block.text().lastIndexOf(next);
            QVERIFY(start >= 0);
            const QTextLine line = block.layout()->lineForTextPosition(start);
            QVERIFY(line.isValid());
            const qreal first = line.cursorToX(start);
            // Both positions are the edges where a character starts. If the first character of the
            // phrase lies to the right of its last one, the phrase runs right to left; a first at
            // 10 and a last at 95 means left to right. Measuring the laid out line shows the order
            // on screen, which the stored characters cannot tell.
            const qreal last = line.cursorToX(start + next.size() - 1);
            QCOMPARE(first > last, nextReadsRightToLeft);
        }
    }

    void theSelectableTextStaysOverItsRow()
    {
        ShownList shown;
        // The view is made for a text of two lines: it never had that width before.
        shown.list.onAddMsgInfo(false, 1,
                                Text(2, QStringLiteral("Two lines here with a link https://example.org/page and some "
                                                       "more words to wrap around the bubble width")));
        // Hovering is what brings up the one selectable view that the canvas shares between its
        // text rows. It may appear a little later, hence the waiting check that follows.
        QTest::mouseMove(shown.list.Canvas(), shown.PointOf(shown.list.Row(2), RowTarget::Text));
        QTRY_VERIFY(shown.list.Canvas()->SelectionView() && shown.list.Canvas()->SelectionView()->isVisible());
        TLTextHighlyAdaptive *view = shown.list.Canvas()->SelectionView();
        // Proves that the text really wrapped: a height above one and a half lines is at least two
        // lines. With a single line the check for a scroll range of 0 would say little.
        QVERIFY(view->document()->size().height() > QFontMetrics(view->font()).height() * 1.5);
        // The whole text fits: nothing to scroll away under a click, a link or a menu.
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        // Both clicks go near the lower edge, at the last line. A text view moves its cursor to
        // the click and scrolls to show it, so with any scroll range left this is where the text
        // would slip away under the pointer.
        QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, view->height() - 5));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, view->height() - 5));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY(view->isVisible());
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->inherits("BasicPopTextMenu"))
                window->close();
        // The pointer leaves, so that the next hover is a move again.
        QTest::mouseMove(shown.list.Canvas(), QPoint(1, 1));
    }

    // Marks stacked on a letter reach far above and below its line: the row
    // paints within its own height, so the rows around it and the spaces
    // between them look as they do beside a plain letter.
    void stackedMarksStayInTheirRow_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("received") << false;
        QTest::newRow("own") << true;
    }

    void stackedMarksStayInTheirRow()
    {
        QFETCH(bool, own);
        const auto paintedRows = [own](const QString &middle) {
            ShownList shown;
            TLMessageChatInfo &list = shown.list;
            list.onAddMsgInfo(false, 1, Text(1, QStringLiteral("the row above")));
            list.onAddMsgInfo(false, own ? 2 : 1, Text(2, middle, own));
            list.onAddMsgInfo(false, 1, Text(3, QStringLiteral("the row below")));
            shown.Settle();
            // Grabs the whole canvas rather than the viewport, so the rectangles of the rows,
            // which are in canvas coordinates, can be cut from the picture directly.
            const QImage canvas = list.Canvas()->grab().toImage();
            const QRect above = list.Canvas()->RowRect(0);
            const QRect hostile = list.Canvas()->RowRect(1);
            const QRect below = list.Canvas()->RowRect(2);
            // A QRect's bottom is its last pixel row, hence the ones. With the row above ending at
            // 49 and the next starting at 60, the gap starts at 50 and is 60 - 49 - 1 = 10 high,
            // which is rows 50 to 59.
            const QRect gapAbove(0, above.bottom() + 1, canvas.width(), hostile.top() - above.bottom() - 1);
            const QRect gapBelow(0, hostile.bottom() + 1, canvas.width(), below.top() - hostile.bottom() - 1);
            // The middle row is left out, as it may look different. Each part is cut by the
            // rectangles of its own list, so the comparison holds even when the two middle rows
            // have different heights and everything below is moved.
            return QList<QImage>{canvas.copy(above), canvas.copy(gapAbove), canvas.copy(gapBelow),
                                 canvas.copy(below)};
        };
        // U+0301 is drawn above the letter and U+0316 below it, so 1500 of each push the ink far
        // out in both directions and test the upper and the lower edge at once.
        const QString marks = QStringLiteral("a") + QString(1500, QChar(0x0301)) + QString(1500, QChar(0x0316));
        const QList<QImage> beside = paintedRows(marks);
        const QList<QImage> plain = paintedRows(QStringLiteral("a"));
        QCOMPARE(beside.size(), plain.size());
        for (int part = 0; part < plain.size(); ++part)
            QVERIFY2(beside.at(part) == plain.at(part), qPrintable(QString::number(part)));
    }

    void receiverMarksAreEscaped()
    {
        TLMessageChatInfo list;
        NoticeInfoStruct n = Text(1, QStringLiteral("hello"), true);
        n.receiver_id = 100002;
        n.receiver_name = QStringLiteral("<i>Jamie</i> & Co");
        list.onAddMsgInfo(false, 2, n);
        // The escaped name sits inside the font tag that the row adds itself, so the colour
        // applies while the name's own <i> is shown as characters. A text row puts the mark in
        // front of its message, while the picture row below keeps it in a label of its own.
        QCOMPARE(list.Row(1)->PackageState().text,
                 QStringLiteral("<font color=#0599e9>@&lt;i&gt;Jamie&lt;/i&gt; &amp; Co</font> hello"));
        n.sql_id = 2;
        n.notice_type = 4;
        list.onAddPictureInfo(false, 2, n);
        QCOMPARE(list.Row(2)->ReceiverText(),
                 QStringLiteral("<font color=#0599e9>@&lt;i&gt;Jamie&lt;/i&gt; &amp; Co</font>"));
    }

    void menuEntriesByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("share");
        QTest::addColumn<QStringList>("items");
        const QStringList copyForwardDelete{"Copy", "Forward", "Delete"};
        const QStringList forwardDelete{"Forward", "Delete"};
        const QStringList deleteOnly{"Delete"};
        QTest::newRow("text") << 1 << 0 << false << 0 << copyForwardDelete;
        // A news share has the same type 1 as a text and is told apart only by status 19, so the
        // type alone does not decide the entries.
        QTest::newRow("news share") << 1 << 19 << false << 0 << deleteOnly;
        QTest::newRow("picture on disk") << 4 << 0 << true << 0 << forwardDelete;
        QTest::newRow("picture not downloaded") << 4 << 0 << false << 0 << deleteOnly;
        QTest::newRow("file on disk") << 5 << 0 << true << 0 << forwardDelete;
        QTest::newRow("location") << 7 << 0 << false << 0 << forwardDelete;
        QTest::newRow("external shareable") << 213 << 0 << false << 1 << forwardDelete;
        QTest::newRow("external not shareable") << 213 << 0 << false << 0 << deleteOnly;
        QTest::newRow("sms") << 19 << 0 << false << 0 << deleteOnly;
        QTest::newRow("email") << 20 << 0 << false << 0 << deleteOnly;
    }

    void menuEntriesByKind()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(bool, withFile);
        QFETCH(int, share);
        QFETCH(QStringList, items);
        NoticeInfoStruct n = Notice(1, type, false);
        n.status_code = static_cast<quint8>(status);
        // The menu depends on a file that is really there, so the row is given the path of a
        // fixture and not an invented one. Without a path only Delete remains, as there is nothing
        // to forward.
        n.file_path = withFile ? Fixture(QStringLiteral("playground.jpg")) : QString();
        n.external_message.share_enable = share;
        Item row;
        // Only the text and the external message get their own layout. The remaining types share
        // the picture layout, which is enough because their entries follow from the notice.
        if (type == 1 || type == 213)
            row.SetupPackageLayout(type == 213 ? 202 : 1, 0, false, type == 213 ? 6 : 1);
        else
            row.SetupPictureLayout(1);
        row.SetNoticeInfo(n);
        QCOMPARE(row.MenuItems(), items);
    }

    void resendCarriesTheRecordOfTheKind()
    {
        Item row;
        row.SetupPackageLayout(2, 0, false, 1);
        NoticeInfoStruct n = Notice(41, 1, true);
        n.msg = QStringLiteral("again");
        // The receiver -2 stands for the managers. It has to travel in the record, as a resend
        // without it would go to another audience than the first attempt.
        n.receiver_id = -2;
        row.SetNoticeInfo(n);
        QSignalSpy text(&row, &Item::SigResendMsgInfo);
        row.onResendNotice();
        QCOMPARE(text.count(), 1);
        const auto message = text.at(0).at(0).value<ResendMsgInfoStruct>();
        QCOMPARE(message.sql_id, Q_INT64_C(41));
        QCOMPARE(message.msg, QStringLiteral("again"));
        QCOMPARE(message.receiver_id, Q_INT64_C(-2));
        QCOMPARE(message.notice_type, 1);

        // The same row gets a changed notice, and only the status differs in kind: with 19 the
        // press takes the news signal and carries the forward text instead of the message. Each
        // spy is made just before its own press, so index 0 is that press.
        n.status_code = 19;
        n.news_share.forward_info = QStringLiteral("read this");
        row.SetNoticeInfo(n);
        QSignalSpy news(&row, &Item::SigResendNewsInfo);
        row.onResendNotice();
        QCOMPARE(news.at(0).at(0).value<ResendNewAndCalendarStruct>().forward_msg, QStringLiteral("read this"));

        n = Notice(42, 3, true);
        n.file_name = QStringLiteral("clip.mp4");
        n.file_path = QStringLiteral("/media/clip.mp4");
        n.file_duration = 9;
        n.receiver_id = 100002;
        row.SetNoticeInfo(n);
        QSignalSpy media(&row, &Item::SigResendMidea);
        row.onResendNotice();
        const auto medium = media.at(0).at(0).value<ResendMideaStruct>();
        QCOMPARE(medium.file_path, QStringLiteral("/media/clip.mp4"));
        QCOMPARE(medium.file_duration, 9);
        QCOMPARE(medium.receiver_id, Q_INT64_C(100002));
        QCOMPARE(medium.notice_type, 3);

        n = Notice(43, 15, true);
        n.status_code = 3;
        n.alert_type = QStringLiteral("Lockdown");
        n.alert_groups = {AlertScopeGroupInfo{810002, QStringLiteral("Safety Team")}};
        AlertLocationInfoStruct gym;
        gym.location_name = QStringLiteral("Gym");
        gym.latitude = 47.6;
        gym.longitude = -122.3;
        // The resent record has single fields for the place, filled from the notice's list of
        // locations: "Gym" and 47.6 come back out of the one entry put in here. The groups and the
        // drill flag are carried along, so that a drill is not sent again as a real alert.
        n.alert_locations.locations = {gym};
        n.drill = true;
        row.SetNoticeInfo(n);
        QSignalSpy alert(&row, &Item::SigResendAlert);
        row.onResendNotice();
        const auto resent = alert.at(0).at(0).value<ResendAlertStruct>();
        QCOMPARE(resent.location_name, QStringLiteral("Gym"));
        QCOMPARE(resent.latitude, 47.6);
        QCOMPARE(resent.alert_groups.first().group_name, QStringLiteral("Safety Team"));
        QVERIFY(resent.drill);

        n = Notice(44, 213, true);
        n.external_message.subject = QStringLiteral("notice");
        row.SetNoticeInfo(n);
        QSignalSpy external(&row, &Item::SigResendHtmlMessageInfo);
        row.onResendNotice();
        QCOMPARE(external.at(0).at(0).value<ResendE911MessageInfo>().sql_id, Q_INT64_C(44));

        // For these types a press on resend does not send a text message. The spy is made anew in
        // each round, so a count of 0 belongs to that type alone.
        for (const int other : {18, 201, 211}) {
            row.SetNoticeInfo(Notice(45, other, true));
            QSignalSpy anything(&row, &Item::SigResendMsgInfo);
            row.onResendNotice();
            QCOMPARE(anything.count(), 0);
        }
    }

    void requestsNameTheConversationPartner_data()
    {
        QTest::addColumn<qint64>("receiver");
        QTest::addColumn<qint64>("chat");
        // A receiver of 0 means the notice went to the group, and the request then names the
        // sender, 100002. Any other receiver is used as it is, including the negative -2 for the
        // managers.
        QTest::newRow("group notice: the sender") << Q_INT64_C(0) << Q_INT64_C(100002);
        QTest::newRow("private notice: the receiver") << Q_INT64_C(100003) << Q_INT64_C(100003);
        QTest::newRow("to the managers") << Q_INT64_C(-2) << Q_INT64_C(-2);
    }

    void requestsNameTheConversationPartner()
    {
        QFETCH(qint64, receiver);
        QFETCH(qint64, chat);
        Item row;
        row.SetupFileLayout(1, 0);
        NoticeInfoStruct n = Notice(7, 5, false);
        n.receiver_id = receiver;
        row.SetNoticeInfo(n);
        QSignalSpy deleted(&row, &Item::SigMessageDelete);
        QSignalSpy download(&row, &Item::SigDownlodeMidea);
        QSignalSpy saveAs(&row, &Item::SigSaveAsFile);
        row.onMessageDelete();
        row.onDownlodeMidea();
        row.onSaveAsFile();
        // The order of the two numbers differs between the signals: delete sends the notice first
        // and the chat second, download and save as send the chat first. Both are 64-bit integers,
        // so a swap would compile; comparing the whole argument list catches it.
        QCOMPARE(deleted.at(0), (QVariantList{Q_INT64_C(7), chat}));
        QCOMPARE(download.at(0), (QVariantList{chat, Q_INT64_C(7)}));
        QCOMPARE(saveAs.at(0), (QVariantList{chat, Q_INT64_C(7)}));
    }

    void viewPressesEmitTheEventsRecord()
    {
        // One row is reused for every kind, which also shows that the press goes by the notice set
        // last and not by what the row held before. The deciding value varies: status 20 on type
        // 1, status 4 on type 15, report kind 6 on type 18, and the type itself for 202, 206 and
        // 999.
        Item row;
        NoticeInfoStruct n = Notice(1, 1, false);
        n.status_code = 20;
        n.roster_event_json.roster_event_uuid = QStringLiteral("uuid-7");
        n.roster_event_json.information = QStringLiteral("Evening roster");
        row.SetNoticeInfo(n);
        QSignalSpy roster(&row, &Item::SigReportRosterEvent);
        row.onClickedView();
        QCOMPARE(roster.at(0), (QVariantList{QStringLiteral("uuid-7"), QStringLiteral("Evening roster")}));

        n = Notice(2, 15, false);
        n.status_code = 4;
        n.alert_id = 9001;
        row.SetNoticeInfo(n);
        QSignalSpy drill(&row, &Item::SigReportDrillAlert);
        row.onClickedView();
        QCOMPARE(drill.at(0).at(0).toLongLong(), Q_INT64_C(9001));

        n = Notice(3, 206, false);
        n.taskm_close_json.taskm_name = QStringLiteral("Evacuation review");
        row.SetNoticeInfo(n);
        QSignalSpy closed(&row, &Item::SigCrewlyCloseView);
        row.onClickedView();
        QCOMPARE(closed.at(0).at(0).value<TaskmCloseInfoJsonStruct>().taskm_name, QStringLiteral("Evacuation review"));

        n = Notice(4, 18, false);
        n.report_kind = 6;
        n.report_forward_to.report_title = QStringLiteral("Hallway");
        row.SetNoticeInfo(n);
        QSignalSpy forwarded(&row, &Item::SigReportForwardToInfo);
        row.onClickedView();
        QCOMPARE(forwarded.at(0).at(0).value<TipOrBullyReportForwardToInfoStruct>().report_title,
                 QStringLiteral("Hallway"));

        n = Notice(5, 202, false);
        n.check_in_report_json.check_in_id = 77;
        n.check_in_report_json.report_by_user_id = 100009;
        row.SetNoticeInfo(n);
        QSignalSpy comment(&row, &Item::SigCommentCheckIn);
        row.onClickedView();
        // The third number depends on who reported. With a reporter set, 100009, it is 0; when the
        // reporter is 0, the second press sends the notice's sender, 100002, in that place.
        QCOMPARE(comment.at(0), (QVariantList{Q_INT64_C(810001), Q_INT64_C(77), Q_INT64_C(0)}));
        n.check_in_report_json.report_by_user_id = 0;
        row.SetNoticeInfo(n);
        row.onClickedView();
        QCOMPARE(comment.at(1).at(2).toLongLong(), Q_INT64_C(100002));

        n = Notice(6, 999, false);
        n.check_in_start_json.check_in_id = 88;
        row.SetNoticeInfo(n);
        QSignalSpy restart(&row, &Item::SigReportCheckIn);
        row.onClickedView();
        QCOMPARE(restart.at(0), (QVariantList{Q_INT64_C(810001), Q_INT64_C(88)}));

        n = Notice(7, 1, false); // a plain text opens nothing
        row.SetNoticeInfo(n);
        QSignalSpy nothing(&row, &Item::SigReportRosterEvent);
        row.onClickedView();
        // The first spy is still connected and holds its 1 from the start of the test, so the
        // expected sum is 0 + 1. If this press sent the roster event, both spies would count it
        // and the sum would be 3.
        QCOMPARE(nothing.count() + roster.count(), 1);
    }

    void memberFlags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("anonymous");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("icon");
        const QString chat = QStringLiteral(":/common/small_chat_bubble.png");
        const QString panic = QStringLiteral(":/common/panic_send_red.png");
        // Shape 13 is Qt's pointing hand and 0 its arrow. The icon and the cursor are separate
        // results: a member who cannot be reached, or with private chat blocked, keeps the chat
        // icon but gets the arrow.
        QTest::newRow("chat, reachable") << 1 << false << 0 << false << true << 13 << chat;
        QTest::newRow("chat, not reachable") << 1 << false << 0 << false << false << 0 << chat;
        QTest::newRow("chat, private chat blocked") << 1 << false << 0 << true << true << 0 << chat;
        QTest::newRow("chat, anonymous") << 1 << true << 0 << false << true << 0 << QString();
        QTest::newRow("panic") << 2 << false << 0 << false << true << 13 << panic;
        // The anonymous panic is the exception among anonymous rows: it keeps the icon and the
        // hand, while an anonymous notice with another status loses both. Even so a press starts
        // no private chat, which the condition at the end of the test spells out.
        QTest::newRow("panic, anonymous panic") << 2 << true << 1 << false << true << 13 << panic;
        QTest::newRow("panic, anonymous other") << 2 << true << 3 << false << true << 0 << QString();
        QTest::newRow("none") << 0 << false << 0 << false << true << 0 << QString();
    }

    void memberFlags()
    {
        QFETCH(int, flag);
        QFETCH(bool, anonymous);
        QFETCH(int, status);
        QFETCH(bool, blocked);
        QFETCH(bool, reachable);
        QFETCH(int, shape);
        QFETCH(QString, icon);
        Item row;
        row.SetupPackageLayout(1, 0, false, 1);
        row.ConnectNameClicks();
        NoticeInfoStruct n = Text(1, QStringLiteral("hi"));
        n.anonymous = anonymous;
        n.status_code = static_cast<quint8>(status);
        row.SetNoticeInfo(n);
        row.SetPrivateChatBlocked(blocked);
        row.SetMemberFlag(flag, reachable);
        QCOMPARE(row.NameCursorShape(), shape);
        QCOMPARE(row.MemberIconPath(), icon);
        QSignalSpy chat(&row, &Item::SigPrivateChatMember);
        row.onPrivateChatMember();
        // Calls the slot directly, so it is the row itself that has to refuse: the signal goes out
        // only when the name is clickable and the sender is known. For the anonymous panic, shape
        // 13 alone would wrongly expect 1.
        QCOMPARE(chat.count(), shape == 13 && !anonymous ? 1 : 0);
    }

    void longNamesAreElidedAtFourFifths()
    {
        const int width = 500;
        const QFontMetrics metrics{QFont()};
        // A name exactly 4W/5 wide, and one a pixel narrower.
        QString exact;
        // The limit is 4 * 500 / 5 = 400 pixels. Wide and narrow letters take turns until the name
        // is at least that wide, so it may step over 400 without meeting it; the exact case is
        // checked only when the font happens to hit it.
        while (metrics.horizontalAdvance(exact) < 4 * width / 5)
            exact += QLatin1Char(exact.size() % 2 ? 'l' : 'W');
        QString narrower = exact;
        // Letters are taken off until the name is below 400, which is the widest case that must
        // still be shown whole. A name of exactly 400 already counts as too long.
        while (metrics.horizontalAdvance(narrower) >= 4 * width / 5)
            narrower.chop(1);
        const auto shownName = [&](const QString &name, QString *tip) {
            // Each name gets a new row, so an empty tool tip is the result for that name and not a
            // leftover of the longer one before it. When a name is cut, the tool tip is the place
            // where the full name can still be read.
            const auto row = NamedTextRow(name, width);
            *tip = row->NameToolTip();
            return row->ShownName();
        };
        QString tip;
        if (metrics.horizontalAdvance(exact) == 4 * width / 5) {
            const QString elided = shownName(exact, &tip);
            QVERIFY(elided.endsWith(QChar(0x2026)));
            QVERIFY(tip.contains(exact.left(10)));
        }
        QCOMPARE(shownName(narrower, &tip), narrower);
        QVERIFY(tip.isEmpty());
        // A name that is markup is escaped in its tool tip.
        QString markup = QStringLiteral("<b>") + QString(200, QLatin1Char('m'));
        shownName(markup, &tip);
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;")));
    }

    // Fonts and widths are kept between rows; a new application font or
    // scale is taken by the next row.
    void rowsMeasureInTheFontsOfNow()
    {
        const QFont before = QApplication::font();
        const QString name = QStringLiteral("Jamie Chen");
        // Builds a new row on each call, because the promise is about the next row made after a
        // change, not about rows that already exist.
        const auto nameWidth = [&] { return NamedTextRow(name, 500)->NameRect().width(); };
        QCOMPARE(nameWidth(), QFontMetrics(QFont()).horizontalAdvance(name));
        QCOMPARE(ScaledPixelFont(14).pixelSize(), 14);
        QFont larger = before;
        larger.setPixelSize(30);
        larger.setBold(true);
        // The font applies to the whole application, so it is put back further down before the
        // test ends. The bold flag serves as a second sign of the change: a scaled font takes
        // weight and family from the application font but its size from the number asked for, so
        // it turns bold and stays 14.
        QApplication::setFont(larger);
        QCOMPARE(nameWidth(), QFontMetrics(larger).horizontalAdvance(name));
        QVERIFY(ScaledPixelFont(14).bold());
        QCOMPARE(ScaledPixelFont(14).pixelSize(), 14);
        QApplication::setFont(before);
        SetLogicalDpiSource([] { return qreal(144); });
        // 144 dots per inch is 1.5 times the base of 96, so 14 becomes 21. Passing an empty source
        // below returns to the ordinary scale, and the last checks prove that neither the larger
        // size nor the bold font is still held from before.
        QCOMPARE(ScaledPixelFont(14).pixelSize(), 21);
        SetLogicalDpiSource({});
        QCOMPARE(ScaledPixelFont(14).pixelSize(), 14);
        QVERIFY(!ScaledPixelFont(14).bold());
        QCOMPARE(nameWidth(), QFontMetrics(before).horizontalAdvance(name));
    }

    void fileRowsGoThroughTheirStates()
    {
        ShownList shown;
        NoticeInfoStruct n = Notice(1, 5, false);
        n.file_name = QStringLiteral("drill_schedule.txt");
        shown.list.onAddFileInfo(false, 1, n);
        Item *row = shown.list.Row(1);
        const auto frame = [row] {
            // The content is made afresh from the row's state on each call, the way a row can drop
            // its painters and make them again. What survives is therefore only what the state
            // holds, and the tuple compares it in one go: state, bar, text, save row, open row,
            // clickable tile.
            TLPackageContent content(row->PackageState());
            return std::make_tuple(content.FileFrame()->DownloadState(), content.FileFrame()->ProgressValue(),
                                   content.FileFrame()->StatusText(), content.FileFrame()->SaveRowVisible(),
                                   content.FileFrame()->OpenRowVisible(), content.FileFrame()->TileClickable());
        };
        QCOMPARE(frame(), std::make_tuple(1, 0, QString(), true, false, false));
        row->SetDownloadState(2);
        // At the start of a download the bar already stands at 4000 although the text says 0%, so
        // the bar's value and the text are not always the same number. Once progress arrives they
        // agree.
        QCOMPARE(frame(), std::make_tuple(2, 4000, QStringLiteral("0%"), false, false, false));
        row->SetDownloadProgress(2);
        // A small percentage is raised to 5, so 2 shows as 5%. At the other end it is cut to a
        // whole number, never rounded up: 99.9 becomes 99% and 9900 on the bar, which counts
        // hundredths of a percent, so the row does not claim to be finished early.
        QCOMPARE(std::get<2>(frame()), QStringLiteral("5%"));
        row->SetDownloadProgress(99.9);
        QCOMPARE(std::get<1>(frame()), 9900);
        QCOMPARE(std::get<2>(frame()), QStringLiteral("99%"));
        row->SetDownloadState(3);
        QCOMPARE(frame(), std::make_tuple(3, 0, QString(), false, true, true));

        QSignalSpy open(row, &Item::SigShowMideaInfo);
        QSignalSpy save(&shown.list, &TLMessageChatInfo::SigDownlodeMidea);
        // The targets depend on the state: the tile opens the file in state 3, and the save entry
        // is there in state 1. That is why the state is set back before the second click, which
        // otherwise would find nothing to press.
        shown.Click(row, RowTarget::FileTile);
        QCOMPARE(open.count(), 1);
        row->SetDownloadState(1);
        shown.Click(row, RowTarget::FileSave);
        QCOMPARE(save.count(), 1);
    }

    void fileRowsShowTheRealSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "drill_schedule.txt" << "drill_schedule.txt";
        // With the override in place this name would be displayed as "invoice_hs.pdf", a document
        // by its look, while the real suffix is .sh. Removing the direction characters shows the
        // letters in their stored order.
        QTest::newRow("right-to-left override") << QStringLiteral("invoice_\u202Efdp.sh") << "invoice_fdp.sh";
        QTest::newRow("isolates and marks") << QStringLiteral("a\u2067b\u2069\u200F.pdf\u200E.exe") << "ab.pdf.exe";
        QTest::newRow("embedding") << QStringLiteral("\u202Bnotes\u202C.txt") << "notes.txt";
    }

    void fileRowsShowTheRealSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TLMessageChatInfo list;
        NoticeInfoStruct n = Notice(1, 5, false);
        n.file_name = name;
        list.onAddFileInfo(false, 1, n);
        TLPackageContent content(list.Row(1)->PackageState());
        QCOMPARE(content.FileFrame()->Text(), shown);
    }

    void externalMessagesTakeTheirColoursAndOnlyTheirIcon()
    {
        TLMessageChatInfo list;
        Sample s = EveryKind().at(13);
        s.notice.group_id = 0;
        list.onAddHtmlMessageInfo(false, 202, s.notice);
        Item *row = list.Row(s.notice.sql_id);
        // The record inside the notice has to carry the notice's own ids, because the forward
        // signal at the end of this test passes on that record alone and its receiver has nothing
        // else to identify the message by.
        const MessageE911Info &held = row->NoticeInfo().external_message;
        QCOMPARE(held.sql_id, s.notice.sql_id);
        QCOMPARE(held.notice_id, s.notice.notice_id);
        {
            TLPackageContent content(row->PackageState());
            QCOMPARE(content.ExternalFrame()->BackgroundColour(), QColor(255, 236, 179));
            QCOMPARE(content.ExternalFrame()->TextColour(), QColor(90, 60, 0));
            QVERIFY(content.ExternalFrame()->IsClickable());
            QVERIFY(!content.ExternalFrame()->HasIcon());
            QCOMPARE(content.ExternalFrame()->Size().width(), 330);
        }
        QSignalSpy forward(&list, &TLMessageChatInfo::SigHtmlForwardToInfo);
        row->onMessageHtmlForward();
        QCOMPARE(forward.at(0).at(0).value<MessageE911Info>().sql_id, s.notice.sql_id);
    }

    // A message without colours, or with its text in its background's colour,
    // is still readable.
    void externalMessagesWithoutContrastStayReadable_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("text");
        QTest::newRow("no colours") << QColor(0, 0, 0) << QColor(Qt::white);
        QTest::newRow("white on white") << QColor(255, 255, 255) << QColor(Qt::black);
        QTest::newRow("light yellow twice") << QColor(255, 236, 179) << QColor(Qt::black);
    }

    void externalMessagesWithoutContrastStayReadable()
    {
        QFETCH(QColor, colour);
        TLMessageChatInfo list;
        Sample s = EveryKind().at(13);
        // Text and background get the same colour, so the contrast is nil. The background is kept
        // as sent and only the text is replaced: white on black, black on white and on light
        // yellow.
        MessageE911Color same{colour.red(), colour.green(), colour.blue()};
        s.notice.external_message.text_color = same;
        s.notice.external_message.background_color = same;
        list.onAddHtmlMessageInfo(false, 202, s.notice);
        TLPackageContent content(list.Row(s.notice.sql_id)->PackageState());
        QCOMPARE(content.ExternalFrame()->BackgroundColour(), colour);
        QTEST(content.ExternalFrame()->TextColour(), "text");
    }

    void externalLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("auth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no identity") << "https://x.example/a?b=1#top" << 0 << "https://x.example/a?b=1#top";
        // The token "t+k&" must be encoded inside the query. A bare "+" is commonly read as a
        // blank by servers and a bare "&" would end the value, so they become %2B and %26.
        QTest::newRow("identity appended")
            << "https://x.example/a" << 1 << "https://x.example/a?user_id=7&group_id=810001&token=t%2Bk%26&notice_id=55";
        // The identity joins the existing query with "&" and the fragment stays at the very end;
        // parameters written after the "#" would never be sent to the server.
        QTest::newRow("existing query, fragment last")
            << "https://x.example/a?lang=en#s" << 1
            << "https://x.example/a?lang=en&user_id=7&group_id=810001&token=t%2Bk%26&notice_id=55#s";
        // The identity includes a token, so it is added only to an https address with a host. In
        // the other cases the result is an empty URL instead of the plain link, so nothing is
        // opened at all.
        QTest::newRow("identity never over http") << "http://x.example/a" << 1 << "";
        QTest::newRow("identity never to another scheme") << "ftp://x.example/a" << 1 << "";
        QTest::newRow("identity needs a host") << "https:///a" << 1 << "";
    }

    void externalLinks()
    {
        QFETCH(QString, link);
        QFETCH(int, auth);
        QFETCH(QString, expected);
        MessageE911Info info;
        info.link_url = link;
        info.links_auth_type = auth;
        info.group_id = 810001;
        info.notice_id = 55;
        const QUrl url = TLMessageE911Frame::LinkUrl(info, 7, QStringLiteral("t+k&"));
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }

    void checkInsShowTheTwoLowestOptions()
    {
        CheckInStartInfoJsonStruct info;
        info.check_in_subject = QStringLiteral("Are you safe?");
        // The options arrive in the order 3, 1, 2. Sorted by that number they are "Safe", "At
        // home" and "Need help", and the frame has room for the first two, so the third is left
        // out.
        for (const auto &[text, order] : {std::pair{"Need help", 3}, std::pair{"Safe", 1}, std::pair{"At home", 2}})
            info.check_in_option_list << CheckInStartOptionInfo{0, QString::fromLatin1(text), order};
        TLCheckinItemFrame frame;
        frame.SetSide(1);
        frame.SetCheckInInfo(info);
        QCOMPARE(frame.Options(), (QStringList{"Safe", "At home"}));
        QVERIFY(frame.HasIcon());
        QCOMPARE(frame.HitTest(QPoint(40, 40)).target, RowTarget::CheckInReport);
        // A frame with an empty record and no side set must still work: it has neither an icon nor
        // options, where the filled one has both.
        TLCheckinItemFrame unset;
        unset.SetCheckInInfo(CheckInStartInfoJsonStruct{});
        QVERIFY(!unset.HasIcon());
        QVERIFY(unset.Options().isEmpty());
    }

    // What a bubble paints of its text is the text laid out at the width
    // the bubble gives it (the selectable view's width), for any script,
    // line breaks, wrapping and links.
    void theTextIsPaintedAtItsOwnWidth_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << 1 << "Update 17";
        QTest::newRow("own") << 2 << "Update 17";
        QTest::newRow("lines") << 1 << "first line\nthe second, longer line\n\nfourth";
        QTest::newRow("wrapping") << 1 << QString("word ").repeated(80);
        QTest::newRow("one long word") << 1 << QString(300, QLatin1Char('w'));
        QTest::newRow("right to left") << 1 << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
        QTest::newRow("right to left, two lines")
            << 2 << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd\nab \u05e2\u05d5\u05dc\u05dd \u05d2\u05d3\u05d5\u05dc");
        QTest::newRow("right to left, then left to right")
            << 1 << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd\n\nHello, world!\n(10:30)");
        QTest::newRow("left to right, then right to left")
            << 2 << QString::fromUtf8("see https://example.org now\n\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
        QTest::newRow("link") << 1 << "see https://example.org/a?b=1&c=2 now";
        QTest::newRow("markup as characters") << 1 << "<b>bold</b> & \"quoted\"";
        QTest::newRow("trailing spaces") << 1 << "spaces after      ";
        QTest::newRow("spaces before and between") << 1 << "  two  spaces";
        QTest::newRow("no-break space and tab") << 1 << QString::fromUtf8("a\u00a0b\tc");
        QTest::newRow("punctuation and digits") << 2 << "It's 10:30, isn't it? (yes) 100% #1 @all";
        QTest::newRow("accents and emoji") << 1 << QString::fromUtf8("Caf\u00e9 \u00fcber \U0001F600 done");
        QTest::newRow("one letter") << 1 << "k";
        QTest::newRow("long words") << 2
                                    << QString("short %1 and %2 end").arg(QString(70, QLatin1Char('m')),
                                                                         QString(45, QLatin1Char('l')));
        QTest::newRow("tabs") << 1 << "a\tb\tc";
        QTest::newRow("emoji sequences")
            << 1 << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 and \U0001F44D\U0001F3FD");
        QTest::newRow("mixed scripts")
            << 2
            << QString::fromUtf8("Hello \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d "
                                 "\u3053\u3093\u306b\u3061\u306f \u0915\u094d\u0937");
        // Texts about as wide as the room a bubble of 400 gives its text.
        const double s = GetDpiScaleFactor();
        const QFontMetrics metrics(ScaledPixelFont(14));
        QString wide = QStringLiteral("wrap");
        // The sum repeats the first width computed in theTextMeasuresAsItsDocument, whose cap in a
        // bubble of 400 is 380. The loop stops at the first text that reaches the cap, and the
        // three rows below test one character less, that text, and one more. A blank at every
        // sixth place gives the line somewhere to break.
        while (int(metrics.horizontalAdvance(wide) / s) + 10 < 380)
            wide += wide.size() % 6 == 5 ? QLatin1Char(' ') : QLatin1Char('x');
        QTest::newRow("just inside the wrap width") << 1 << wide.chopped(1);
        QTest::newRow("at the wrap width") << 1 << wide;
        QTest::newRow("just past the wrap width") << 1 << wide + QLatin1Char('x');
    }

    void theTextIsPaintedAtItsOwnWidth()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const std::unique_ptr<TLMessageTextFrame> laidOut = TextFrameOf(kind, text);
        TLMessageTextFrame &frame = *laidOut;
        // Makes the same picture in two ways. With text, the frame paints everything itself;
        // without it, the frame paints only the bubble and an ordinary text document of the same
        // font and width draws the words. Whatever shortcut the frame takes for its text must give
        // the same result as that document.
        const auto painted = [&](bool withText) {
            QImage image(frame.Size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            frame.Paint(painter, QPoint(0, 0), withText);
            if (!withText) {
                QTextDocument document;
                document.setDefaultFont(frame.TextFont());
                document.setTextWidth(frame.TextRect().width());
                if (frame.TextIsRich())
                    document.setHtml(frame.TextHtml());
                else
                    document.setPlainText(frame.TextHtml());
                // The pictures are compared pixel by pixel, so the reference needs matching render
                // hints and text colour; a different smoothing of the letters' edges would already
                // count as a difference.
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                DrawDocument(painter, document, frame.TextRect().topLeft(), QColor(0x32, 0x38, 0x3e));
            }
            return image;
        };
        QVERIFY(!frame.Size().isEmpty());
        QCOMPARE(painted(true), painted(false));
        // A text of one line takes the width its markup takes, and the
        // height too unless that is below the view's 35.
        QTextDocument alone;
        alone.setDefaultFont(frame.TextFont());
        alone.setHtml(frame.TextHtml());
        // Restricted to one paragraph that is clearly narrower than the bubble, so no wrapping
        // takes part. At scale 1 an ideal width of 62.4 is cut to 62 and the view is 5 wider, 67.
        if (alone.blockCount() == 1 && alone.idealWidth() < 300) {
            QCOMPARE(frame.TextRect().width(), int(5 * GetDpiScaleFactor() + int(alone.idealWidth())));
            alone.setTextWidth(frame.TextRect().width());
            QCOMPARE(frame.TextRect().height(), TextViewHeight(int(alone.size().height())));
        }
    }

    // The text's place in its bubble measures as its document did: laid out
    // first at the width of its markup (capped by the room in a bubble of
    // 400), then at its own ideal width.
    void theTextMeasuresAsItsDocument_data() { theTextIsPaintedAtItsOwnWidth_data(); }

    void theTextMeasuresAsItsDocument()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const std::unique_ptr<TLMessageTextFrame> laidOut = TextFrameOf(kind, text);
        TLMessageTextFrame &frame = *laidOut;
        const double s = GetDpiScaleFactor();
        // Measures the markup itself, tags and entities included, so a text with a link starts
        // with a wider first layout than its visible words need. At scale 1 an advance of 57 gives
        // 67, while an advance of 900 gives 910 and is capped at 380, where the text begins to
        // wrap.
        const int first = int(QFontMetrics(frame.TextFont()).horizontalAdvance(frame.TextHtml()) / s) + 10;
        QTextDocument document;
        document.setDefaultFont(frame.TextFont());
        document.setTextWidth(std::max(1, ScaleTruncated(std::min(first, 380), s)));
        if (frame.TextIsRich())
            document.setHtml(frame.TextHtml());
        else
            document.setPlainText(frame.TextHtml());
        // Has to be read between the two widths: the ideal width depends on how the lines broke in
        // the first layout. The second layout then uses just what those lines need, so a short
        // last word does not leave the bubble wide.
        const int ideal = int(document.idealWidth());
        const int own = int(5 * s + ideal);
        document.setTextWidth(std::max(1, own));
        QCOMPARE(frame.TextRect().width(), own);
        QCOMPARE(frame.TextRect().height(), TextViewHeight(int(document.size().height())));
        // The bubble is 30 wider than the text before scaling, and is cut to whole numbers twice.
        // With a scale of 1.5 and an ideal width of 90, the view is int(7.5 + 90) = 97 and the
        // bubble int((60 + 30) * 1.5) = 135. Leaving out the inner cut would be a pixel off for
        // some widths.
        QCOMPARE(frame.Size().width(), int(int(ideal / s + 30) * s));
        QCOMPARE(frame.PlainText(), document.toPlainText());
    }

    void textFrameKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("role");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QString>("viewLink");
        QTest::addColumn<QString>("alertLink");
        QTest::addColumn<int>("minimum");
        QTest::newRow("text own") << 2 << false << false << false << "" << "" << 0;
        QTest::newRow("alert, role") << 8 << true << false << true << "" << "Alert Details  " << 223;
        QTest::newRow("alert, no role") << 9 << false << false << true << "" << "" << 0;
        QTest::newRow("roster event") << 12 << false << false << true << " Click to view details  " << "" << 223;
        // Kinds with a role can show two links, one to view and one to the alert's details, and
        // the least width follows the combination. For kind 16 with a report only the release link
        // is left, and without the role neither is. A minimum of 0 means that the test sets no
        // lower limit.
        QTest::newRow("drill release, role") << 17 << true << false << true << " Post-Drill Details  "
                                             << " Release Details  " << 346;
        QTest::newRow("drill release, role, report") << 16 << true << true << true << "" << " Release Details  "
                                                     << 346;
        QTest::newRow("drill release, report") << 16 << false << true << true << "" << "" << 223;
        QTest::newRow("task started") << 19 << false << false << true << "View Details  " << "" << 253;
        QTest::newRow("task closed, no role") << 21 << false << false << true << "" << "" << 253;
        QTest::newRow("map shared") << 23 << false << false << true << "View Details  " << "" << 223;
    }

    void textFrameKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, role);
        QFETCH(bool, report);
        QFETCH(bool, icon);
        QFETCH(QString, viewLink);
        QFETCH(QString, alertLink);
        QFETCH(int, minimum);
        TLMessageTextFrame frame(kind);
        frame.SetRoleFlag(role);
        frame.SetReportFlag(report);
        frame.SetRowKind(kind);
        frame.SetMaxWidth(480);
        // The text is far narrower than any of the minimum widths, so the width measured below
        // comes from the kind and its links. The flags are set before it, as they decide which
        // links exist.
        frame.SetText(QStringLiteral("ok"), false);
        QCOMPARE(frame.HasIcon(), icon);
        QCOMPARE(frame.ViewLinkText(), viewLink);
        QCOMPARE(frame.AlertDetailsLinkText(), alertLink);
        if (minimum > 0 && (frame.HasViewLink() || frame.HasAlertDetailsLink() || kind == 21 || kind == 16))
            QCOMPARE(frame.Size().width(), std::max(minimum, frame.Size().width()));
        if (minimum > 0)
            QVERIFY(frame.Size().width() >= minimum);
        QVERIFY(frame.Size().height() >= 35);
    }

    void centredRowsWrapAndShowNoLinks()
    {
        TLMessageTextFrame frame(22);
        frame.SetRowKind(22);
        frame.SetMaxWidth(300);
        // The same kind of text in a member's bubble would get a link and a selectable view. A
        // centred row has neither: the <br> turns into a plain line feed and the address stays
        // text.
        frame.SetText(QStringLiteral("Sub-task status set<br>by https://demo.tolvaren.example"), true);
        QVERIFY(!frame.HasTextView());
        QVERIFY(!frame.TextHtml().contains(QStringLiteral("<a ")));
        QVERIFY(frame.TextHtml().contains(QLatin1Char('\n')));
        // The middle of the row answers as the view link, because the centred row is one target as
        // a whole. Switching the view off is then seen in the cursor, which becomes the arrow.
        QCOMPARE(frame.HitTest(QPoint(frame.Size().width() / 2, frame.Size().height() / 2)).target, RowTarget::ViewLink);
        frame.SetViewEnabled(false);
        QCOMPARE(frame.HitTest(QPoint(frame.Size().width() / 2, frame.Size().height() / 2)).cursor, Qt::ArrowCursor);
    }

    void centredRowsShowTheirMarkupAsText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("shown");
        // When the text is rich, the row's own font tags vanish and the escaped name reads as
        // typed, "<i>Chen</i>", instead of turning italic. In the plain case at the end of the
        // table nothing is decoded, and the "<b>" was never a tag.
        QTest::newRow("report opened") << 38
            << "Jamie &lt;i&gt;Chen&lt;/i&gt; has opened the report (<font style=\"color:rgb(5,153,233);\">Safety: "
               "Broken &lt;b&gt;gate&lt;/b&gt;</font>), 12/26/2026 08:10:00"
            << true << "Jamie <i>Chen</i> has opened the report (Safety: Broken <b>gate</b>), 12/26/2026 08:10:00";
        QTest::newRow("check-in reported, two lines") << 3 << "Reported Check In: <font color=#0599e9>Roll call</font><br>Safe"
                                                      << true << "Reported Check In: Roll call\nSafe";
        QTest::newRow("sub-task, plain") << 22 << "Sub-task (a <b> b)" << false << "Sub-task (a <b> b)";
    }

    void centredRowsShowTheirMarkupAsText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, rich);
        TLMessageTextFrame frame(kind);
        frame.SetRowKind(kind);
        frame.SetMaxWidth(600);
        frame.SetText(text, rich);
        QTEST(frame.CentredLabelText(), "shown");
    }

    void copyTakesTheSelectionOrTheWholeText()
    {
        ShownList shown;
        shown.list.onAddMsgInfo(false, 1, Text(1, QStringLiteral("first words and more")));
        Item *row = shown.list.Row(1);
        // Hovering the text lays the shared view over it.
        QTest::mouseMove(shown.list.Canvas(), shown.PointOf(row, RowTarget::Text));
        TLTextHighlyAdaptive *view = shown.list.Canvas()->SelectionView();
        QVERIFY(view && view->isVisible());
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(0);
        // Keeping the anchor at 0 and moving to 5 selects the first five characters, "first". The
        // row then copies what is selected in the shared view instead of its whole message.
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
        row->onCopyMsgInfo();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
        QVERIFY(!view->textCursor().hasSelection() || view->textCursor().selectedText().isEmpty() ||
                QGuiApplication::clipboard()->text() == QStringLiteral("first"));
        // Takes the shared view away from the row, as when it lies over another row. Copy then has
        // no selection to ask and falls back to the complete text.
        row->SetSelectionView(nullptr);
        row->onCopyMsgInfo();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first words and more"));
    }

    void pressesReachTheRowsRoutes()
    {
        ShownList shown;
        OpenedUrls opened;
        const QList<Sample> samples = EveryKind();
        // The loop works on copies, so the group is changed only in what the list receives. The
        // samples keep their ids, by which the rows are found again below.
        for (Sample s : samples) {
            s.notice.group_id = 0;
            (shown.list.*s.builder)(false, s.row_kind, s.notice);
        }
        QSignalSpy media(&shown.list, &TLMessageChatInfo::SigMediaPalyInfo);
        QSignalSpy resend(&shown.list, &TLMessageChatInfo::SigResendMsgInfo);
        QSignalSpy chat(&shown.list, &TLMessageChatInfo::SigPrivateChatMember);
        Item *picture = shown.list.Row(samples.at(6).notice.sql_id);
        shown.Click(picture, RowTarget::BubbleBody);
        QCOMPARE(media.count(), 1);
        const auto played = media.at(0).at(0).value<MediaPlayInfo>();
        QCOMPARE(played.sql_id, samples.at(6).notice.sql_id);
        // The media type equals the notice type, 4 for a picture. The press reaches the list's
        // signal by way of the row, so this also covers the connection that the builder makes
        // between the two.
        QCOMPARE(int(played.media_type), 4);

        Item *failed = shown.list.Row(samples.at(2).notice.sql_id);
        shown.Click(failed, RowTarget::ResendButton);
        QCOMPARE(resend.count(), 1);

        Item *received = shown.list.Row(samples.at(0).notice.sql_id);
        // A name reacts to a press only after the member has been marked as reachable, as
        // memberFlags shows. Without this line there is no name target to click.
        received->SetMemberFlag(1, true);
        shown.Click(received, RowTarget::Name);
        QCOMPARE(chat.at(0), (QVariantList{Q_INT64_C(100002), QStringLiteral("Jamie Chen")}));

        Item *external = shown.list.Row(samples.at(13).notice.sql_id);
        shown.Click(external, RowTarget::ExternalLink);
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.first().host(), QStringLiteral("weather.demo.tolvaren.example"));
    }

    void summariesOfNotices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("summary");
        // The summary keeps the line break of the message; putting it on one line is left to the
        // tip. The empty results belong to kinds that get no tip text.
        QTest::newRow("text") << 1 << 0 << "Jamie Chen: two\nlines";
        QTest::newRow("picture") << 4 << 0 << "Jamie Chen: [Image]";
        QTest::newRow("audio") << 2 << 0 << "Jamie Chen: [Audio]";
        QTest::newRow("sms") << 19 << 0 << "";
        QTest::newRow("email") << 20 << 0 << "";
        QTest::newRow("alert") << 15 << 3 << "Alert: Lockdown";
        QTest::newRow("panic") << 17 << 1 << "Panic: Jamie Chen";
        QTest::newRow("check-in restart") << 999 << 0 << "Check In Restart: Are you safe?";
        QTest::newRow("threat assessment") << 209 << 2 << "Threat Assessment Started: Hallway";
        QTest::newRow("site assessment") << 210 << 3 << "Site Assessment Completed: Hallway";
        QTest::newRow("external") << 213 << 0 << "Jamie Chen: Storm warning";
        QTest::newRow("member change") << 211 << 0 << "";
    }

    void summariesOfNotices()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QString, summary);
        // Fills the fields of every kind for every row, so the summary has to choose by type. The
        // status goes to the assessment records in any case, and to the notice itself only for
        // alerts and panics, where it selects the wording.
        NoticeInfoStruct n = Notice(1, type, false);
        n.msg = QStringLiteral("two\nlines");
        n.alert_type = QStringLiteral("Lockdown");
        n.check_in_start_json.check_in_subject = QStringLiteral("Are you safe?");
        n.assessment_start_json.assessment_name = QStringLiteral("Hallway");
        n.assessment_start_json.assessment_type = static_cast<quint8>(status);
        n.assessment_close_json.assessment_name = QStringLiteral("Hallway");
        n.assessment_close_json.assessment_type = static_cast<quint8>(status);
        n.external_message.subject = QStringLiteral("Storm warning");
        if (type == 15 || type == 17)
            n.status_code = static_cast<quint8>(status);
        QCOMPARE(TLMessageTipsWindow::NoticeSummary(n), summary);
    }

    void aDrillReleaseAndForwardedReportsSummaries()
    {
        NoticeInfoStruct n = Notice(1, 15, false);
        n.status_code = 4;
        n.drill = true;
        n.alert_type = QStringLiteral("Shelter");
        QCOMPARE(TLMessageTipsWindow::NoticeSummary(n), QStringLiteral("Drill Alert Released: Shelter"));
        n = Notice(2, 18, false);
        n.report_kind = 6;
        n.report_forward_to.handle_user_name = QStringLiteral("Pat");
        n.report_forward_to.report_type = QStringLiteral("Safety");
        n.report_forward_to.report_title = QStringLiteral("Hallway");
        // The groups are stored as Bus Duty, Attendance and come out as "Attendance, Bus Duty", so
        // the summary does not simply follow the order of the record.
        n.report_forward_to.forward_to = {{1, QStringLiteral("Bus Duty")}, {2, QStringLiteral("Attendance")}};
        QCOMPARE(TLMessageTipsWindow::NoticeSummary(n),
                 QStringLiteral("Pat has forwarded the report (Safety: Hallway) to the group (Attendance, Bus Duty)"));
        // The tip puts the summary on one line after two blanks, elided.
        TLMessageTipsWindow tip;
        tip.SetListWidth(200);
        n = Notice(3, 1, false);
        n.msg = QString(300, QLatin1Char('x')) + QStringLiteral("\nend");
        tip.SetTipNotice(n);
        QVERIFY(tip.TipText().startsWith(QStringLiteral("  Jamie Chen: x")));
        QVERIFY(!tip.TipText().contains(QLatin1Char('\n')));
        QVERIFY(tip.TipText().endsWith(QChar(0x2026)));
    }

    void jumpButtonShowsTheUnreadCount()
    {
        TLMessageChatInfo list;
        list.SetFurthestNotice(true, 12); // nothing before the button exists
        list.AddUpTipsWindow();
        list.SetFurthestNotice(true, 12);
        // The list has not been shown yet, so isVisible would be false for everything in it.
        // isVisibleTo asks whether the button would appear once its parent does.
        QVERIFY(list.UpTipsHolder()->isVisibleTo(&list));
        QCOMPARE(list.UpTipsWindow()->Text(), QStringLiteral("12 New Messages"));
        // At the top right, above the rows and their scroll bar rather than over them.
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect button = list.UpTipsHolder()->geometry();
        // A rectangle's right edge is its last column, so in a list 400 wide the button touches
        // the border at 399.
        QCOMPARE(button.right(), list.width() - 1);
        QCOMPARE(button.top(), 0);
        QVERIFY(!button.intersects(list.ScrollArea()->geometry()));
        // The button is sized from its text: the icon and the whole text fit.
        QVERIFY(list.UpTipsWindow()->layout()->minimumSize().width() <= list.UpTipsWindow()->width());
        list.SetFurthestNotice(true, 0);
        QVERIFY(!list.UpTipsHolder()->isVisibleTo(&list));
        QVERIFY(list.UpTipsWindow()->Text().isEmpty());
        QSignalSpy jump(&list, &TLMessageChatInfo::SigGetAllUnreadNotice);
        // The signal is sent directly, since the button is hidden at this point. What is tested is
        // only the connection from the button to the list's request for the unread notices.
        emit list.UpTipsWindow()->SigClickButton();
        QCOMPARE(jump.count(), 1);
    }

    void aLocationWithoutAKnownPositionOpensNoMap_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a place") << 47.6104 << -122.3345 << true;
        // The limits themselves are valid: 90 degrees of latitude and 180 of longitude either way.
        // The point 0, 0 lies within them and is refused all the same, because it is what
        // unreadable coordinates turn into.
        QTest::newRow("the edges") << -90.0 << 180.0 << true;
        QTest::newRow("latitude 999") << 999.0 << -122.3345 << false;
        QTest::newRow("longitude beyond 180") << 47.6 << 180.5 << false;
        QTest::newRow("not a number") << std::nan("") << -122.3345 << false;
        QTest::newRow("infinite") << 47.6 << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("unreadable, read as zero") << 0.0 << 0.0 << false;
        QTest::newRow("the lost mark") << 255.0 << 255.0 << false;
    }

    void aLocationWithoutAKnownPositionOpensNoMap()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, shown);
        RecordingMapPages pages;
        TLMessageChatInfo list;
        // Longitude comes first in this call, the reverse of the table's columns. Both are
        // doubles, so an exchange would compile; -122.3 taken as a latitude would then be refused
        // as out of range.
        list.onShowLocationInfo(longitude, latitude, QStringLiteral("Main Building"));
        QCOMPARE(pages.count(), shown ? 1 : 0);
        QStringList boxes;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The box is recognised by its class name, and its title and text are joined into one
            // string for the comparison. It is closed here, so that the next row of the table does
            // not find it among the open windows and count it again.
            if (window->isVisible() && window->inherits("UI_MessageBox")) {
                const auto *view = window->findChild<TLTextHighlyAdaptive *>();
                boxes << window->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
                window->close();
            }
        }
        QCOMPARE(boxes, shown ? QStringList() : QStringList{QStringLiteral("Notification: Location Unknown")});
        if (shown)
            TLLocationShow::GetInstance()->close();
        // Windows that delete themselves on closing do so through a deferred event. Sending these
        // events now makes sure the map window and the boxes are gone before the next row looks
        // for windows or creates a map.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void alertLocationsBecomeTheWindowsBuildings()
    {
        RecordingMapPages pages;
        AlertLocationListStruct tag;
        AlertLocationInfoStruct place;
        place.building_name = QStringLiteral("Main Building");
        place.street_number = QStringLiteral("12");
        tag.locations = {place};
        place.location_name = QStringLiteral("Gym");
        place.street_name = QStringLiteral("Harbour Road");
        // The first entry is a copy made before the name and street were filled in, so the two
        // places differ although they come from one variable. The first address ends in a blank,
        // "Main Building, 12 ", because the street name after the number is empty; the second is
        // complete.
        tag.locations << place;
        TLMessageChatInfo list;
        list.onViewAlertLocation(AlertLocationListStruct{}); // nothing to show
        QCOMPARE(pages.count(), 0);
        list.onViewAlertLocation(tag);
        // The page is told that it has loaded before its scripts are read, since a web page can
        // run a script only once it is there. Only then is the call with the locations expected.
        pages.last()->loaded();
        const QString script = pages.last()->takeScripts().join(QString());
        QVERIFY2(script.startsWith(QStringLiteral("showAlertLocation(")), qPrintable(script));
        QVERIFY(script.contains(QStringLiteral("\"DetailAddress\":\"Main Building, 12 \"")));
        QVERIFY(script.contains(QStringLiteral("\"DetailAddress\":\"Gym, Main Building, 12 Harbour Road\"")));
        QVERIFY(script.contains(QStringLiteral("\"BuildingAddress\":\"Gym\"")));
        TLLocationShow::GetInstance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void thePackagedBubbleAsAWidget()
    {
        TLPackageBubble file;
        file.SetupContent(2, 2, 0, false);
        QVERIFY(!file.State().role_flag);
        file.SetDownloadState(2);
        file.SetDownloadProgress(1.5);
        // The same floor of 5 percent as in the rows of the list: 1.5 becomes 5, which is 500 on
        // the bar's scale of 10000.
        QCOMPARE(file.Content()->FileFrame()->ProgressValue(), 500);
        file.SetDownloadProgress(60);
        QCOMPARE(file.Content()->FileFrame()->StatusText(), QStringLiteral("60%"));
        // The library's percentage may be any number.
        file.SetDownloadProgress(1e12);
        QCOMPARE(file.Content()->FileFrame()->StatusText(), QStringLiteral("100%"));
        QCOMPARE(file.Content()->FileFrame()->ProgressValue(), 10000);
        file.SetSendingAnimation(true); // a file shows its progress instead
        QVERIFY(!file.State().sending);
        QSignalSpy rightClicks(&file, &TLPackageBubble::SigBubbleRightClicked);
        QTest::mouseClick(&file, Qt::RightButton, Qt::NoModifier, QPoint(60, 20));
        QCOMPARE(rightClicks.count(), 1);

        TLPackageBubble centred;
        centred.SetupContent(1, 3, 0, false);
        centred.SetMaximumTextWidth(400);
        centred.SetPackageText(QStringLiteral("Members joined"), 0);
        // A centred bubble has no column for the sending and failed marks, while the user's own
        // text bubble below has one. The second number given to SetupContent makes the difference,
        // 3 against 2.
        QVERIFY(!centred.Content()->HasStatusColumn());
        TLPackageBubble own;
        own.SetupContent(1, 2, 0, false);
        own.SetMaximumTextWidth(400);
        own.SetPackageText(QStringLiteral("Selectable"), 1);
        QVERIFY(own.Content()->HasStatusColumn());
        QCOMPARE(own.GetPlainText(), QStringLiteral("Selectable"));
        QSignalSpy resend(&own, &TLPackageBubble::SigResendClicked);
        own.SetStatusIconVisible(true);
        // Half of the space left of the bubble and half of its height is the middle of the status
        // column, which for an own bubble lies on the left. The mark has to be made visible first;
        // the click on it is the request to send again.
        const QPoint failedMark(own.Content()->FrameRect().left() / 2, own.height() / 2);
        QTest::mouseClick(&own, Qt::LeftButton, Qt::NoModifier, failedMark);
        QCOMPARE(resend.count(), 1);
    }

    void painterStateOnlyNearTheView()
    {
        ShownList shown(600, 400);
        for (qint64 id = 1; id <= 300; ++id)
            shown.list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("line %1 of the long conversation").arg(id)));
        shown.Settle();
        // Only the rows within one view height of the view keep painters,
        // however many rows a layout slice measured.
        TLMessageChatCanvas *canvas = shown.list.Canvas();
        QVERIFY(canvas->RowsWithPainters() > 0);
        QCOMPARE(shown.FarRowWithPainters(), -1);
        // Painting only the space under the last row, as the last step of a
        // scroll to the bottom does, measures no row far above it.
        canvas->grab(QRect(0, canvas->ContentHeight() - 1, canvas->width(), 1));
        QCOMPARE(shown.FarRowWithPainters(), -1);
        // A width change lays the rows out again in slices; the view stays.
        shown.list.resize(450, 400);
        // The last of the 300 rows is the one to wait for: it has no height again until the slices
        // have come through to it, and these run from the event loop.
        QTRY_VERIFY(shown.list.Canvas()->RowRect(299).height() > 0);
        shown.Settle();
        const QScrollBar *bar = shown.list.ScrollArea()->verticalScrollBar();
        // Narrower rows may wrap, so the content's height and the maximum can change. The view was
        // at the bottom before the resize and has to be at the new bottom after it, not at the old
        // value.
        QCOMPARE(bar->value(), bar->maximum());
    }

    void aBurstBelowTheViewKeepsNoPainters()
    {
        ShownList shown(600, 400);
        TLMessageChatInfo &list = shown.list;
        for (qint64 id = 1; id <= 100; ++id)
            list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("line %1").arg(id)));
        shown.Settle();
        shown.PageUpToTheTop();
        // Thousands of texts in one turn of the event loop while the user
        // reads the oldest: the new rows, far below the view, hold no painters
        // meanwhile, so a pass over the rows near the view is all it takes to
        // keep the painters few.
        for (qint64 id = 101; id <= 3100; ++id) {
            list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("burst line %1").arg(id)));
            // Checked at 500, 1000 and so on up to 3000, within the loop and without running
            // events. Any tidying that waits for the event loop has not happened yet, so the new
            // rows must hold no painters from the start.
            if (id % 500 == 0)
                QCOMPARE(shown.FarRowWithPainters(), -1);
        }
        // The counterpart to the checks for far rows: a list that simply dropped all painters
        // would pass those, but the rows in view need theirs.
        QVERIFY(list.Canvas()->RowsWithPainters() > 0);
        shown.Settle();
        QCOMPARE(list.ScrollArea()->verticalScrollBar()->value(), 0);
        QVERIFY(list.IsRowShown(3100));
        QCOMPARE(list.NoticeAt(list.Canvas()->RowCount() - 1).sql_id, Q_INT64_C(3100));
        QCOMPARE(shown.FarRowWithPainters(), -1);
    }

    // A tool tip comes for where the pointer last moved, which a burst may
    // have carried far from the view since.
    void aToolTipAfterTheListScrolledKeepsNoPainters()
    {
        ShownList shown(600, 400);
        TLMessageChatInfo &list = shown.list;
        for (qint64 id = 1; id <= 100; ++id)
            list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("line %1").arg(id)));
        shown.Settle();
        // Qt shows tool tips only in an active window by default, so without this line the event
        // waited for below might not come.
        QApplication::setActiveWindow(&list);
        TLMessageChatCanvas *canvas = list.Canvas();
        QScrollBar *bar = list.ScrollArea()->verticalScrollBar();
        // The pointer rests over the newest rows while a burst moves them far
        // up: the tool tip asks about the place of the pointer's last move.
        QTest::mouseMove(canvas, QPoint(canvas->width() / 2, bar->value() + bar->pageStep() / 2));
        int toolTips = 0;
        // Counts the tool tip events that reach the canvas. The tip comes with a delay after the
        // last move, so the test waits for the count with a longer limit; going on earlier would
        // pass without having tried the case.
        EventCounter counter(canvas, QEvent::ToolTip, &toolTips);
        for (qint64 id = 101; id <= 400; ++id)
            list.onAddMsgInfo(false, 1, Text(id, QStringLiteral("burst line %1").arg(id)));
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(toolTips > 0, kSlowWaitMs);
        // The user scrolls on by a line: the rows far from the view give
        // their painters back.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCoreApplication::processEvents();
        QCOMPARE(shown.FarRowWithPainters(), -1);
    }
};

// Creates the QApplication that widgets and fonts need before the tests run. The include after it
// brings in the meta-object code for the classes with Q_OBJECT defined here, which also covers the
// recorder of opened addresses in the unnamed namespace.
QTEST_MAIN(TstConversationRows)
#include "tst_conversation_rows.moc"

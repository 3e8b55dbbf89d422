#include "bridge/tl_bllcontroller.h"
#include "channel/tl_calendar_item_frame.h"
#include "channel/tl_news_item_frame.h"
#include "channel/tl_post_bubble_parts.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_post_frames.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_channel_test_support.h"
#include "tl_conversation_samples.h"
#include "tl_corvane_stand_in.h"
#include "tl_fake_dpi.h"
#include "tl_label.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using tolvaren::basic::bubble::BasicSpeechBubble;
namespace bubble = tolvaren::basic::bubble;

namespace {

// These numbers choose the callback that inject() feeds: 103 takes a news answer and 102 a
// calendar answer. The JSON sent with one must hold the fields of that kind of record.
constexpr int kDownloadNewsImageSlot = 103;
constexpr int kDownloadCalendarImageSlot = 102;

// Any kind other than Video selects the picture bubble. The result is null when the frame built no
// such bubble, and pictureSizes relies on that to show that a post gets one kind and not the
// other.
BasicSpeechBubble *mediaBubble(TLPostItemFrame *post, int kind)
{
    return kind == bubble::Video ? post->VideoBubble() : post->PictureBubble();
}

// The text views in the order the bubbles build them: forward message,
// subject, then (calendar) notification.
TLTextHighlyAdaptive *textView(QWidget *post, int index)
{
    // findChildren searches the whole tree under the post, and value() gives null when the index
    // is too large. A new text view created ahead of these would shift the indexes 0, 1 and 2 that
    // the tests use.
    return post->findChildren<TLTextHighlyAdaptive *>().value(index);
}

QStringList menuEntries(QWidget *owner)
{
    QStringList entries;
    const QList<BasicPopTextMenu *> menus = owner->findChildren<BasicPopTextMenu *>();
    for (BasicPopTextMenu *menu : menus) {
        // A closed menu can remain a child of its owner until it is deleted, so only visible menus
        // count. postMenu waits for the deletion separately.
        if (!menu->isVisible())
            continue;
        const QList<BasicPopTextMenuItem *> items = menu->findChildren<BasicPopTextMenuItem *>();
        for (BasicPopTextMenuItem *item : items)
            entries << item->text();
    }
    return entries;
}

void rightClick(QWidget *widget)
{
    // sendEvent delivers the press directly and returns once it is handled, so the frame needs no
    // window on screen and the caller can check signals at once. The right button is given both as
    // the cause of the event and as a button held; no release follows.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// A text exactly that wide in the font: wide letters, then narrow ones.
QString textOfWidth(const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QString base;
    // Stops while at least 40 pixels are left for the narrower letters. With a width of 510 and an
    // m of 11 pixels the base ends at 42 letters, 462 pixels, because a 43rd would make 473, more
    // than 470.
    while (metrics.horizontalAdvance(base + QLatin1Char('m')) <= width - 40)
        base += QLatin1Char('m');
    // Up to 7 n, 11 i and 7 dots are tried, 768 mixtures in all. Each candidate is measured whole,
    // since kerning can make a text's width differ from the sum of its letters.
    for (int n = 0; n < 8; ++n) {
        for (int i = 0; i < 12; ++i) {
            for (int dots = 0; dots < 8; ++dots) {
                const QString candidate =
                    base + QString(n, QLatin1Char('n')) + QString(i, QLatin1Char('i')) + QString(dots, QLatin1Char('.'));
                if (metrics.horizontalAdvance(candidate) == width)
                    return candidate;
            }
        }
    }
    // An empty result means that no mixture hit the width in this font; forwardMessageCut then
    // skips its row instead of failing.
    return QString();
}

// Every prefix measured, as a reference for the halving search.
QString linearPrefix(const QString &text, int maxWidth, const QFont &font)
{
    const QFontMetrics metrics(font);
    // The comparison is strict: a text exactly maxWidth wide does not count as narrower and goes
    // on to the search.
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    // The loop leaves out the whole text, which was measured above. The first prefix to reach
    // maxWidth gives an answer one letter shorter, so a first letter that already reaches it gives
    // an empty string.
    for (int i = 1; i < text.size(); ++i) {
        if (metrics.horizontalAdvance(text.left(i)) >= maxWidth)
            return text.left(i - 1);
    }
    // Reached when the complete text is too wide but no shorter prefix is; the text then comes
    // back uncut.
    return text;
}

// Fixes the author, organisation and subject, so that tests vary the type and the two picture
// paths. Type 1 takes its picture from the preview path and type 2 from the media path. group_id
// keeps its default, and tests that need it set it. The news_id 9001 is what the delete and
// statistics checks expect back.
CallbackSafetyNewsInfoStructOut post(int type, const QString &preview, const QString &media)
{
    CallbackSafetyNewsInfoStructOut info;
    info.channel_id = 830001;
    info.news_id = 9001;
    info.news_type = type;
    info.preview_image_path = preview;
    info.media_image_path = media;
    info.cp_creator = QStringLiteral("County Weather Service");
    info.cp_org_name = QStringLiteral("Harbour Valley");
    info.subject = QStringLiteral("Storm watch tonight");
    info.push_timestamp = QStringLiteral("1700000000000");
    return info;
}

// A conversation showing posts, built as the program builds them.
struct ShownConversation
{
    ShownConversation()
    {
        // The size is set before the list is shown, and the pending show and resize events are
        // handled here, so rows added later meet a list that already has its size.
        list.resize(600, 800);
        list.show();
        QCoreApplication::processEvents();
    }
    // Wraps the record in a notice and then finds the row by sqlId, so the tests give each row of
    // one list its own id. The group goes on the notice, as post() leaves the record's own
    // group_id alone. Status code 19 goes with news_share, 18 with calendar.
    TLMessageChatInfoItem *AddNews(qint64 sqlId, qint64 groupId, const CallbackSafetyNewsInfoStructOut &news)
    {
        NoticeInfoStruct notice = conversation_samples::Notice(sqlId, 1, false);
        notice.group_id = groupId;
        notice.status_code = 19;
        notice.news_share = news;
        list.onAddNewsInfo(false, 1, notice);
        return list.Row(sqlId);
    }
    // The group is copied from the calendar record, so a caller that checks the group in a request
    // sets calendar.group_id first.
    TLMessageChatInfoItem *AddCalendar(qint64 sqlId, const NewCalendarInfoStruct &calendar)
    {
        NoticeInfoStruct notice = conversation_samples::Notice(sqlId, 1, false);
        notice.group_id = calendar.group_id;
        notice.status_code = 18;
        notice.calendar = calendar;
        list.onAddCalendarInfo(false, 1, notice);
        return list.Row(sqlId);
    }
    // The frame the canvas shows for the row once it has laid out; null when none comes.
    TLPostItemFrame *FrameOf(const TLMessageChatInfoItem *row)
    {
        // The wait's result is dropped because a timeout shows in the return value: PostFrame is
        // asked again, and qobject_cast passes a missing frame on as null. Callers ask again after
        // a hide or a download instead of keeping the pointer, since the canvas may have built
        // another frame by then.
        list.Canvas()->FinishLayout();
        (void)QTest::qWaitFor([&] { return list.Canvas()->PostFrame(row) != nullptr; }, kSlowWaitMs);
        return qobject_cast<TLPostItemFrame *>(list.Canvas()->PostFrame(row));
    }
    // Reads the height from the canvas geometry and not from the frame, so a test can see whether
    // the row itself made room for a changed picture.
    int HeightOf(const TLMessageChatInfoItem *row) const { return list.Canvas()->RowRect(list.Canvas()->IndexOf(row)).height(); }
    TLMessageChatInfo list;
};

} // namespace

// Qt Test calls initTestCase once and init before each test function and data row; a slot ending
// in _data fills the table that the slot of the same name fetches from. Many frames here are never
// put on screen, so their widgets are checked with isHidden(), which does not depend on the parent
// being shown.
class TstPostBubbles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void prefixSearchMatchesEveryPrefixMeasured_data();
    void prefixSearchMatchesEveryPrefixMeasured();
    void pictureSizes_data();
    void pictureSizes();
    void scaledPictureSize();
    void placeholdersAreResources();
    void storyPictureIsNotClickable();
    void forwardMessageCut_data();
    void forwardMessageCut();
    void forwardLinkShowsWholeText();
    void notificationText_data();
    void notificationText();
    void notificationLinkShowsWholeText();
    void calendarSubjectFont_data();
    void calendarSubjectFont();
    void textsShowLiterally();
    void blankOrganisationHidesItsLabel();
    void conversationAsksForMissingPictures();
    void downloadResultOfAnotherPostIsIgnored();
    void postRowsKeepTheirDownloadedPictures_data();
    void postRowsKeepTheirDownloadedPictures();
    void calendarDownloadUpdatesRecord();
    void sponsorLogoThatIsNoPicture();
    void postMenu_data();
    void postMenu();
    void deleteMenuOnlyInFeed();
    void linksOpenOutside();
    void offlineVideoPlaysNothing();

private:
    CorvaneStandIn m_standIn;
    QTemporaryDir m_pictures;
    QString m_wide;    // 1000 x 250
    QString m_text;    // a text file named like a picture
    QString m_missing; // no file
};

void TstPostBubbles::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so a library that did
    // not load is reported once here and not by each test.
    QVERIFY(m_standIn.isLoaded());
    QVERIFY(BLLController::GetInstance());
    QVERIFY(m_pictures.isValid());
    m_wide = m_pictures.filePath(QStringLiteral("wide.png"));
    m_text = m_pictures.filePath(QStringLiteral("text.png"));
    m_missing = m_pictures.filePath(QStringLiteral("missing.png"));
    // The picture is four times as wide as high, so its own ratio gives a height of 117 at a width
    // of 470 and 72 at 290. Both differ from the placeholder heights, 188 and 116.
    QVERIFY(writePicture(m_wide, QSize(1000, 250)));
    QVERIFY(writeTextFile(m_text));
}

void TstPostBubbles::init()
{
    // Several tests compare the complete list of requests, so one left over from an earlier row
    // would make them fail.
    m_standIn.reset();
}

void TstPostBubbles::prefixSearchMatchesEveryPrefixMeasured_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    const QString sentence = QStringLiteral("Severe weather warning for the harbour district until 9 pm tonight");
    QTest::newRow("narrower whole") << QStringLiteral("Short") << 400;
    QTest::newRow("cut in the middle") << sentence << 150;
    // Width 1 is reached by the first letter, and width 0 by anything, so this row and the next
    // expect an empty prefix.
    QTest::newRow("first letter reaches") << sentence << 1;
    QTest::newRow("width zero") << sentence << 0;
    QTest::newRow("only the whole reaches") << QStringLiteral("ab") << 1000;
    // Joined Arabic letters change shape with their neighbours, so the width of a prefix depends
    // on its own shaping and cannot be had by adding up letters.
    QTest::newRow("mixed scripts") << QStringLiteral("Notice \u901a\u77e5 \u0645\u0631\u062d\u0628\u0627 ok") << 60;
}

void TstPostBubbles::prefixSearchMatchesEveryPrefixMeasured()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFont font = QApplication::font();
    // A size in pixels keeps the measured widths independent of the screen's resolution.
    font.setPixelSize(14);
    QCOMPARE(PostPrefixNarrowerThan(text, maxWidth, font), linearPrefix(text, maxWidth, font));
}

void TstPostBubbles::pictureSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    // Feed: nominal width 500, so 470 for pictures; conversation: 335, so 290.
    QTest::newRow("story, picture") << 1 << 3 << "wide" << int(bubble::Image) << QSize(470, 117);
    // Without a usable picture the height is 0.4 of the width, so 470 gives 188. The text file has
    // a picture's name and must end in the same size as a file that is not there.
    QTest::newRow("story, missing") << 1 << 3 << "missing" << int(bubble::Image) << QSize(470, 188);
    QTest::newRow("story, no picture") << 1 << 3 << "text" << int(bubble::Image) << QSize(470, 188);
    // A picture post comes out at half its width, 235 for 470 and 145 for 290, where the picture's
    // own ratio would give 117 and 72.
    QTest::newRow("picture post") << 2 << 3 << "wide" << int(bubble::Image) << QSize(470, 235);
    QTest::newRow("picture post, missing") << 2 << 3 << "missing" << int(bubble::Image) << QSize(470, 188);
    QTest::newRow("picture post, no picture") << 2 << 3 << "text" << int(bubble::Image) << QSize(470, 188);
    QTest::newRow("video cover") << 3 << 3 << "wide" << int(bubble::Video) << QSize(470, 117);
    QTest::newRow("video, missing") << 3 << 3 << "missing" << int(bubble::Video) << QSize(470, 188);
    QTest::newRow("video, no picture") << 3 << 3 << "text" << int(bubble::Video) << QSize(470, 188);
    QTest::newRow("picture post in a conversation") << 2 << 1 << "wide" << int(bubble::Image) << QSize(290, 145);
}

void TstPostBubbles::pictureSizes()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    const QString path = file == QLatin1String("wide") ? m_wide : file == QLatin1String("text") ? m_text : m_missing;
    TLNewsItemFrame item;
    item.SetDisplayMode(mode);
    item.SetNominalWidth(mode == 3 ? 500 : 335);
    // The same path goes in as preview and as media, so the row holds whichever of the two the
    // post type reads.
    item.SetNewsInfo(post(type, path, path));
    item.FillInFeed(item.NewsInfo());
    BasicSpeechBubble *shown = mediaBubble(&item, kind);
    QVERIFY(shown);
    QCOMPARE(shown->size(), size);
    // The other bubble must not exist at all; a hidden one would fail here.
    QCOMPARE(mediaBubble(&item, kind == bubble::Image ? bubble::Video : bubble::Image), nullptr);
}

void TstPostBubbles::scaledPictureSize()
{
    // The fake resolution is in place before the frame is created and lasts to the end of the
    // scope. 144 over 96 is a factor of 1.5, so a nominal width of 500 becomes 750. The picture's
    // height, 235 times 1.5 or 352.5, is expected rounded to 353.
    const FakeDpi dpi(144);
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    QCOMPARE(item.width(), 750);
    item.SetNewsInfo(post(2, m_wide, m_wide));
    item.FillInFeed(item.NewsInfo());
    // 470 x 235 logical pixels at 1.5.
    QCOMPARE(mediaBubble(&item, bubble::Image)->size(), QSize(705, 353));
}

void TstPostBubbles::placeholdersAreResources()
{
    QVERIFY(!QImage(QString::fromLatin1(kPostPicturePlaceholder)).isNull());
    QVERIFY(!QImage(QString::fromLatin1(kPostVideoPlaceholder)).isNull());
    // The file exists but does not decode as an image, so a substitute that loads is expected; the
    // path of a real picture comes back unchanged.
    QVERIFY(!QImage(PostAvatarPicture(m_text)).isNull());
    QCOMPARE(PostAvatarPicture(m_wide), m_wide);
}

void TstPostBubbles::storyPictureIsNotClickable()
{
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    // The media path names a real picture, yet a story reads its picture from the preview path,
    // which is empty here.
    item.SetNewsInfo(post(1, QString(), m_wide));
    item.FillInFeed(item.NewsInfo());
    // No preview picture: none shown, but "Read More" is.
    QCOMPARE(mediaBubble(&item, bubble::Image), nullptr);
    QVERIFY(!item.ReadMoreLabel()->isHidden());

    TLNewsItemFrame story;
    story.SetDisplayMode(3);
    story.SetNominalWidth(500);
    story.SetNewsInfo(post(1, m_wide, m_wide));
    story.FillInFeed(story.NewsInfo());
    BasicSpeechBubble *picture = mediaBubble(&story, bubble::Image);
    story.show();
    // The click needs the window on screen; if it could get lost on the way, the count of zero
    // below would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&story));
    QSignalSpy clicked(picture, &BasicSpeechBubble::SigBubbleBodyClicked);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    QCOMPARE(clicked.count(), 0);
}

void TstPostBubbles::forwardMessageCut_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::newRow("factor 1") << qreal(96);
    QTest::newRow("factor 1.5") << qreal(144);
}

void TstPostBubbles::forwardMessageCut()
{
    QFETCH(qreal, dpi);
    const FakeDpi fake(dpi);
    // Read after FakeDpi is in place; in the other order the widths below would be computed for
    // the wrong factor.
    const double scale = GetDpiScaleFactor();
    TLNewsItemFrame probe;
    const QFont font = PostScaledFont(probe.font(), 14, scale);
    // The limit is 510 pixels at factor 1 and 765 at 1.5. One text hits it exactly and the other
    // passes it by a single pixel, which pins down that the limit itself still fits.
    const int limit = static_cast<int>(510 * scale);
    const QString exact = textOfWidth(font, limit);
    const QString wider = textOfWidth(font, limit + 1);
    if (exact.isEmpty() || wider.isEmpty())
        QSKIP("no text of the exact widths in this font");
    const QString seeMore = QStringLiteral(" ...See More");
    QCOMPARE(PostForwardTextHtml(exact, font, scale, seeMore, QStringLiteral("...See More")), exact);
    const QString cut = PostForwardTextHtml(wider, font, scale, seeMore, QStringLiteral("...See More"));
    // The cut text gets less room than the limit that triggers the cut: the prefix must stay
    // narrower than 490 logical pixels less the width of the link text. At factor 1 with a link
    // text of 80 pixels, that means under 410.
    const QString prefix = PostPrefixNarrowerThan(wider, static_cast<int>(490 * scale - QFontMetrics(font).horizontalAdvance(seeMore)), font);
    // The leading space is counted in the measured text but stands outside the anchor in the
    // result.
    QCOMPARE(cut, prefix + QStringLiteral(" ") + PostSeeMoreAnchor(QStringLiteral("...See More")));
    QVERIFY(prefix.size() < wider.size());
}

void TstPostBubbles::forwardLinkShowsWholeText()
{
    // The angle brackets and the ampersand would vanish or change if the text went in as markup
    // without escaping, both in the shortened form and after the link was used.
    const QString text = QStringLiteral("Please share <this> with every bus driver & aide before the morning run.\n"
                                        "Routes 4 and 7 start twenty minutes early because of the storm.");
    CallbackSafetyNewsInfoStructOut info = post(1, QString(), QString());
    info.forward_info = text;
    ShownConversation shown;
    auto *frame = qobject_cast<TLNewsItemFrame *>(shown.FrameOf(shown.AddNews(31, 810002, info)));
    QVERIFY(frame);
    TLNewsItemFrame &item = *frame;
    TLTextHighlyAdaptive *forward = textView(&item, 0);
    QVERIFY(!forward->isHidden());
    QVERIFY(forward->toPlainText().endsWith(QStringLiteral("...See More")));
    QVERIFY(forward->toPlainText().startsWith(QStringLiteral("Please share <this>")));
    // The signal is emitted directly, so the test need not find the link's place on screen. It
    // stands for a click on See More, after which the full text is expected.
    emit forward->anchorClicked(QUrl(QStringLiteral("http:")));
    QCOMPARE(forward->toPlainText(), text);
    QVERIFY(item.TimeLabel()->isHidden());
}

void TstPostBubbles::notificationText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("shownStart");
    QTest::newRow("no line break") << QStringLiteral("Early dismissal at 1 pm.") << false << "Early dismissal at 1 pm.";
    QTest::newRow("one line break") << QStringLiteral("Early dismissal.\nBuses at 1 pm.") << false
                                    << "Early dismissal.\nBuses at 1 pm.";
    // Three line breaks are enough for a link although the lines are short: the first three lines
    // stay and Four goes.
    QTest::newRow("three line breaks") << QStringLiteral("One\nTwo\nThree\nFour") << true << "One\nTwo\nThree";
    // The length 200 also marks this row for the test body, which then asks for a shortened text,
    // so the two have to change together.
    QTest::newRow("wider than 765") << QString(200, QLatin1Char('w')) << true << "www";
}

void TstPostBubbles::notificationText()
{
    QFETCH(QString, text);
    QFETCH(bool, link);
    QFETCH(QString, shownStart);
    TLCalendarItemFrame item;
    item.SetDisplayMode(1);
    item.SetNominalWidth(335);
    NewCalendarInfoStruct info;
    info.calendar_type = 0;
    info.notification_text = text;
    item.SetCalendarInfo(info);
    item.SetNotificationText();
    TLTextHighlyAdaptive *notification = textView(&item, 2);
    QVERIFY(!notification->isHidden());
    const QString shown = notification->toPlainText();
    // This works both ways: a link where none is due fails just like a missing one.
    QCOMPARE(shown.endsWith(QStringLiteral("...See More")), link);
    QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
    // Without a link nothing may be dropped, so the start checked above is not enough.
    if (!link)
        QCOMPARE(shown, text);
    if (text.count(QLatin1Char('\n')) >= 3)
        QVERIFY(!shown.contains(QStringLiteral("Four")));
    if (text.size() == 200)
        QVERIFY(shown.size() < text.size());
}

void TstPostBubbles::notificationLinkShowsWholeText()
{
    TLCalendarItemFrame item;
    item.SetDisplayMode(2);
    item.SetNominalWidth(335);
    NewCalendarInfoStruct info;
    // Four lines have the three breaks that notificationText expects to be shortened, so the link
    // has something to reveal. The markup characters must come back as typed.
    info.notification_text = QStringLiteral("Line <1>\nLine & 2\nLine 3\nLine 4");
    item.SetCalendarInfo(info);
    item.SetNotificationText();
    TLTextHighlyAdaptive *notification = textView(&item, 2);
    emit notification->anchorClicked(QUrl(QStringLiteral("http:")));
    QCOMPARE(notification->toPlainText(), info.notification_text);
}

void TstPostBubbles::calendarSubjectFont_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pixels");
    QTest::newRow("notification") << 0 << 15;
    QTest::newRow("story") << 1 << 14;
    QTest::newRow("video") << 3 << 14;
}

void TstPostBubbles::calendarSubjectFont()
{
    QFETCH(int, type);
    QFETCH(int, pixels);
    TLCalendarItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(320);
    NewCalendarInfoStruct info;
    info.calendar_type = type;
    item.SetCalendarInfo(info);
    item.SetSubjectText(QStringLiteral("Open day"));
    // pixelSize() is -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(textView(&item, 1)->font().pixelSize(), pixels);
}

void TstPostBubbles::textsShowLiterally()
{
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    CallbackSafetyNewsInfoStructOut info = post(2, m_missing, m_missing);
    info.subject = QStringLiteral("<b>Bold</b> &amp; <a href=\"file:/etc\">link</a>");
    info.cp_creator = QStringLiteral("<i>Author</i>");
    info.cp_org_name = QStringLiteral("<u>Org</u>");
    item.SetNewsInfo(info);
    item.FillInFeed(info);
    QCOMPARE(textView(&item, 1)->toPlainText(), info.subject);
    const QList<QLabel *> labels = item.findChildren<QLabel *>();
    // The loop would pass if no label matched, so this flag makes sure that the author was found
    // at all. The plain text format matters because QLabel by default guesses the format and would
    // draw the author's name in italics.
    bool creatorShown = false;
    for (QLabel *label : labels) {
        if (label->text() == info.cp_creator || label->text() == info.cp_org_name) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            creatorShown = creatorShown || label->text() == info.cp_creator;
        }
    }
    QVERIFY(creatorShown);
}

void TstPostBubbles::blankOrganisationHidesItsLabel()
{
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    // Setting a real name first leaves the label something to lose; three spaces must then count
    // as no name. Changing the text and hiding the label both pass.
    item.SetOrganizationName(QStringLiteral("Harbour Valley"));
    item.SetOrganizationName(QStringLiteral("   "));
    for (QLabel *label : item.findChildren<QLabel *>())
        QVERIFY(label->text() != QLatin1String("Harbour Valley") || label->isHidden());
}

void TstPostBubbles::conversationAsksForMissingPictures()
{
    ShownConversation shown;
    CallbackSafetyNewsInfoStructOut info = post(2, QString(), m_missing);
    // The author picture is present, so the missing media picture is the reason left to ask.
    info.cp_creator_image_path = m_wide;
    shown.AddNews(77, 810002, info);
    QVERIFY(shown.FrameOf(shown.list.Row(77)));
    QCOMPARE(requestTexts(m_standIn, QStringLiteral("StartDownloadNewsImage")),
             QStringList{QStringLiteral("{\"group_id\":810002,\"sql_id\":77}")});

    // Every picture there: nothing is asked.
    info.media_image_path = m_wide;
    QVERIFY(shown.FrameOf(shown.AddNews(79, 810002, info)));
    // The list of requests is cumulative, so a size still at 1 means that row 79 added nothing,
    // although its preview path is empty.
    QCOMPARE(requestTexts(m_standIn, QStringLiteral("StartDownloadNewsImage")).size(), 1);

    NewCalendarInfoStruct item;
    item.group_id = 810005;
    item.calendar_type = 3;
    // None of this record's picture paths is set, and the request must name the calendar's own
    // group and row.
    QVERIFY(shown.FrameOf(shown.AddCalendar(78, item)));
    QCOMPARE(requestTexts(m_standIn, QStringLiteral("StartDownloadCalendarImage")),
             QStringList{QStringLiteral("{\"group_id\":810005,\"sql_id\":78}")});
}

void TstPostBubbles::downloadResultOfAnotherPostIsIgnored()
{
    ShownConversation shown;
    TLMessageChatInfoItem *row = shown.AddNews(41, 810002, post(1, m_missing, QString()));
    BasicSpeechBubble *picture = mediaBubble(shown.FrameOf(row), bubble::Image);
    QCOMPARE(picture->size(), QSize(290, 116));

    QVERIFY(SettleStandIn(m_standIn));
    const auto result = [this](qint64 sqlId) {
        return compactJson(QJsonObject{{"sql_id", sqlId}, {"preview_image_path", m_wide}, {"cp_creator_image_path", m_wide}});
    };
    // Id 42 belongs to no row here. Settling again before the checks gives the result time to be
    // handled, since an unchanged size would otherwise prove nothing.
    m_standIn.inject(kDownloadNewsImageSlot, {result(42)});
    QVERIFY(SettleStandIn(m_standIn));
    QCOMPARE(mediaBubble(shown.FrameOf(row), bubble::Image)->size(), QSize(290, 116));
    QCOMPARE(row->NewsInfo().preview_image_path, m_missing);

    m_standIn.inject(kDownloadNewsImageSlot, {result(41)});
    // The record changes when the event loop delivers the result, so it is waited for. The frame
    // is then fetched again, and its picture has gone from the placeholder's 116 to a quarter of
    // the width, 72.
    QTRY_COMPARE_WITH_TIMEOUT(row->NewsInfo().preview_image_path, m_wide, kSlowWaitMs);
    QVERIFY(shown.FrameOf(row));
    QCOMPARE(mediaBubble(shown.FrameOf(row), bubble::Image)->size(), QSize(290, 72));
}

void TstPostBubbles::postRowsKeepTheirDownloadedPictures_data()
{
    QTest::addColumn<bool>("news");
    QTest::addColumn<QSize>("placeholder");
    QTest::addColumn<QSize>("downloaded");
    QTest::newRow("news picture") << true << QSize(290, 116) << QSize(290, 145);
    QTest::newRow("calendar picture") << false << QSize(290, 116) << QSize(290, 145);
}

void TstPostBubbles::postRowsKeepTheirDownloadedPictures()
{
    QFETCH(bool, news);
    QFETCH(QSize, placeholder);
    QFETCH(QSize, downloaded);
    ShownConversation shown;
    TLMessageChatInfoItem *row = nullptr;
    if (news) {
        CallbackSafetyNewsInfoStructOut info = post(2, QString(), m_missing);
        info.cp_creator_image_path = m_wide;
        row = shown.AddNews(61, 810002, info);
    } else {
        NewCalendarInfoStruct info;
        info.group_id = 810002;
        info.calendar_type = 2;
        info.media_image_path = m_missing;
        row = shown.AddCalendar(61, info);
    }
    QCOMPARE(mediaBubble(shown.FrameOf(row), bubble::Image)->size(), placeholder);
    // Read only after FrameOf has laid the row out, so that there is a settled height to compare
    // with later.
    const int heightBefore = shown.HeightOf(row);
    const QString asked = news ? QStringLiteral("StartDownloadNewsImage") : QStringLiteral("StartDownloadCalendarImage");
    QCOMPARE(requestTexts(m_standIn, asked).size(), 1);

    // The stand-in's own answer (it has no such picture) goes first; the
    // picture's comes while no frame is in view.
    QVERIFY(SettleStandIn(m_standIn));
    // With the list hidden, the result has to be kept by the row's record; with a frame in view,
    // the check could pass even if the frame alone took it.
    shown.list.hide();
    QCoreApplication::processEvents();
    m_standIn.inject(news ? kDownloadNewsImageSlot : kDownloadCalendarImageSlot,
                     {compactJson(QJsonObject{{"sql_id", 61}, {"group_id", 810002}, {"media_image_path", m_wide}})});
    QTRY_COMPARE_WITH_TIMEOUT(news ? row->NewsInfo().media_image_path : row->CalendarInfo().media_image_path, m_wide, kSlowWaitMs);

    // A frame built again shows the picture, the row takes its height, nothing is asked again.
    shown.list.show();
    QVERIFY(shown.FrameOf(row));
    QCOMPARE(mediaBubble(shown.FrameOf(row), bubble::Image)->size(), downloaded);
    QVERIFY(shown.HeightOf(row) != heightBefore);
    // The frame built again finds the downloaded path in the record; a second request would mean
    // that it started from the old one.
    QCOMPARE(requestTexts(m_standIn, asked).size(), 1);

    // A later share carries the downloaded path.
    if (news) {
        QSignalSpy shared(&shown.list, &TLMessageChatInfo::SigNewShareInfo);
        qobject_cast<TLNewsItemFrame *>(shown.FrameOf(row))->onShareButton();
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.at(0).at(0).value<CallbackSafetyNewsInfoStructOut>().media_image_path, m_wide);
    } else {
        QSignalSpy shared(&shown.list, &TLMessageChatInfo::SigCalendarShareInfo);
        qobject_cast<TLCalendarItemFrame *>(shown.FrameOf(row))->onShareButton();
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.at(0).at(0).value<NewCalendarInfoStruct>().media_image_path, m_wide);
    }
}

void TstPostBubbles::calendarDownloadUpdatesRecord()
{
    TLCalendarItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(320);
    NewCalendarInfoStruct info;
    // No conversation takes part here: the lone frame itself must match the result's sql_id 12
    // with its record.
    info.sql_id = 12;
    info.calendar_type = 2;
    info.media_image_path = m_missing;
    info.sponsor_logo_url = QStringLiteral("https://sponsor.example/logo.png");
    item.SetCalendarInfo(info);
    // FillInFeed is not called, so the two bubbles are created by hand before the result arrives.
    item.CreateImageBubble();
    item.CreateSponsorBubble();
    QSignalSpy shared(&item, &TLCalendarItemFrame::SigShareInfo);
    m_standIn.inject(kDownloadCalendarImageSlot,
                     {compactJson(QJsonObject{{"sql_id", 12}, {"media_image_path", m_wide}, {"sponsor_logo_path", m_wide}})});
    QTRY_COMPARE_WITH_TIMEOUT(item.CalendarInfo().media_image_path, m_wide, kSlowWaitMs);
    // Both paths come in one result, so the logo needs no wait of its own once the picture path is
    // there.
    QCOMPARE(item.CalendarInfo().sponsor_logo_path, m_wide);
    QCOMPARE(mediaBubble(&item, bubble::Image)->size(), QSize(290, 145));
    item.onShareButton();
    QCOMPARE(shared.count(), 1);
    QCOMPARE(shared.at(0).at(0).value<NewCalendarInfoStruct>().media_image_path, m_wide);
}

void TstPostBubbles::sponsorLogoThatIsNoPicture()
{
    // The news bubble shows a file that is there; the calendar bubble the
    // placeholder unless the file is a picture. Both keep their sizes.
    TLNewsItemFrame news;
    news.SetDisplayMode(3);
    news.SetNominalWidth(500);
    news.CreateSponsorBubble();
    news.SetSponsorLogoPath(m_text);
    // The news frame's logo is 47 high and the calendar's 48, so the two expectations are not
    // interchangeable.
    QCOMPARE(news.SponsorBubble()->size(), QSize(290, 47));
    TLCalendarItemFrame calendar;
    calendar.SetDisplayMode(3);
    calendar.SetNominalWidth(320);
    calendar.CreateSponsorBubble();
    calendar.SetSponsorLogoPath(m_text);
    QCOMPARE(calendar.SponsorBubble()->size(), QSize(290, 48));
}

void TstPostBubbles::postMenu_data()
{
    QTest::addColumn<qint64>("groupId");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("joinable") << qint64(820001) << QStringList{"Author introduction", "Join in the group"};
    QTest::newRow("no group") << qint64(0) << QStringList{"Author introduction"};
}

void TstPostBubbles::postMenu()
{
    QFETCH(qint64, groupId);
    QFETCH(QStringList, entries);
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    CallbackSafetyNewsInfoStructOut info = post(1, QString(), QString());
    info.group_id = groupId;
    item.SetNewsInfo(info);
    item.onMenuButton();
    // The menu counts as visible although the frame was never shown, so it has to be a window of
    // its own.
    QCOMPARE(menuEntries(&item), entries);
    QSignalSpy join(&item, &TLNewsItemFrame::SigJoinGroup);
    // The slot is called directly and not through the menu, so in the row without a group it still
    // emits, with id 0.
    item.onJoinInTheGroup();
    QCOMPARE(join.at(0).at(0).toULongLong(), quint64(groupId));
    item.onPopFocusOutEvent();
    // Waits until the menu is deleted, not merely hidden.
    QTRY_VERIFY_WITH_TIMEOUT(item.findChildren<BasicPopTextMenu *>().isEmpty(), kSlowWaitMs);
}

void TstPostBubbles::deleteMenuOnlyInFeed()
{
    TLNewsItemFrame feed;
    feed.SetDisplayMode(3);
    feed.SetNominalWidth(500);
    feed.SetNewsInfo(post(2, m_wide, m_wide));
    QSignalSpy rightClicks(&feed, &TLNewsItemFrame::SigNewsItemRightClicked);
    rightClick(&feed);
    QCOMPARE(rightClicks.count(), 1);
    QCOMPARE(menuEntries(&feed), QStringList{"Delete"});
    QSignalSpy deleted(&feed, &TLNewsItemFrame::SigNewItemDelete);
    feed.onNewItemDelete();
    QCOMPARE(deleted.at(0).at(0).toLongLong(), qint64(9001));

    TLNewsItemFrame conversation;
    // In display mode 1 the signal is still sent, so a listener learns of the click, but no Delete
    // menu opens.
    conversation.SetDisplayMode(1);
    conversation.SetNominalWidth(335);
    QSignalSpy conversationClicks(&conversation, &TLNewsItemFrame::SigNewsItemRightClicked);
    rightClick(&conversation);
    QCOMPARE(conversationClicks.count(), 1);
    QVERIFY(menuEntries(&conversation).isEmpty());
}

void TstPostBubbles::linksOpenOutside()
{
    OpenedAddresses opened;
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    CallbackSafetyNewsInfoStructOut info = post(1, QString(), QString());
    info.group_id = 820001;
    info.media_text_url = QStringLiteral("https://news.example/story?id=4");
    info.cp_creator_url = QStringLiteral("tolvaren://login/open?token=x");
    // Three forms of address are tried through three slots: an https link, a custom scheme and a
    // bare file path. Only the https link is expected to be opened.
    info.sponsors = {NewsSponsorInfo{QStringLiteral("Sponsor"), QString(), QString(), QStringLiteral("/etc/passwd")}};
    item.SetNewsInfo(info);
    item.onShowReadMore();
    item.onAuthorIntroduction();
    item.onShowSpons();
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://news.example/story?id=4"))});
    QCOMPARE(requestTexts(m_standIn, QStringLiteral("StatisticReq")),
             QStringList{QStringLiteral("{\"group_id\":820001,\"id\":9001,\"msg_type\":1}")});
}

void TstPostBubbles::offlineVideoPlaysNothing()
{
    // The object has a name so that it lives to the end of the test; an unnamed temporary would be
    // destroyed at once.
    const OnlineAs offline(false);
    TLNewsItemFrame item;
    item.SetDisplayMode(3);
    item.SetNominalWidth(500);
    CallbackSafetyNewsInfoStructOut info = post(3, m_wide, QString());
    info.media_video_url = QStringLiteral("https://videos.example/clip.mp4");
    item.SetNewsInfo(info);
    item.onShowVideo();
    QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), QStringList{"Network unavailable, please check your network settings."}, kSlowWaitMs);
    QVERIFY(requestTexts(m_standIn, QStringLiteral("StatisticReq")).isEmpty());
    // Closes the message so that it cannot turn up in another test's list.
    closeMessages();
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstPostBubbles)
#include "tst_post_bubbles.moc"

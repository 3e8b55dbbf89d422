// The group's web links page and the flat tool button through the real
// bridge, and the addresses of the group's service pages: query keys in
// order, https only, and no session token in any log line.
#include "message/tl_message_roster_frame.h"
#include "message/tl_message_web_info_frame.h"
#include "message/tl_qpush_button.h"
#include "message_web_view/tl_message_assess_web.h"
#include "message_web_view/tl_message_map_share_web.h"
#include "tl_label.h"
#include "tl_log_capture.h"
#include "tl_notice_frame_test_support.h"
#include "tl_opened_urls.h"
#include "tl_slow_wait.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The expected addresses in pageAddressesCarryTheirKeysInOrder_data spell this number out, so a
// change here must be made there too.
constexpr qint64 kGroup = 810006;

// The title doubles as the last part of the address, so it should stay a plain word. The icon path
// names a built-in resource, which counts as a cached logo; a test that wants a download clears it
// and sets icon_url instead.
WebLinkInfo Link(quint8 order, const QString &title, const QString &caption = QString())
{
    WebLinkInfo link;
    link.group_id = kGroup;
    link.title = title;
    link.caption = caption;
    link.order = order;
    link.web_url = QStringLiteral("https://links.example/") + title;
    link.icon_path = QStringLiteral(":/msg_list_icon.png");
    return link;
}

// Reads the titles in the order of ShownItems, so one comparison covers both which cards are shown
// and how they are sorted.
QStringList Titles(const TLMessageWebInfoFrame &page)
{
    QStringList titles;
    for (const TLMessageWebInfoFrameItem *card : page.ShownItems())
        titles << card->TitleLabel()->text();
    return titles;
}

} // namespace

class TstGroupWebLinks : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Must not be empty: contains() is true for an empty string, so every log line would then seem
    // to hold the token.
    QString token_;
    qint64 user_id_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        BllGetTolvarenApiUrlStructOut addresses;
        BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
        token_ = addresses.online_token;
        QVERIFY(!token_.isEmpty());
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        user_id_ = user.user_id;
    }

    // Carries out pending deleteLater calls between tests, so that an object left by one test is
    // gone before the next one starts.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void cardsFollowTheirOrderAndHideEmptyCaptions()
    {
        TLMessageWebInfoFrame page;
        page.resize(430, 500);
        // Added as 3, 1, 2, so the expected sequence can come from the order field alone and not
        // from the order of the calls. The caption of three blanks has to count as empty.
        page.AddWebItem(Link(3, QStringLiteral("Third"), QStringLiteral("   ")));
        page.AddWebItem(Link(1, QStringLiteral("First"), QStringLiteral("District portal")));
        page.AddWebItem(Link(2, QStringLiteral("Second")));
        QCOMPARE(Titles(page), (QStringList{"First", "Second", "Third"}));
        // By position: 0 is First with its caption, 1 is Second with none, 2 is Third with blanks
        // only.
        const QList<TLMessageWebInfoFrameItem *> cards = page.ShownItems();
        QVERIFY(!cards.at(0)->CaptionLabel()->isHidden());
        QVERIFY(cards.at(1)->CaptionLabel()->isHidden());
        QVERIFY(cards.at(2)->CaptionLabel()->isHidden());
        // A cached logo needs no download.
        QVERIFY(session_.stand_in.requestTextsOf(QStringLiteral("DownloadWebLogo")).isEmpty());
        // Both lists are checked, since ShownItems alone could be empty while hidden cards remain.
        page.ClearWebItems();
        QVERIFY(page.Items().isEmpty());
        QVERIFY(page.ShownItems().isEmpty());
    }

    // Widths are cut to whole unscaled pixels first and scaled afterwards, and the expected values
    // repeat both steps.
    void cardsAndLabelsFollowThePageWidth()
    {
        TLMessageWebInfoFrame page;
        page.AddWebItem(Link(1, QStringLiteral("First")));
        page.resize(430, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const double s = page.GetDpiScale();
        TLMessageWebInfoFrameItem *card = page.ShownItems().first();
        // At scale 1.5, 430 / 1.5 - 30 is 256.67, cut to 256, which gives a card of 384 pixels.
        // Its title then gets 384 / 1.5 - 80 = 176, or 264 pixels.
        QCOMPARE(card->width(), int(int(430 / s - 30) * s));
        QTRY_COMPARE_WITH_TIMEOUT(card->TitleLabel()->width(), int(int(card->width() / s - 80) * s), kSlowWaitMs);
        // Plain numbers back up the formulas at scale 1: 430 - 30 = 400 and 400 - 80 = 320.
        if (qFuzzyCompare(s, 1.0)) {
            QCOMPARE(card->width(), 400);
            QCOMPARE(card->TitleLabel()->width(), 320);
        }
    }

    void logosAreDownloadedWhenNotCached()
    {
        TLMessageWebInfoFrame page;
        // With icon_path empty and icon_url set, a card has to ask for its logo. One address
        // yields an image, the other does not.
        WebLinkInfo known = Link(1, QStringLiteral("Known"));
        known.icon_path.clear();
        known.icon_url = QStringLiteral("https://demo.tolvaren.example/logos/district_leadership.png");
        WebLinkInfo unknown = Link(2, QStringLiteral("Unknown"));
        unknown.icon_path.clear();
        unknown.icon_url = QStringLiteral("https://demo.tolvaren.example/logos/none.png");
        page.AddWebItem(known);
        page.AddWebItem(unknown);
        QCOMPARE(session_.stand_in.requestTextsOf(QStringLiteral("DownloadWebLogo")).size(), 2);
        const QList<TLMessageWebInfoFrameItem *> cards = page.ShownItems();
        // Zero would mean that no download was started. The ids must also differ, so that the two
        // requests can be told apart.
        QVERIFY(cards.at(0)->LogoDownloadId() != 0);
        QVERIFY(cards.at(0)->LogoDownloadId() != cards.at(1)->LogoDownloadId());
        QTRY_VERIFY_WITH_TIMEOUT(!cards.at(0)->LogoButton()->icon().isNull(), kSlowWaitMs);
        // Settling comes before the null check: an icon that is still missing proves nothing while
        // an answer may be on its way.
        QVERIFY(SettleStandIn(session_.stand_in));
        QVERIFY(cards.at(1)->LogoButton()->icon().isNull());
        // A later update for the same group and address replaces the logo.
        CallbackWebLogoUpdateStructOut update;
        // The update is matched by group and address, here those of the second card. The icon is
        // checked right after emit, so the card has to take it within the signal call.
        update.group_id = kGroup;
        update.url = unknown.icon_url;
        update.logo_path = QStringLiteral(":/msg_list_icon.png");
        emit BLLController::GetInstance()->SigCallbackWebLogoUpdate(update);
        QVERIFY(!cards.at(1)->LogoButton()->icon().isNull());
    }

    // In the address column %1 stands for the user id and %2 for the encoded token. The opened
    // column is separate, because an address can be built and still not be handed to the browser.
    void linksOpenInTheBrowserTheTokenOnlyOverHttps_data()
    {
        QTest::addColumn<QString>("webUrl");
        QTest::addColumn<int>("useToken");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("plain link") << "https://links.example/a?x=1" << 0 << "https://links.example/a?x=1" << true;
        QTest::newRow("no scheme") << "links.example/b" << 0 << "http://links.example/b" << true;
        // An address that already has a query is continued with an ampersand; the next row has
        // none and starts one with a question mark.
        QTest::newRow("token link") << "https://links.example/c?x=1" << 1
                                    << "https://links.example/c?x=1&user_id=%1&token=%2" << true;
        QTest::newRow("token link without query") << "https://links.example/d" << 1
                                                  << "https://links.example/d?user_id=%1&token=%2" << true;
        // A link that wants the token but is not https gets an empty address, so there is nothing
        // to open.
        QTest::newRow("token link over http") << "http://links.example/e" << 1 << "" << false;
        // The address is kept as written here; the refusal comes in onViewUrl, which must open
        // nothing.
        QTest::newRow("script") << "javascript:alert(1)" << 0 << "javascript:alert(1)" << false;
    }

    void linksOpenInTheBrowserTheTokenOnlyOverHttps()
    {
        QFETCH(QString, webUrl);
        QFETCH(int, useToken);
        QFETCH(QString, address);
        QFETCH(bool, opened);
        OpenedUrls opener;
        // Plain http addresses are caught by the same catcher.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &opener, "open");
        // Capture starts before the page exists, so lines written while the card is built or its
        // address is made are searched as well.
        LogCapture log;
        TLMessageWebInfoFrame page;
        WebLinkInfo link = Link(1, QStringLiteral("Link"));
        link.web_url = webUrl;
        link.use_token = qint8(useToken);
        page.AddWebItem(link);
        TLMessageWebInfoFrameItem *card = page.ShownItems().first();
        const QUrl built = card->LinkAddress();
        // The user id is filled in first and the token last. An escape such as %26 in the encoded
        // token would look like a place marker to a later arg() call.
        const QString expected = address.contains(QLatin1String("%1"))
                                     ? address.arg(user_id_).arg(QString::fromLatin1(QUrl::toPercentEncoding(token_)))
                                     : address;
        QCOMPARE(built.toString(QUrl::FullyEncoded), expected);
        card->onViewUrl();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        if (opened)
            QCOMPARE(opener.urls, (QList<QUrl>{built}));
        else
            QVERIFY(opener.urls.isEmpty());
        // The token is looked for in its raw form, in the rows that use no token too.
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(token_), qPrintable(line));
    }

    // The default button is 34 by 30 units, and SetButtonSize changes the button while the icon
    // stays at 24 by 24. At scale 1.25 the default becomes 43 by 38 pixels, since 42.5 and 37.5
    // are rounded up, and the icon 30 by 30.
    void flatButtonSizesItsButtonNotItsIcon()
    {
        TLQPushButton button(QStringLiteral(":/msg_list_icon.png"));
        const double s = button.GetDpiScale();
        QCOMPARE(button.Button()->size(), QSize(qRound(34 * s), qRound(30 * s)));
        button.SetButtonSize(30, 30);
        QCOMPARE(button.Button()->size(), QSize(qRound(30 * s), qRound(30 * s)));
        QCOMPARE(button.Button()->iconSize(), QSize(qRound(24 * s), qRound(24 * s)));
        // The spy listens to the outer widget while the inner button is clicked, which proves that
        // the click is passed on.
        QSignalSpy clicked(&button, &TLQPushButton::clicked);
        button.Button()->click();
        QCOMPARE(clicked.count(), 1);
        // The hover events go to the outer widget, since that is where the style sheet is set.
        // Leaving must restore the exact resting style, so no grey background stays behind.
        QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 1), QPointF(-1, -1));
        QApplication::sendEvent(&button, &enter);
        QVERIFY(button.styleSheet().contains(QStringLiteral("rgb(240, 240, 240)")));
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(1, 1));
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.styleSheet(), QStringLiteral("background-color: none;"));
    }

    // Expected addresses are written out whole, so a key that moves, disappears or is escaped
    // differently fails its row. An empty address means that the builder refused the base.
    void pageAddressesCarryTheirKeysInOrder_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("address");
        QTest::newRow("roster") << "roster" << "https://pages.example/roster"
                                << "https://pages.example/roster?group_id=810006&user_id=100001&event_uuid=-1"
                                   "&token=t%26k&resource_id=5";
        // The base brings its own query, so the first added key must follow an ampersand and v=2
        // must stay in front.
        QTest::newRow("roster, base with a query") << "roster" << "https://pages.example/roster?v=2"
                                                   << "https://pages.example/roster?v=2&group_id=810006&user_id=100001"
                                                      "&event_uuid=-1&token=t%26k&resource_id=5";
        QTest::newRow("roster over http") << "roster" << "http://pages.example/roster" << "";
        QTest::newRow("map list") << "map list" << "https://pages.example/map"
                                  << "https://pages.example/map?group_id=810006&resource_id=5&user_id=100001"
                                     "&token=t%26k";
        // The share id sits between group_id and resource_id. The row above gets the same id, 77,
        // but asks for the list, and its address must leave the key out.
        QTest::newRow("map share") << "map share" << "https://pages.example/map"
                                   << "https://pages.example/map?group_id=810006&map_share_id=77&resource_id=5"
                                      "&user_id=100001&token=t%26k";
        // The four assessment rows fix viewType: a list gives 0 for a manager and 1 for a member,
        // a single assessment 2 for a manager and 1 for a member.
        QTest::newRow("assessments, manager") << "assess list manager" << "https://pages.example/site"
                                              << "https://pages.example/site?groupId=810006&userId=100001"
                                                 "&token=t%26k&resourceId=5&viewType=0";
        QTest::newRow("assessments, member") << "assess list member" << "https://pages.example/site"
                                             << "https://pages.example/site?groupId=810006&userId=100001"
                                                "&token=t%26k&resourceId=5&viewType=1";
        QTest::newRow("one assessment, manager") << "assess one manager" << "https://pages.example/threat"
                                                 << "https://pages.example/threat?groupId=810006&userId=100001"
                                                    "&token=t%26k&resourceId=5&assessmentId=55&viewType=2";
        QTest::newRow("one assessment, member") << "assess one member" << "https://pages.example/threat"
                                                << "https://pages.example/threat?groupId=810006&userId=100001"
                                                   "&token=t%26k&resourceId=5&assessmentId=55&viewType=1";
        QTest::newRow("assessments over http") << "assess list member" << "http://pages.example/site" << "";
    }

    void pageAddressesCarryTheirKeysInOrder()
    {
        QFETCH(QString, which);
        QFETCH(QString, base);
        QFETCH(QString, address);
        // The ampersand is there on purpose: left unescaped it would end the token at "t" and
        // start a new key, so the addresses must show t%26k.
        const QString token = QStringLiteral("t&k");
        QUrl built;
        if (which == QLatin1String("roster")) {
            built = TLMessageRosterFrame::RosterAddress(base, kGroup, 100001, QStringLiteral("-1"), token);
        } else if (which.startsWith(QLatin1String("map"))) {
            built = TLMessageMapShareWeb::MapShareAddress(base, kGroup, 77, which == QLatin1String("map list"), 100001,
                                                          token);
        } else {
            // The row's name steers the request: "list" in it asks for the list, and the ending
            // "manager" passes 1 as the last argument. "assess one manager" thus gives list =
            // false and 1, and viewType=2.
            AssessmentLoadRequest request;
            request.group_id = kGroup;
            request.assessment_id = 55;
            request.list = which.contains(QLatin1String("list"));
            built = TLMessageAssessWeb::AssessmentAddress(base, request, 100001, token,
                                                          which.endsWith(QLatin1String("manager")) ? 1 : 0);
        }
        // A refused address is an empty QUrl, whose text is the empty string expected by the http
        // rows.
        QCOMPARE(built.toString(QUrl::FullyEncoded), address);
    }
};

QTEST_MAIN(TstGroupWebLinks)
#include "tst_group_web_links.moc"

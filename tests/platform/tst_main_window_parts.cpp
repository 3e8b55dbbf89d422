/*
 * Checks widgets of the main and messaging windows through Qt Test, without a signed-in library.
 * Pure rules such as sizes, menu masks, escaping and id parsing go through static functions,
 * mostly fed by data tables: a slot whose name ends in _data fills the rows, and the slot without
 * that ending runs once per row. The other tests build real widgets, drive them with signals,
 * slots or synthetic events, and read labels, badges and icons back through accessors. Several of
 * those signals take effect only once the event loop has run, so these tests process events or
 * poll before they compare.
 */
#include "message/ui_chat_group_item.h"
#include "online_status_loading_widget.h"
#include "tl_academy.h"
#include "tl_app_test_environment.h"
#include "tl_basic_badge_number.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_group_line_parts.h"
#include "ui_bottombar.h"
#include "ui_main_tab_item.h"
#include "ui_mainplatform.h"
#include "ui_message_function_widget.h"
#include "ui_message_group_item.h"
#include "ui_message_group_list.h"
#include "ui_orgfunctionwidget.h"
#include "ui_platform_menu.h"
#include "ui_subscribe_group.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_line_edit.h"
#include "tl_rich_text_tool_tip.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

// Searches all descendants, not just direct children, and returns the first label whose text
// contains the part, or null when there is none yet. The null result lets a caller poll it until a
// message has reached its label.
BasicLinearGradientLabel *LabelShowing(QWidget *owner, const QString &part)
{
    for (BasicLinearGradientLabel *label : owner->findChildren<BasicLinearGradientLabel *>())
        if (label->text().contains(part))
            return label;
    return nullptr;
}

} // namespace

// The rules of the main window's parts that need no signed-in library: sizes,
// keys, texts and indicator tables.
class TstMainWindowParts : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;

private slots:
    // The wanted height is 90 percent of the available height divided by the scale, kept between
    // 500 and 750. So 1040 gives 936, cut to 750; 540 gives 486, raised to 500; 1040 at scale 1.5
    // gives 624. In the last row 500 would not fit into 384, so the result is 384 less 40, which
    // is 344.
    void windowHeight_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("height");
        QTest::newRow("limited above") << 1040 << 1.0 << 750;
        QTest::newRow("90 percent") << 700 << 1.0 << 630;
        QTest::newRow("raised below") << 540 << 1.0 << 500;
        QTest::newRow("scaled") << 1040 << 1.5 << 624;
        // 1024 x 768 at Qt's scale 2: the least height leaves room above.
        QTest::newRow("too low for the least") << 384 << 1.0 << 344;
    }
    // QFETCH looks a column up by the variable's name and checks its type, so the names and types
    // here must stay equal to those passed to addColumn.
    void windowHeight()
    {
        QFETCH(int, available);
        QFETCH(double, scale);
        QFETCH(int, height);
        QCOMPARE(UI_MainPlatform::WindowHeight(available, scale), height);
    }

    // Sliding out moves the window up until only 6 pixels remain on screen: a top of -744 plus the
    // height of 750 ends at 6. Sliding in must undo this exactly, back to a top of -6; x and size
    // stay the same in both directions.
    void dockingRectangles()
    {
        const QRect docked(1580, -6, 310, 750);
        QCOMPARE(UI_MainPlatform::SlideOutRect(docked), QRect(1580, -744, 310, 750));
        QCOMPARE(UI_MainPlatform::SlideInRect(UI_MainPlatform::SlideOutRect(docked)), docked);
    }

    // A number that isn't empty ends up with exactly one leading plus, whether it came with none
    // or two, and outer spaces go while inner ones stay. Empty input stays empty and doesn't
    // become a lone plus.
    void phone_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plus added") << "1 555 123 456" << "+1 555 123 456";
        QTest::newRow("double plus") << "++44 20" << "+44 20";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("trimmed") << "  +1 555 0100 " << "+1 555 0100";
    }
    void phone()
    {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QCOMPARE(UI_MainPlatform::NormalizePhone(raw), shown);
    }

    // Pinning swaps bit 0x80 for 0x100, and muting swaps 0x20 for 0x40. A plain type 1 line has
    // 0xB1, so muted it has 0xD1, and muted and pinned 0x151. With extended set to 1, or with type
    // 2 or 3, only the pin bit is left; the second row shows that muting then adds nothing.
    void menuMask_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("extended");
        QTest::addColumn<int>("mask");
        QTest::newRow("parent group") << 1 << false << false << 1 << 0x80;
        QTest::newRow("parent group pinned") << 1 << true << true << 1 << 0x100;
        QTest::newRow("muted") << 1 << false << true << 0 << 0xD1;
        QTest::newRow("muted pinned") << 1 << true << true << 0 << 0x151;
        QTest::newRow("plain") << 1 << false << false << 0 << 0xB1;
        QTest::newRow("plain pinned") << 1 << true << false << 0 << 0x131;
        QTest::newRow("channel") << 2 << false << false << 0 << 0x80;
        QTest::newRow("own network pinned") << 3 << true << false << 0 << 0x100;
    }
    void menuMask()
    {
        QFETCH(int, type);
        QFETCH(bool, pinned);
        QFETCH(bool, muted);
        QFETCH(int, extended);
        QFETCH(int, mask);
        QCOMPARE(UIMessageFunctionWidget::MenuMask(type, pinned, muted, extended), mask);
    }

    // The menu is 200 by 150 on a 1920 by 1040 area. Where it would cross an edge it flips to the
    // other side of the cursor instead of being pushed just inside: 1000 + 150 passes 1040, so y
    // becomes 1000 - 150 = 850, not 890. Each axis is decided on its own, so the corner row flips
    // both.
    void menuPlacement_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("room everywhere") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("bottom edge") << QPoint(100, 1000) << QPoint(100, 850);
        QTest::newRow("right edge") << QPoint(1850, 100) << QPoint(1650, 100);
        QTest::newRow("lower right corner") << QPoint(1850, 1000) << QPoint(1650, 850);
    }
    void menuPlacement()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, at);
        QCOMPARE(UIMessageFunctionWidget::MenuPosition(cursor, QSize(200, 150), QSize(1920, 1040)), at);
    }

    // The menu ends at the anchor's y and starts left of its x, by the second argument less 27;
    // both distances grow with the scale. At scale 1.5, x is 1000 - (263 - 27) * 1.5 = 646 and y
    // is 900 - 136 * 1.5 = 696.
    void bottomBarMenuPlacement()
    {
        QCOMPARE(UI_BottomBar::MenuPosition(QPoint(1000, 900), 140, 162, 1.0), QPoint(887, 738));
        QCOMPARE(UI_BottomBar::MenuPosition(QPoint(1000, 900), 263, 136, 1.5), QPoint(646, 696));
    }

    // The two optional entries come before the four fixed ones, and each adds 30 to the height:
    // 130 with none, 190 with both. Only the value 1 turns an entry on; the row with 2 guards
    // against a test for merely non-zero.
    void platformMenuItems_data()
    {
        QTest::addColumn<int>("offices");
        QTest::addColumn<int>("academy");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QSize>("size");
        QTest::newRow("none") << 0 << 0 << QStringList{"Update", "Feedback", "Settings", "About"} << QSize(160, 130);
        QTest::newRow("both") << 1 << 1
                              << QStringList{"My Office(s)", "Tolvaren Academy", "Update", "Feedback", "Settings", "About"}
                              << QSize(160, 190);
        QTest::newRow("flag 2 is not 1") << 2 << 0 << QStringList{"Update", "Feedback", "Settings", "About"} << QSize(160, 130);
    }
    void platformMenuItems()
    {
        QFETCH(int, offices);
        QFETCH(int, academy);
        QFETCH(QStringList, items);
        QFETCH(QSize, size);
        // These two are globals, set before the menu is built because its items are read straight
        // after construction. They go back to 0 at the end so that later tests don't inherit the
        // row's values.
        officeSwitch = offices;
        academyStatus = academy;
        UI_PlatformMenu menu(nullptr);
        QStringList texts;
        // The texts are gathered in the order of the child lists, so the comparison covers the
        // order of the entries as well as their presence.
        for (const BasicPopTextMenuItem *item : menu.GetContentWidget()->findChildren<BasicPopTextMenuItem *>())
            texts << item->text();
        QCOMPARE(texts, items);
        // MenuSize takes the number of entries beyond the four fixed ones, hence the subtraction.
        QCOMPARE(UI_PlatformMenu::MenuSize(items.size() - 4), size);
        officeSwitch = academyStatus = 0;
    }

    // Typed text has to be matched literally although the search works with regular expressions,
    // so each character with a special meaning there gets a backslash. Without it, the dot in a.b
    // would match any character. The backslash itself is doubled too, and must not be escaped a
    // second time after the others.
    void searchEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("plain") << "front" << "front";
        QTest::newRow("dot") << "a.b" << "a\\.b";
        QTest::newRow("backslash") << "\\" << "\\\\";
        QTest::newRow("all") << "*^()$+?[]{}|" << "\\*\\^\\(\\)\\$\\+\\?\\[\\]\\{\\}\\|";
    }
    void searchEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QCOMPARE(UIMessageFunctionWidget::EscapeSearchText(text), pattern);
    }

    // Matching ignores case, but the marked text keeps the letters of the name, not those of the
    // pattern. The name's own markup is escaped while the font tags stay real, so a group name
    // can't format the label. Each match gets its own pair of tags.
    void highlight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("html");
        QTest::newRow("case kept") << "xaby" << "AB" << "x<font color=#0599E9>ab</font>y";
        QTest::newRow("markup escaped") << "<b>Ops</b>" << "ops" << "&lt;b&gt;<font color=#0599E9>Ops</font>&lt;/b&gt;";
        QTest::newRow("two matches") << "aXa" << "a" << "<font color=#0599E9>a</font>X<font color=#0599E9>a</font>";
    }
    void highlight()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, html);
        QCOMPARE(HighlightMatches(name, pattern), html);
    }

    void toolTipBreaksOutsideEntities()
    {
        QLabel label;
        // Each ampersand becomes a five-character entity, so the escaped name has 70 * 5 + 9 = 359
        // characters and nearly any cut by length alone would fall inside an entity.
        const QString name = QString(70, QLatin1Char('&')) + QStringLiteral("<b>");
        SetRichTextToolTip(&label, name);
        // Keeps what follows the opening paragraph tag. The rest must hold one closing tag, which
        // is where the long name was broken.
        QString html = label.toolTip().section(QStringLiteral("<p style='white-space:pre'>"), 1);
        QCOMPARE(html.count(QStringLiteral("</p>")), 1);
        const QString before = html.section(QStringLiteral("</p>"), 0, 0);
        const QString after = html.section(QStringLiteral("</p>"), 1);
        QVERIFY(!after.isEmpty());
        // The piece before the break has to end with a complete entity and the next has to start
        // with a new one. Joined again, the two must give the whole escaped name, so nothing is
        // lost or doubled at the break.
        QVERIFY(before.endsWith(QLatin1Char(';')));
        QVERIFY(after.startsWith(QLatin1Char('&')));
        QCOMPARE(before + after, name.toHtmlEscaped());
    }

    // The text gets coarser with age: clock time on the same day, month and day within the same
    // year, and the full date for an earlier year. A timestamp of 0 means no message and gives no
    // text. The present is passed in, so the result doesn't depend on the day of the run.
    void rowTimes()
    {
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
        const auto at = [](const QDateTime &time) { return quint64(time.toMSecsSinceEpoch()); };
        QCOMPARE(LastMessageTimeText(0, now), QString());
        QCOMPARE(LastMessageTimeText(at(QDateTime(QDate(2026, 6, 15), QTime(8, 5))), now), QStringLiteral("08:05"));
        QCOMPARE(LastMessageTimeText(at(QDateTime(QDate(2026, 2, 3), QTime(8, 5))), now), QStringLiteral("02/03"));
        QCOMPARE(LastMessageTimeText(at(QDateTime(QDate(2025, 11, 14), QTime(9, 30))), now), QStringLiteral("11/14/2025"));
    }

    void orderKeys()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        // Keys are compared as strings, so the number is padded with zeros to 22 digits; the
        // largest qint64 has 19. Subtracting the pin serial from the maximum turns the order
        // round: serial 7 gives a smaller key than serial 1 and sorts first.
        QCOMPARE(UIMessageGroupItem::PinnedSortKey(1), QStringLiteral("1_%1").arg(max - 1, 22, 10, QLatin1Char('0')));

        const auto group = [](const QString &name, int unread, quint64 time, bool alert, qint64 pin) {
            auto *line = new UIMessageGroupItem(nullptr, true);
            line->SetGroupName(name);
            line->SetStickyTopSerial(pin);
            GroupInfoStatusStruct status;
            status.unread_count = unread;
            status.last_timestamp = time;
            status.has_assigned_task = alert;
            line->generateSortOrderCodeByUnreadInfo(status);
            return line;
        };
        const auto channel = [](const QString &name, int unread, quint64 time) {
            auto *line = new UIMessageGroupItem(nullptr, true);
            SubscribedChannelInfo info;
            info.channel_name = name;
            info.unread_count = unread;
            line->generateChannelSortOrderCode(info, time);
            return line;
        };
        auto *network = new UIMessageGroupItem(nullptr, true);
        network->generateMySafetyNetworkSortOrderCode();
        auto *keyless = new UIMessageGroupItem(nullptr, true);
        keyless->SetGroupName(QStringLiteral("Keyless"));
        QList<UIMessageGroupItem *> lines{
            group("Quiet", 0, 5, false, 0),        channel("Old channel", 0, 1), group("Unread", 2, 10, false, 0),
            group("Pinned first", 0, 0, false, 1), group("Task", 0, 1, true, 0), channel("News", 1, 3),
            network,                              group("Pinned later", 0, 0, false, 7), keyless,
            group("Quiet newer", 0, 9, false, 0),
        };
        // Copies only the pointers, so both lists refer to the same lines. The lines have no
        // parent and must be deleted through just one of the lists.
        QList<UIMessageGroupItem *> sorted = lines;
        std::sort(sorted.begin(), sorted.end(), &UIMessageGroupList::SortOrderCodeLess);
        QStringList names;
        for (const UIMessageGroupItem *line : sorted)
            names << (line == network ? QStringLiteral("network") : line->GroupName());
        // A line without a generated key comes first, then pinned lines with the higher serial
        // ahead, the assigned task, unread groups, the network line and the rest. Among quiet
        // groups the later timestamp wins, so 9 comes before 5.
        QCOMPARE(names, (QStringList{"Keyless", "Pinned later", "Pinned first", "Task", "Unread", "network", "",
                                     "Quiet newer", "Quiet", ""}));
        // Channel lines got only a sort key here, so both have an empty name in the list above.
        // The prefixes tell them apart: 5_ stands ahead of the quiet groups and 6_ at the very
        // end.
        QCOMPARE(sorted.at(6)->GetSortOrderCode().left(2), QStringLiteral("5_"));
        QCOMPARE(sorted.at(9)->GetSortOrderCode().left(2), QStringLiteral("6_"));
        qDeleteAll(lines);
    }

    void searchNeverReachesARemovedLine()
    {
        UIMessageGroupList list;
        const auto line = [](const QString &name) {
            auto *item = new UIMessageGroupItem(nullptr, true);
            item->SetGroupName(name);
            return item;
        };
        UIMessageGroupItem *office = line(QStringLiteral("Front Office"));
        UIMessageGroupItem *desk = line(QStringLiteral("Front Desk"));
        emit list.AppendGroupItem(office);
        emit list.AppendGroupItem(desk);
        QCoreApplication::processEvents();
        // The lower-case pattern finds both names, so the search ignores case.
        QCOMPARE(list.FindItemsByName(QStringLiteral(".*front.*")).size(), 2);
        // Taken out and waiting for its deletion: no longer found.
        emit list.DeleteGroupItem(desk);
        // Delivers only the events posted to the list itself. The removal is carried out while the
        // deletion of the line is still pending, which is the moment this test is about.
        QCoreApplication::sendPostedEvents(&list);
        QCOMPARE(list.FindItemsByName(QStringLiteral(".*front.*")), QList<UIMessageGroupItem *>{office});

        // A line deleted before its copy is made is skipped.
        UIMessageGroupList results;
        // Both copy requests are made while the two lines still exist. The deferred deletion is
        // then delivered on its own, ahead of the waiting requests, so the second request meets a
        // line that is gone by the time events are processed.
        emit results.CopyAndAppendGroupItem(office);
        emit results.CopyAndAppendGroupItem(desk);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QStringList copied;
        for (const UIMessageGroupItem *item : results.ItemsInLayoutOrder())
            copied << item->GroupName();
        QCOMPARE(copied, QStringList{QStringLiteral("Front Office")});
    }

    // Names arrive with HTML entities and are stored decoded, so GroupName gives plain characters.
    // The unread count reaches the badge as a number for type 1, while for type 2 the badge stays
    // at -1 whatever the count.
    void lineNamesAndBadges()
    {
        UIMessageGroupItem line(nullptr, true);
        line.SetGroupName(QStringLiteral("A &gt;&gt; B &lt;C&gt;"));
        QCOMPARE(line.GroupName(), QStringLiteral("A >> B <C>"));
        line.SetGroupType(1);
        line.SetUnreadCount(120);
        QCOMPARE(line.Badge()->GetNumber(), 120);
        UIMessageGroupItem channel(nullptr, true);
        channel.SetGroupType(2);
        channel.SetUnreadCount(4);
        QCOMPARE(channel.Badge()->GetNumber(), -1);
        QVERIFY(!channel.Badge()->isHidden() || !channel.isVisible());
    }

    // A last message of lines in two directions: on one line, each of its
    // lines keeps its own order, in the main window's line and in the
    // messaging window's tab alike.
    void lastMessagesKeepEachLinesDirection()
    {
        const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
        // The line break, the indent of the second line and the trailing blank lines must not
        // reach the label as they are: the two lines are joined, with a space following the first
        // one.
        const QString message = hebrew + QStringLiteral("\n  Hello, world!\n\n");
        UIMessageGroupItem line(nullptr, true);
        emit line.SetLastMessage(message);
        UIChatGroupItem tab;
        emit tab.SetLastMessage(message);
        for (QWidget *owner : {static_cast<QWidget *>(&line), static_cast<QWidget *>(&tab)}) {
            const auto shownText = [owner] {
                for (const QLabel *label : owner->findChildren<BasicLinearGradientLabel *>())
                    if (label->text().contains(QLatin1String("Hello")))
                        return label->text();
                return QString();
            };
            // The signal's effect isn't there at once, so the label is polled until it holds the
            // message.
            QTRY_VERIFY(!shownText().isEmpty());
            const QString shown = shownText();
            QVERIFY2(shown.startsWith(hebrew + QLatin1Char(' ')), qPrintable(shown));
            QCOMPARE(shown.count(QLatin1String("Hello, world!")), 1);
            // Lays the shown text out separately to learn where each character is drawn. The width
            // of 10000 keeps it on one line, so the x positions can be compared directly.
            QTextLayout layout(shown, owner->font());
            layout.beginLayout();
            QTextLine laidOut = layout.createLine();
            laidOut.setLineWidth(10000);
            layout.endLayout();
            // The first line sets the order of the whole: the Hebrew word to
            // the right; the English line reads left to right, "!" last.
            const qreal hello = laidOut.cursorToX(shown.indexOf(QLatin1Char('H')));
            // In a right-to-left paragraph a closing exclamation mark takes the direction of the
            // paragraph and would land left of the H. It stays on the right only if the English
            // line is kept as a unit of its own.
            QVERIFY(laidOut.cursorToX(shown.indexOf(QLatin1Char('!'))) > hello);
            QVERIFY(laidOut.cursorToX(shown.indexOf(QLatin1Char(','))) > hello);
            QVERIFY(laidOut.cursorToX(0) > hello);
        }
    }

    // A last message that starts right-to-left and overflows its line keeps
    // its start in view where it fades: its first line is drawn at the
    // line's start whatever follows it.
    void anOverflowingLastMessageKeepsItsStart()
    {
        const QString firstLine = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05dc\u05db\u05d5\u05dc\u05dd");
        // Sends a two-line message and returns a picture of the label's left part, as wide as the
        // first line. The image is null if the label never shows the message or if the text fits,
        // since without overflow the test would prove nothing.
        const auto shown = [&firstLine](QWidget *owner, const QString &secondLine) {
            // As narrow as the messaging window's column of tabs.
            owner->setFixedWidth(260);
            owner->show();
            // Each of the two classes declares its own SetLastMessage signal, so the type must be
            // known before emitting. The static cast relies on callers passing nothing but these
            // two types.
            if (auto *line = qobject_cast<UIMessageGroupItem *>(owner))
                emit line->SetLastMessage(firstLine + QLatin1Char('\n') + secondLine);
            else
                emit static_cast<UIChatGroupItem *>(owner)->SetLastMessage(firstLine + QLatin1Char('\n') + secondLine);
            BasicLinearGradientLabel *label = nullptr;
            // Waits for the start of the new second line. The label may still hold the message of
            // the previous call, and its picture would then be compared with itself.
            if (!QTest::qWaitFor([&] { return (label = LabelShowing(owner, secondLine.left(5))); }) ||
                !label->IsTextOutOfBoundary())
                return QImage();
            const int start = label->fontMetrics().horizontalAdvance(firstLine);
            return label->grab().toImage().copy(0, 0, start, label->height());
        };
        UIMessageGroupItem line(nullptr, true);
        UIChatGroupItem tab;
        for (QWidget *owner : {static_cast<QWidget *>(&line), static_cast<QWidget *>(&tab)}) {
            // The two second lines differ in letters and width, so equal pictures mean that
            // neither the position nor the look of the first line depends on what follows it.
            const QImage hello = shown(owner, QStringLiteral("Hello everyone 2, the buses leave at three"));
            const QImage other = shown(owner, QStringLiteral("MMMMMMMM MMMMMMMM MMMMMMMM MMMMMMMM"));
            QVERIFY2(!hello.isNull() && !other.isNull(), owner->metaObject()->className());
            QVERIFY2(hello == other, owner->metaObject()->className());
        }
    }

    // A search result's name that reaches its time ends in an ellipsis,
    // its matches still marked; it is whole again once there is room.
    void aSearchResultsLongNameEndsInAnEllipsis()
    {
        UIMessageGroupItem line(nullptr, true);
        line.SetGroupType(2);
        line.SetGroupName(QStringLiteral("Harbour Valley Safety News and Weather Service"));
        // The time takes up room at the end of the row; it is set before cloning so that the
        // search result has it to run into.
        emit line.SetLastMessageDateTime(quint64(QDateTime(QDate(2024, 1, 22), QTime(9, 0)).toMSecsSinceEpoch()));
        std::unique_ptr<UIMessageGroupItem> found(line.CloneForSearch());
        emit found->HighlightStringInGroupName(QStringLiteral("Valley"));
        found->setFixedWidth(320);
        found->show();
        QLabel *name = found->NameLabel();
        const QString ellipsis(QChar(0x2026));
        // The ellipsis and the highlighting may arrive in separate steps, so each is waited for.
        // The ellipsis is checked again afterwards because marking the match must not bring the
        // full name back.
        QTRY_VERIFY(name->text().endsWith(ellipsis));
        QTRY_VERIFY(name->text().contains(QStringLiteral("<font color=#0599E9>Valley</font>")));
        QVERIFY(name->text().endsWith(ellipsis));
        // The label holds markup, so measuring its string with font metrics would count the tags
        // as text. A document with the same font and no margin gives the width as drawn, which
        // must fit the label.
        QTextDocument shown;
        shown.setDefaultFont(name->font());
        shown.setDocumentMargin(0);
        shown.setHtml(name->text());
        QVERIFY(shown.idealWidth() <= name->width());
        // Widening the row has to restore the full name, so the shortened text can't be the only
        // copy that is kept.
        found->setFixedWidth(900);
        QTRY_VERIFY(!name->text().endsWith(ellipsis));
        QCOMPARE(name->text(), QStringLiteral("Harbour <font color=#0599E9>Valley</font> Safety News and Weather Service"));
    }

    // The click is reported on the press of the left button, without waiting for the release; the
    // right button reports nothing.
    void tabItemClicksOnLeftPress()
    {
        UI_MainTabItem item;
        QSignalSpy clicks(&item, &UI_MainTabItem::clicked);
        QTest::mousePress(&item, Qt::RightButton);
        QCOMPARE(clicks.size(), 0);
        QTest::mousePress(&item, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        // Selecting an item that is already selected must leave the same style.
        item.SetSelected(true);
        item.SetSelected(true);
        QCOMPARE(item.TextLabel()->styleSheet(), QStringLiteral("color:rgb(5, 153, 233);"));
        item.ShowRedDot();
        QVERIFY(!item.IndicatorLabel()->isHidden());
        // The pixmap pointer is null when the label has none, so it is tested before it is
        // followed.
        QVERIFY(!item.IndicatorLabel()->pixmap() || item.IndicatorLabel()->pixmap()->isNull());
    }

    void groupTabHover()
    {
        UIChatGroupItem tab;
        tab.show();
        // The value 0x3 turns on the first two status icons and leaves the third hidden, as
        // checked after the pointer has left.
        tab.onSetEmergencyStatus(0x3);
        QEvent enter(QEvent::HoverEnter);
        // Hover events are sent directly, so the test needs no real pointer. While hovered, the
        // tab shows its close button in place of the status icons; leaving brings back those that
        // were on.
        QApplication::sendEvent(&tab, &enter);
        QVERIFY(!tab.CloseButton()->isHidden());
        QVERIFY(tab.StatusIcons().at(0)->isHidden());
        QEvent leave(QEvent::HoverLeave);
        QApplication::sendEvent(&tab, &leave);
        QVERIFY(tab.CloseButton()->isHidden());
        QVERIFY(!tab.StatusIcons().at(0)->isHidden());
        QVERIFY(!tab.StatusIcons().at(1)->isHidden());
        QVERIFY(tab.StatusIcons().at(2)->isHidden());
        tab.onSetItemSelected(true);
        QApplication::sendEvent(&tab, &enter);
        QVERIFY(tab.styleSheet().startsWith(QStringLiteral("* { background-color: white; }")));
        tab.SetUnreadNumber(7);
        tab.ShowUnreadBadge(true);
        QCOMPARE(tab.Badge()->GetNumber(), 7);
        // Hiding the badge also resets its number, from 7 to 0, so an old count can't reappear.
        tab.ShowUnreadBadge(false);
        QCOMPARE(tab.Badge()->GetNumber(), 0);
    }

    // Text that is no valid number gives 0, the same as a typed 0, so 0 can't serve as a real id.
    // The overflow row has 19 digits, as many as the largest qint64, so limiting the length alone
    // wouldn't catch it.
    void subscriptionIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("id");
        QTest::newRow("group") << "820001" << qint64(820001);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("overflow") << "9999999999999999999" << qint64(0);
        QTest::newRow("letters") << "12a" << qint64(0);
    }
    void subscriptionIds()
    {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        QCOMPARE(UISubscribeGroup::ParseGroupId(text), id);
    }

    void subscriptionIdFieldTakesDigitsOnly()
    {
        UISubscribeGroup *dialog = UISubscribeGroup::getInstance();
        QTest::keyClicks(dialog->IdField(), QStringLiteral("12ab3"));
        QCOMPARE(dialog->IdField()->text(), QStringLiteral("123"));
        dialog->IdField()->clear();
        // Types 20 digits, of which the field keeps the first 19.
        QTest::keyClicks(dialog->IdField(), QStringLiteral("12345678901234567890"));
        QCOMPARE(dialog->IdField()->text(), QStringLiteral("1234567890123456789"));
        // Closing only schedules the deletion of the shared dialog. The deferred deletion is run
        // by hand to see the instance disappear, and the dialog pointer must not be used after
        // that.
        dialog->onCloseDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!UISubscribeGroup::HasInstance());
    }

    void tileCellsAndNoticeLines()
    {
        // The flags say which of the seven tiles are visible, and the visible ones fill rows of
        // three, with x as the column and y as the row. With all shown, tile 6 lands at column 0
        // of row 2.
        QCOMPARE(UI_OrgFunctionWidget::TileCells({true, true, true, true, true, true, true}).last(), QPoint(0, 2));
        // Hidden tiles leave no gap but keep their index in the result. Tiles 1, 4, 5 and 6 are
        // visible and take cells 0 to 3, so tile 5 is at (2, 0) and tile 6 starts the second row.
        const QList<QPoint> permanent = UI_OrgFunctionWidget::TileCells({false, true, false, false, true, true, true});
        QCOMPARE(permanent.at(1), QPoint(0, 0));
        QCOMPARE(permanent.at(5), QPoint(2, 0));
        QCOMPARE(permanent.at(6), QPoint(0, 1));
        // A sender name of only spaces counts as missing and the id takes its place. A kind
        // without a marker, such as 9, gives an empty string.
        QCOMPARE(UI_OrgFunctionWidget::NoticePrefix(QStringLiteral("   "), 5003) + UI_OrgFunctionWidget::NoticeMarker(3),
                 QStringLiteral("5003: [Image]"));
        QCOMPARE(UI_OrgFunctionWidget::NoticePrefix(QStringLiteral("Pat"), 5003), QStringLiteral("Pat: "));
        QCOMPARE(UI_OrgFunctionWidget::NoticeMarker(9), QString());
    }

    void spinnerTurnsWhenPainted()
    {
        OnlineStatusLoadingWidget spinner(QStringLiteral(":/platform/status_loading.png"));
        // The picture is loaded no earlier than the first painting, so it is still null here.
        QVERIFY(spinner.Picture().isNull());
        QCOMPARE(spinner.Timer()->interval(), 33);
        spinner.resize(15, 15);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        // The angle is static and earlier paintings have already moved it, so only the difference
        // is checked. A repaint is carried out at once, with no timer event in between, and must
        // add exactly one step of 12.
        const double before = OnlineStatusLoadingWidget::RotationAngle();
        spinner.repaint();
        QCOMPARE(OnlineStatusLoadingWidget::RotationAngle(), before + 12);
        QVERIFY(!spinner.Picture().isNull());
    }

    // Without a signed-in library every reply keeps its defaults.
    void indicatorRules()
    {
        UI_MainPlatform window(nullptr, 2);
        // The window is never shown in this test, so isVisible would be false for all its parts.
        // isHidden reports whether a part itself was hidden, which is what these rules decide.
        QVERIFY(window.TabBar()->isHidden());
        QVERIFY(window.NameLabel()->text().trimmed().isEmpty());
        QCOMPARE(window.Pages()->count(), 2);

        MessageEmergencyStatus alert;
        alert.is_alert_on = true;
        alert.unread_count = 3;
        window.onMessageGroupStatusUpdate(alert);
        QVERIFY(!window.MessageAlertIcon()->isHidden());
        QVERIFY(window.MessagePanicIcon()->isHidden());
        QCOMPARE(window.MessageNumberBadge()->GetNumber(), 3);
        // A fresh status replaces the previous one completely, so the alert icon and the number go
        // away. Unread channels alone give a dot without a count.
        MessageEmergencyStatus news;
        news.channel_unread = true;
        window.onMessageGroupStatusUpdate(news);
        QVERIFY(window.MessageAlertIcon()->isHidden());
        QVERIFY(window.MessageNumberBadge()->isHidden());
        QVERIFY(!window.MessageDotBadge()->isHidden());
        window.onMessageGroupStatusUpdate(MessageEmergencyStatus());
        QVERIFY(window.MessageDotBadge()->isHidden());

        OrgEmergencyStatus org;
        org.need_update = true;
        window.onOrgEmergencyStatus(org);
        QVERIFY(!window.OrgDotBadge()->isHidden());
        // need_update is still set from the step before, so this shows that a number takes
        // precedence over the dot.
        org.unread_count = 2;
        window.onOrgEmergencyStatus(org);
        QVERIFY(window.OrgDotBadge()->isHidden());
        QCOMPARE(window.OrgNumberBadge()->GetNumber(), 2);
        org.is_alert_on = true;
        window.onOrgEmergencyStatus(org);
        QVERIFY(!window.OrgAlertIcon()->isHidden());
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The moc output is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstMainWindowParts)
#include "tst_main_window_parts.moc"

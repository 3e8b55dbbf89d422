#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group.h"
#include "channel/tl_channel_forward_group_item.h"
#include "tl_basic_button.h"
#include "tl_channel_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_slow_wait.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_edit.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One group as the service reports it in two places: id, name and subtype go into the list entry,
// while role, stateSubtype and extendedType go into the state reply.
struct Group
{
    qint64 id;
    QString name;
    int subtype;
    int role;            // the user's role, from the group's state
    int stateSubtype;    // the state's subtype
    int extendedType;    // the state's extended type
};

QJsonObject groupEntry(const Group &group)
{
    // The entry gives extended type 0 whatever the group's own value, so for 810009 the state
    // reply alone can tell the picker to leave it out.
    return QJsonObject{{"group_id", group.id},
                       {"group_subtype", group.subtype},
                       {"group_name", group.name},
                       {"vip_id", QString()},
                       {"vip_logo_path", QString()},
                       {"extended_group_type", 0}};
}

QString groupListReply(const QList<Group> &groups)
{
    QJsonArray entries;
    for (const Group &group : groups)
        entries.append(groupEntry(group));
    return compactJson(QJsonObject{{"group_arr", entries}});
}

// The group list and, for every entry in order, its state.
void scriptGroups(CorvaneStandIn &standIn, const QList<Group> &groups)
{
    standIn.scriptReply(QStringLiteral("GetAllGroupList"), groupListReply(groups));
    // A group listed twice gets two state replies. Leaving one out would shift the later replies
    // onto the wrong groups.
    for (const Group &group : groups) {
        standIn.scriptReply(QStringLiteral("GetNoticeGroupStateInfo"),
                            compactJson(QJsonObject{{"group_id", group.id},
                                                    {"role_type", group.role},
                                                    {"group_subtype", group.stateSubtype},
                                                    {"extended_group_type", group.extendedType}}));
    }
}

// Eight entries give five rows: 810009 and 810010 are left out and the second 810001 adds none.
// The entries are not in name order, so the order of the rows has to come from the picker.
const QList<Group> kGroups = {
    {810001, QStringLiteral("Front Office"), 0, 1, 0, 0},
    {810009, QStringLiteral("Roster Sync"), 0, 1, 0, 1},       // extended type 1: never listed
    {810010, QStringLiteral("Parents Channel"), 9, 0, 9, 0},   // subtype 9, no role: not listed
    {810011, QStringLiteral("Staff (a.m.)"), 9, 1, 9, 0},      // subtype 9 with a role: listed
    {810001, QStringLiteral("Front Office"), 0, 1, 0, 0},      // twice in the list: one row
    {810012, QStringLiteral("<b>Drill</b> & Fire"), 0, 2, 0, 0},
    {810004, QStringLiteral("Bus Duty Circle"), 8, 2, 8, 0},
    {810014, QStringLiteral("Safety and SAFETY Team"), 0, 1, 0, 0},
};

QStringList rowNames(TLChannelForwardGroup &picker, bool visibleOnly)
{
    // isHidden() reads the row's own flag. isVisible() would be false for rows of a picker that
    // was never shown, as in most of these tests.
    QStringList names;
    for (TLChannelForwardGroupItem *row : picker.Rows()) {
        if (!visibleOnly || !row->isHidden())
            names << row->group_name;
    }
    return names;
}

TLChannelForwardGroupItem *rowOf(TLChannelForwardGroup &picker, qulonglong id)
{
    for (TLChannelForwardGroupItem *row : picker.Rows()) {
        if (row->group_id == id)
            return row;
    }
    // Callers use the result without a check, so they must ask for a group that is listed.
    return nullptr;
}

// Finds the label by its exact text, hidden or not. If the wording changes this returns null,
// which the callers dereference.
QLabel *noResultLabel(TLChannelForwardGroup &picker)
{
    for (QLabel *label : picker.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("No result found."))
            return label;
    }
    return nullptr;
}

} // namespace

class TstForwardPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY(BLLController::GetInstance());
    }
    void init() { m_standIn.reset(); }

    void listsTheGroupsTheUserMayForwardTo()
    {
        scriptGroups(m_standIn, kGroups);
        TLChannelForwardGroup picker(nullptr);
        picker.onGetNoticeForwardList();
        // Ordered by the lower-cased name; "<" sorts before letters.
        QCOMPARE(rowNames(picker, false), (QStringList{"<b>Drill</b> & Fire", "Bus Duty Circle", "Front Office",
                                                        "Safety and SAFETY Team", "Staff (a.m.)"}));
        // The state is asked once per list entry, the repeated one included: eight requests for
        // five rows.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("GetNoticeGroupStateInfo")).size(), kGroups.size());
        TLChannelForwardGroupItem *drill = rowOf(picker, 810012);
        QCOMPARE(drill->NameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(drill->NameLabel()->text(), QStringLiteral("<b>Drill</b> & Fire"));
        // Qt shows a tooltip that looks like markup as rich text, so the name has to be escaped
        // there, unlike in the plain-text label.
        QVERIFY(drill->NameLabel()->toolTip().contains(QStringLiteral("&lt;b&gt;Drill&lt;/b&gt; &amp; Fire")));
        QCOMPARE(rowOf(picker, 810004)->group_subtype, quint8(8));
    }

    void search_data()
    {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QStringList>("shown");
        // Rich text expected in the first shown row's label; it is not compared when nothing is
        // shown.
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("noResult");
        QTest::newRow("two mixed-case matches")
            << "safety" << QStringList{"Safety and SAFETY Team"}
            << "<font color=#0599E9>Safety</font> and <font color=#0599E9>SAFETY</font> Team" << false;
        // The search runs on the raw name and each piece is escaped afterwards. Searching the
        // escaped name would find no "<b>".
        QTest::newRow("markup in a name")
            << "<b>" << QStringList{"<b>Drill</b> & Fire"}
            << "<font color=#0599E9>&lt;b&gt;</font>Drill&lt;/b&gt; &amp; Fire" << false;
        // In the escaped name "&amp; Fire" there is no "& F", so this also fails if escaping comes
        // before matching. The highlight keeps the name's own capital F.
        QTest::newRow("ampersand") << "& f" << QStringList{"<b>Drill</b> & Fire"}
                                   << "&lt;b&gt;Drill&lt;/b&gt; <font color=#0599E9>&amp; F</font>ire" << false;
        QTest::newRow("no pinyin, plain substring") << "office" << QStringList{"Front Office"}
                                                    << "Front <font color=#0599E9>Office</font>" << false;
        QTest::newRow("nothing") << "zzz" << QStringList() << QString() << true;
        // Taken as a regular expression, "(a.m" would be invalid for its open bracket.
        QTest::newRow("pattern characters are text") << "(a.m" << QStringList{"Staff (a.m.)"}
                                                     << "Staff <font color=#0599E9>(a.m</font>.)" << false;
    }

    void search()
    {
        QFETCH(QString, searched);
        QFETCH(QStringList, shown);
        QFETCH(QString, label);
        QFETCH(bool, noResult);
        scriptGroups(m_standIn, kGroups);
        TLChannelForwardGroup picker(nullptr);
        picker.onGetNoticeForwardList();
        picker.onSearchingInfo(searched);
        QCOMPARE(rowNames(picker, true), shown);
        QCOMPARE(!noResultLabel(picker)->isHidden(), noResult);
        if (!shown.isEmpty()) {
            // Rows() still holds the hidden rows, so the index comes from the full list: for
            // "safety" the match is row 3, though it is the first one visible.
            QLabel *name = picker.Rows().at(rowNames(picker, false).indexOf(shown.first()))->NameLabel();
            QCOMPARE(name->textFormat(), Qt::RichText);
            QCOMPARE(name->text(), label);
        }
        // Clearing the search shows every row with its plain name.
        picker.onSearchingInfo(QString());
        QCOMPARE(rowNames(picker, true).size(), 5);
        QVERIFY(noResultLabel(picker)->isHidden());
        for (TLChannelForwardGroupItem *row : picker.Rows())
            QCOMPARE(row->NameLabel()->textFormat(), Qt::PlainText);
    }

    void emptyListFindsNothing()
    {
        scriptGroups(m_standIn, {});
        TLChannelForwardGroup picker(nullptr);
        picker.onGetNoticeForwardList();
        QVERIFY(picker.Rows().isEmpty());
        // With no rows at all, a search still has to bring up the label.
        picker.onSearchingInfo(QStringLiteral("a"));
        QVERIFY(!noResultLabel(picker)->isHidden());
    }

    void sendsTheChosenGroupWithItsComment_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("comment");
        QTest::newRow("with comment") << 0 << QStringLiteral("For the morning briefing");
        QTest::newRow("no comment") << 1 << QString();
    }

    void sendsTheChosenGroupWithItsComment()
    {
        QFETCH(int, mode);
        QFETCH(QString, comment);
        scriptGroups(m_standIn, kGroups);
        // Send asks for the list again.
        m_standIn.scriptReply(QStringLiteral("GetAllGroupList"), groupListReply(kGroups));
        // The picker deletes itself after sending, so it lives on the heap, and the QPointer turns
        // null when that happens.
        QPointer<TLChannelForwardGroup> picker = new TLChannelForwardGroup(nullptr);
        picker->SetForwardMode(quint8(mode));
        picker->onGetNoticeForwardList();
        // The edit's isVisible() can be true only once its window is shown.
        picker->show();
        QSignalSpy sent(picker.data(), &TLChannelForwardGroup::SigSendInfo);
        auto *send = picker->findChild<BasicButton *>();
        auto *edit = picker->findChild<TLTextEdit *>();
        QVERIFY(!send->isEnabled());

        rowOf(*picker, 810001)->RadioButton()->click();
        QVERIFY(send->isEnabled());
        QCOMPARE(edit->isVisible(), mode == 0);
        // A second choice clears the first.
        rowOf(*picker, 810011)->RadioButton()->click();
        QVERIFY(!rowOf(*picker, 810001)->RadioButton()->isChecked());
        QVERIFY(rowOf(*picker, 810011)->RadioButton()->isChecked());
        // Return and Enter add no line break. The edit keeps the two spaces on either side, but
        // the signal carries the comment without them.
        if (mode == 0) {
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("  ") + comment);
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
            QTest::keyClicks(edit, QStringLiteral("  "));
            QCOMPARE(edit->toPlainText(), QStringLiteral("  ") + comment + QStringLiteral("  "));
        }
        send->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toULongLong(), qulonglong(810011));
        QCOMPARE(sent.at(0).at(1).toString(), comment);
        // One request for loading the rows and one for the check made on sending.
        QCOMPARE(requestTexts(m_standIn, QStringLiteral("GetAllGroupList")).size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void groupGoneBeforeSendEmitsNothing()
    {
        scriptGroups(m_standIn, kGroups);
        // The second list holds just 810001, so the chosen 810014 is gone by the time the picker
        // asks again.
        m_standIn.scriptReply(QStringLiteral("GetAllGroupList"), groupListReply({kGroups.first()}));
        QPointer<TLChannelForwardGroup> picker = new TLChannelForwardGroup(nullptr);
        picker->onGetNoticeForwardList();
        QSignalSpy sent(picker.data(), &TLChannelForwardGroup::SigSendInfo);
        rowOf(*picker, 810014)->RadioButton()->click();
        picker->onSendInfo();
        QCOMPARE(sent.count(), 0);
        // Nothing is sent, yet the picker still closes and deletes itself.
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void pastedEmojiGoInOnePass()
    {
        scriptGroups(m_standIn, {});
        TLChannelForwardGroup picker(nullptr);
        auto *edit = picker.findChild<TLTextEdit *>();
        int changes = 0;
        connect(edit, &QTextEdit::textChanged, this, [&changes] { ++changes; });
        QString pasted = QStringLiteral("ok\tfine\n");
        // Each emoji is a surrogate pair, so this adds 200000 QChars. Removing them one by one
        // would change the document 100000 times.
        for (int i = 0; i < 100000; ++i)
            pasted += QString::fromUcs4(U"\U0001F600");
        edit->insertPlainText(pasted);
        // The tab and the line break are dropped along with the emoji.
        QCOMPARE(edit->toPlainText(), QStringLiteral("okfine"));
        QVERIFY2(changes <= 3, qPrintable(QString::number(changes)));
    }

private:
    CorvaneStandIn m_standIn;
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included
// below.
QTEST_MAIN(TstForwardPicker)
#include "tst_forward_picker.moc"

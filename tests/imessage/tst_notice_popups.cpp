// The "Forward to" picker and the invitation popup against the real bridge
// and the stand-in.
#include "channel/tl_channel_forward_group_item.h"
#include "message/tl_message_invitation.h"
#include "message/tl_message_notice_forward.h"
#include "message/tl_qpush_button.h"
#include "tl_basic_button.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

constexpr int kInvitationResSlot = 22;

// With visibleOnly it skips rows that were hidden explicitly. isHidden() does not depend on
// whether the window itself is on screen, as isVisible() would, so the search cases read just the
// filter's effect.
QStringList Names(const QList<TLChannelForwardGroupItem *> &rows, bool visibleOnly = false)
{
    QStringList names;
    for (const TLChannelForwardGroupItem *row : rows)
        if (!visibleOnly || !row->isHidden())
            names << row->group_name;
    return names;
}

// The first row with exactly this name, or null when there is none. The callers use the result
// without a check, so they must pass a name that the picker has listed.
TLChannelForwardGroupItem *RowNamed(TLMessageNoticeForward *picker, const QString &name)
{
    for (TLChannelForwardGroupItem *row : picker->Rows())
        if (row->group_name == name)
            return row;
    return nullptr;
}

} // namespace

// The cases share session_ and with it the record of requests, so a case that counts requests
// compares with a count taken just before the step it tests.
class TstNoticePopups : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;

    // The notice is set before the groups are loaded, and both get the same kind, because the kind
    // decides which groups are listed. The picker has no parent and goes away by itself on
    // closing, so a case must end it with onCancel(), CloseWnd or Send and then wait for its
    // QPointer to clear.
    TLMessageNoticeForward *Picker(uchar kind)
    {
        auto *picker = new TLMessageNoticeForward(nullptr);
        NoticeToForwardStruct notice;
        notice.kind = kind;
        notice.msg = QStringLiteral("Pass it on");
        picker->SetForwardInfo(notice);
        picker->LoadForwardGroups(QStringLiteral("71017001"), kind);
        picker->show();
        return picker;
    }

private slots:
    void initTestCase() { QVERIFY(session_.Start()); }

    void init() { session_.stand_in.drain(); }

    void cleanup() { TakeShownBoxes(); }

    void thePickerListsTheGroupsThatTakeTheKind()
    {
        QPointer<TLMessageNoticeForward> text = Picker(1);
        QCOMPARE(session_.LastOf(QStringLiteral("GetForwardGroupList")).value(QLatin1String("vip_id")).toString(),
                 QStringLiteral("71017001"));
        // Ordered by name, letter case aside.
        QCOMPARE(Names(text->Rows()),
                 (QStringList{"Bus Duty Circle", "District Announcements", "District Drills", "District Leadership",
                              "District Notices", "Front Office", "Grade 4 Teachers", "Lunch Duty", "Parent Updates",
                              "Safety Team"}));
        QVERIFY(!text->SendButton()->isEnabled());
        QCOMPARE(text->windowTitle(), QStringLiteral("Forward to"));
        text->onCancel();
        QTRY_VERIFY_WITH_TIMEOUT(text.isNull(), kSlowWaitMs);
        // A template chat takes texts only.
        QPointer<TLMessageNoticeForward> mail = Picker(20);
        QVERIFY(!Names(mail->Rows()).contains(QStringLiteral("Parent Updates")));
        // Ten groups less Parent Updates, so the kind removes that one row and nothing else.
        QCOMPARE(mail->Rows().size(), 9);
        mail->onCancel();
        QTRY_VERIFY_WITH_TIMEOUT(mail.isNull(), kSlowWaitMs);
    }

    void aGroupListedTwiceIsOneRow()
    {
        // The reply has to be scripted before Picker(), which sends the request. Id 1 comes twice
        // among the four entries, so three rows remain, and zeta, though sent first, is sorted to
        // the end.
        session_.stand_in.scriptReply(
            QStringLiteral("GetForwardGroupList"),
            QStringLiteral("{\"group_arr\":[{\"group_id\":1,\"group_name\":\"zeta\"},{\"group_id\":2,\"group_name\":\"Alpha\"},"
                           "{\"group_id\":1,\"group_name\":\"zeta\"},{\"group_id\":3,\"group_name\":\"beta\"}]}"));
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        QCOMPARE(Names(picker->Rows()), (QStringList{"Alpha", "beta", "zeta"}));
        picker->onCancel();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void oneGroupIsChosenAtATime()
    {
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        QRadioButton *front = RowNamed(picker, QStringLiteral("Front Office"))->RadioButton();
        QRadioButton *safety = RowNamed(picker, QStringLiteral("Safety Team"))->RadioButton();
        front->click();
        QVERIFY(front->isChecked());
        QVERIFY(picker->SendButton()->isEnabled());
        safety->click();
        QVERIFY(safety->isChecked());
        QVERIFY(!front->isChecked());
        QVERIFY(picker->SendButton()->isEnabled());
        // A click on the chosen row takes the choice back, which an exclusive group of radio
        // buttons would not allow, and with no row chosen Send goes off again.
        safety->click();
        QVERIFY(!safety->isChecked());
        QVERIFY(!picker->SendButton()->isEnabled());
        picker->onCancel();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void theSearchIgnoresLetterCase()
    {
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        // Chosen before the search, and no match for it, so the last check can show that filtering
        // leaves the choice alone.
        RowNamed(picker, QStringLiteral("Safety Team"))->RadioButton()->click();
        picker->onSearchingInfo(QStringLiteral("DISTRICT"));
        QCOMPARE(Names(picker->Rows(), true),
                 (QStringList{"District Announcements", "District Drills", "District Leadership", "District Notices"}));
        QVERIFY(picker->NoResultLabel()->isHidden());
        // The matching part of a name is highlighted with a font tag, so during a search the label
        // holds markup rather than the bare name.
        QVERIFY(RowNamed(picker, QStringLiteral("District Notices"))->NameLabel()->text().contains(QStringLiteral("<font")));
        picker->onSearchingInfo(QStringLiteral("nowhere"));
        QVERIFY(Names(picker->Rows(), true).isEmpty());
        QVERIFY(!picker->NoResultLabel()->isHidden());
        QCOMPARE(picker->NoResultLabel()->text(), QStringLiteral("No result found."));
        // An empty search shows all ten rows again and puts the plain names back; the exact
        // comparison below would fail on a left-over tag.
        picker->onSearchingInfo(QString());
        QCOMPARE(Names(picker->Rows(), true).size(), 10);
        QVERIFY(picker->NoResultLabel()->isHidden());
        QCOMPARE(RowNamed(picker, QStringLiteral("District Notices"))->NameLabel()->text(), QStringLiteral("District Notices"));
        // A row hidden meanwhile kept its choice.
        QVERIFY(RowNamed(picker, QStringLiteral("Safety Team"))->RadioButton()->isChecked());
        picker->onCancel();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void sendAnswersOnceWithTheChosenGroup()
    {
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        QSignalSpy answered(picker.data(), &TLMessageNoticeForward::SigSendInfo);
        RowNamed(picker, QStringLiteral("Front Office"))->RadioButton()->click();
        // Counted after the choice, so the one extra GetAllGroupList further down comes from Send
        // itself: it looks up the user's groups again before it answers.
        const int looks = session_.CountOf(QStringLiteral("GetAllGroupList"));
        picker->SendButton()->click();
        QCOMPARE(answered.size(), 1);
        const NoticeToForwardStruct answer = answered.first().first().value<NoticeToForwardStruct>();
        QCOMPARE(answer.group_id, Q_INT64_C(810001));
        QCOMPARE(answer.msg, QStringLiteral("Pass it on"));
        QCOMPARE(answer.kind, uchar(1));
        QCOMPARE(session_.CountOf(QStringLiteral("GetAllGroupList")), looks + 1);
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
    }

    void closingThePickerAnswersNothing()
    {
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        QSignalSpy answered(picker.data(), &TLMessageNoticeForward::SigSendInfo);
        // A row is chosen first, so that silence is due to the way of closing and not to a missing
        // choice.
        RowNamed(picker, QStringLiteral("Front Office"))->RadioButton()->click();
        emit picker->CloseWnd();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
        QCOMPARE(answered.size(), 0);
    }

    void aGroupThatIsNoLongerTheUsersIsDropped()
    {
        QPointer<TLMessageNoticeForward> picker = Picker(1);
        QSignalSpy answered(picker.data(), &TLMessageNoticeForward::SigSendInfo);
        RowNamed(picker, QStringLiteral("Grade 4 Teachers"))->RadioButton()->click();
        // The user's groups change before Send: Grade 4 Teachers is gone.
        QList<AllGroupInfo> groups;
        // Starts from the user's present groups and leaves out 810006 alone, so the store differs
        // from the loaded rows in that one group.
        session_.controller->BllGetAllGroupList(&groups);
        QJsonArray kept;
        for (const AllGroupInfo &group : qAsConst(groups))
            if (group.group_id != 810006)
                kept << QJsonObject{{"group_id", double(group.group_id)},
                                    {"group_name", group.group_name},
                                    {"group_subtype", group.group_subtype},
                                    {"vip_id", group.vip_id},
                                    {"extended_group_type", group.extended_group_type}};
        session_.stand_in.control(QJsonObject{
            {"op", "group_store.replace"}, {"account", "alex.moreno"}, {"groups", kept}, {"channels", QJsonArray()}});
        picker->SendButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), kSlowWaitMs);
        QCOMPARE(answered.size(), 0);
    }

    void thePopupShowsAndCopiesTheLink()
    {
        QWidget owner;
        owner.resize(200, 200);
        QPointer<TLMessageInvitation> popup = new TLMessageInvitation(&owner);
        // At 260 wide the link does not fit, which the elision check below depends on.
        popup->setFixedSize(260, 90);
        // The request is taken; its answer comes when the test says.
        session_.stand_in.scriptReplyAlone("InvitationReq", "{\"req_result\":1}");
        popup->RequestInvitationLink(810001);
        const QJsonObject request = session_.LastOf(QStringLiteral("InvitationReq"));
        QCOMPARE(request.value(QLatin1String("invite_type")).toInt(), 1);
        QCOMPARE(request.value(QLatin1String("group_id")).toInt(), 810001);
        QVERIFY(!popup->CopyLabel()->isEnabled());
        QVERIFY(popup->LinkLabel()->isHidden());
        QVERIFY(!popup->LoadingView()->isHidden());
        QCOMPARE(popup->TitleLabel()->text(), QStringLiteral("Share the link to invite people to join the group."));
        // Another group's answer is not this popup's.
        session_.stand_in.inject(kInvitationResSlot,
                                 {QStringLiteral("{\"result\":1,\"group_id\":810002,\"url\":\"https://demo.tolvaren.example/join/810002\"}")});
        // Waits until the other group's answer has been delivered; without this the empty link
        // would prove nothing.
        QVERIFY(SettleStandIn(session_.stand_in));
        QVERIFY(popup->InvitationUrl().isEmpty());
        QVERIFY(popup->LinkLabel()->isHidden());
        session_.stand_in.inject(kInvitationResSlot,
                                 {QStringLiteral("{\"result\":1,\"group_id\":810001,\"url\":\"https://demo.tolvaren.example/join/810001\"}")});
        QTRY_COMPARE_WITH_TIMEOUT(popup->InvitationUrl(), QStringLiteral("https://demo.tolvaren.example/join/810001"), kSlowWaitMs);
        QVERIFY(popup->CopyLabel()->isEnabled());
        QVERIFY(!popup->LinkLabel()->isHidden());
        QVERIFY(popup->LoadingView()->isHidden());
        // Elided to the popup's width, whole in the tool tip, never markup.
        QVERIFY(popup->LinkLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(popup->LinkLabel()->textFormat(), Qt::PlainText);
        QVERIFY(popup->LinkLabel()->toolTip().contains(QStringLiteral("join/810001")));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(popup->CopyLabel(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://demo.tolvaren.example/join/810001"));
        QCOMPARE(popup->CopyLabel()->text(), QStringLiteral("Copied"));
        QVERIFY(!popup->CopyLabel()->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("after"));
        // The second copy is called directly, past the disabled label. The clipboard keeps
        // "after", so onCopyLink() itself does nothing once the link is copied.
        popup->onCopyLink();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("after"));
        popup->onCloseUI();
        QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), kSlowWaitMs);
    }

    void aFailedLinkOffersReload()
    {
        QWidget owner;
        QPointer<TLMessageInvitation> popup = new TLMessageInvitation(&owner);
        popup->setFixedSize(400, 90);
        // Grade 4 Teachers has invitations off.
        popup->RequestInvitationLink(810006);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->LoadingView()->FailureLine()->isHidden(), kSlowWaitMs);
        QVERIFY(!popup->CopyLabel()->isEnabled());
        QVERIFY(popup->LinkLabel()->isHidden());
        QVERIFY(popup->LoadingView()->FailureLine()->text().contains(QStringLiteral("Failed to get the link, click to ")));
        const int asked = session_.CountOf(QStringLiteral("InvitationReq"));
        // Retry repeats the request for the group last asked for, so the popup must keep the id
        // after a failure. The request is sent within the emit.
        emit popup->LoadingView()->SigRetryLoading();
        QCOMPARE(session_.CountOf(QStringLiteral("InvitationReq")), asked + 1);
        QCOMPARE(session_.LastOf(QStringLiteral("InvitationReq")).value(QLatin1String("group_id")).toInt(), 810006);
        // A request the library does not take fails at once.
        session_.stand_in.scriptReply(QStringLiteral("InvitationReq"), QStringLiteral("{\"req_result\":0}"));
        popup->RequestInvitationLink(810001);
        // With req_result 0 there is no later answer to wait for, so the failure must show by the
        // time RequestInvitationLink() returns.
        QVERIFY(!popup->LoadingView()->FailureLine()->isHidden());
        popup->onCloseUI();
        QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), kSlowWaitMs);
        // The retry's answer may still be on its way, so it is drained here rather than in the
        // next case.
        session_.stand_in.drain();
    }

    void theAreaOpensThePopupAboveTheButtonAndItClosesOnFocusLoss()
    {
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(819401, 1);
        state.invitation_switch = 1;
        auto workspace = session_.Workspace(state);
        TLMessageChatInfoFrame *whole = workspace->NoticeFrame()->ChatFrame(-1);
        // The online check is a replaceable function. Offline, the click must end in the one
        // message box and create no popup at all.
        SetOnlineCheck([] { return false; });
        emit whole->SigInvitationClick();
        QCOMPARE(TakeShownBoxes(),
                 QStringList{QStringLiteral("Notification: Network unavailable, please check your network settings.")});
        QVERIFY(!whole->findChild<TLMessageInvitation *>());
        SetOnlineCheck([] { return true; });

        emit whole->SigInvitationClick();
        QPointer<TLMessageInvitation> popup = whole->findChild<TLMessageInvitation *>();
        QVERIFY(popup);
        QCOMPARE(popup->width(), whole->width());
        QCOMPARE(popup->height(), 90);
        const QPoint button = whole->InvitationButton()->mapToGlobal(QPoint(0, 0));
        // The offsets tie the popup to the button: with the button at (700, 500) and a popup 600
        // wide, it sits at (144, 415). At 90 high its lower edge is at 505, five pixels below the
        // button's top edge.
        QCOMPARE(popup->pos(), QPoint(button.x() - popup->width() + 44, button.y() - 85));
        // Losing the focus while the link loads closes it; the late answer reaches nobody.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(popup, &out);
        QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), kSlowWaitMs);
        // Gives the late answer time to arrive with the popup already destroyed; a delivery to the
        // dead object would surface here.
        QVERIFY(SettleStandIn(session_.stand_in));
    }
};

QTEST_MAIN(TstNoticePopups)
#include "tst_notice_popups.moc"

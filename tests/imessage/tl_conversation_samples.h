/*
 * Builds a fixed list of sample notices, each paired with the TLMessageChatInfo method that turns
 * it into a row. Notice fills in the fields common to all of them, EveryKind adds what each kind
 * needs, and a caller walks the list and calls each builder on its own message list. Nothing is
 * sent or stored here, and no state is kept between calls. Identity and time both follow from the
 * sql id, so two batches in one conversation need id ranges that do not overlap.
 */
#pragma once

#include "message/tl_message_chat_info.h"
#include "records/tl_notice_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Notices of every kind the message list's builders take, as the tests,
// the screenshots and the benchmark fill a conversation with them.
namespace conversation_samples {

using Builder = void (TLMessageChatInfo::*)(bool, int, const NoticeInfoStruct &);

// Holds its own copy of the notice. The builder is a pointer to a member function, so it is called
// on a list object, as in (list->*sample.builder)(...), with the notice as the last argument.
struct Sample
{
    QString name;
    Builder builder;
    // In the samples below this is 1 for received notices and 2 for own ones, except the external
    // message, which has 202.
    int row_kind;
    NoticeInfoStruct notice;
};

inline QString Fixture(const QString &name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/conversation/") + name;
}

// Fields not set here keep the defaults of NoticeInfoStruct, so each sample states just what
// differs. The side is expressed through the sender alone: 100001 for own notices, 100002 for
// received ones.
inline NoticeInfoStruct Notice(qint64 sqlId, int type, bool own)
{
    NoticeInfoStruct n;
    n.group_id = 810001;
    n.notice_id = 500000 + sqlId;
    n.sql_id = sqlId;
    n.notice_type = type;
    // One minute per sql id keeps the notices in id order: id 3 gets notice id 500003 and the time
    // 09:33. The start is local time, so the clock time shown is the same in every time zone while
    // the stored milliseconds differ.
    n.send_time = QDateTime(QDate(2024, 3, 14), QTime(9, 30)).toMSecsSinceEpoch() + sqlId * 60000;
    n.sender_id = own ? 100001 : 100002;
    n.sender_name = own ? QStringLiteral("Alex Moreno") : QStringLiteral("Jamie Chen");
    return n;
}

// One notice of each kind and side, sql ids from `first` on.
inline QList<Sample> EveryKind(qint64 first = 1)
{
    // Sixteen samples are added, taking the ids first to first + 15. With the default that is 1 to
    // 16, so a second batch for the same conversation can start at 17.
    QList<Sample> samples;
    qint64 id = first;
    // Takes the notice by value, so the variable n can be reused for the next sample without
    // changing the one already stored.
    const auto add = [&](const QString &name, Builder builder, int kind, NoticeInfoStruct n) {
        samples << Sample{name, builder, kind, n};
    };
    NoticeInfoStruct n = Notice(id++, 1, false);
    n.msg = QStringLiteral("Good morning! The gym is ready for the assembly.");
    add(QStringLiteral("text received"), &TLMessageChatInfo::onAddMsgInfo, 1, n);

    // Starting again from Notice drops whatever the sample before had set; a field such as msg
    // would otherwise carry over.
    n = Notice(id++, 1, true);
    n.msg = QStringLiteral("Thanks. <b>x</b> stays as typed,<br>a new line, and the plan is at "
                           "https://demo.tolvaren.example/drills");
    // The same id and name that Notice gives the sender of a received notice, which makes this an
    // own message addressed to that person.
    n.receiver_id = 100002;
    n.receiver_name = QStringLiteral("Jamie Chen");
    add(QStringLiteral("text own with link and mark"), &TLMessageChatInfo::onAddMsgInfo, 2, n);

    n = Notice(id++, 1, true);
    n.msg = QStringLiteral("This one could not be sent.");
    // No other sample sets send_state; apart from its text, id and missing receiver, this notice
    // is built like the own one above.
    n.send_state = 3;
    add(QStringLiteral("text own failed"), &TLMessageChatInfo::onAddMsgInfo, 2, n);

    n = Notice(id++, 2, false);
    n.file_duration = 12;
    // Just a path: nothing here creates the file, whereas the picture and video samples point into
    // the fixtures folder.
    n.file_path = QStringLiteral("/tmp/voice.mp4");
    n.file_downloaded = 1;
    add(QStringLiteral("audio received"), &TLMessageChatInfo::onAddAudioInfo, 1, n);

    n = Notice(id++, 2, true);
    n.file_duration = 7;
    n.file_path = QStringLiteral("/tmp/voice_own.mp4");
    add(QStringLiteral("audio own"), &TLMessageChatInfo::onAddAudioInfo, 2, n);

    n = Notice(id++, 4, false);
    n.file_name = QStringLiteral("playground.jpg");
    n.file_path = Fixture(QStringLiteral("playground.jpg"));
    n.file_downloaded = 1;
    // A negative receiver stands for a set of people, not a user id; -2 is the group's managers.
    n.receiver_id = -2;
    n.receiver_name = QStringLiteral("All Managers");
    add(QStringLiteral("picture received to managers"), &TLMessageChatInfo::onAddPictureInfo, 1, n);

    n = Notice(id++, 4, true);
    n.file_name = QStringLiteral("playground.jpg");
    n.file_path = Fixture(QStringLiteral("playground.jpg"));
    add(QStringLiteral("picture own"), &TLMessageChatInfo::onAddPictureInfo, 2, n);

    n = Notice(id++, 3, false);
    n.file_name = QStringLiteral("bus_loop.mp4");
    n.file_path = Fixture(QStringLiteral("bus_loop.mp4"));
    n.file_downloaded = 1;
    add(QStringLiteral("video received"), &TLMessageChatInfo::onAddVideoInfo, 1, n);

    // Has neither a path nor the downloaded mark, unlike the own file below, so the list gets a
    // file it knows only by name.
    n = Notice(id++, 5, false);
    n.file_name = QStringLiteral("drill_schedule.txt");
    add(QStringLiteral("file received"), &TLMessageChatInfo::onAddFileInfo, 1, n);

    n = Notice(id++, 5, true);
    n.file_name = QStringLiteral("drill_schedule.txt");
    n.file_path = Fixture(QStringLiteral("drill_schedule.txt"));
    add(QStringLiteral("file own"), &TLMessageChatInfo::onAddFileInfo, 2, n);

    n = Notice(id++, 7, false);
    n.location_msg = QStringLiteral("North entrance, 12 Harbour Road");
    n.longitude = -122.33;
    n.latitude = 47.61;
    add(QStringLiteral("location received"), &TLMessageChatInfo::onAddLocationInfo, 1, n);

    n = Notice(id++, 20, true);
    n.email_title = QStringLiteral("Parent letter: early dismissal on Friday");
    n.email_context = QStringLiteral("Dear families, ...");
    n.scope = 1;
    add(QStringLiteral("email own"), &TLMessageChatInfo::onAddEmailInfo, 2, n);

    n = Notice(id++, 19, false);
    n.sms_msg = QStringLiteral("Buses run 20 minutes late this afternoon.");
    n.scope = 2;
    add(QStringLiteral("sms received"), &TLMessageChatInfo::onAddSmsInfo, 1, n);

    // The one sample whose row kind does not follow from its side. It also carries its own
    // colours, three numbers each for background and text.
    n = Notice(id++, 213, false);
    n.external_message.subject = QStringLiteral("County weather service: severe storm warning until 6 PM");
    n.external_message.background_color = {255, 236, 179};
    n.external_message.text_color = {90, 60, 0};
    n.external_message.link_url = QStringLiteral("https://weather.demo.tolvaren.example/warnings");
    n.external_message.share_enable = 1;
    n.external_message.show_sender = 1;
    add(QStringLiteral("external received"), &TLMessageChatInfo::onAddHtmlMessageInfo, 202, n);

    // Has the notice type of a plain text; the status code and the filled news_share set it apart.
    // The builder is named outright, so nothing here picks it from the type.
    n = Notice(id++, 1, false);
    n.status_code = 19;
    n.news_share.group_id = 810001;
    n.news_share.forward_info = QStringLiteral("Worth a read before Monday.");
    n.news_share.cp_org_name = QStringLiteral("Harbour Valley Safety News");
    n.news_share.cp_creator = QStringLiteral("Safety Office");
    n.news_share.subject = QStringLiteral("New visitor sign-in procedure starts next week");
    n.news_share.news_type = 1;
    add(QStringLiteral("news received"), &TLMessageChatInfo::onAddNewsInfo, 1, n);

    n = Notice(id++, 1, true);
    // Works like the news sample, with 18 in place of 19 and the content in calendar; msg stays
    // unset in both.
    n.status_code = 18;
    n.calendar.group_id = 810001;
    n.calendar.subject = QStringLiteral("Lockdown drill, all campuses");
    n.calendar.calendar_type = 0;
    n.calendar.notification_text = QStringLiteral("Thursday 10:00. Teachers keep classes in rooms.");
    n.calendar.cp_org_name = QStringLiteral("Harbour Valley Schools");
    n.calendar.cp_creator = QStringLiteral("District Office");
    add(QStringLiteral("calendar own"), &TLMessageChatInfo::onAddCalendarInfo, 2, n);
    return samples;
}

} // namespace conversation_samples

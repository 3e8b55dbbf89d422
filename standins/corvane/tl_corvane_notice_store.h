#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

namespace corvane {

// The notices of every group as the service keeps them, each group's in the
// order they arrived (sent by the user, or delivered from a peer). Any area
// reads and adds through ServiceState::notices; handlers run under the
// service's lock, so no lock of its own. A control reset empties it.
//
// A notice is kept as a history page carries it: the keys "sql_id",
// "notice_id", "notice_type", "send_time", "sender_id", "sender_name",
// "sender_type", "recever_type", "recver_list" and the kind's own keys
// ("msg", "file_name", "file_path", "file_duration", "latitude",
// "longtitude", "email_title", "email_context", "scope", ...).
class NoticeStore
{
public:
    struct Entry
    {
        qint64 groupId = 0;
        QJsonObject notice;
        QString senderAccount;  // the account that sent it; empty for a peer without one
        QSet<QString> readBy;   // accounts that have read it (the sender always has)
        QString storedFile;     // the service's copy of a sent file, which downloads deliver
    };

    // The service's clock in ms since the epoch: the pinned time, else now.
    qint64 serverTime() const;
    // Pins the clock (a test's control); 0 lets it run again.
    void pinClock(qint64 timeMs) { m_pinnedTime = timeMs; }

    // The next service-wide notice id: 1, 2, ... from a reset.
    qint64 nextNoticeId() { return ++m_lastNoticeId; }

    // Keeps a notice of the group under its "sql_id". One already kept under
    // that id (a resend) is replaced in its place and keeps its readers.
    const Entry &keep(qint64 groupId, const QJsonObject &notice, const QString &senderAccount,
                      const QString &storedFile = QString());
    // Keeps a group event (an alert, a panic, their ends, ...) under its
    // "sql_id" as a history page carries it: its own keys, the sender and
    // the time; "notice_id" is the sql id unless the event names one.
    const Entry &keepEvent(qint64 groupId, qint64 sqlId, int noticeType, int statusCode, qint64 senderId,
                           const QString &senderName, const QString &senderAccount, qint64 time, QJsonObject notice);
    // The kept notice, or null.
    const Entry *find(qint64 groupId, qint64 sqlId) const;
    // The kept notice of that store id in whichever group, or null.
    const Entry *findInAnyGroup(qint64 sqlId) const;
    // Takes a notice out; false when it was not kept. When the unread
    // summary named it, the summary names the newest notice left that an
    // earlier summary named (none when no such notice is left), as the
    // service's group list does.
    bool remove(qint64 groupId, qint64 sqlId);
    // The group's notices, oldest first.
    QList<Entry> notices(qint64 groupId) const { return m_groups.value(groupId); }

    // Every notice of the group counts as read by the account, and its
    // unread summary counts none.
    void markRead(qint64 groupId, const QString &account);
    // The group the account is reading now (the client's unread counter set
    // for it): what arrives there counts as read.
    void setBeingRead(qint64 groupId, const QString &account, bool reading);
    bool isBeingRead(qint64 groupId, const QString &account) const
    {
        return m_beingRead.value(account).contains(groupId);
    }
    // Notices of the group the account neither sent nor read.
    int unreadCount(qint64 groupId, const QString &account) const;

    // The group's unread summary as the library last announced it (its
    // latest notice or event of another member); empty when none.
    QJsonObject unreadSummary(qint64 groupId) const { return m_summaries.value(groupId); }
    void setUnreadSummary(qint64 groupId, const QJsonObject &summary);
    // The summary's unread count alone, as the account's sign-in finds it.
    void setSummaryUnreadCount(qint64 groupId, int count);
    // The account's own notice or event is now the group's last: the summary
    // names it (msg_type, status_code, sender, last_timestamp, ...); the
    // unread count stays.
    void noteOwnLast(qint64 groupId, const QJsonObject &last);

    void clear();

private:
    void nameNewestLeft(qint64 groupId);

    QHash<qint64, QList<Entry>> m_groups;
    QHash<qint64, QJsonObject> m_summaries;
    QHash<qint64, QList<QJsonObject>> m_namedLasts; // every summary's last notice, oldest first
    QHash<QString, QSet<qint64>> m_beingRead; // account -> groups
    qint64 m_lastNoticeId = 0;
    qint64 m_pinnedTime = 0;
};

} // namespace corvane

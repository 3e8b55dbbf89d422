/*
 * Keeps each group's notices in one list and its unread summary beside them. Each summary that
 * names a last notice also leaves that part in a per-group history, and taking out a notice may
 * step the summary back through it. The summary's unread count is stored apart from the readers
 * recorded in each entry, and neither is worked out from the other. References and pointers handed
 * out point into the lists and hold only until the store next changes.
 */
#include "tl_corvane_notice_store.h"

#include "tl_corvane_json.h"

#include <QDateTime>

#include <algorithm>

namespace corvane {

namespace {

qint64 sqlIdOf(const QJsonObject &notice)
{
    return idValue(notice.value(QLatin1String("sql_id")));
}

// A summary's counts; the rest of it speaks of the group's last notice.
constexpr const char *kCountKeys[] = {"group_id", "unread_count", "new_notice_count"};

// Works on its own copy, so the caller's summary keeps its counts.
QJsonObject lastNoticeOf(QJsonObject summary)
{
    for (const char *key : kCountKeys)
        summary.remove(QLatin1String(key));
    return summary;
}

// Whether the summary's last notice is the kept notice: its time and sender.
bool names(const QJsonObject &last, const QJsonObject &notice)
{
    // Without the key check, an empty summary could match a notice whose time and sender are
    // missing too.
    return last.contains(QLatin1String("last_timestamp")) &&
           idValue(last.value(QLatin1String("last_timestamp"))) == idValue(notice.value(QLatin1String("send_time"))) &&
           idValue(last.value(QLatin1String("sender_id"))) == idValue(notice.value(QLatin1String("sender_id")));
}

} // namespace

qint64 NoticeStore::serverTime() const
{
    return m_pinnedTime != 0 ? m_pinnedTime : QDateTime::currentMSecsSinceEpoch();
}

const NoticeStore::Entry &NoticeStore::keep(qint64 groupId, const QJsonObject &notice, const QString &senderAccount,
                                            const QString &storedFile)
{
    QList<Entry> &group = m_groups[groupId];
    const qint64 sqlId = sqlIdOf(notice);
    auto kept = std::find_if(group.begin(), group.end(), [&](const Entry &entry) { return sqlIdOf(entry.notice) == sqlId; });
    if (kept == group.end()) {
        group.append(Entry());
        // Appending may move the list's storage, so the iterator is taken afresh; the end iterator
        // from the search no longer holds.
        kept = group.end() - 1;
    }
    // A resend replaces the stored file too, so one passed without a file leaves storedFile empty.
    kept->groupId = groupId;
    kept->notice = notice;
    kept->senderAccount = senderAccount;
    kept->storedFile = storedFile;
    if (!senderAccount.isEmpty())
        kept->readBy.insert(senderAccount);
    return *kept;
}

const NoticeStore::Entry &NoticeStore::keepEvent(qint64 groupId, qint64 sqlId, int noticeType, int statusCode,
                                                 qint64 senderId, const QString &senderName,
                                                 const QString &senderAccount, qint64 time, QJsonObject notice)
{
    // The arguments overwrite keys of the same name in the event; only its own "notice_id" wins
    // over the default.
    notice.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
    if (!notice.contains(QLatin1String("notice_id")))
        notice.insert(QStringLiteral("notice_id"), QJsonValue(sqlId));
    notice.insert(QStringLiteral("group_id"), QJsonValue(groupId));
    notice.insert(QStringLiteral("notice_type"), noticeType);
    notice.insert(QStringLiteral("status_code"), statusCode);
    notice.insert(QStringLiteral("sender_id"), QJsonValue(senderId));
    notice.insert(QStringLiteral("sender_name"), senderName);
    notice.insert(QStringLiteral("send_time"), QJsonValue(time));
    notice.insert(QStringLiteral("send_status"), 1);
    return keep(groupId, notice, senderAccount);
}

const NoticeStore::Entry *NoticeStore::find(qint64 groupId, qint64 sqlId) const
{
    const auto group = m_groups.constFind(groupId);
    if (group == m_groups.constEnd())
        return nullptr;
    for (const Entry &entry : *group)
        if (sqlIdOf(entry.notice) == sqlId)
            return &entry;
    return nullptr;
}

const NoticeStore::Entry *NoticeStore::findInAnyGroup(qint64 sqlId) const
{
    // Hash order is not fixed, so an id kept in two groups may yield either entry.
    for (auto group = m_groups.constBegin(); group != m_groups.constEnd(); ++group)
        if (const Entry *entry = find(group.key(), sqlId))
            return entry;
    return nullptr;
}

bool NoticeStore::remove(qint64 groupId, qint64 sqlId)
{
    QList<Entry> &group = m_groups[groupId];
    for (int index = 0; index < group.size(); ++index) {
        if (sqlIdOf(group.at(index).notice) == sqlId) {
            // The entry is taken out before nameNewestLeft runs, which must not find it among
            // those still kept.
            const Entry removed = group.takeAt(index);
            if (names(m_summaries.value(groupId), removed.notice))
                nameNewestLeft(groupId);
            return true;
        }
    }
    return false;
}

// Rebuilds the summary from its counts and the newest history entry still kept. With lasts at
// 1000, 2000 and 3000 and the first alone still kept, 3000 and 2000 are dropped for good and the
// summary names 1000.
void NoticeStore::nameNewestLeft(qint64 groupId)
{
    QJsonObject summary;
    for (const char *key : kCountKeys)
        if (m_summaries.value(groupId).contains(QLatin1String(key)))
            summary.insert(QLatin1String(key), m_summaries.value(groupId).value(QLatin1String(key)));
    QList<QJsonObject> &lasts = m_namedLasts[groupId];
    const QList<Entry> &kept = m_groups.value(groupId);
    while (!lasts.isEmpty()) {
        const QJsonObject last = lasts.takeLast();
        const bool stillKept =
            std::any_of(kept.begin(), kept.end(), [&](const Entry &entry) { return names(last, entry.notice); });
        if (stillKept) {
            // Put back, because it is the current last again and a later removal must be able to
            // step back from it.
            lasts.append(last);
            for (auto key = last.begin(); key != last.end(); ++key)
                summary.insert(key.key(), key.value());
            break;
        }
    }
    m_summaries.insert(groupId, summary);
}

void NoticeStore::setUnreadSummary(qint64 groupId, const QJsonObject &summary)
{
    // A summary without a time names no notice and so stays out of the history.
    if (summary.contains(QLatin1String("last_timestamp")))
        m_namedLasts[groupId].append(lastNoticeOf(summary));
    m_summaries.insert(groupId, summary);
}

void NoticeStore::markRead(qint64 groupId, const QString &account)
{
    if (account.isEmpty())
        return;
    for (Entry &entry : m_groups[groupId])
        entry.readBy.insert(account);
    // Without this check a group that has no summary would gain one holding just "unread_count".
    if (m_summaries.contains(groupId))
        setSummaryUnreadCount(groupId, 0);
}

void NoticeStore::setBeingRead(qint64 groupId, const QString &account, bool reading)
{
    if (reading)
        m_beingRead[account].insert(groupId);
    else
        m_beingRead[account].remove(groupId);
}

void NoticeStore::setSummaryUnreadCount(qint64 groupId, int count)
{
    QJsonObject &summary = m_summaries[groupId];
    summary.insert(QStringLiteral("unread_count"), count);
}

int NoticeStore::unreadCount(qint64 groupId, const QString &account) const
{
    int count = 0;
    for (const Entry &entry : m_groups.value(groupId))
        if (!entry.readBy.contains(account))
            ++count;
    return count;
}

void NoticeStore::noteOwnLast(qint64 groupId, const QJsonObject &last)
{
    QJsonObject summary = last;
    summary.insert(QStringLiteral("group_id"), QJsonValue(groupId));
    // The old count is read before setUnreadSummary replaces the summary, and is 0 when there was
    // none.
    summary.insert(QStringLiteral("unread_count"), m_summaries.value(groupId).value(QLatin1String("unread_count")).toInt());
    summary.insert(QStringLiteral("new_notice_count"), 0);
    setUnreadSummary(groupId, summary);
}

void NoticeStore::clear()
{
    m_groups.clear();
    m_summaries.clear();
    m_namedLasts.clear();
    m_beingRead.clear();
    m_lastNoticeId = 0;
    m_pinnedTime = 0;
}

} // namespace corvane

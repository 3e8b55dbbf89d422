/*
 * Holds alerts and panics in two per-group lists, appended as they are raised, so the last entry
 * is the latest. Taking one out returns the event for the caller to use, and the announced flag
 * filters only the announced lists, not the full ones.
 */
#include "tl_corvane_ongoing_events.h"

#include "tl_corvane_json.h"

namespace corvane {

void OngoingEvents::addAlert(qint64 groupId, const QJsonObject &alert, bool announced)
{
    m_alerts[groupId].append(Entry{alert, announced});
}

QJsonObject OngoingEvents::takeAlert(qint64 groupId, qint64 alertId)
{
    QList<Entry> &alerts = m_alerts[groupId];
    for (int index = 0; index < alerts.size(); ++index)
        if (idValue(alerts[index].event.value(QLatin1String("alert_id"))) == alertId)
            return alerts.takeAt(index).event;
    return QJsonObject();
}

void OngoingEvents::addPanic(qint64 groupId, const QJsonObject &panic, bool announced)
{
    m_panics[groupId].append(Entry{panic, announced});
}

QList<QJsonObject> OngoingEvents::takePanics(qint64 groupId, qint64 senderId)
{
    QList<Entry> &panics = m_panics[groupId];
    const auto senderOf = [](const Entry &entry) { return idValue(entry.event.value(QLatin1String("send_id"))); };
    // Must be settled before the loop, while the latest panic is still in the list. An empty group
    // leaves the sender at 0 and yields nothing.
    if (senderId == 0 && !panics.isEmpty())
        senderId = senderOf(panics.last());
    QList<QJsonObject> taken;
    // The index moves on only when nothing was taken, since takeAt shifts the next entry into its
    // place: of senders 7, 7, 9, taking 7 removes both.
    for (int index = 0; index < panics.size();) {
        if (senderOf(panics[index]) == senderId)
            taken.append(panics.takeAt(index).event);
        else
            ++index;
    }
    return taken;
}

QList<QJsonObject> OngoingEvents::announcedAlerts(qint64 groupId) const
{
    return announced(m_alerts.value(groupId));
}

QList<QJsonObject> OngoingEvents::announcedPanics(qint64 groupId) const
{
    return announced(m_panics.value(groupId));
}

void OngoingEvents::clear()
{
    m_alerts.clear();
    m_panics.clear();
}

QJsonArray OngoingEvents::listed(const QList<Entry> &entries)
{
    QJsonArray list;
    for (const Entry &entry : entries)
        list.append(entry.event);
    return list;
}

QList<QJsonObject> OngoingEvents::announced(const QList<Entry> &entries)
{
    QList<QJsonObject> list;
    for (const Entry &entry : entries)
        if (entry.announced)
            list.append(entry.event);
    return list;
}

} // namespace corvane

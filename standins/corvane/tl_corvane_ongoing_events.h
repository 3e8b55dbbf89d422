#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace corvane {

// The alerts and panics in force in each group, whoever raised them (the
// demo data, a demo peer, the signed-in account), until they are released:
// what GetNoticeGroupAlertInfo and GetNoticeGroupPanicInfo list. Entries are
// kept as those answers list them (alert_id or panic_id, send_id, send_name,
// send_time, ...). An entry that is "announced" is also in the group's
// status events; the demo's background entries are not.
class OngoingEvents
{
public:
    void addAlert(qint64 groupId, const QJsonObject &alert, bool announced);
    // The alert taken out of force; empty when it was not ongoing.
    QJsonObject takeAlert(qint64 groupId, qint64 alertId);
    void addPanic(qint64 groupId, const QJsonObject &panic, bool announced);
    // Every panic of that sender in the group (0: of whoever raised the
    // group's latest), taken out of force, oldest first; empty when none. A
    // quit or release ends the member's panic state, not one panic of it.
    QList<QJsonObject> takePanics(qint64 groupId, qint64 senderId);

    QJsonArray alerts(qint64 groupId) const { return listed(m_alerts.value(groupId)); }
    QJsonArray panics(qint64 groupId) const { return listed(m_panics.value(groupId)); }
    QList<QJsonObject> announcedAlerts(qint64 groupId) const;
    QList<QJsonObject> announcedPanics(qint64 groupId) const;

    void clear();

private:
    struct Entry
    {
        QJsonObject event;
        bool announced = false;
    };
    static QJsonArray listed(const QList<Entry> &entries);
    static QList<QJsonObject> announced(const QList<Entry> &entries);

    QHash<qint64, QList<Entry>> m_alerts; // group id -> its alerts, oldest first
    QHash<qint64, QList<Entry>> m_panics;
};

} // namespace corvane

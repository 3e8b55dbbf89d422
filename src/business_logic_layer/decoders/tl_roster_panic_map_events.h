#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The start, close and activity of a group's roster event, and the panic map
// settings of a group.

// The start and close events share this record.
struct BllRosterEventInfoStructOut
{
    qint64 sql_id = 0; // local record id of the event's notice
    qint64 group_id = 0;
    qint64 roster_event_id = 0;
    QString roster_event_uuid;
    QString group_name;
    qint64 sender_id = 0; // the member who started or closed the event
    QString sender_name;
    qint64 timestamp = 0;
    QString information;
    bool prompt_window = false; // a pop-up is wanted
    bool need_play = false;     // a sound is wanted
};

struct BllRosterEventActiveInfoStructOut
{
    qint64 group_id = 0;
    bool is_active = false;
    qint64 roster_event_id = 0;
    QString roster_event_uuid;
};

struct BllGetPanicMapSettingsStructOut
{
    qint64 group_id = 0;
    QString map_switch;
    bool compass = false;
    bool zoom = true;
};

Q_DECLARE_METATYPE(BllRosterEventInfoStructOut)
Q_DECLARE_METATYPE(BllRosterEventActiveInfoStructOut)
Q_DECLARE_METATYPE(BllGetPanicMapSettingsStructOut)

bool decodeBllRosterEventInfoStructOut(const char *json, BllRosterEventInfoStructOut *out);
bool decodeBllRosterEventActiveInfoStructOut(const char *json, BllRosterEventActiveInfoStructOut *out);
// A reply without `zoom` turns zoom off; one that does not parse keeps the
// caller's settings.
bool decodeBllGetPanicMapSettingsStructOut(const char *json, BllGetPanicMapSettingsStructOut *out);

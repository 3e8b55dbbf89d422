#pragma once

#include <QMetaType>

// The Message tab's summary of all its lines for the main window's tab bar.
struct MessageEmergencyStatus
{
    bool is_alert_on = false;  // some group has an ongoing alert
    bool is_panic_on = false;  // some group has an ongoing panic
    int unread_count = 0;      // unread notices of the groups and the own safety network
    bool channel_unread = false; // some safety channel has unread news
};

Q_DECLARE_METATYPE(MessageEmergencyStatus)

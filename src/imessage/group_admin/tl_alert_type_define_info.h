#pragma once

#include <QMetaType>
#include <QString>

// One alert type of a group as the settings pages pass it. A custom sound is
// sound_type 0 with its name in customize_name.
struct AlertTypeDefineInfo
{
    QString alert_name;
    quint8 sender_type = 0; // 0 managers only, 1 managers and members
    quint8 sound_type = 0;
    QString customize_name;
};

Q_DECLARE_METATYPE(AlertTypeDefineInfo)

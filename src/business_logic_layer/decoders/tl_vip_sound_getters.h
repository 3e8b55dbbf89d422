#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The alert sounds an organisation or building (a VIP) provides besides the
// built-in ones.
struct VipCustomAlertSoundInfo
{
    QString sound_name;
    QString sound_file_path;
};

Q_DECLARE_METATYPE(VipCustomAlertSoundInfo)

// Appended to the caller's list; a reply without sounds leaves it as it was.
bool decodeBllGetVipCustomAlertSoundStructOut(const char *json, QList<VipCustomAlertSoundInfo> *out);

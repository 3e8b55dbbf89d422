#pragma once

#include "records/tl_channel_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Getters of the safety content channels and of the service's safety pages.

struct BllGetSafetyInfoUrlStructOut
{
    QString training_center; // opened by the training button
    QString statistic_url;
    QString invitation_url;
};

Q_DECLARE_METATYPE(BllGetSafetyInfoUrlStructOut)

// The channel directory and the followed channels, appended to the caller's
// list; false, with the list untouched, when "channels" is not an array.
bool decodeSafetyChannelList(const char *json, QList<SafetyChannelInfo> *out);
bool decodeSubscribedChannelList(const char *json, QList<SubscribedChannelInfo> *out);
bool decodeBllGetSafetyInfoUrlStructOut(const char *json, BllGetSafetyInfoUrlStructOut *out);

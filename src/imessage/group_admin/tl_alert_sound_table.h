#pragma once

#include <QList>
#include <QString>

// The built-in alert sounds by number (0 to 14) and the texts of an alert
// type's senders, shared by the Alert page and the alert type editor.

// The sound's name; empty for a number without a sound.
QString SoundTypeName(quint8 soundType);
// 0 "Managers", 1 "Managers and Members", anything else empty.
QString SenderTypeText(quint8 senderType);
// The order in which the editor offers the fifteen built-in sounds.
const QList<int> &BuiltInSoundOfferOrder();
// The preview of a built-in sound (number 1 and up) in the program's resources.
QString BuiltInSoundPreviewUrl(int soundType);

#pragma once

#include "tl_alert_sound.h"

#include <QString>

// What sounds once an event ended while its siren (file, started at
// sirenStart) played: when the end stops the siren, the release sound with
// its own, shorter limit (an earlier start time); otherwise the siren goes
// on unchanged. Empty when that holds, else what sounds instead.
inline QString SirenAfterEnd(const TLAlertSound &sound, const QString &siren, qint64 sirenStart, bool stops)
{
    const QString release = QStringLiteral("audio/alert_or_panic_release.wav");
    const QString wanted = stops ? release : siren;
    const bool startFits = stops ? sound.StartTime() < sirenStart : sound.StartTime() == sirenStart;
    if (sound.IsPlaying() && sound.CurrentFile() == wanted && startFits)
        return QString();
    return QStringLiteral("playing %1: %2 from %3 (siren %4 from %5)")
        .arg(sound.IsPlaying())
        .arg(sound.CurrentFile())
        .arg(sound.StartTime())
        .arg(siren)
        .arg(sirenStart);
}

/*
 * Turns the stored sound and sender numbers into translated text, and gives the offer order and
 * preview address of the built-in sounds. It keeps no state beyond constant tables, and numbers
 * outside the name tables give an empty string.
 */
#include "tl_alert_sound_table.h"

#include <QCoreApplication>

namespace {

// The position in the array is the sound number, so entries must not be reordered. The macro only
// marks the texts; translation happens at lookup.
const char *const kSoundNames[] = {
    QT_TRANSLATE_NOOP("AlertSoundTable", "No Sound"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Siren"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Hard Lockdown"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Shelter In Place"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation1"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation2"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation3"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation4"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation5"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Escalation6"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Evacuate the Building"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Hold in the Classroom"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Lockdown"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Lockout"),
    QT_TRANSLATE_NOOP("AlertSoundTable", "Shelter for Tornado"),
};

} // namespace

QString SoundTypeName(quint8 soundType)
{
    // The type is unsigned, so the upper bound is enough: 14 is the last name and 15 gives an
    // empty string.
    if (soundType >= sizeof(kSoundNames) / sizeof(kSoundNames[0]))
        return QString();
    return QCoreApplication::translate("AlertSoundTable", kSoundNames[soundType]);
}

QString SenderTypeText(quint8 senderType)
{
    switch (senderType) {
    case 0:
        return QCoreApplication::translate("AlertSoundTable", "Managers");
    case 1:
        return QCoreApplication::translate("AlertSoundTable", "Managers and Members");
    default:
        return QString();
    }
}

const QList<int> &BuiltInSoundOfferOrder()
{
    // Each number from 0 to 14 occurs once. The list starts with 1, Siren, followed by 0, No
    // Sound.
    static const QList<int> order{1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 2, 12, 13, 3, 14};
    return order;
}

QString BuiltInSoundPreviewUrl(int soundType)
{
    // The files count from 0, so sound 1 maps to alert_0.mp3. Sound 0 has no preview and must be
    // handled by the caller.
    return QStringLiteral("qrc:/audio/alert_%1.mp3").arg(soundType - 1);
}

/*
 * Chooses between two translated sentences for each of a circle's two switches, by whether the
 * switch is on.
 */
#include "tl_circle_switch_texts.h"

#include <QCoreApplication>

// Translations are found by the context and the exact source text, so any change of wording here,
// even of the space at the end, needs the same change in the translation files.
QString CircleAccessRequestText(bool on)
{
    return on ? QCoreApplication::translate("CircleSwitches",
                                            "An access request will be sent to group managers whenever a user has "
                                            "subscribed or been invited to the group. Request can be managed in the "
                                            "app under \"Za Vuravu Roziviz\". ")
              : QCoreApplication::translate("CircleSwitches", "Allow users to join the group without approval after "
                                                              "subscribing or being invited to the group.");
}

QString CircleInvitationText(bool on)
{
    return on ? QCoreApplication::translate("CircleSwitches", "Allow group users to invite others to the message group.")
              : QCoreApplication::translate("CircleSwitches",
                                            "Users cannot invite others to the message group via Group Invitation.");
}

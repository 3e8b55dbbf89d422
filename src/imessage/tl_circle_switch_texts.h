#pragma once

#include <QString>

// The explanations under a circle's two switches, for the switch's state.
QString CircleAccessRequestText(bool on);
QString CircleInvitationText(bool on);

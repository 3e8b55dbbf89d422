#pragma once

#include "decoders/tl_group_state_decoders.h"

#include <QString>

// A group or channel logo that the library names: the path when it is a
// non-empty file inside the library's cache folder, else empty (the caller
// then shows its built-in icon).
QString GroupLogoFile(const QString &path);
// The icon of a group without a logo: the threat or site assessment
// picture when the group has one on, else the default group picture.
QString AssessmentOrDefaultGroupIcon(const MessageGroupStateInfoStruct &state);

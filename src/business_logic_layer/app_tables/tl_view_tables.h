#pragma once

#include "decoders/tl_account_client_decoders.h"

#include <QHash>
#include <QSet>
#include <QtGlobal>

// Process-wide tables the views share. GUI thread only.

// Ids of the groups the user has just created; the Message tab opens such a
// group when its first change event arrives and takes its id out.
extern QSet<qint64> NewlyCreatedGroupIds;
// Group id to the furthest unread notice the library reported when the
// messaging window opened the group; the conversation reads it.
extern QHash<qint64, BllGetFurthestUnReadNoticeIdStructOut> FurthestUnreadTable;
// The id of each open tip chat thread to the id of its group.
extern QHash<qint64, qint64> OpenTipChatGroups;

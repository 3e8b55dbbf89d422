/*
 * Defines the tables that views share; they start out empty.
 */
#include "tl_view_tables.h"

QSet<qint64> NewlyCreatedGroupIds;
QHash<qint64, BllGetFurthestUnReadNoticeIdStructOut> FurthestUnreadTable;
QHash<qint64, qint64> OpenTipChatGroups;

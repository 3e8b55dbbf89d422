/*
 * Defines the shared table, which starts out empty.
 */
#include "tl_checkin_opened_from_chat.h"

QHash<qint64, int> checkin_opened_from_chat;

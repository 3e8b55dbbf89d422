#pragma once

#include <QHash>
#include <QtGlobal>

// Per group: 1 while its check-in area was opened from a check-in bubble of
// the conversation, 0 after its Check In tab was clicked. A group without an
// entry counts as 0. The group workspace keeps it; the check-in views read it.
extern QHash<qint64, int> checkin_opened_from_chat;

#pragma once

#include <QtGlobal>

// The signed-in user's id, asked afresh each time: every task-API body names
// its caller with it.
qint64 GetMyUserId();

// Whether the signed-in user manages the group (any role but 0).
bool IsGroupManager(qint64 group_id);

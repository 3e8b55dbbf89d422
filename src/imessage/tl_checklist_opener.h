#pragma once

#include <QString>

#include <functional>

// The checklist window lives in a folder above this one: the main window
// installs how a crisis type's checklist is opened.
using ChecklistOpener = std::function<void(const QString &alert_type)>;
void SetChecklistOpener(ChecklistOpener opener);
void OpenChecklistByCrisisAction(const QString &alert_type);

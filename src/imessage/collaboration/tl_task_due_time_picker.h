#pragma once

#include <QString>
#include <functional>

class QWidget;

// The due-time calendar of the detail pages, opened below (or above) the
// pointer on the page's screen, starting from the time the label shows.
// Returns true when the user chose: the time (ms since the epoch), or 0 when
// the user cleared it; false also when the page went while the calendar ran.
bool PickTaskDueTime(QWidget *page, const QString &shown_text, qint64 *due_time);

// Tests answer in place of the modal calendar; an empty function restores it.
void SetTaskDueTimePickerAnswer(std::function<bool(const QString &shown_text, qint64 *due_time)> answer);

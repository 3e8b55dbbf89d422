#pragma once

#include <QString>

class QWidget;
class TLLabel;

// The grey bar over a task page: the title in the middle and, on the left,
// a blue link back to where the page was opened from.
QWidget *MakeTaskPageBar(const QString &title, const QString &backText, QWidget *parent, TLLabel **backLabel);

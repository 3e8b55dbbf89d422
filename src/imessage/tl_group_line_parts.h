#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QPushButton>
#include <QString>

class QBoxLayout;

// What a group's line in the main window and its tab in the messaging
// window show alike.

// The seven emergency status icons, in bit order (alert, panic,
// reunification, check-in, roster event, task collaboration, assessment),
// hidden; added to the layout as they are shown, left to right: alert,
// panic, task collaboration, check-in, roster event, assessment,
// reunification.
QList<BasicDpiAwareWidget<QPushButton> *> MakeEmergencyStatusIcons(QWidget *parent, QBoxLayout *layout);
// Shows icon i exactly when bit i of the status is set.
void ShowEmergencyStatus(const QList<BasicDpiAwareWidget<QPushButton> *> &icons, uchar status);

// A last message's time in local time: "HH:mm" today, "MM/dd" earlier this
// year, "MM/dd/yyyy" before; empty for 0. `now` is the current time.
QString LastMessageTimeText(quint64 msecs, const QDateTime &now);

// A last message on one line: its lines joined by a space, each line after
// the first isolated in the direction of its own first strong character, so
// that a line of one direction does not turn round the order of another.
QString LastMessageLine(const QString &text);

// The name with the case-insensitive matches of the (already escaped)
// pattern in blue, every piece HTML-escaped.
QString HighlightMatches(const QString &name, const QString &pattern);

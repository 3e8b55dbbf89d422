#pragma once

#include <QString>

class QStackedLayout;
class QWidget;

// The grey 35 px title bar of the check-in pages, with its title centred;
// callers add their own buttons to the returned overlay layout.
QWidget *MakeCheckinTopBar(const QString &title, QWidget *parent, QStackedLayout **overlay);

#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// A check-in time (milliseconds since the epoch) in local time, in the
// translated "MM/dd/yyyy hh:mm:ss" pattern.
QString FormatCheckinTime(qint64 msecs);

// The modal "Notification" box every check-in view shows when a request the
// user started could not be sent.
void ShowCheckinNetworkUnavailable(QWidget *parent);

// A modal "Notification" box with one OK button.
void ShowCheckinNotification(const QString &text, QWidget *parent);

class UI_MessageBoxModal;

// A modal confirmation whose text is markup this client built itself (every
// server text in it escaped); connect its SigChooseOk().
UI_MessageBoxModal *ShowCheckinRichConfirmation(const QString &title, const QString &html, int buttonSet,
                                                QWidget *parent);

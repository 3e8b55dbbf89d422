#pragma once

#include <QMessageBox>
#include <QString>

class UI_MessageBoxModal;
class QWidget;

// The notices and confirmations every view shows. Flags: QMessageBox::Ok
// (0x400) adds the accepting button, QMessageBox::Cancel (0x400000) the
// rejecting one.

// Every box that comes while windows kept uncovered (alert pop-ups) are up
// is placed clear of them.

// A non-modal notice with one OK button; returns 0 at once. With an owner
// the notice is the owner's dialog and stays above it.
int ShowMessageBox(const QString &title, const QString &text, QWidget *owner = nullptr);
// Runs the notice modally, unless the flags hold Cancel: then it is shown
// without waiting and 0 is returned. Otherwise the dialog's result.
int ExecMessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons, int autoCloseMs);
// A window-modal confirmation, already shown and centred on the primary
// screen's work area; connect its SigChooseOk() and SigChooseCancel().
UI_MessageBoxModal *ShowModalMessageBox(const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QWidget *parent);
UI_MessageBoxModal *ShowModalMessageBoxEx(const QString &title, const QString &text,
                                          QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet);
// As ShowModalMessageBoxEx for a text of the caller's own markup (every
// inserted text escaped).
UI_MessageBoxModal *ShowModalRichMessageBox(const QString &title, const QString &html,
                                            QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet);
// As ShowModalMessageBoxEx, 63 px higher.
UI_MessageBoxModal *ShowModalMessageBoxRaised(const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet);
// 1 when the right-hand button was pressed, 0 otherwise.
int ExecConfirmBox(const QString &title, const QString &text, const QString &leftCaption,
                   const QString &rightCaption);

// Where a confirmation box of the size lands: centred in the work area
// (whose own origin is not added), raised by the pixels given.
QPoint ConfirmationBoxPosition(const QSize &workArea, const QSize &box, int raise);

#pragma once

class QWidget;

// A window that must stay above the window it belongs to is, for the window
// system, a dialog transient for that window: the window manager then keeps
// it above its owner whatever else comes and goes.

// Makes a hidden top-level window of plain type a dialog, keeping where it
// was placed.
void BecomeOwnedDialog(QWidget *window);
// Gives a dialog about to be shown that has no owner yet the active window,
// or else the main window, as its owner.
void AttachToOwner(QWidget *window);

#pragma once

class QWidget;

// Some window managers put a modal window, once clicked or activated, over
// the dialogs it owns: a dialog raised with its owner stays above it all the
// same. Nothing is kept once the dialog or its owner is gone.
void RaiseWithOwner(QWidget *dialog, QWidget *owner);

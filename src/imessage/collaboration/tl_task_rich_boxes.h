#pragma once

#include <QString>

class QWidget;
class UI_MessageBoxModal;

// A confirmation whose text is our own markup, with the captions given for
// its accepting and rejecting buttons; connect SigChooseOk and SigChooseCancel.
UI_MessageBoxModal *ShowTaskConfirmation(const QString &title, const QString &html, const QString &okText,
                                         const QString &cancelText, QWidget *parent);
// A notice with one OK button whose text is our own markup.
UI_MessageBoxModal *ShowTaskNotice(const QString &title, const QString &html, QWidget *parent);

#pragma once

#include "tl_basic_widget.h"

#include <QPointer>

class QMovie;

// A small window-modal box with a turning animation and a text; while it
// exists the window that owns it is disabled and its shadow dimmed.
class UIMessageSendingBox : public BasicWidget
{
    Q_OBJECT

public:
    UIMessageSendingBox(const QString &text, QWidget *parent);
    ~UIMessageSendingBox() override;

private:
    QPointer<QWidget> owner_window_;
    QMovie *movie_;
};

// Disables or enables a frameless window with its shadow veil; other
// widgets are left alone.
void SetFramelessWindowDisabled(QWidget *window, bool disabled);

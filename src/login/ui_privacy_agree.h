#pragma once

#include "tl_basic_dialog.h"

// Asks the user to accept the terms of service and the privacy notice. The
// caller runs it with exec(), follows its links and deletes it afterwards.
class UI_PrivacyAgree : public BasicDialog
{
    Q_OBJECT

public:
    UI_PrivacyAgree(const QString &title, const QString &text, QWidget *parent);
    ~UI_PrivacyAgree() override;

signals:
    void linkActivated(QString link);
};

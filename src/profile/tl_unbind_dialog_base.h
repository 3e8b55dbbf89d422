#pragma once

#include "tl_basic_dialog.h"

class BasicButton;
class QLabel;

// The unbind dialogs of a verified cell phone and e-mail address: the value,
// a button to change it and one to unbind it after a confirmation. They send
// nothing; their opener does what they ask.
class TLUnbindDialogBase : public BasicDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        QString heading;
        QString note;
        QString changeButton;
        QString unbindButton;
        QString question;
    };

    TLUnbindDialogBase(QWidget *parent, const Texts &texts);
    ~TLUnbindDialogBase() override;

    QLabel *ValueLabel() const { return value_label_; }
    BasicButton *ChangeButton() const { return change_button_; }
    BasicButton *UnbindButton() const { return unbind_button_; }

public slots:
    void onProfileVerifyBtnClicked();
    void onProfileUnbindBtnClicked();
    void onChooseOk();

protected:
    // Builds the layout with the value as the dialog shows it.
    void setupUI(const QString &value);
    virtual void EmitChange() = 0;
    virtual void EmitUnbind() = 0;
    virtual void LogConfirmation(bool online) = 0;

private:
    Texts texts_;
    BasicButton *change_button_;
    BasicButton *unbind_button_;
    QLabel *value_label_;
};

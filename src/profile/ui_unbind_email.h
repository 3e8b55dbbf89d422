#pragma once

#include "tl_single_instance_window.h"
#include "tl_unbind_dialog_base.h"

// The "Email" dialog of a verified address: change it or unbind it.
class UIUnbindEmail : public TLUnbindDialogBase, public SingleInstanceWindow<UIUnbindEmail>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIUnbindEmail>;

public:
    // An address of 41 characters or more gets a blank after its 40th, so
    // that the line can break there.
    static QString ShownAddress(const QString &address);

signals:
    void SigVerifyEmail();
    void SigUnbindEmail();

public slots:
    void onCloseWnd();

protected:
    void closeEvent(QCloseEvent *event) override;
    void EmitChange() override { emit SigVerifyEmail(); }
    void EmitUnbind() override { emit SigUnbindEmail(); }
    void LogConfirmation(bool online) override;

private:
    explicit UIUnbindEmail(QWidget *parent);
    ~UIUnbindEmail() override;
};

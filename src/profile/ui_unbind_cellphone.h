/*
 * Gives the shared change-or-unbind dialog its cellphone variant: the overrides turn the base's
 * two choices into this class's own signals, and whoever shows the dialog acts on them.
 */
#pragma once

#include "tl_single_instance_window.h"
#include "tl_unbind_dialog_base.h"

// The "Cellphone" dialog of a verified number: change it or unbind it.
class UIUnbindCellphone : public TLUnbindDialogBase, public SingleInstanceWindow<UIUnbindCellphone>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIUnbindCellphone>;

signals:
    void SigVerifyCellphone();
    void SigUnbindCellphone();

public slots:
    void onCloseWnd();

protected:
    void closeEvent(QCloseEvent *event) override;
    void EmitChange() override { emit SigVerifyCellphone(); }
    void EmitUnbind() override { emit SigUnbindCellphone(); }
    void LogConfirmation(bool online) override;

private:
    // Private, so a window comes only through the befriended SingleInstanceWindow.
    explicit UIUnbindCellphone(QWidget *parent);
    ~UIUnbindCellphone() override;
};

#pragma once

#include "tl_basic_dialog.h"

// The start-up warning that files beside the program are missing. It names
// none of them; closing it in any way accepts it, and it then deletes itself,
// so create it with new.
class CheckRequiredFiles : public BasicDialog
{
    Q_OBJECT

public:
    explicit CheckRequiredFiles(QWidget *parent = nullptr);
    ~CheckRequiredFiles() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCloseWnd();
};

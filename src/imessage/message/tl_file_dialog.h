#pragma once

#include "tl_basic_dialog.h"

// The conversation's shared file dialog.
class TLFileDialog : public BasicDialog
{
    Q_OBJECT

public:
    static TLFileDialog *GetInstance();
    static bool IsCreated();

private:
    TLFileDialog();
    ~TLFileDialog() override;
};

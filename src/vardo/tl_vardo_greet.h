#pragma once

#include "tl_basic_dialog.h"

// The customer greeting page the service may ask for right after sign-in.
class TLVardoGreet : public BasicDialog
{
    Q_OBJECT

public:
    explicit TLVardoGreet(QWidget *parent = nullptr);
    ~TLVardoGreet() override;

signals:
    void ExitApp();
    void AuthIn();
};

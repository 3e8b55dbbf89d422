#pragma once

#include "tl_basic_widget.h"

// The organisation's notice-group list window.
class Notice : public BasicWidget
{
    Q_OBJECT

public:
    static Notice *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

private:
    explicit Notice(QWidget *parent);
    ~Notice() override;
};

#pragma once

#include "tl_basic_widget.h"

// The window that raises one of the organisation's fast alerts in a few clicks.
class TLFastAlertFrame : public BasicWidget
{
    Q_OBJECT

public:
    static TLFastAlertFrame *GetInstance();
    static bool HasInstance();
    // Closes the window when it exists and deletes it later.
    static void GetUnInstance();

    // A new window takes its tabs from the stored fast-alert property.
    void ApplyStoredProperty();
    // An open window asks for the alert types again.
    void RefreshFastAlertList();

private:
    TLFastAlertFrame();
    ~TLFastAlertFrame() override;
};

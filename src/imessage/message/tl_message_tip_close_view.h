#pragma once

#include "tl_tip_report_page.h"

// A closed report, read-only: its form and its process history.
class TLMessageTipCloseView : public TLTipReportTabsPage
{
    Q_OBJECT

public:
    explicit TLMessageTipCloseView(QWidget *parent);
    ~TLMessageTipCloseView() override;

public slots:
    void onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info);
};

#pragma once

#include "tl_basic_dialog.h"

// The main window with the Message and Organization tabs.
class UI_MainPlatform : public BasicDialog
{
    Q_OBJECT

public:
    UI_MainPlatform(QWidget *parent, int mode);
    ~UI_MainPlatform() override;

    void Show();
    void Hide();
    void SetFastAlertBtnVisible(bool visible);
    void OpenOrgNoticeGroup(qint64 group_id);
    void RefreshEmergencyDataStatus();

signals:
    void ExitApp();
};

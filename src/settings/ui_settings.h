#pragma once

#include "decoders/tl_account_events.h"
#include "tl_basic_dialog.h"
#include "tl_storage_group.h"

#include <QFont>
#include <QHash>
#include <QList>

class QStackedLayout;
class UI_AccountManager;
class UI_AutoStart;
class UI_ChangePassword;
class UI_ClearStorage;
class UI_Media;
class UI_MessageSound;
class UI_RefreshData;
class UI_SettingsItemLabel;

// The settings window: a "Basic" and a "Security" tab, a column of items on
// the left and the chosen item's page on the right. There is at most one;
// closing it destroys it, so the next opening reads every page afresh.
class UI_Settings : public BasicDialog
{
    Q_OBJECT

public:
    // Builds the window on first use; it neither shows nor raises it.
    static UI_Settings *getInstance(QWidget *parent = nullptr);
    // Closes and forgets the open window, if any.
    static void getUnInstance();

    // Shows the Emergency Data page, when its item is shown.
    void OpenEmergencyDataPage();

public slots:
    void onCloseWnd();
    void onBasicBtnClicked();
    void onSecurityBtnClicked();
    void onAutoStartBtnClicked();
    void onMediaBtnClicked();
    void onMessageSoundBtnClicked();
    void onClearStorageBtnClicked();
    void onEmergencyDataBtnClicked();
    void onChangePwdBtnClicked();
    void onDeleteAccountBtnClicked();
    void onSendDeleteGroupIdList(GroupIdList group_id_list);
    void OnAuthRes(CallbackUserAuthStateStructOut tag);

private:
    explicit UI_Settings(QWidget *parent);
    ~UI_Settings() override;

    void ShowPage(QWidget *page, UI_SettingsItemLabel *item);
    void HighlightItem(UI_SettingsItemLabel *item);
    void ShowTab(bool basic);
    void FillClearStoragePage();
    static bool EmergencyDataRuleHolds();

    QFont tab_font_;
    QFont item_font_;
    UI_SettingsItemLabel *basic_tab_;
    UI_SettingsItemLabel *security_tab_;
    UI_SettingsItemLabel *emergency_data_item_;
    QList<UI_SettingsItemLabel *> basic_items_;
    QList<UI_SettingsItemLabel *> security_items_;
    QStackedLayout *page_stack_;
    UI_AutoStart *auto_start_page_;
    UI_Media *media_page_;
    UI_MessageSound *message_sound_page_;
    UI_ClearStorage *clear_storage_page_;
    UI_RefreshData *refresh_data_page_;
    UI_ChangePassword *change_password_page_;
    UI_AccountManager *account_manager_page_;
    QHash<qint64, StorageGroupRef> storage_keys_;
    qint64 storage_key_counter_ = 0;
};

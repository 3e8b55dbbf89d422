#pragma once

#include "decoders/tl_account_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class UI_MessageBoxModal;

// The Emergency Data page: re-downloads the organisation's checklists,
// rosters, contacts and maps now, and switches their automatic update per
// kind. The switches are kept by the business library; the organisation's
// presets can lock each one.
class UI_RefreshData : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_RefreshData(QWidget *parent = nullptr);
    ~UI_RefreshData() override;

public slots:
    void onRefreshDataBtnClicked();
    void onChooseOk();
    void onChecklistsCheckboxClicked(bool is_checked);
    void onRosterCheckboxClicked(bool is_checked);
    void onContactCheckboxClicked(bool is_checked);
    void onMapsCheckboxClicked(bool is_checked);
    void isShowRosterCheckBox();
    void OnAuthRes(CallbackUserAuthStateStructOut tag);
    void onEmgDefaultSetting();

private:
    // Stores the one flag that kind selects (0 checklists to 3 maps).
    static void StoreOption(int kind, bool on);

    QCheckBox *checklists_box_;
    QWidget *roster_row_;
    QCheckBox *roster_box_;
    QCheckBox *contacts_box_;
    QCheckBox *maps_box_;
    QPointer<UI_MessageBoxModal> confirmation_;
};

#pragma once

#include "decoders/tl_request_result_events.h"
#include "records/tl_account_records.h"
#include "tl_basic_dialog.h"

struct UIProfilePrivate;
class UIEmailPhoneVerifyItem;
class UILineEditItem;
class BasicButton;

// The "Profile" dialog: the user's contact profile in the organisation. Names,
// phones and assistant are edited here, e-mail and cell phone through their
// verify rows; Save sends the whole record. One at a time.
class UIProfile : public BasicDialog
{
    Q_OBJECT

public:
    static UIProfile *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    // The rows in their order, for the tests.
    enum Row {
        FirstName,
        LastName,
        ContactCategory,
        Email,
        CellPhone,
        WorkPhone,
        WorkExtension,
        HomePhone,
        BuildingGroup,
        RoleGroup,
        CrisisGroup,
        StaffId,
        Assistant,
    };
    UILineEditItem *LineRow(Row row) const;
    UIEmailPhoneVerifyItem *VerifyRow(Row row) const;
    BasicButton *SaveButton() const;
    BasicButton *CancelButton() const;

public slots:
    void OnCloseDlg();
    void OnSaveBtnClicked();
    void onCallbackProfileUpdateRes(CallbackProfileUpdateResStructOut tag);
    void onMyAccountInfo();
    void onCallbackProfileUpdateInfo(ProfileInfoStruct tag);
    void OnFirstNameTextChanged(QString text);
    void OnLastNameTextChanged(QString text);
    void onTextChanged(QString text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit UIProfile(QWidget *parent);
    ~UIProfile() override;

    UIProfilePrivate *d;
};

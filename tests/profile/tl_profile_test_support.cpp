/*
 * Closes the account windows that a case may have left open, so that the next case does not meet
 * their old contents.
 */
#include "tl_profile_test_support.h"

#include "choose_country_code.h"
#include "ui_profile.h"
#include "ui_profile_edit.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

void closeAccountWindows()
{
    // Asked for only when it exists, so closing does not fetch a profile that was not open.
    if (UIProfile::HasInstance())
        UIProfile::GetInstance()->OnCloseDlg();
    UIProfileEdit::GetUnInstance();
    UIProfileVerifyCellphone::GetUnInstance();
    UIProfileVerifyEmail::GetUnInstance();
    UIUnbindCellphone::GetUnInstance();
    UIUnbindEmail::GetUnInstance();
    ChooseCountryCode::GetUnInstance();
}

/*
 * Runs one group creation from the open form to the service's answer. onSubmit raises
 * submitPending and either goes straight to onSubmitSeq or, while a VIP verification runs, leaves
 * that to onVipVerifyStatus. onSubmitSeq sends the request and keeps its id in pendingRequestId,
 * against which onGroupCreateResult matches the answer. s_instance marks the creation as open, and
 * onChooseOk ends it by giving up the pointer, the form and the object itself.
 */
#include "tl_message_group_create.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_line_edit.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_message_edit_alert_list.h"
#include "tl_message_edit_tip_list.h"
#include "tl_online_state.h"
#include "tl_vip_password_line_edit.h"
#include "tl_vip_verification.h"
#include "ui_message_group_edit_form.h"

#include <QCheckBox>

namespace {

TLMessageGroupCreate *s_instance = nullptr;

void Notify(const QString &text)
{
    ShowMessageBox(TLMessageGroupCreate::tr("Notification"), text);
}

} // namespace

// The arguments count only when no creation is open; otherwise the existing one is returned with
// its first creator.
TLMessageGroupCreate *TLMessageGroupCreate::GetInstance(quint64 creator_id, const QString &creator_name)
{
    if (!s_instance)
        s_instance = new TLMessageGroupCreate(creator_id, creator_name);
    return s_instance;
}

bool TLMessageGroupCreate::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageGroupCreate::TLMessageGroupCreate(quint64 creator_id, const QString &creator_name)
    : form(new UIMessageGroupEditForm)
{
    form->panicSwitch->setChecked(false);
    form->panicWanted = false;
    form->SetPanicBlockEnabled(false);
    form->alertPage->SetAlertEnabled(true);
    form->alertPage->SetAlertChecked(false);
    form->alertWanted = false;
    form->invitationSwitch->setChecked(true);
    form->SetMapShareEnabled(false);
    form->mapShareSwitch->setChecked(false);
    form->show();

    BllGetBasicInfoStructOut basic;
    BLLController::GetInstance()->BllGetBasicInfo(&basic);
    if (basic.short_num != 0) {
        form->SetVipSelectable(true);
        form->SetVipCode(QString());
        form->vipPicker->GetVipListReq();
    } else {
        form->SetVipSelectable(false);
    }
    // The group has no managers to offer yet, so its creator is entered as a candidate for
    // receiving reports.
    form->reportPage->receiverCandidates.insert(creator_id, creator_name);

    connect(form, &UIMessageGroupEditForm::OnCancel, this, &TLMessageGroupCreate::onCancel);
    connect(form, &UIMessageGroupEditForm::OnSubmit, this, &TLMessageGroupCreate::onSubmit);
    connect(form, &UIMessageGroupEditForm::SigVipVerifyStatus, this, &TLMessageGroupCreate::onVipVerifyStatus);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupCreateRes, this,
            &TLMessageGroupCreate::onGroupCreateResult);
}

TLMessageGroupCreate::~TLMessageGroupCreate() = default;

void TLMessageGroupCreate::onSubmit()
{
    // An id still waiting for its answer blocks a second Submit, which would ask for the same
    // group twice.
    if (pendingRequestId != 0)
        return;
    if (!IsClientOnline()) {
        Notify(tr("Network unavailable, please check your network settings."));
        return;
    }
    form->ShowBusy(true);
    submitPending = true;
    // A verification under way finishes first; its end goes on from here.
    if (form->vipState != 1)
        onSubmitSeq();
}

void TLMessageGroupCreate::onVipVerifyStatus()
{
    vipStatusArrived = true;
    onSubmitSeq();
}

// verify_property, gps and checkin_switch are left unset when off, while invitation_switch is sent
// as 1 or 0. In msg_type_arr each enabled feature is its code with a 1: alerts and SMS on give {7,
// 1} and {10, 1}.
BllNoticeGroupEditStructIn TLMessageGroupCreate::BuildCreateRequest(const UIMessageGroupEditForm &form)
{
    BllNoticeGroupEditStructIn in;
    in.group_type = 1;
    in.group_subtype = form.oneWaySwitch->isChecked() ? 9 : 1;
    in.group_name = form.groupNameEdit->text();
    if (form.accessRequestSwitch->isChecked())
        in.verify_property = 1;
    if (form.gpsSwitch->isChecked())
        in.gps = 1;
    if (!form.vipCode.isEmpty())
        in.vip_code = form.vipCode;
    if (form.checkInSwitch->isChecked())
        in.checkin_switch = 1;
    in.invitation_switch = form.invitationSwitch->isChecked() ? 1 : 0;

    QList<NoticeGroupMsgTypeInfo> types;
    if (form.IsAlertChecked()) {
        types.append({7, 1});
        in.alert_define = form.GetAlertTypeDefines(1).values();
    }
    if (form.panicSwitch->isChecked())
        types.append({8, 1});
    if (form.reportPage->IsReportChecked()) {
        types.append({9, 1});
        in.tip_define = form.GetTipDefines(1).values();
    }
    if (form.smsSwitch->isChecked())
        types.append({10, 1});
    if (form.emailSwitch->isChecked())
        types.append({11, 1});
    if (form.mapShareSwitch->isChecked())
        types.append({13, 1});
    if (!types.isEmpty())
        in.msg_type_arr = types;
    return in;
}

void TLMessageGroupCreate::onSubmitSeq()
{
    // A verification can also end without a Submit waiting for it; then there is only the flag to
    // drop.
    if (!submitPending) {
        vipStatusArrived = false;
        return;
    }
    // Copied before the reset, since the choice of message below depends on it. Both flags are
    // used up here, so one Submit sends one request at most.
    const bool afterVerification = vipStatusArrived;
    submitPending = false;
    vipStatusArrived = false;
    // Creating needs a verified VIP. The messages tell apart no code, a password that was typed
    // but not accepted, and an empty password field.
    if (!form->vipVerified) {
        form->ShowBusy(false);
        // A verification that just failed has told the user already.
        if (afterVerification)
            return;
        if (form->vipPicker->GetVipCode().isEmpty())
            Notify(tr("Please configure VIP to bind the group to a specific building or to the entire organization. "));
        else if (!form->vipPicker->PasswordField()->text().trimmed().isEmpty())
            Notify(tr("Invalid VIP password. The building and organization passwords can be found and managed under "
                      "the ORGANIZATION menu in your console."));
        else
            Notify(tr("VIP has not been configured. Please enter VIP password."));
        return;
    }
    quint64 id = 0;
    BLLController::GetInstance()->BllNoticeGroupCreate(BuildCreateRequest(*form), &id);
    // An id of 0 means the request did not go out; storing it leaves pendingRequestId clear for
    // the next Submit.
    pendingRequestId = id;
    if (id == 0) {
        form->ShowBusy(false);
        Notify(tr("Sorry, failed to create the group."));
    }
}

void TLMessageGroupCreate::onGroupCreateResult(CallbackNoticeGroupEditResStructOut tag)
{
    // The controller is shared, so an answer need not belong to this request. The test for 0 keeps
    // an answer numbered 0 from matching when nothing is pending.
    if (pendingRequestId == 0 || quint64(tag.res_seq_id) != pendingRequestId)
        return;
    pendingRequestId = 0;
    form->ShowBusy(false);
    if (tag.result == 1) {
        NewlyCreatedGroupIds.insert(tag.group_id);
        onChooseOk();
    } else if (tag.result == 8) {
        Notify(tr("The maximum number of alert types has been reached. Please contact Tolvaren if more alert types "
                  "are required."));
    } else {
        Notify(tr("Sorry, failed to create the group."));
    }
}

// Asks in each case, without first comparing values as TLMessageGroupEdit does.
void TLMessageGroupCreate::onCancel()
{
    form->AskQuitWithoutSaving(this, &TLMessageGroupCreate::onChooseOk);
}

void TLMessageGroupCreate::onChooseOk()
{
    // A second call finds the pointer already cleared and does nothing. Deletion below is
    // deferred, as the call may come from the form's own signal.
    if (s_instance != this)
        return;
    s_instance = nullptr;
    form->close();
    form->deleteLater();
    deleteLater();
}

void TLMessageGroupCreate::onCloseUIMessageSendingBox()
{
    form->ShowBusy(false);
}

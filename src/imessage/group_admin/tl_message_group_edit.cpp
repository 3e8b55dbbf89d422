/*
 * Fills the settings form from the stored group state and the member list file, and on Submit
 * sends what differs from them. Submit passes through onSubmitRequest, which checks limits and
 * then sends the settings; the member edits go out after the settings' result, or at once when the
 * settings are unchanged. The one form can be refilled with another group while results are
 * outstanding, so pending requests are kept in maps by group id and FinishSubmit tells the two
 * cases apart. stored is the baseline of the settings comparison, while the people pages hold
 * their own loaded lists.
 */
#include "tl_message_group_edit.h"

#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_library_cache.h"
#include "tl_download_wait.h"
#include "tl_group_member_file.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_message_edit_alert_list.h"
#include "tl_message_edit_manager_info.h"
#include "tl_message_edit_member_info.h"
#include "tl_message_edit_tip_list.h"
#include "tl_online_state.h"
#include "tl_vip_password_line_edit.h"
#include "tl_vip_verification.h"
#include "ui_message_group_edit_form.h"

#include <QCheckBox>

namespace {

TLMessageGroupEdit *s_instance = nullptr;

// Flagged for translation only; tr() is applied where the text is shown.
const char *const kFailed = QT_TRANSLATE_NOOP("TLMessageGroupEdit", "Sorry, failed to edit group. Please try again.");
const char *const kAlertLimit = QT_TRANSLATE_NOOP("TLMessageGroupEdit",
                                                  "The maximum number of alert types has been reached. Please contact "
                                                  "Tolvaren if more alert types are required.");

void Notify(const QString &text)
{
    ShowMessageBox(TLMessageGroupEdit::tr("Notification"), text);
}

// Adds {code, 1} or {code, 2} when the switch differs from the stored types.
bool DiffFeature(QList<NoticeGroupMsgTypeInfo> *types, const QList<quint8> &stored, quint8 code, bool on)
{
    if (on == stored.contains(code))
        return false;
    // With 8 stored, switching 8 off adds {8, 2}, switching 10 on adds {10, 1}, and leaving 8 on
    // adds nothing.
    types->append({code, quint8(on ? 1 : 2)});
    return true;
}

// Compares the current types with the loaded ones: a loaded type gone is
// put back for deletion (its operation 2), a type in both is marked
// changed (3); true when anything differs.
template <typename Define, typename Same>
bool MergeLoadedDefines(QHash<QString, Define> *current, const QHash<QString, Define> &loaded, quint8 Define::*op,
                        Same same)
{
    bool changed = false;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        // With a and b loaded and b and c current, a is put back with the operation its loaded
        // entry carries, b becomes 3, c keeps its own, and the result is true.
        if (!current->contains(it.key())) {
            current->insert(it.key(), it.value());
            changed = true;
            continue;
        }
        Define &now = (*current)[it.key()];
        // Set even when nothing in the type differs, so an unchanged type is still listed with 3;
        // only the return value tells whether there is a change.
        now.*op = 3;
        changed |= !same(now, it.value());
    }
    // Catches types that are only in current. Those put back above are in loaded and do not count
    // here.
    for (auto it = current->cbegin(); it != current->cend(); ++it)
        changed |= !loaded.contains(it.key());
    return changed;
}

} // namespace

TLMessageGroupEdit *TLMessageGroupEdit::getInstance()
{
    if (!s_instance)
        s_instance = new TLMessageGroupEdit;
    return s_instance;
}

bool TLMessageGroupEdit::HasInstance()
{
    return s_instance != nullptr;
}

TLMessageGroupEdit::TLMessageGroupEdit()
    : form(new UIMessageGroupEditForm)
    , memberWait(new TLDownloadWait(this,
                                    [this] {
                                        // Both people pages are fed from the same file, so they
                                        // fail together.
                                        form->managersPage->ShowLoadFailed();
                                        form->membersPage->ShowLoadFailed();
                                    },
                                    TLDownloadWait::Notice::ByTheView))
{
    BllGetBasicInfoStructOut basic;
    BLLController *bll = BLLController::GetInstance();
    bll->BllGetBasicInfo(&basic);
    form->SetVipSelectable(basic.short_num != 0);
    connect(form, &UIMessageGroupEditForm::OnCancel, this, &TLMessageGroupEdit::onCancel);
    connect(form, &UIMessageGroupEditForm::OnSubmit, this, &TLMessageGroupEdit::onSubmit);
    connect(form, &UIMessageGroupEditForm::SigVipVerifyStatus, this, &TLMessageGroupEdit::onVipVerifyStatus);
    connect(form, &UIMessageGroupEditForm::SigVipCodechange, this, &TLMessageGroupEdit::onVipCodechange);
    // The controller's signals concern whatever group or request they name, so each of these slots
    // checks that the answer is its own.
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyRes, this, &TLMessageGroupEdit::onGroupEditResult);
    connect(bll, &BLLController::SigCallbackNoticeGroupMemberEditRes, this, &TLMessageGroupEdit::onGroupMemberEditResult);
    connect(bll, &BLLController::SigCallbackDownloadNoticeGroupMemberStatus, this,
            &TLMessageGroupEdit::onDownloadNoticeGroupMemberStatus);
    connect(bll, &BLLController::SigCallbackNoticeGroupRemove, this, &TLMessageGroupEdit::onCallbackNoticeGroupRemove);
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &TLMessageGroupEdit::onCallbackNoticeGroupModifyInfo);
    TLMessageEditManagerInfo *managers = form->managersPage;
    TLMessageEditMemberInfo *members = form->membersPage;
    // Signals about a person on one page run the matching slot of the other, so the two lists move
    // together without the pages holding each other.
    connect(managers, &TLMessageEditManagerInfo::SigSetMember, members, &TLMessageEditMemberInfo::onSetMembers);
    connect(managers, &TLMessageEditManagerInfo::SigDeleteMemebr, members, &TLMessageEditMemberInfo::onDeleteMember);
    connect(managers, &TLMessageEditManagerInfo::SigMemebrChange, this, &TLMessageGroupEdit::onSigMemebrChange);
    connect(members, &TLMessageEditMemberInfo::SigSetManager, managers, &TLMessageEditManagerInfo::onSetManager);
    connect(members, &TLMessageEditMemberInfo::SigDeleteManager, managers, &TLMessageEditManagerInfo::onDeleteManager);
    // The casts give the braced list one element type, the common base of both pages.
    for (TLGroupPeoplePage *page : {static_cast<TLGroupPeoplePage *>(managers), static_cast<TLGroupPeoplePage *>(members)})
        connect(page, &TLGroupPeoplePage::SigReloadMembers, this, &TLMessageGroupEdit::RequestMemberFile);
}

TLMessageGroupEdit::~TLMessageGroupEdit() = default;

void TLMessageGroupEdit::ShowForm()
{
    // showNormal also brings back a minimised form, which show would leave minimised.
    form->showNormal();
    form->activateWindow();
}

void TLMessageGroupEdit::SetupFormByGivenGroupId(quint64 group_id)
{
    TL_LOG_INFO << "SetupFormByGivenGroupId";
    // Kept for a refill of the same group, so that a list file that cannot be parsed does not earn
    // a new retry each time.
    if (group_id != groupId)
        memberFileFailures = 0;
    // A refill ends the busy state of a submission still waiting; its result
    // is matched to its own group when it comes.
    onCloseUIMessageSendingBox();
    groupId = group_id;
    form->SetTitle(tr("Edit Group"));
    form->SetSubmitText(tr("Submit"));
    form->SetManagersPageVisible(true);
    form->SetMembersPageVisible(true);
    BLLController *bll = BLLController::GetInstance();
    // Emptied first, so that a field the call does not fill cannot keep the last group's value.
    stored = MessageGroupStateInfoStruct();
    bll->BllGetNoticeGroupStateInfo(group_id, &stored);
    form->loadedGroupState = stored;

    form->groupNameEdit->setText(stored.group_name);
    form->oneWaySwitch->setChecked(stored.group_subtype == 9);
    form->accessRequestSwitch->setChecked(stored.verify_property != 0);
    form->invitationSwitch->setChecked(stored.invitation_switch == 1);
    if (stored.msg_type_arr.contains(8)) {
        form->SetPanicBlockEnabled(true);
        form->panicSwitch->setChecked(true);
    } else {
        // With a VIP code the block is left to FillVipFeatures, which decides by the VIP's
        // purview.
        if (stored.vip_code.isEmpty())
            form->SetPanicBlockEnabled(false);
        form->panicSwitch->setChecked(false);
    }
    form->gpsSwitch->setChecked(stored.gps != 0);
    form->ApplyVipIdToPages(stored.vip_id);
    form->reportPage->groupId = group_id;

    if (!stored.vip_code.isEmpty()) {
        FillVipFeatures();
    } else {
        // Without a VIP, Check In, email and SMS are switched off and disabled, while alerts stay
        // available.
        form->SetVipVerified(false);
        form->SetVipCode(QString());
        form->vipPicker->GetVipListReq();
        form->vipId.clear();
        form->lastVerifiedVipId.clear();
        form->reportPage->vipId.clear();
        form->checkInSwitch->setChecked(false);
        form->SetCheckInEnabled(false);
        form->SetEmailEnabled(false);
        form->emailSwitch->setChecked(false);
        form->SetSmsEnabled(false);
        form->smsSwitch->setChecked(false);
        form->alertPage->SetAlertTypeDefines(stored.alert_define);
        form->alertPage->SetAlertEnabled(true);
        form->alertPage->SetAlertChecked(stored.msg_type_arr.contains(7));
        // The group's own Panic stays as stored: an unrelated edit must not switch it off.
        if (stored.msg_type_arr.contains(8) && stored.vip_id.isEmpty() && !form->oneWaySwitch->isChecked()) {
            form->panicSwitch->setChecked(true);
            form->gpsSwitch->setChecked(stored.gps != 0);
        }
    }
    if (stored.msg_type_arr.contains(9)) {
        form->reportPage->SetReportEnabled(true);
        form->reportPage->SetReportChecked(true);
        form->reportPage->SetTipDefines(stored.tip_define);
    } else {
        form->reportPage->SetReportChecked(false);
        // The empty list also clears the page's loaded snapshot, so nothing of the last group is
        // taken for a deletion later.
        form->reportPage->SetTipDefines({});
    }
    form->managersPage->AliasEdit()->setText(stored.manager_alias);
    form->membersPage->AliasEdit()->setText(stored.member_alias);
    // The switches as filled are what the user wants until a click says otherwise.
    form->panicWanted = form->panicSwitch->isChecked();
    form->gpsWanted = form->gpsSwitch->isChecked();
    form->checkInWanted = form->checkInSwitch->isChecked();
    form->emailWanted = form->emailSwitch->isChecked();
    form->smsWanted = form->smsSwitch->isChecked();
    form->alertWanted = form->IsAlertChecked();
    // Has to follow the reading of stored, from which it takes the list's URL and timestamp.
    RequestMemberFile();
    ShowForm();
    TL_LOG_INFO << "SetupFormByGivenGroupId: exit";
}

// Shows a feature as on only when the VIP's purview allows it and the group has it. With 11 stored
// but no 5 in the purview, email ends up disabled and off, which BuildModifyRequest then sees as
// the change {11, 2}.
void TLMessageGroupEdit::FillVipFeatures()
{
    BLLController *bll = BLLController::GetInstance();
    // A stored code counts as verified without waiting for the look-up sent below.
    form->SetVipVerified(true);
    form->vipId = stored.vip_id;
    form->lastVerifiedVipId = stored.vip_id;
    form->SetVipCode(stored.vip_code);
    form->vipPicker->GetVipListReq();
    BllVipVerifyStructIn lookUp;
    lookUp.verify_type = 2;
    lookUp.group_id = qint64(stored.group_id);
    quint64 id = 0;
    bll->BllVipVerify(lookUp, &id);
    // An id of 0 names no request whose answer could come, so only others are recorded.
    if (id != 0)
        form->pendingVipVerifyIds.append(qint64(id));
    form->reportPage->vipId = stored.vip_id;
    BllGetGroupVipInfoStructOut vip;
    bll->BllGetGroupVipInfo(stored.vip_id, &vip);
    const QList<quint8> &purview = vip.vip_purview;
    const QList<quint8> &types = stored.msg_type_arr;

    form->SetCheckInEnabled(purview.contains(7));
    form->checkInSwitch->setChecked(purview.contains(7) && stored.checkin_switch);
    form->SetEmailEnabled(purview.contains(5));
    form->emailSwitch->setChecked(purview.contains(5) && types.contains(11));
    form->SetSmsEnabled(purview.contains(6));
    form->smsSwitch->setChecked(purview.contains(6) && types.contains(10));
    form->alertPage->SetAlertTypeDefines(stored.alert_define);
    form->alertPage->SetAlertEnabled(purview.contains(1));
    if (purview.contains(1))
        form->alertPage->SetAlertChecked(types.contains(7));
    // Two conditions: the purview has to hold 8, and one-way groups (subtype 9) get no Panic.
    const bool panic = purview.contains(8) && stored.group_subtype != 9;
    form->SetPanicBlockEnabled(panic);
    form->panicSwitch->setChecked(panic && types.contains(8));
    form->SetMapShareEnabled(purview.contains(9));
    form->mapShareSwitch->setChecked(purview.contains(9) && types.contains(13));
}

// Status 0 means the file is at hand and is parsed at once; 1 means a download is under way, whose
// end comes through onDownloadNoticeGroupMemberStatus or the bounded wait. The pages' reload
// signal runs this too.
void TLMessageGroupEdit::RequestMemberFile()
{
    BllGetNoticeGroupMembersFilePathStructIn in;
    in.group_id = qint64(stored.group_id);
    in.member_timestamp = qint64(stored.member_list_timestamp);
    in.member_url = stored.member_list_url;
    BllNoticeGroupMembersFilePathStructOut out;
    BLLController::GetInstance()->BllGetNoticeGroupMembersFilePath(in, &out);
    if (out.file_status == 0) {
        parseNoticeGroupMembersFilePath(out.file_path);
    } else if (out.file_status == 1) {
        form->managersPage->ShowLoading();
        form->membersPage->ShowLoading();
        // The end of the download may never be reported: the wait is bounded.
        memberWait->Begin();
    }
}

void TLMessageGroupEdit::onDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut status)
{
    TL_LOG_INFO << groupId << status.file_path;
    // A download for a group shown earlier may end now; its list must not fill this group's pages.
    if (status.group_id != groupId)
        return;
    TL_LOG_INFO << "onDownloadNoticeGroupMemberStatus: " << status.group_id;
    memberWait->stop();
    form->managersPage->HideLoading();
    form->membersPage->HideLoading();
    if (status.file_status == 0)
        parseNoticeGroupMembersFilePath(status.file_path);
}

void TLMessageGroupEdit::parseNoticeGroupMembersFilePath(const QString &path)
{
    TL_LOG_INFO << "parseNoticeGroupMembersFilePath";
    // Reached straight from RequestMemberFile as well as after a download, so the wait is ended
    // here too.
    memberWait->stop();
    QList<GroupMemberEntry> entries;
    switch (GroupMemberFile::Read(path, &entries)) {
    case GroupMemberFile::ReadResult::NotOpened:
        return;
    case GroupMemberFile::ReadResult::NotParsed: {
        // Deleted before asking again, or the next request could be answered with the same
        // unreadable file.
        GroupMemberFile::DeleteUnparsed(path, LibraryCacheFolder());
        // Asked once more; a second failure shows the failure view, whose Reload asks again.
        if (++memberFileFailures == 1) {
            // May come straight back into this method when a file is at hand; the counter stops
            // that at the second failure.
            RequestMemberFile();
        } else {
            form->managersPage->ShowLoadFailed();
            form->membersPage->ShowLoadFailed();
        }
        return;
    }
    case GroupMemberFile::ReadResult::Read:
        break;
    }
    const QList<SupGroupMember> people = ToSupGroupMembers(entries);
    form->managersPage->HideLoading();
    form->membersPage->HideLoading();
    form->managersPage->SetGroupManagers(people);
    form->membersPage->SetGroupMembers(people);
    TL_LOG_INFO << "parseNoticeGroupMembersFilePath: exit";
}

void TLMessageGroupEdit::onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    // A refill in the middle of a submission would clear submitting and overwrite the form, so the
    // notice is ignored until the submission has ended.
    if (submitting || quint64(tag.group_id) != groupId)
        return;
    TL_LOG_INFO << "onCallbackNoticeGroupModifyInfo: " << tag.group_id;
    // Read into a local first, because subtype 8 closes the form instead of refilling it.
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(groupId, &state);
    if (state.group_subtype == 8)
        onChooseOk();
    else
        SetupFormByGivenGroupId(groupId);
}

void TLMessageGroupEdit::onCallbackNoticeGroupRemove(qulonglong group_id)
{
    if (group_id == groupId)
        onChooseOk();
}

void TLMessageGroupEdit::onSigMemebrChange()
{
    // Built anew, so that a person who is no longer a manager drops out of the receivers offered.
    form->reportPage->receiverCandidates.clear();
    for (const SupGroupMember &manager : qAsConst(form->managersPage->managers))
        form->reportPage->receiverCandidates.insert(manager.id, manager.name);
}

void TLMessageGroupEdit::onCancel()
{
    // Uses the builders of Submit to find out whether there is something to lose; the request
    // itself is thrown away.
    BllNoticeGroupEditStructIn unused;
    if (!BuildModifyRequest(&unused) && BuildMemberEdits().isEmpty()) {
        onChooseOk();
        return;
    }
    form->AskQuitWithoutSaving(this, &TLMessageGroupEdit::onChooseOk);
}

void TLMessageGroupEdit::onChooseOk()
{
    if (s_instance != this)
        return;
    // Cleared before the deferred deletion, so that getInstance called in between makes a new
    // object and does not return this one.
    s_instance = nullptr;
    form->close();
    form->deleteLater();
    deleteLater();
}

void TLMessageGroupEdit::onVipCodechange()
{
    vipCodeChanged = true;
}

void TLMessageGroupEdit::onCloseUIMessageSendingBox()
{
    form->ShowBusy(false);
    submitting = false;
}

void TLMessageGroupEdit::FailSubmit(const QString &text)
{
    // The busy state ends before the message is shown, and the form stays open with its values for
    // another try.
    onCloseUIMessageSendingBox();
    Notify(text);
}

void TLMessageGroupEdit::onSubmit()
{
    // Blocks only a second submission of the same group; one for another group may still be
    // waiting.
    if (pendingModifications.contains(groupId) || pendingMemberEdits.contains(groupId))
        return;
    if (!IsClientOnline()) {
        Notify(tr("Network unavailable, please check your network settings."));
        return;
    }
    TL_LOG_INFO << "onSubmit";
    form->ShowBusy(true);
    submitting = true;
    if (form->vipState != 1)
        onSubmitRequest();
}

void TLMessageGroupEdit::onVipVerifyStatus()
{
    vipStatusArrived = true;
    onSubmitRequest();
}

// Runs from onSubmit directly or from onVipVerifyStatus, then refuses or sends. The checks with
// !afterVerification concern a form without a verified VIP; a verification that just failed has
// returned before them, and one that succeeded makes them moot.
void TLMessageGroupEdit::onSubmitRequest()
{
    // A verification may end with no submission waiting; its mark must not carry over to the next
    // Submit.
    if (!submitting) {
        vipStatusArrived = false;
        return;
    }
    const bool afterVerification = vipStatusArrived;
    vipStatusArrived = false;
    const bool verified = form->vipVerified;
    if (afterVerification && !verified) {
        onCloseUIMessageSendingBox();
        return;
    }
    // Applies when the group had a VIP and its code was changed but not verified. With the code
    // untouched, an unverified form goes on, and BuildModifyRequest deals with the stored code.
    if (!afterVerification && !verified && !stored.vip_code.isEmpty() && vipCodeChanged) {
        FailSubmit(form->vipPicker->PasswordField()->text().trimmed().isEmpty()
                       ? tr("VIP has not been configured. Please enter VIP password.")
                       : tr("Invalid VIP password. The building and organization passwords can be found and managed "
                            "under the ORGANIZATION menu in your console."));
        return;
    }
    // Without a verified VIP, managers and members are counted together: 30 pass, 31 are refused.
    if (!afterVerification && !verified
        && form->managersPage->managers.size() + form->membersPage->members.size() > 30) {
        FailSubmit(tr("Sorry, the maximum number of group members is 30."));
        return;
    }
    // Also after a verification: switching Check In off ends no running check-in.
    if ((!form->checkInSwitch->isChecked() || !verified) && ActiveCheckIns.contains(qint64(groupId))) {
        FailSubmit(tr("You must close the ongoing Check In before you can turn off Check In."));
        return;
    }
    // Two alert types pass without a verified VIP, a third is refused, and the count matters only
    // while alerts are on.
    if (!afterVerification && !verified && form->GetAlertTypeDefines(1).size() > 2 && form->IsAlertChecked()) {
        FailSubmit(tr(kAlertLimit));
        return;
    }
    // The order and the short circuit matter: once a modification is needed, the member edits are
    // not sent here but wait for onGroupEditResult. Only unchanged settings let onGroupMemberReq
    // run now.
    if (onGroupEditReq() || onGroupMemberReq())
        return;
    onCloseUIMessageSendingBox();
    onChooseOk();
    Notify(tr("Nothing Changed."));
    TL_LOG_INFO << "onSubmit: exit";
}

// Fills in the basic fields whether changed or not, and returns whether anything differs from
// stored; onCancel calls it for that answer alone.
bool TLMessageGroupEdit::BuildModifyRequest(BllNoticeGroupEditStructIn *in) const
{
    in->group_id = qint64(groupId);
    in->group_type = 1;
    in->group_name = form->groupNameEdit->text();
    // One-way on gives 9. Off turns a stored 9 into 1 but keeps another subtype, so 3 would stay
    // 3.
    in->group_subtype = form->oneWaySwitch->isChecked() ? 9 : (stored.group_subtype == 9 ? 1 : stored.group_subtype);
    // Three cases: a verified VIP sends its code; an unverified form over a stored code sends the
    // text "NULL", which counts as a change; with neither, the field stays unset.
    if (form->vipVerified)
        in->vip_code = form->vipCode;
    else if (!stored.vip_code.isEmpty())
        in->vip_code = QStringLiteral("NULL");
    in->verify_property = form->accessRequestSwitch->isChecked() ? 1 : 0;
    in->invitation_switch = form->invitationSwitch->isChecked() ? 1 : 0;
    in->manage_aliases = form->managersPage->AliasEdit()->text();
    in->member_aliases = form->membersPage->AliasEdit()->text();
    // The optional fields compared here were assigned just above; vip_code may be unset and is
    // tested before it is read.
    bool changed = in->group_subtype != stored.group_subtype || *in->group_name != stored.group_name
                   || *in->manage_aliases != stored.manager_alias || *in->member_aliases != stored.member_alias
                   || *in->verify_property != stored.verify_property
                   || *in->invitation_switch != stored.invitation_switch
                   || (in->vip_code && *in->vip_code != stored.vip_code);
    const bool gps = form->gpsSwitch->isChecked();
    in->gps = gps ? 1 : 0;
    QList<NoticeGroupMsgTypeInfo> types;
    const QList<quint8> &storedTypes = stored.msg_type_arr;
    if (DiffFeature(&types, storedTypes, 8, form->panicSwitch->isChecked()))
        changed = true;
    else if (gps != (stored.gps != 0))
        changed = true;
    if (form->checkInSwitch->isChecked() != stored.checkin_switch) {
        in->checkin_switch = form->checkInSwitch->isChecked() ? 1 : 0;
        changed = true;
    }
    changed |= DiffFeature(&types, storedTypes, 10, form->smsSwitch->isChecked());
    changed |= DiffFeature(&types, storedTypes, 11, form->emailSwitch->isChecked());
    changed |= DiffFeature(&types, storedTypes, 13, form->mapShareSwitch->isChecked());
    // Has to be assigned before the two calls below, which append to it through the optional.
    in->msg_type_arr = types;
    changed |= DiffTipDefines(in);
    changed |= DiffAlertDefines(in);
    // With no feature switched on or off, the field goes out unset and not as an empty list.
    if (in->msg_type_arr->isEmpty())
        in->msg_type_arr.reset();
    return changed;
}

bool TLMessageGroupEdit::DiffTipDefines(BllNoticeGroupEditStructIn *in) const
{
    const bool stored9 = stored.msg_type_arr.contains(9);
    // Switching reports off sends {9, 2} and the loaded types with operation 2, whatever was
    // edited in the rows meanwhile.
    if (!form->reportPage->IsReportChecked()) {
        if (!stored9)
            return false;
        in->msg_type_arr->append({9, 2});
        in->tip_define = form->GetLoadedTipDefines(2).values();
        return true;
    }
    bool changed = false;
    if (!stored9) {
        in->msg_type_arr->append({9, 1});
        changed = true;
    }
    QHash<QString, NoticeGroupTipDefineInfo> current = form->GetTipDefines(1);
    auto same = [](const NoticeGroupTipDefineInfo &now, const NoticeGroupTipDefineInfo &was) {
        // Receivers are compared without regard to order: {5, 7} equals {7, 5}, while {5, 7} and
        // {5} differ in size.
        const bool sameReceivers = now.recver_arr.size() == was.recver_arr.size()
                                   && std::all_of(was.recver_arr.begin(), was.recver_arr.end(),
                                                  [&](qint64 id) { return now.recver_arr.contains(id); });
        return now.file_name == was.file_name && now.file_url == was.file_url && sameReceivers
               && now.delete_property == was.delete_property && now.priority == was.priority
               && now.define_type == was.define_type;
    };
    changed |= MergeLoadedDefines(&current, form->GetLoadedTipDefines(2), &NoticeGroupTipDefineInfo::operation_type, same);
    in->tip_define = current.values();
    return changed;
}

bool TLMessageGroupEdit::DiffAlertDefines(BllNoticeGroupEditStructIn *in) const
{
    const bool on = form->IsAlertChecked();
    const bool stored7 = stored.msg_type_arr.contains(7);
    bool changed = false;
    if (on && !stored7) {
        in->msg_type_arr->append({7, 1});
        changed = true;
    }
    // Unlike report types, alert types are compared even while alerts are off, so an edited type
    // still counts as a change.
    QHash<QString, NoticeGroupAlertDefineInfo> current = form->GetAlertTypeDefines(1);
    auto same = [](const NoticeGroupAlertDefineInfo &now, const NoticeGroupAlertDefineInfo &was) {
        return now.sound_type == was.sound_type && now.sender_permissions == was.sender_permissions
               && now.custom_sound_name == was.custom_sound_name;
    };
    changed |= MergeLoadedDefines(&current, form->GetLoadedAlertTypeDefines(2), &NoticeGroupAlertDefineInfo::operat_type,
                                  same);
    in->alert_define = current.values();
    if (!on && stored7) {
        in->msg_type_arr->append({7, 2});
        changed = true;
    }
    return changed;
}

// True means that there was something to send, even if sending failed: FailSubmit has then told
// the user, and false would lead onSubmitRequest on to the members and "Nothing Changed."
bool TLMessageGroupEdit::onGroupEditReq()
{
    BllNoticeGroupEditStructIn in;
    if (!BuildModifyRequest(&in))
        return false;
    quint64 id = 0;
    BLLController::GetInstance()->BllNoticeGroupModify(in, &id);
    if (id != 0) {
        pendingModifications.insert(groupId, id);
        // The members follow the settings' result, which may come after the form shows another group.
        membersAfterModification.insert(groupId, BuildMemberEdits());
    } else {
        FailSubmit(tr(kFailed));
    }
    return true;
}

QList<NoticeGroupMemberEditInfo> TLMessageGroupEdit::BuildMemberEdits() const
{
    const SupGroupMemberMap &managers = form->managersPage->managers;
    const SupGroupMemberMap &members = form->membersPage->members;
    const SupGroupMemberMap &loadedManagers = form->managersPage->loadedManagers;
    const SupGroupMemberMap &loadedMembers = form->membersPage->loadedMembers;
    QList<NoticeGroupMemberEditInfo> edits;
    auto entry = [](const SupGroupMember &person, quint8 operation) {
        return NoticeGroupMemberEditInfo{qint64(person.id), operation, quint8(person.type)};
    };
    // Looks in both loaded lists, so a person moved from one page to the other is known and yields
    // one edit with 3 and the new type, not a removal and an addition.
    auto loaded = [&](quint64 id) { return loadedMembers.contains(id) || loadedManagers.contains(id); };
    for (const SupGroupMemberMap *now : {&managers, &members})
        for (const SupGroupMember &person : *now)
            if (!loaded(person.id))
                edits.append(entry(person, 1));
    for (const SupGroupMemberMap *now : {&managers, &members}) {
        for (const SupGroupMember &person : *now) {
            if (!loaded(person.id))
                continue;
            const int old = loadedManagers.contains(person.id) ? loadedManagers.value(person.id).type
                                                               : loadedMembers.value(person.id).type;
            if (old != person.type)
                edits.append(entry(person, 3));
        }
    }
    // Gone means absent from both current lists; the entry keeps the loaded type, with operation
    // 2.
    for (const SupGroupMemberMap *was : {&loadedManagers, &loadedMembers})
        for (const SupGroupMember &person : *was)
            if (!managers.contains(person.id) && !members.contains(person.id))
                edits.append(entry(person, 2));
    return edits;
}

bool TLMessageGroupEdit::onGroupMemberReq()
{
    return SendMemberEdits(groupId, BuildMemberEdits());
}

// Takes the group as an argument because the form may have moved on to another. False means there
// was nothing to send; true covers a failed request too, whose message FinishSubmit gives.
bool TLMessageGroupEdit::SendMemberEdits(quint64 group_id, const QList<NoticeGroupMemberEditInfo> &edits)
{
    TL_LOG_INFO << "onGroupMemberReq";
    if (edits.isEmpty()) {
        TL_LOG_INFO << "onGroupMemberReq: exit";
        return false;
    }
    BllNoticeGroupMemberEditStructIn in;
    in.group_id = qint64(group_id);
    in.member_count = edits.size();
    in.member_arr = edits;
    quint64 id = 0;
    BLLController::GetInstance()->BllNoticeGroupMemberEdit(in, &id);
    if (id != 0)
        pendingMemberEdits.insert(group_id, id);
    else
        FinishSubmit(group_id, tr(kFailed), false);
    return true;
}

void TLMessageGroupEdit::FinishSubmit(quint64 group_id, const QString &text, bool done)
{
    // A submission of a group the form no longer shows only tells its outcome.
    if (group_id != groupId) {
        Notify(text);
        return;
    }
    // done decides what becomes of the form: false leaves it open for another try, true closes it.
    if (!done) {
        FailSubmit(text);
        return;
    }
    onCloseUIMessageSendingBox();
    onChooseOk();
    Notify(text);
}

void TLMessageGroupEdit::onGroupEditResult(CallbackNoticeGroupEditResStructOut result)
{
    // key() searches by value and gives 0 when the id is unknown, so the group found is confirmed
    // on the next line.
    const quint64 group = pendingModifications.key(quint64(result.res_seq_id));
    if (result.res_seq_id == 0 || !pendingModifications.contains(group))
        return;
    pendingModifications.remove(group);
    // Taken on failure too: these edits then lapse, and the next Submit builds them afresh.
    const QList<NoticeGroupMemberEditInfo> members = membersAfterModification.take(group);
    TL_LOG_INFO << "onGroupEditResult: " << result.result;
    if (result.result == 1) {
        // No member edits means no second result to wait for, so the submission ends here.
        if (!SendMemberEdits(group, members))
            FinishSubmit(group, tr("Success."), true);
    } else {
        FinishSubmit(group, result.result == 8 ? tr(kAlertLimit) : tr(kFailed), false);
    }
}

void TLMessageGroupEdit::onGroupMemberEditResult(tagCallbackCommonRes result)
{
    const quint64 group = pendingMemberEdits.key(result.res_seq_id);
    if (result.res_seq_id == 0 || !pendingMemberEdits.contains(group))
        return;
    pendingMemberEdits.remove(group);
    TL_LOG_INFO << "onGroupMemberEditResult: " << result.result;
    // Each outcome from here on is passed as done, so the form closes whatever the message says.
    if (result.result == 1)
        FinishSubmit(group, tr("Success."), true);
    else if (result.result == 3 || result.result == 5)
        FinishSubmit(group, tr("Sorry,the number of VIP Group has reached the upper limit."), true);
    else
        FinishSubmit(group, tr(kFailed), true);
}

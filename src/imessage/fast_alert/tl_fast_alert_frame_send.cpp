// Sending a critical or important type from the fast alert window: the
// "Alert To" page, the confirmation in the alert send box and the pending
// send under the busy overlay.
#include "tl_fast_alert_frame.h"

#include "alert_send/tl_alert_confirmation_text.h"
#include "alert_send/tl_message_alert_info_send.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_moive.h"
#include "tl_busy_film.h"
#include "tl_fast_alert_group_list.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_stay_on_top_with.h"
#include "tl_tool_button.h"

#include <algorithm>

// Shared notice for three failures: the client is offline before a send starts, the send request
// yields no id, or a send result comes back as anything but 1.
void TLFastAlertFrame::ShowNetworkUnavailable()
{
    StayOnTopWith(ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                                      QMessageBox::Ok, this),
                  this);
}

// Every send starts here with a fresh record, so the groups, drill flag, text and location of an
// earlier alert can't leak into the next one. sourcePage is 0 for a type from alert_types_ and 1
// for one from important_types_; setFastAlertSendGroupList relies on it to look the type up again.
void TLFastAlertFrame::StartSendRecord(const QString &alertType, int isE911, int sourcePage)
{
    send_record_ = BllFastAlertSendStructIn();
    send_record_.alert_type = alertType;
    send_record_.is_e911 = isE911;
    send_record_.alert_list_index = sourcePage;
}

// Finds the type through the button that emitted the signal, so it works only as a slot: called
// directly, sender() is null and nothing happens.
void TLFastAlertFrame::onIconButtonClick()
{
    auto *button = qobject_cast<UI_ToolButton *>(sender());
    if (!button || !available_buttons_.contains(button))
        return;
    const QString key = available_buttons_.value(button);
    if (!alert_types_.contains(key))
        return;
    if (!IsClientOnline()) {
        ShowNetworkUnavailable();
        return;
    }
    const FastAlertListStructOut type = alert_types_.value(key);
    StartSendRecord(type.alert_type, type.is_e911, 0);
    // Two or more groups go through the "Alert To" page, a single group goes straight to the
    // confirmation, and a type without groups opens nothing. SetGroupList has to run before
    // CheckSendGroups, because it rebuilds the page with every group unchecked.
    if (type.alert_group_list.size() >= 2) {
        ShowAlertToPage();
        alert_to_page_->SetGroupList(type);
        CheckSendGroups();
    } else if (type.alert_group_list.size() == 1) {
        BuildSendGroups(type.alert_group_list);
        ShowSendConfirmation();
    }
}

void TLFastAlertFrame::onImportantItemClicked(QString alert_type)
{
    // The type maps are keyed by lower-case name, so the clicked name is lowered before the
    // lookup.
    const QString key = alert_type.toLower();
    if (!important_page_ || !important_types_.contains(key))
        return;
    if (!IsClientOnline()) {
        ShowNetworkUnavailable();
        return;
    }
    const FastAlertImportantAlertTypeInfoStructOut type = important_types_.value(key);
    StartSendRecord(type.alert_name, type.is_e911, 1);
    // The page and BuildSendGroups take the critical type's structures, so an important type is
    // converted first and then follows the same steps as in onIconButtonClick.
    const FastAlertListStructOut asCritical = switchFastAlertType(type);
    if (asCritical.alert_group_list.size() >= 2) {
        ShowAlertToPage();
        alert_to_page_->SetGroupList(asCritical);
        CheckSendGroups();
    } else if (asCritical.alert_group_list.size() == 1) {
        BuildSendGroups(asCritical.alert_group_list);
        ShowSendConfirmation();
    }
}

FastAlertListStructOut TLFastAlertFrame::switchFastAlertType(FastAlertImportantAlertTypeInfoStructOut tag)
{
    FastAlertListStructOut type;
    type.alert_type = tag.alert_name;
    type.is_e911 = tag.is_e911;
    for (const FastAlertImportantGroupInfo &group : qAsConst(tag.alert_groups)) {
        FastAlertGroupInfoStructOut entry;
        entry.group_id = group.group_id;
        entry.group_name = group.group_name;
        entry.member_alias = group.member_alias;
        entry.manager_alias = group.manager_alias;
        entry.alert_sender_name = group.alert_sender_name;
        entry.alert_sender_role_type = group.alert_sender_role_type;
        entry.is_share_building_location_on = group.is_share_building_location_on;
        entry.alert_receiver_type = group.alert_receiver_type;
        type.alert_group_list << entry;
    }
    return type;
}

// Replaces the record's groups with one send entry per given group. StartSendRecord must have run
// before, since the alert content is built from the record's alert_type.
void TLFastAlertFrame::BuildSendGroups(const QList<FastAlertGroupInfoStructOut> &groups)
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    send_record_.alert_group_list.clear();
    for (const FastAlertGroupInfoStructOut &group : groups) {
        FastAlertSendGroupInfo entry;
        entry.group_id = group.group_id;
        entry.group_name = group.group_name;
        entry.alert_sender_id = user.user_id;
        entry.alert_sender_name = group.alert_sender_name;
        // The alias follows the sender's role in that group: any role type but 0 takes the manager
        // alias, 0 the member alias.
        entry.alert_sender_alias = group.alert_sender_role_type != 0 ? group.manager_alias : group.member_alias;
        entry.alert_sender_role_type = group.alert_sender_role_type;
        // Both values go in through one arg() call, so a "%2" inside a sender's name stays as
        // text. Sender "Ann" and type "Fire" give "Ann send Fire alert."
        entry.alert_content = tr("%1 send %2 alert.").arg(group.alert_sender_name, send_record_.alert_type);
        entry.is_share_building_location_on = group.is_share_building_location_on;
        entry.alert_receiver_type = group.alert_receiver_type;
        entry.is_group_e911 = group.is_group_e911;
        send_record_.alert_group_list << entry;
    }
}

void TLFastAlertFrame::ShowAlertToPage()
{
    // The page is built on first use and then kept, so its signals are connected once; connecting
    // on each visit would run the Next and Back slots several times per click.
    if (!alert_to_page_) {
        alert_to_page_ = new TLFastAlertGroupList(this);
        connect(alert_to_page_, &TLFastAlertGroupList::SigAlertSend, this, &TLFastAlertFrame::onFastAlertNext);
        connect(alert_to_page_, &TLFastAlertGroupList::SigBackFastAlertFrame, this, &TLFastAlertFrame::onFastAlertBack);
        outer_pages_->addWidget(alert_to_page_);
    }
    SetTitle(tr("Alert To"));
    outer_pages_->setCurrentWidget(alert_to_page_);
}

// Carries the record's groups over to the page's check boxes. It can only add checks, so an empty
// record leaves the page as it is.
void TLFastAlertFrame::CheckSendGroups()
{
    QList<qint64> ids;
    for (const FastAlertSendGroupInfo &group : qAsConst(send_record_.alert_group_list))
        ids << group.group_id;
    alert_to_page_->SetCheckedGroups(ids);
}

// The record is rebuilt from the page's choice before the confirmation, which reads nothing but
// the record.
void TLFastAlertFrame::onFastAlertNext()
{
    if (!alert_to_page_)
        return;
    setFastAlertSendGroupList(alert_to_page_->GetSelectedGroups());
    ShowSendConfirmation();
}

void TLFastAlertFrame::onFastAlertBack()
{
    ShowMainPage();
    if (alert_to_page_)
        setFastAlertSendGroupList(alert_to_page_->GetSelectedGroups());
}

// Takes from the list only the group ids and rebuilds the entries from the type's current data, so
// a group that has since left the type is dropped. With 7 and 9 chosen and the type now holding 7
// and 8, only 7 remains. The result follows the type's order, not that of the list passed in. A
// type found in neither map leaves the record untouched.
void TLFastAlertFrame::setFastAlertSendGroupList(QList<FastAlertGroupInfoStructOut> list)
{
    const QString key = send_record_.alert_type.toLower();
    QList<FastAlertGroupInfoStructOut> own;
    if (send_record_.alert_list_index == 0 && alert_types_.contains(key))
        own = alert_types_.value(key).alert_group_list;
    else if (send_record_.alert_list_index == 1 && important_types_.contains(key))
        own = switchFastAlertType(important_types_.value(key)).alert_group_list;
    else
        return;
    QList<FastAlertGroupInfoStructOut> chosen;
    for (const FastAlertGroupInfoStructOut &group : qAsConst(own)) {
        const bool listed = std::any_of(list.cbegin(), list.cend(), [&group](const FastAlertGroupInfoStructOut &entry) {
            return entry.group_id == group.group_id;
        });
        if (listed)
            chosen << group;
    }
    BuildSendGroups(chosen);
}

void TLFastAlertFrame::ShowSendConfirmation()
{
    const QList<FastAlertSendGroupInfo> &groups = send_record_.alert_group_list;
    // Without a receiving group there is nothing to confirm: the type may
    // have left the lists while its groups were being chosen.
    if (groups.isEmpty()) {
        TL_LOG_INFO << "no group to send" << send_record_.alert_type << "to";
        return;
    }
    // The empty case has returned above, so fewer than two means exactly one group, and first() is
    // valid.
    const QString message =
        groups.size() < 2 ? AlertConfirmationText::ThisNamedGroup(send_record_.alert_type,
                                                                 groups.first().alert_receiver_type == 1,
                                                                 groups.first().group_name)
                          : AlertConfirmationText::AllSelectedGroups(send_record_.alert_type);
    // One group that shares its building location is enough to turn the location flag on for the
    // whole box, while the E911 flags are gathered per group and weighed together with the type's
    // own.
    bool location = false;
    QList<int> e911;
    for (const FastAlertSendGroupInfo &group : groups) {
        location = location || group.is_share_building_location_on != 0;
        e911 << group.is_group_e911;
    }
    auto *box = new TLMessageAlertSendBox(tr("Send Alert"), message, this, 0, location,
                                          AlertE911Mode(send_record_.is_e911, e911));
    StayOnTopWith(box, this);
    connect(box, &TLMessageAlertSendBox::SigChooseOk, this, &TLFastAlertFrame::onAlertSendChooseOk);
}

void TLFastAlertFrame::onAlertSendChooseOk(AlertSendBoxStruct tag)
{
    send_record_.drill = tag.drill ? 1 : 0;
    send_record_.alert_information = tag.alert_information;
    send_record_.location_name = tag.location_name;
    if (auto *box = qobject_cast<QWidget *>(sender()))
        box->close();
    // Starts at 0, the value that counts as "not sent", so a request that sets no id ends in the
    // network notice and never raises the busy overlay.
    quint64 id = 0;
    BLLController::GetInstance()->BllFastAlertSend(send_record_, &id);
    if (id == 0) {
        ShowNetworkUnavailable();
        return;
    }
    busy_->show();
    busy_->raise();
    busy_->Spinner()->SetPlaying(true);
    // onCallbackFastAlertSendRes acts only on ids kept here.
    pending_sends_ << id;
}

void TLFastAlertFrame::onCallbackFastAlertSendRes(BllCallbackFastAlertSendResStructOut tag)
{
    // Results of sends that this window did not start, or has already handled, are ignored.
    if (!pending_sends_.contains(quint64(tag.res_seq_id)))
        return;
    pending_sends_.removeAll(quint64(tag.res_seq_id));
    busy_->hide();
    busy_->Spinner()->SetPlaying(false);
    // Only 1 is success. After GetUnInstance no member is used any more and the notice is given no
    // parent window, whereas a failure keeps the window and shows its notice over it.
    if (tag.result == 1) {
        GetUnInstance();
        ShowMessageBox(tr("Notification"), tr("The alert has been sent."));
        return;
    }
    ShowNetworkUnavailable();
}

/*
 * Keeps one row per alert id, in a hash for lookup and in a layout for the order on screen. A
 * batch waits in pending_ and a timer feeds it to AddAlertItem one alert at a time; single alerts
 * go there directly, and a known id refreshes its row. Each change of the set of rows ends in
 * UpdatePresence, which switches the placeholder and tells listeners whether alerts exist. Ticking
 * a row enables the release button, whose click only emits a request; the row goes when
 * RemoveReleasedAlert is called. The mutex guards the hash and is not recursive, so methods that
 * lock it are called after it is let go.
 */
#include "tl_message_alert_list_info.h"

#include "alert_send/tl_alert_view_parts.h"
#include "alert_send/tl_message_alert_recever.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_alert_checklist_rule.h"
#include "tl_alert_location_window.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_message_alert_list_info_item.h"

#include <QHBoxLayout>
#include <QMutexLocker>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TLMessageAlertListInfo::TLMessageAlertListInfo(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , release_(new BasicButton(tr("Release"), 0, 4, this))
    , placeholder_(new BasicDpiAwareWidget<QLabel>(tr("No Ongoing Alert.")))
    , rows_layout_(new QVBoxLayout)
    , initialise_timer_(new QTimer(this))
{
    registerAlertSendRecordTypes();
    const double s = dpi_scale_;
    // Release stays off until a row is ticked; onCheckbox and RemoveReleasedAlert switch it from
    // then on.
    release_->SetEnabled(false);
    auto *topBar = new QWidget(this);
    topBar->setFixedHeight(ScaleRounded(35, s));
    topBar->setAttribute(Qt::WA_StyledBackground);
    topBar->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *top = new QHBoxLayout(topBar);
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(release_);
    top->addSpacing(ScaleRounded(10, s));

    placeholder_->setFixedHeight(ScaleRounded(40, s));
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->SetScaledFont(PixelFont(14));
    rows_layout_->setSpacing(0);
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    // The placeholder sits in the same layout as the rows but not in rows_, so sorting and
    // removing rows leave it in place.
    rows_layout_->addWidget(placeholder_);
    QScrollArea *scroll = RowsScrollArea(this, rows_layout_, QStringLiteral("background-color: rgb(255, 255, 255);"), 2);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(topBar);
    outer->addWidget(scroll);

    initialise_timer_->setInterval(10);
    connect(release_, &QPushButton::clicked, this, &TLMessageAlertListInfo::onReleaseAlert);
    connect(initialise_timer_, &QTimer::timeout, this, &TLMessageAlertListInfo::onInitializeAlertTimeout);
}

TLMessageAlertListInfo::~TLMessageAlertListInfo() = default;

// Settles whether the list belongs to the user's own organisation by comparing the given id with
// the one built from the basic info. Until this has run, own_organisation_ is false and no row
// offers a checklist, so it belongs before the first alert is added.
void TLMessageAlertListInfo::onInitializeAlertVip(const QString &vip_id)
{
    BllGetBasicInfoStructOut basic;
    BLLController::GetInstance()->BllGetBasicInfo(&basic);
    own_organisation_ = vip_id == OrganisationIdText(basic.biz_group_id, basic.biz_domain_id);
    TL_LOG_INFO << "onInitializeAlertVip: " << own_organisation_;
}

// Gathers the checklists of all roles, the building names and the user's building group, and
// leaves the decision to ChecklistApplies. The controller is asked once per role, and AddAlertItem
// runs this for each alert it adds or refreshes, so the cost grows with both.
bool TLMessageAlertListInfo::IsChecklistAvailable(const QString &alert_type)
{
    if (!own_organisation_)
        return false;
    BLLController *controller = BLLController::GetInstance();
    QList<ChecklistRoleItemInfo> roles;
    controller->BllGetChecklist(&roles);
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    BllOrgInfoStructOut organisation;
    controller->BllGetBuildingInfo(&organisation);
    const QStringList buildings = BuildingNames(organisation, true);
    QList<BllGetChecklistRoleInfoStructOut> checklists;
    for (const ChecklistRoleItemInfo &role : qAsConst(roles)) {
        BllGetChecklistRoleInfoStructOut checklist;
        controller->BllGetChecklistRoleInfo(role.id.toUtf8(), &checklist);
        checklists << checklist;
    }
    return ChecklistApplies(alert_type, checklists, buildings, profile.building_group);
}

void TLMessageAlertListInfo::InitializeAlertList(const QList<AlertListItemStruct> &alerts)
{
    // A new batch replaces what is left of the one before; the two are not merged.
    pending_ = alerts;
    pending_position_ = 0;
    initialise_timer_->start();
}

void TLMessageAlertListInfo::ClearPendingAlerts()
{
    initialise_timer_->stop();
    pending_.clear();
    pending_position_ = 0;
}

void TLMessageAlertListInfo::onInitializeAlertTimeout()
{
    if (pending_position_ < pending_.size()) {
        // The alert is copied and the position moved on before the row is added, because
        // AddAlertItem emits a signal whose slots may change the queue.
        const AlertListItemStruct alert = pending_.at(pending_position_);
        ++pending_position_;
        AddAlertItem(alert);
    }
    // The check comes after the add, so the tick that adds the last alert also stops the timer:
    // with three alerts the third tick leaves the position at 3 and clears the queue. An empty
    // batch ends on its first tick.
    if (pending_position_ >= pending_.size())
        ClearPendingAlerts();
}

// An alert can be released here if the service allows it, it was not broadcast from another group,
// and it was not escalated from other groups. A broadcast with alert_group_id 7 is therefore
// refused in group 9 and offered in group 7.
bool TLMessageAlertListInfo::MayRelease(const AlertListItemStruct &alert) const
{
    const bool foreignBroadcast = alert.is_broadcast_alert && alert.alert_group_id != qint64(group_state_.group_id);
    return alert.can_release && !foreignBroadcast && alert.escalation_groups.isEmpty();
}

void TLMessageAlertListInfo::ApplyRelease(TLMessageAlertListInfoItem *row, const AlertListItemStruct &alert)
{
    // The column follows can_release alone while the box also needs MayRelease, so a releasable
    // alert that is not offered here keeps the empty column and its text stays in line with the
    // other rows.
    row->CheckBoxColumn()->setVisible(alert.can_release);
    const bool offered = MayRelease(alert);
    // A hidden box must not stay ticked, or onReleaseAlert would still find it and release its
    // alert.
    if (!offered)
        row->CheckBox()->setChecked(false);
    row->CheckBox()->setVisible(offered);
}

// Builds a row from the alert and the group state, so SetGroupStateInfo has to come first: the
// group id decides on release and the group lines, and the geo-fencing flag decides on the
// receivers link. The caller puts the row into the layout and the hash.
TLMessageAlertListInfoItem *TLMessageAlertListInfo::NewRow(const AlertListItemStruct &alert)
{
    auto *row = new TLMessageAlertListInfoItem(this);
    connect(row->CheckBox(), &QRadioButton::clicked, this, &TLMessageAlertListInfo::onCheckbox);
    connect(row, &TLMessageAlertListInfoItem::SigViewChecklist, this, &TLMessageAlertListInfo::SigViewChecklist);
    connect(row, &TLMessageAlertListInfoItem::SigViewAlertLocation, this, &TLMessageAlertListInfo::onViewAlertLocation);
    connect(row, &TLMessageAlertListInfoItem::SigViewAlertReceivers, this, &TLMessageAlertListInfo::onViewAlertReceivers);
    // The record and the group id go in before the texts, since SetAlertType reads the drill flag
    // and SetAlertGroups compares the group ids.
    row->Record() = alert;
    row->SetGroupId(qint64(group_state_.group_id));
    row->SetSender(alert.send_name);
    row->SetSendTime(alert.send_time);
    ApplyRelease(row, alert);

    row->checklist_shown = IsChecklistAvailable(alert.alert_type);
    row->receivers_shown = group_state_.geofencing_alert_group == 1;
    row->location_shown = !alert.location_info.locations.isEmpty();
    row->ChecklistLink().SetVisible(row->checklist_shown);
    row->ReceiversLink().SetVisible(row->receivers_shown);
    row->LocationLink().SetVisible(row->location_shown);
    // This comes after all three links are set, because it looks at which of them are shown.
    row->UpdateLinkSeparator();

    row->SetAlertType(alert.alert_type);
    row->SetAlertInformation(alert.alert_information);
    if (!alert.location_info.locations.isEmpty())
        row->SetLocationDetails(alert.location_info.locations.first().location_name);
    if (!alert.escalation_groups.isEmpty())
        row->SetEscalationGroups();
    row->SetAlertGroups();
    return row;
}

void TLMessageAlertListInfo::AddAlertItem(const AlertListItemStruct &alert)
{
    {
        QMutexLocker lock(&mutex_);
        if (TLMessageAlertListInfoItem *row = rows_.value(alert.alert_id)) {
            row->Record() = alert;
            row->SetGroupId(qint64(group_state_.group_id));
            ApplyRelease(row, alert);
            const bool checklist = IsChecklistAvailable(alert.alert_type);
            row->SetAlertType(alert.alert_type);
            row->SetAlertInformation(alert.alert_information);
            // The separator and the caption sizes depend on which links are shown, so they are
            // worked out again only when the checklist link changes.
            if (checklist != row->checklist_shown) {
                row->checklist_shown = checklist;
                row->ChecklistLink().SetVisible(checklist);
                row->UpdateLinkSeparator();
            }
            row->SetAlertGroups();
            return;
        }
    }
    TLMessageAlertListInfoItem *row = NewRow(alert);
    {
        QMutexLocker lock(&mutex_);
        rows_layout_->addWidget(row);
        rows_.insert(alert.alert_id, row);
    }
    // Both calls take the mutex themselves, so the block above has to let it go first; a second
    // lock in the same thread would never return.
    SortAlertItems();
    UpdatePresence();
}

void TLMessageAlertListInfo::SortAlertItems()
{
    QMutexLocker lock(&mutex_);
    // The hash has no useful order, so the rows are taken out of the layout, sorted by send time
    // with the latest first, and put back. Removing a widget from a layout does not delete it or
    // change its parent.
    QList<TLMessageAlertListInfoItem *> rows = rows_.values();
    for (TLMessageAlertListInfoItem *row : qAsConst(rows))
        rows_layout_->removeWidget(row);
    std::stable_sort(rows.begin(), rows.end(), [](TLMessageAlertListInfoItem *a, TLMessageAlertListInfoItem *b) {
        return a->Record().send_time > b->Record().send_time;
    });
    for (TLMessageAlertListInfoItem *row : qAsConst(rows))
        rows_layout_->addWidget(row);
}

void TLMessageAlertListInfo::UpdatePresence()
{
    // HasAlerts locks and unlocks before the signal goes out, so a slot may call back into this
    // list. Do not call this method with the mutex held.
    const bool any = HasAlerts();
    placeholder_->setVisible(!any);
    emit SigIsExistAlert(any);
}

bool TLMessageAlertListInfo::HasAlerts() const
{
    QMutexLocker lock(&mutex_);
    return !rows_.isEmpty();
}

void TLMessageAlertListInfo::onCheckbox(bool checked)
{
    // The boxes are not auto-exclusive, so a click on the ticked one clears it and nothing is left
    // to release.
    if (!checked) {
        release_->SetEnabled(false);
        return;
    }
    release_->SetEnabled(true);
    QMutexLocker lock(&mutex_);
    for (TLMessageAlertListInfoItem *row : qAsConst(rows_)) {
        if (row->CheckBox() != sender())
            row->CheckBox()->setChecked(false);
    }
}

void TLMessageAlertListInfo::onReleaseAlert()
{
    TL_LOG_INFO << "onReleaseAlert";
    AlertListReleaseInfoStruct release;
    {
        // The fields are copied under the lock and the signal is emitted after it, so a slot may
        // remove the row straight away.
        QMutexLocker lock(&mutex_);
        for (const TLMessageAlertListInfoItem *row : qAsConst(rows_)) {
            if (row->CheckBox()->isChecked()) {
                release.drill = row->Record().drill;
                release.alert_type = row->Record().alert_type;
                release.alert_id = row->Record().alert_id;
                break;
            }
        }
    }
    // An id of zero is taken to mean that no row was ticked.
    if (release.alert_id == 0)
        return;
    emit SigReleaseAlert(release);
    TL_LOG_INFO << "onReleaseAlert: exit";
}

// Removes an alert both from the rows and from the waiting batch, since it can be released before
// its turn to be added. An unknown id changes nothing.
void TLMessageAlertListInfo::RemoveReleasedAlert(qint64 alert_id)
{
    bool removed = false;
    {
        QMutexLocker lock(&mutex_);
        if (TLMessageAlertListInfoItem *row = rows_.take(alert_id)) {
            rows_layout_->removeWidget(row);
            // The row is hidden at once because deleteLater leaves it alive until the event loop
            // runs.
            row->hide();
            row->deleteLater();
            removed = true;
            bool checked = false;
            for (const TLMessageAlertListInfoItem *other : qAsConst(rows_))
                checked = checked || other->CheckBox()->isChecked();
            // Release stays enabled only if one of the remaining rows is ticked, as the removed
            // row may have been the selected one.
            release_->SetEnabled(checked);
        }
    }
    if (removed)
        UpdatePresence();
    const auto pending = std::find_if(pending_.begin(), pending_.end(),
                                      [alert_id](const AlertListItemStruct &alert) { return alert.alert_id == alert_id; });
    if (pending != pending_.end()) {
        pending_.erase(pending);
        // Erasing shifts the later alerts down, so the batch starts over. With five alerts, three
        // of them added, removing the second leaves four to go through from position 0; those that
        // already have a row are refreshed, not doubled.
        pending_position_ = 0;
        initialise_timer_->start();
    }
}

// Drops the rows whose id is not in the given list and adds none for ids it does not know. An
// empty list removes every row.
void TLMessageAlertListInfo::onInitializeDeleteAlertList(const QList<AlertListItemStruct> &alerts)
{
    TL_LOG_INFO << "onInitializeDeleteAlertList";
    {
        QMutexLocker lock(&mutex_);
        for (auto entry = rows_.begin(); entry != rows_.end();) {
            const qint64 id = entry.key();
            const bool current = std::any_of(alerts.cbegin(), alerts.cend(),
                                             [id](const AlertListItemStruct &alert) { return alert.alert_id == id; });
            if (current) {
                ++entry;
                continue;
            }
            rows_layout_->removeWidget(entry.value());
            entry.value()->hide();
            entry.value()->deleteLater();
            // erase returns the next entry, so the loop steps forward by itself only for a row
            // that stays.
            entry = rows_.erase(entry);
        }
    }
    UpdatePresence();
    TL_LOG_INFO << "onInitializeDeleteAlertList: exit";
}

QList<TLMessageAlertListInfoItem *> TLMessageAlertListInfo::Rows() const
{
    return RowsOf<TLMessageAlertListInfoItem>(rows_layout_);
}

TLMessageAlertListInfoItem *TLMessageAlertListInfo::Row(qint64 alert_id) const
{
    QMutexLocker lock(&mutex_);
    return rows_.value(alert_id);
}

void TLMessageAlertListInfo::onViewAlertLocation(AlertLocationListStruct tag)
{
    ShowAlertLocations(tag);
}

void TLMessageAlertListInfo::onViewAlertReceivers()
{
    auto *window = new TLMessageAlertRecever(this);
    window->showNormal();
    window->LoadAlertRecever(qint64(group_state_.group_id));
}

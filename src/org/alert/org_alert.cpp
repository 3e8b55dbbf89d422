/*
 * Runs the alert window: the ongoing alerts, a tree of alert types that opens the send window, and
 * the alert groups with their members. Alerts arrive as TLOrgAlertInfo signals and are held by id
 * in alertItems. Sends and group edits are matched to their replies by sequence number, through
 * sends, pendingSends and groupEdits, so that a reply after a time-out can be told apart.
 * Selecting a group leads through requestMemberFile and showMemberFile to
 * loadAlertGroupMemberList, which queues rows that a timer puts into the table. GetInstance hands
 * out one window until it closes.
 */
#include "org_alert.h"

#include "org_alert_group_edit.h"
#include "org_send_alert.h"
#include "tl_alert_group_member_file.h"
#include "tl_alert_sound.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_busy_film.h"
#include "tl_data_loading.h"
#include "tl_download_wait.h"
#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_org_alert_info.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_sending_guard.h"
#include "tl_signed_in_identity.h"
#include "tl_text_helpers.h"
#include "ui_alert.h"
#include "ui_org_alert_item.h"

#include <QButtonGroup>
#include <QSet>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Null until the first GetInstance and again once the window has closed.
OrgAlert *g_instance = nullptr;

// 130 seconds: how long a release may stay unanswered before onSendTimeout reports it as failed.
constexpr int kGuardMs = 130000;
// One member row is added per tick, so 500 members take at least a second to appear.
constexpr int kMemberTickMs = 2;
// Up to and including 400 members the pinyin sort keys are trimmed; from 401 on they are used as
// they come.
constexpr int kTrimmedSortLimit = 400;

// The texts are looked up at run time in the "OrgAlert" context, so they have to match the
// translation source letter for letter. A text without a translation is shown as written.
void Notify(const char *text, const char *title = "Notification")
{
    ShowMessageBox(QCoreApplication::translate("OrgAlert", title), QCoreApplication::translate("OrgAlert", text));
}

void NetworkUnavailable()
{
    Notify("Network unavailable, please check your network settings.");
}

// Asks for the property afresh on each call; 1 grants the right and other values do not. The
// window keeps the answer in alertGroupPermission until refresh().
bool MayManageGroups()
{
    BllGetUserOrgPropertyStructOut property;
    BLLController::GetInstance()->BllGetUserOrgProperty(&property);
    return property.alert_group == 1;
}

// Only 1 allows a release. The same field bars sending when it is 2, as onAlertTreeItemClicked
// tests, so a user with another value may send but not release.
bool MayRelease()
{
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    return profile.alert_release == 1;
}

} // namespace

// The parent counts only for the call that creates the window; later calls ignore it.
OrgAlert *OrgAlert::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new OrgAlert(parent);
    return g_instance;
}

bool OrgAlert::HasInstance()
{
    return g_instance != nullptr;
}

OrgAlert::OrgAlert(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , memberTimer(new QTimer(this))
    , memberWait(new TLDownloadWait(this, [this] { showMemberFailure(); }, TLDownloadWait::Notice::ByTheView))
    , releaseTimeoutMs(kGuardMs)
{
    const double scale = GetDpiScaleFactor();
    setWindowTitle(tr("Alert"));
    SetTitleIcon(QStringLiteral(":/common/tolvaren_logo_horizontal.png"));
    SetTitleIconSize(63, 18);
    SetTitleIconVisible(true);
    SetTitleVisible(false);
    HideMaxButton();
    setMinimumSize(ScaleTruncated(1100, scale), ScaleTruncated(680, scale));
    // Has to exist before the guard, which is given its sendingShadow, and before the connects
    // below, which reach into its widgets.
    ui = new UI_Alert(GetContentWidget(), this);
    releaseGuard = new TLSendingGuard(ui->sendingShadow, this);
    connect(releaseGuard, &TLSendingGuard::timedOut, this, &OrgAlert::onSendTimeout);

    connect(this, &BasicDialog::CloseWnd, this, &OrgAlert::onCloseWnd);
    connect(ui->createGroupBtn, &QPushButton::clicked, this, &OrgAlert::onCreateAlertGroupBtnClicked);
    connect(ui->editGroupBtn, &QPushButton::clicked, this, &OrgAlert::onEditAlertGroupBtnClicked);
    connect(ui->deleteGroupBtn, &QPushButton::clicked, this, &OrgAlert::onDeleteAlertGroupClicked);
    connect(ui->closeSirenBtn, &QPushButton::clicked, this, &OrgAlert::onCloseSirenBtnClicked);
    connect(ui->alertTree, &QTreeWidget::itemClicked, this, &OrgAlert::onAlertTreeItemClicked);
    connect(ui->alertGroupTree, &QTreeWidget::itemClicked, this, &OrgAlert::onAlertGroupTreeItemClicked);
    connect(ui, &UI_Alert::tabIndexChanged, this, &OrgAlert::onTabIndexChanged);
    TLOrgAlertInfo *handler = TLOrgAlertInfo::GetInstance();
    connect(handler, &TLOrgAlertInfo::SigAppendAlertInfo, this, &OrgAlert::onV50AppendAlertInfo);
    connect(handler, &TLOrgAlertInfo::SigReleaseAlertInfo, this, &OrgAlert::onV50ReleaseAlertInfo);
    connect(handler, &TLOrgAlertInfo::SigClearAllAlert, this, &OrgAlert::onV50ClearAllAlert);
    connect(handler, &TLOrgAlertInfo::SigUpdateAlertInfo, this, &OrgAlert::onV50UpdateAlertInfo);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackDownloadAlertGroupMemberStatus, this,
            &OrgAlert::onDownloadAlertGroupMemberStatus);
    connect(controller, &BLLController::SigCallbackOrgAlertSendRes, this, &OrgAlert::onOrgAlertSendRes);
    connect(controller, &BLLController::SigCallbackOrgAlertReleaseRes, this, &OrgAlert::onOrgAlertReleaseRes);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupCreateRes, this, &OrgAlert::onOrgAlertGroupCreateRes);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupModifyRes, this, &OrgAlert::onOrgAlertGroupModifyRes);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupDeleteRes, this, &OrgAlert::onOrgAlertGroupDeleteRes);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupDeleteInfo, this, &OrgAlert::onOrgAlertGroupDeleteInfo);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupModifyInfo, this, &OrgAlert::onOrgAlertGroupModifyInfo);
    connect(controller, &BLLController::SigCallbackOrgAlertGroupAddInfo, this, &OrgAlert::onOrgAlertGroupAddInfo);
    connect(controller, &BLLController::SigCallbackUserOrgPropertyUpdate, this, &OrgAlert::onUserOrgPropertyUpdate);
    connect(controller, &BLLController::SigUserAuthState, this, &OrgAlert::OnAuthRes);
    connect(controller, &BLLController::SigCallbackContactInternalDownloadUpdateInfo, this,
            &OrgAlert::onContactInternalDownloadUpdateInfo);
    connect(controller, &BLLController::SigCallbackEmgAlertInfoUpdateInfo, this,
            &OrgAlert::onCallbackEmgAlertInfoUpdateInfo);

    // The types and the ongoing alerts are filled in at once. The group list waits until its tab
    // is shown, see onTabIndexChanged.
    onCallbackEmgAlertInfoUpdateInfo();
    loadAlertList();
    alertGroupPermission = MayManageGroups();
    memberTimer->setInterval(kMemberTickMs);
    connect(memberTimer, &QTimer::timeout, this, &OrgAlert::onAlertGroupMemberTimer);
    connect(ui->memberLoading, &TLDataLoading::SigRetryLoading, this, &OrgAlert::retryMemberFile);
}

OrgAlert::~OrgAlert()
{
    // After a close a newer window may already be registered while this one still waits for its
    // deferred deletion, so the pointer is cleared only if it is still this window's.
    if (g_instance == this)
        g_instance = nullptr;
}

void OrgAlert::onCloseWnd()
{
    close();
}

void OrgAlert::closeEvent(QCloseEvent *event)
{
    BasicDialog::closeEvent(event);
    // Given up at once rather than in the destructor: deleteLater runs later, and until then
    // GetInstance would hand out a window that is about to be deleted.
    if (g_instance == this)
        g_instance = nullptr;
    deleteLater();
}

void OrgAlert::CheckOngoingAlert()
{
    TL_LOG_INFO << "OrgAlert::CheckOngoingAlert";
    // Emits the tab group's own click signal, so that whatever follows a click on tab 0 follows
    // here too.
    emit ui->tabGroup->idClicked(0);
}

// Tab 1 holds the groups. Their list is loaded when the tab opens with an empty tree, so later
// visits keep the rows and the selection. The create button is shown on this tab alone, and only
// with the permission.
void OrgAlert::onTabIndexChanged(int index)
{
    currentTab = index;
    if (index == 1) {
        if (ui->alertGroupTree->topLevelItemCount() == 0)
            loadAlertGroupList();
        ui->createGroupBtn->setVisible(alertGroupPermission);
    } else {
        ui->createGroupBtn->hide();
    }
}

// Reloads both lists whichever tab is showing. The create button depends on tab and permission
// together, so it stays hidden on tab 0 even for a user who may manage groups.
void OrgAlert::refresh()
{
    loadAlertList();
    loadAlertGroupList();
    alertGroupPermission = MayManageGroups();
    ui->createGroupBtn->setVisible(currentTab == 1 && alertGroupPermission);
}

void OrgAlert::OnAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << "AuthRes enter";
    // Other states leave the window as it is.
    if (tag.auth_state == 125)
        refresh();
    TL_LOG_INFO << "AuthRes exit";
}

void OrgAlert::onUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut)
{
    TL_LOG_INFO << "OrgAlert::onUserOrgPropertyUpdate";
    refresh();
}

void OrgAlert::onContactInternalDownloadUpdateInfo()
{
    TL_LOG_INFO << "OrgAlert::onContactInternalDownloadUpdateInfo";
}

void OrgAlert::onCloseSirenBtnClicked()
{
    TLAlertSound::GetInstance()->StopPlaying();
}

// The ongoing list.

QList<UI_OrgAlertItem *> OrgAlert::ItemsInOrder() const
{
    // Walks the layout because it holds the order on screen, whereas alertItems is keyed by id.
    // Layout entries that are not alert items, such as spacers, are passed over by the cast.
    QList<UI_OrgAlertItem *> items;
    for (int index = 0; index < ui->alertListLayout->count(); ++index)
        if (auto *item = qobject_cast<UI_OrgAlertItem *>(ui->alertListLayout->itemAt(index)->widget()))
            items << item;
    return items;
}

void OrgAlert::loadAlertList()
{
    TL_LOG_INFO << "loadAlertList: enter.";
    // Emptied first, because onV50AppendAlertInfo skips ids that are already listed and would keep
    // their old contents.
    onV50ClearAllAlert();
    for (const CallbackV50BizAlertInfoStructOut &alert : TLOrgAlertInfo::GetInstance()->GetAlertList())
        onV50AppendAlertInfo(alert);
}

// Puts the item at the top and registers it under its id. Callers test alertItems first: a second
// insert under the same id would replace the entry and leave the earlier widget in the layout with
// nothing to remove it.
UI_OrgAlertItem *OrgAlert::addItem(const CallbackV50BizAlertInfoStructOut &alert, bool release)
{
    auto *item = new UI_OrgAlertItem(this);
    connect(item, &UI_OrgAlertItem::releaseAlertReq, this, &OrgAlert::onAlertReleaseReq);
    item->V50InitWithAlertInfo(alert, release);
    ui->alertListLayout->insertWidget(0, item);
    alertItems.insert(alert.alert_id, item);
    return item;
}

void OrgAlert::onV50AppendAlertInfo(CallbackV50BizAlertInfoStructOut alert)
{
    // An alert can be announced after this window has listed it, for instance one sent from here.
    // Changed contents come through onV50UpdateAlertInfo instead.
    if (alertItems.contains(alert.alert_id))
        return;
    TL_LOG_INFO << "onV50AppendAlertInfo: " << alert.alert_type;
    addItem(alert, MayRelease());
    sortAlertList();
}

// Sorts oldest first and then inserts each item at position 0, which turns the order round: times
// 10, 30 and 20 are sorted to 10, 20, 30 and shown as 30, 20, 10. removeWidget only takes an item
// out of the layout; the widget itself lives on.
void OrgAlert::sortAlertList()
{
    QList<UI_OrgAlertItem *> items = alertItems.values();
    for (UI_OrgAlertItem *item : qAsConst(items))
        ui->alertListLayout->removeWidget(item);
    std::sort(items.begin(), items.end(), [](const UI_OrgAlertItem *a, const UI_OrgAlertItem *b) {
        return static_cast<quint64>(a->AlertInfo().alert_time) < static_cast<quint64>(b->AlertInfo().alert_time);
    });
    for (UI_OrgAlertItem *item : qAsConst(items))
        ui->alertListLayout->insertWidget(0, item);
}

// An id that is not listed is ignored, so a release reported both by its reply and by the signal
// does no harm. The item is hidden at once, since it is out of the layout, and deleted later so
// that a handler of its own that may be running can finish.
void OrgAlert::removeItem(qint64 alert_id)
{
    UI_OrgAlertItem *item = alertItems.take(alert_id);
    if (!item)
        return;
    ui->alertListLayout->removeWidget(item);
    item->hide();
    item->deleteLater();
}

void OrgAlert::onV50ReleaseAlertInfo(CallbackV50BizAlertInfoStructOut alert)
{
    removeItem(alert.alert_id);
}

void OrgAlert::onV50UpdateAlertInfo(CallbackV50BizAlertInfoStructOut alert)
{
    if (UI_OrgAlertItem *item = alertItems.value(alert.alert_id))
        item->UpdateAlertInfo(alert);
}

void OrgAlert::onV50ClearAllAlert()
{
    // keys() returns a copy, so removeItem may change alertItems during the loop.
    for (qint64 id : alertItems.keys())
        removeItem(id);
}

// Releasing.

QTimer *OrgAlert::SendTimer() const
{
    return releaseGuard->Timer();
}

// Starts only the wait. onOrgAlertReleaseRes ends it when the reply comes, and onSendTimeout after
// releaseTimeoutMs.
void OrgAlert::onAlertReleaseReq()
{
    releaseGuard->Start(releaseTimeoutMs);
}

void OrgAlert::onOrgAlertReleaseRes(CallbackOrgAlertReleaseResStructOut tag)
{
    TL_LOG_INFO << "org alert release result:" << tag.alert_id << tag.result << tag.res_seq_id;
    // Stopped whatever the result, so that no time-out message follows the answer.
    releaseGuard->Stop();
    setCursor(Qt::ArrowCursor);
    if (tag.result == 1) {
        removeItem(tag.alert_id);
        // Taken out of the shared list as well; otherwise the next loadAlertList would bring the
        // alert back.
        TLOrgAlertInfo::GetInstance()->RemoveAlert(tag.alert_id);
        Notify("Success.");
    } else {
        Notify("Sorry, failed to release this Alert due to network error.");
    }
}

// The alert stays listed, and a reply that still arrives is handled by onOrgAlertReleaseRes as
// usual.
void OrgAlert::onSendTimeout()
{
    releaseGuard->Stop();
    Notify("Sorry, failed to release this Alert due to network error.");
}

void OrgAlert::onCloseUIMessageSendingBox()
{
    releaseGuard->Stop();
}

// The alert types and sending.

void OrgAlert::onCallbackEmgAlertInfoUpdateInfo()
{
    // Rebuilds the tree with one top row per type and one child per action. Column 0 shows
    // shortened text, so the full text is kept under Qt::UserRole for the click handler and in the
    // tool tip.
    const double scale = GetDpiScaleFactor();
    ui->alertTree->clear();
    BllGetAlertTypeStructOut types;
    BLLController::GetInstance()->BllGetAlertType(&types);
    QFont actionFont = font();
    actionFont.setPixelSize(ScaleTruncated(14, scale));
    QFont typeMeasure = font();
    typeMeasure.setPixelSize(15);
    for (const AlertTypeInfo &type : qAsConst(types.alert_type_arr)) {
        auto *row = new QTreeWidgetItem(ui->alertTree);
        row->setText(0, ElideTextToWidth(type.name, 260, typeMeasure));
        row->setData(0, Qt::UserRole, type.name);
        row->setToolTip(0, RichTextToolTip(type.name, ui->alertTree->fontMetrics()));
        // A type without actions stays a row without children, and a click on it opens the send
        // window with an empty action.
        BllGetAlertActionStructOut actions;
        BLLController::GetInstance()->BllGetAlertAction(type.id.toUtf8(), &actions);
        for (const QString &action : qAsConst(actions.action_arr)) {
            auto *child = new QTreeWidgetItem(row);
            child->setText(0, ElideTextToWidth(action, ScaleTruncated(240, scale), actionFont));
            child->setFont(0, actionFont);
            child->setForeground(0, QColor(102, 107, 113));
            // Carries the type's full name, which onAlertTreeItemClicked reads back when an action
            // row is clicked.
            child->setText(1, type.name);
            child->setData(0, Qt::UserRole, action);
            child->setToolTip(0, RichTextToolTip(action, QFontMetrics(actionFont)));
        }
    }
    ui->alertTree->expandAll();
}

void OrgAlert::onAlertTreeItemClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    if (!IsClientOnline()) {
        NetworkUnavailable();
        return;
    }
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    TL_LOG_INFO << "alert release:" << profile.alert_release;
    // Only 2 bars sending; this is a different test from MayRelease, which requires 1.
    if (profile.alert_release == 2) {
        Notify("Sorry, you don't have permission to send alert.");
        return;
    }
    // A type that has actions just folds or unfolds. The rows that lead to the send window are the
    // actions and the types without any.
    if (item->childCount() > 0) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    const bool action = item->parent() != nullptr;
    // The full texts; column 0 holds them elided.
    const QString type = action ? item->text(1) : item->data(0, Qt::UserRole).toString();
    const QString actionText = action ? item->data(0, Qt::UserRole).toString() : QString();
    OrgSendAlert *window = OrgSendAlert::GetInstance(this);
    // The send window may be the one from an earlier click. Without a unique connection a second
    // click would connect it again, and one submission would then be sent twice.
    connect(window, &OrgSendAlert::sendNewAlert, this, &OrgAlert::onSendNewAlert, Qt::UniqueConnection);
    connect(window, &OrgSendAlert::sendTimedOut, this, &OrgAlert::onSendAlertTimedOut, Qt::UniqueConnection);
    window->SetCrisisAction(type, actionText);
    window->showNormal();
    window->activateWindow();
}

void OrgAlert::onSendNewAlert(BllOrgAlertSendReqStructIn request)
{
    quint64 seq = 0;
    BLLController::GetInstance()->BllOrgAlertSendReq(request, &seq);
    TL_LOG_INFO << "org send alert:" << request.crisis << request.action << seq;
    // No sequence number means that no reply can be matched, so nothing is stored and no wait
    // begins.
    if (seq == 0) {
        NetworkUnavailable();
        return;
    }
    // Kept because the alert shown after a success is built from it; the reply is used for its id,
    // result and sequence number.
    pendingSends.insert(seq, request);
    sends.Await(seq);
    setCursor(Qt::WaitCursor);
    // Asked first, because GetInstance alone would be able to open a new send window.
    if (OrgSendAlert::HasInstance())
        OrgSendAlert::GetInstance()->ShowUIMessageSendingBox();
}

// Ends the wait but leaves the request in pendingSends, so that a success arriving later can still
// be listed and reported.
void OrgAlert::onSendAlertTimedOut()
{
    sends.WaitRanOut();
    setCursor(Qt::ArrowCursor);
}

void OrgAlert::onOrgAlertSendRes(CallbackOrgAlertSendResStructOut tag)
{
    TL_LOG_INFO << "org alert send result:" << tag.alert_id << tag.result << tag.res_seq_id;
    const quint64 seq = static_cast<quint64>(tag.res_seq_id);
    // Taken before the checks below, so that the wait is settled whatever the reply says. The
    // answer tells whether the time-out had already run out.
    const TLAwaitedRequests::Answer answer = sends.Take(seq);
    // With another send still unanswered the wait cursor stays.
    if (!sends.IsWaiting())
        setCursor(Qt::ArrowCursor);
    if (!pendingSends.contains(seq)) {
        TL_LOG_INFO << "send result of another request:" << tag.res_seq_id;
        return;
    }
    // Removed on the first reply; a repeated one would no longer be found and would end at the
    // test above.
    const BllOrgAlertSendReqStructIn request = pendingSends.take(seq);
    // The time-out told the user it failed; a success after all is told below.
    if (tag.result != 1 && answer == TLAwaitedRequests::Answer::Late) {
        TL_LOG_INFO << "send failed after its time-out:" << tag.res_seq_id;
        return;
    }
    if (tag.result != 1) {
        if (OrgSendAlert::HasInstance())
            OrgSendAlert::GetInstance()->onCloseUIMessageSendingBox();
        Notify("Sorry, failed to send Alert due to network error.");
        return;
    }
    TL_LOG_INFO << "sent alert:" << request.account << request.crisis << request.action << request.info;
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    TL_LOG_INFO << "building group:" << profile.building_group;
    // The alert is put together here from the request, the profile and the reply's id, so it
    // appears without waiting for the server to announce it. Its time is this machine's clock in
    // seconds.
    CallbackV50BizAlertInfoStructOut alert;
    alert.alert_id = tag.alert_id;
    alert.alert_type = request.crisis;
    alert.action = request.action;
    alert.alert_info = request.info;
    alert.alert_time = QDateTime::currentSecsSinceEpoch();
    alert.sender_account = GetMyFullName();
    alert.sender_name = GetMyFullName();
    BllGetInternalContactorDeptStructOut departments;
    BLLController::GetInstance()->BllGetInternalContactorDept(&departments);
    for (const ContactDeptInfo &department : qAsConst(departments.contact_dept_arr)) {
        // Only the department whose id is the user's own unit is named; without a match
        // sender_unit stays empty.
        if (department.id != profile.unit_id)
            continue;
        TL_LOG_INFO << "sender unit:" << department.name;
        BizAlertSenderUnitInfo unit;
        unit.unit_name = department.name;
        alert.sender_unit << unit;
    }
    alert.alert_scope = request.scope;
    alert.alert_group_name = request.group_name;
    for (const QString &name : request.unit_name_arr) {
        BizAlertUnitInfo unit;
        unit.unit_name = name;
        alert.alert_units << unit;
    }
    // The announcement may have come before this reply, in which case the alert is already listed.
    // A new one goes to the top without a sort, having just been stamped with the current time.
    if (!alertItems.contains(alert.alert_id))
        addItem(alert, profile.alert_release == 1);
    // Stored in the shared list too, from which loadAlertList rebuilds the window.
    TLOrgAlertInfo::GetInstance()->AddAlert(alert);
    OrgSendAlert::GetUnInstance();
    Notify("The alert has been sent.");
}

// The alert groups.

bool OrgAlert::selectedGroup(AlertGroupInfo *group) const
{
    // On false, *group is left untouched. The row is also looked up in groupInfos, so a row
    // without group data does not count as a selection.
    if (!currentGroupItem || !groupInfos.contains(currentGroupItem))
        return false;
    *group = groupInfos.value(currentGroupItem);
    return true;
}

void OrgAlert::showGroupButtons(bool visible)
{
    ui->editGroupBtn->setVisible(visible);
    ui->deleteGroupBtn->setVisible(visible);
}

void OrgAlert::loadAlertGroupList()
{
    TL_LOG_INFO << "load alert group list.";
    AlertGroupInfo selected;
    // The selection is copied before the rows go: clear() deletes them, and currentGroupItem would
    // point at a deleted row. Below, the new row with the same group id takes its place.
    const bool hadSelection = selectedGroup(&selected);
    ui->alertGroupTree->clear();
    groupInfos.clear();
    currentGroupItem = nullptr;
    BllGetAlertGroupListStructOut list;
    BLLController::GetInstance()->BllGetAlertGroupList(&list);
    QFont measure = font();
    measure.setPixelSize(15);
    QSet<qint64> listed;
    for (const AlertGroupInfo &group : qAsConst(list.alert_group_arr)) {
        // One row per group id.
        if (listed.contains(group.group_id))
            continue;
        listed.insert(group.group_id);
        auto *row = new QTreeWidgetItem(ui->alertGroupTree);
        row->setText(0, QStringLiteral("  ") + ElideTextToWidth(group.group_name, 260, measure));
        // The sort key: sortItems below orders by this column, so groups follow their pinyin and
        // not the characters of the name.
        row->setText(1, ToPinyin(group.group_name));
        row->setToolTip(0, RichTextToolTip(group.group_name, ui->alertGroupTree->fontMetrics()));
        groupInfos.insert(row, group);
        if (hadSelection && group.group_id == selected.group_id)
            currentGroupItem = row;
    }
    ui->alertGroupTree->sortItems(1, Qt::AscendingOrder);
    // No selection, or its group is gone: the call empties the member table and hides the edit and
    // delete buttons. With the selection restored the members on screen are left alone.
    if (!currentGroupItem)
        loadAlertGroupMemberList(QString());
}

// Status 0 means that the file is at hand and is shown at once. Otherwise stack page 0 shows the
// spinner until onDownloadAlertGroupMemberStatus reports this group's file or memberWait runs out
// and calls showMemberFailure.
void OrgAlert::requestMemberFile(const AlertGroupInfo &group)
{
    const BllGetAlertGroupMembersFilePathStructOut answer = AskAlertGroupMemberFile(group);
    TL_LOG_INFO << "alert group member file:" << group.group_id << answer.file_status;
    if (answer.file_status != 0) {
        ui->memberLoading->ShowLoadFailed(false);
        ui->memberLoading->SetSpinnerPlaying(true);
        ui->memberStack->setCurrentIndex(0);
        // The end of the download may never be reported: the wait is bounded.
        memberWait->Begin();
    } else {
        showMemberFile(answer.file_path);
    }
}

void OrgAlert::showMemberFile(const QString &path)
{
    if (!loadAlertGroupMemberList(path))
        showMemberFailure();
}

void OrgAlert::showMemberFailure()
{
    // Stopped first, so that a wait still running does not report the same failure again.
    memberWait->stop();
    ui->memberLoading->SetSpinnerPlaying(false);
    ui->memberLoading->ShowLoadFailed(true);
    ui->memberStack->setCurrentIndex(0);
}

void OrgAlert::retryMemberFile()
{
    AlertGroupInfo group;
    if (selectedGroup(&group))
        requestMemberFile(group);
}

void OrgAlert::onAlertGroupTreeItemClicked(QTreeWidgetItem *item, int)
{
    // A row without group data clears the selection, so later edits, deletions and downloads find
    // no group.
    if (!groupInfos.contains(item)) {
        currentGroupItem = nullptr;
        return;
    }
    currentGroupItem = item;
    showGroupButtons(alertGroupPermission);
    requestMemberFile(groupInfos.value(item));
}

void OrgAlert::onDownloadAlertGroupMemberStatus(CallbackDownloadAlertGroupMemberStatusStructOut tag)
{
    TL_LOG_INFO << "alert group member download:" << tag.group_id << tag.status;
    AlertGroupInfo group;
    // The user may have chosen another group since the download began; a file for a group that is
    // no longer selected must not fill the table.
    if (!selectedGroup(&group) || group.group_id != tag.group_id)
        return;
    TL_LOG_INFO << "member file of the selected group:" << tag.group_id;
    // Another status changes nothing on screen, and the loading page stays until memberWait runs
    // out.
    if (tag.status == 0)
        showMemberFile(tag.file_path);
}

// Clears the table and the buttons before it reads, so a false return leaves an empty table with
// the buttons hidden. On success the names are sorted by pinyin and numbered into memberRows, and
// the timer adds them to the table.
bool OrgAlert::loadAlertGroupMemberList(const QString &path)
{
    showGroupButtons(false);
    AlertGroupInfo group;
    const quint64 creator = selectedGroup(&group) ? static_cast<quint64>(group.creator) : 0;
    TL_LOG_INFO << "load alert group members:" << path;
    ui->memberTable->clear();
    ui->memberTable->setRowCount(0);
    // A previous group may still be filling the table. Its timer, queue and position are all
    // reset, so that rows of two groups do not mix.
    memberTimer->stop();
    memberWait->stop();
    memberRows.clear();
    memberRowIndex = 0;
    const AlertGroupMemberFile file = ReadAlertGroupMemberFile(path);
    if (!file.ok) {
        TL_LOG_INFO << file.failure;
        return false;
    }
    TL_LOG_INFO << "member rows:" << memberRows.size();
    QStringList names;
    QHash<QString, quint64> numberByName;
    for (const AlertGroupFileMember &member : file.members) {
        names << member.displayName;
        numberByName.insert(member.displayName, member.shortnum);
    }
    // Pinyin forms are made once per name rather than in every comparison.
    const bool trimmed = file.members.size() <= kTrimmedSortLimit;
    QList<QPair<QString, QString>> keyed;
    for (const QString &name : qAsConst(names))
        keyed.append({trimmed ? ToPinyin(name).trimmed() : ToPinyin(name), name});
    std::sort(keyed.begin(), keyed.end(),
              [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) { return a.first < b.first; });
    for (int index = 0; index < keyed.size(); ++index) {
        AlertGroupMemberRow row;
        // The number is the place after sorting, from 1: the third name in pinyin order is shown
        // behind "3. ".
        row.text = QStringLiteral("%1. ").arg(index + 1) + keyed.at(index).second;
        row.isCreator = numberByName.value(keyed.at(index).second) == creator;
        memberRows << row;
    }
    showGroupButtons(alertGroupPermission);
    ui->memberLoading->SetSpinnerPlaying(false);
    ui->memberStack->setCurrentIndex(1);
    TL_LOG_INFO << "member rows:" << memberRows.size();
    // A group without members shows an empty table and needs no ticks.
    if (!memberRows.isEmpty())
        memberTimer->start();
    return true;
}

// Adds one row per tick, so the event loop runs between rows. With three rows queued, ticks one to
// three add them and the fourth finds the index at 3, stops the timer and empties the queue.
void OrgAlert::onAlertGroupMemberTimer()
{
    if (memberRowIndex >= memberRows.size()) {
        memberTimer->stop();
        memberRows.clear();
        memberRowIndex = 0;
        return;
    }
    const AlertGroupMemberRow &row = memberRows.at(memberRowIndex);
    const int at = ui->memberTable->rowCount();
    ui->memberTable->insertRow(at);
    // The creator's mark goes into column 0 as a widget, which the table then owns; other members
    // leave that cell empty.
    if (row.isCreator) {
        auto *holder = new QWidget;
        auto *layout = new QHBoxLayout(holder);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto *mark = new BasicDpiAwareWidget<QPushButton>;
        mark->setObjectName(QStringLiteral("creato_btn"));
        layout->addWidget(mark);
        ui->memberTable->setCellWidget(at, 0, holder);
    }
    ui->memberTable->setItem(at, 1, new QTableWidgetItem(row.text));
    ++memberRowIndex;
}

OrgAlertGroupEdit *OrgAlert::openGroupEditor()
{
    OrgAlertGroupEdit *editor = OrgAlertGroupEdit::GetInstance(this);
    // The editor may be one that is already connected; unique connections keep a submission from
    // being counted twice.
    connect(editor, &OrgAlertGroupEdit::submitted, this, &OrgAlert::onAlertGroupSubmitted, Qt::UniqueConnection);
    connect(editor, &OrgAlertGroupEdit::submitTimedOut, this, &OrgAlert::onAlertGroupSubmitTimedOut,
            Qt::UniqueConnection);
    editor->showNormal();
    return editor;
}

// From here on the request is awaited, and groupEditResultToTell settles it when its result
// arrives.
void OrgAlert::onAlertGroupSubmitted(quint64 requestId)
{
    groupEdits.Await(requestId);
}

void OrgAlert::onAlertGroupSubmitTimedOut()
{
    groupEdits.WaitRanOut();
}

// False only for a failure that comes after the time-out, which the user has already been told
// about. A late success and a failure in time both give true. Take stands first in the condition
// so that the request is settled for a success as well.
bool OrgAlert::groupEditResultToTell(qint64 requestId, bool success)
{
    if (groupEdits.Take(static_cast<quint64>(requestId)) != TLAwaitedRequests::Answer::Late || success)
        return true;
    TL_LOG_INFO << "alert group request failed after its time-out:" << requestId;
    return false;
}

void OrgAlert::onCreateAlertGroupBtnClicked()
{
    TL_LOG_INFO << "OrgAlert::onCreateAlertGroupBtnClicked";
    openGroupEditor()->CreateAlertGroup();
}

void OrgAlert::onEditAlertGroupBtnClicked()
{
    TL_LOG_INFO << "OrgAlert::onEditAlertGroupBtnClicked";
    AlertGroupInfo group;
    if (!selectedGroup(&group)) {
        currentGroupItem = nullptr;
        showGroupButtons(false);
        return;
    }
    openGroupEditor()->EditAlertGroup(group);
}

void OrgAlert::onDeleteAlertGroupClicked()
{
    TL_LOG_INFO << "OrgAlert::onDeleteAlertGroupClicked";
    AlertGroupInfo group;
    if (!selectedGroup(&group)) {
        currentGroupItem = nullptr;
        showGroupButtons(false);
        return;
    }
    // The id is kept, not the row: the question is answered later, and a reload in between would
    // delete the row. onChooseOk looks the group up again.
    pendingDeleteGroupId = group.group_id;
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to delete this Alert Group?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &OrgAlert::onChooseOk);
}

void OrgAlert::onChooseOk()
{
    // The group asked about, if it is still listed.
    bool listed = false;
    AlertGroupInfo group;
    for (auto entry = groupInfos.cbegin(); entry != groupInfos.cend(); ++entry) {
        if (entry.value().group_id == pendingDeleteGroupId) {
            listed = true;
            group = entry.value();
        }
    }
    if (!listed) {
        TL_LOG_INFO << "the alert group to delete is gone:" << pendingDeleteGroupId;
        return;
    }
    // A request that went out changes nothing on screen yet: the list is reloaded when
    // onOrgAlertGroupDeleteInfo reports the deletion.
    quint64 seq = 0;
    BLLController::GetInstance()->BllAlertGroupDeleteReq(group.group_id, &seq);
    TL_LOG_INFO << "org delete alert group: " << group.group_id << group.group_name << seq;
    if (seq == 0)
        NetworkUnavailable();
}

void OrgAlert::onOrgAlertGroupDeleteRes(CallbackAlertGroupDeleteResStructOut tag)
{
    TL_LOG_INFO << "alert group delete result:" << tag.result << tag.res_seq_id;
}

void OrgAlert::onOrgAlertGroupCreateRes(CallbackAlertGroupCreateResStructOut tag)
{
    TL_LOG_INFO << "alert group create result:" << tag.result << tag.res_seq_id;
    if (!groupEditResultToTell(tag.res_seq_id, tag.result == 1))
        return;
    if (tag.result == 1) {
        loadAlertGroupList();
        OrgAlertGroupEdit::GetUnInstance();
        loadAlertGroupMemberList(QString());
        Notify("The alert group has been created.");
        return;
    }
    // Tested so that a reply arriving after the editor is gone does not create a new one.
    if (OrgAlertGroupEdit::HasInstance())
        OrgAlertGroupEdit::GetInstance()->onCloseUIMessageSendingBox();
    switch (tag.result) {
    case 2:
    case 4:
        Notify("Sorry, failed to create the new alert group.");
        break;
    case 3:
        Notify("Sorry, the alert group already exists.");
        break;
    case 5:
        Notify("Some group members do not exist now, please update internal contacts.", "Alert Group");
        break;
    default:
        Notify("Sorry, failed to submit due to network error. Please try again later.");
        break;
    }
}

// Replaces the stored data of the selected row with the current entry before asking for the member
// file, so that the request uses the current timestamp and address. If the group is no longer in
// the list, the stored data is used as it is.
void OrgAlert::refreshSelectedGroup()
{
    AlertGroupInfo group;
    if (!selectedGroup(&group))
        return;
    BllGetAlertGroupListStructOut list;
    BLLController::GetInstance()->BllGetAlertGroupList(&list);
    for (const AlertGroupInfo &fresh : qAsConst(list.alert_group_arr)) {
        if (fresh.group_id == group.group_id) {
            group = fresh;
            groupInfos.insert(currentGroupItem, fresh);
            break;
        }
    }
    TL_LOG_INFO << "alert group modify info:" << group.group_id << group.member_timestamp << group.member_url;
    showGroupButtons(alertGroupPermission);
    requestMemberFile(group);
}

void OrgAlert::onOrgAlertGroupModifyRes(CallbackAlertGroupModifyResStructOut tag)
{
    TL_LOG_INFO << "alert group modify result:" << tag.result << tag.res_seq_id;
    if (!groupEditResultToTell(tag.res_seq_id, tag.result == 1))
        return;
    if (tag.result != 1) {
        if (OrgAlertGroupEdit::HasInstance())
            OrgAlertGroupEdit::GetInstance()->onCloseUIMessageSendingBox();
    } else {
        OrgAlertGroupEdit::GetUnInstance();
        AlertGroupInfo group;
        // A selected group is refreshed in place, which keeps the other rows; without a selection
        // the whole list is loaded again.
        if (selectedGroup(&group))
            refreshSelectedGroup();
        else
            loadAlertGroupList();
    }
    switch (tag.result) {
    case 1:
        Notify("The alert group has been updated.");
        break;
    case 5:
        TL_LOG_INFO << "alert group members are gone";
        Notify("Sorry, failed to create the new group.");
        break;
    case 2:
        Notify("Sorry, failed to create the new group.");
        break;
    default:
        Notify("Sorry, failed to submit due to network error. Please try again later.");
        break;
    }
}

void OrgAlert::onOrgAlertGroupAddInfo(CallbackAlertGroupAddInfoStructOut)
{
    TL_LOG_INFO << "alert group added";
    loadAlertGroupList();
}

void OrgAlert::onOrgAlertGroupDeleteInfo(qlonglong group_id)
{
    TL_LOG_INFO << "alert group deleted:" << group_id;
    AlertGroupInfo group;
    // Checked before the reload, which rebuilds the rows and may drop the selection. The members
    // of a deleted group are cleared at once; another group's stay.
    if (selectedGroup(&group) && group.group_id == group_id)
        loadAlertGroupMemberList(QString());
    loadAlertGroupList();
}

void OrgAlert::onOrgAlertGroupModifyInfo(CallbackAlertGroupModifyInfoStructOut tag)
{
    TL_LOG_INFO << "alert group changed:" << tag.group_id << tag.member_timestamp;
    AlertGroupInfo group;
    // Only a change to the selected group is acted on here, since its members are the ones on
    // screen.
    if (!selectedGroup(&group) || group.group_id != tag.group_id)
        return;
    TL_LOG_INFO << "selected alert group:" << group.member_timestamp << group.member_url;
    refreshSelectedGroup();
}

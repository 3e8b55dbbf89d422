/*
 * Runs the single checklist window: it shows the checklists as a tree, opens a clicked leaf as a
 * list of steps, follows downloads of new data and submits the answers as a report. The model
 * holds the open leaf, its answers and the map from tree items to action keys, and the handlers
 * reset these together with the step widgets. A report passes from onSubmit() to a worker thread
 * that encodes it, then through onFinishEncode() to the web transport and ends in onReportEnd(). A
 * download blocks clicks until its finish or failure handler has reloaded the tree.
 */
#include "checklist.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist_private.h"
#include "org_window_frame.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_download_wait.h"
#include "tl_log_line.h"
#include "tl_library_workers.h"
#include "tl_emergency_download_start.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "alert/tl_sending_guard.h"
#include "tl_submit_thread.h"
#include "tl_web_entry_transport.h"
#include "directory/ui_sync.h"
#include "ui_checklist.h"
#include "zr_comment_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

Checklist *g_instance = nullptr;

// Stored as an item's user data. An item without children that carries one of these markers is a
// role or crisis with nothing below it, so a click on it opens nothing.
const QString kRoleMarker = QStringLiteral("Checklists:Tolvaren:Role");
const QString kCrisisMarker = QStringLiteral("Checklists:Tolvaren:Disaster");

} // namespace

Checklist *Checklist::GetInstance()
{
    if (!g_instance)
        g_instance = new Checklist;
    return g_instance;
}

bool Checklist::HasInstance()
{
    // Lets a caller ask without creating the window, which GetInstance() would do.
    return g_instance != nullptr;
}

void Checklist::GetUnInstance()
{
    ZR_CommentInput::closeCommentInput();
    if (Checklist *window = g_instance) {
        // Cleared before close(), because closeEvent() calls this function again while the pointer
        // still names the window. Deletion is deferred since the call can come from one of the
        // window's own slots.
        g_instance = nullptr;
        window->releaseSubmitThread();
        window->close();
        window->deleteLater();
    }
    TL_LOG_INFO << "exit";
}

Checklist::Checklist()
    : BasicDialog(nullptr, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , ui_(new UI_CheckList())
    , model_(nullptr)
    , downloadWait_(new TLDownloadWait(this, [this] { onDownloadChecklistFail(); }))
{
    SetUpOrganisationWindow(this, tr("Checklists"));
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui_);
    // The model must exist before the connections below, which use its transport.
    model_ = new ChecklistPrivate(this);

    connect(this, &BasicDialog::CloseWnd, this, &Checklist::onCloseWnd);
    connect(ui_->Tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { onItemClicked(item); });
    // Sender and receiver are the same object, so the slot runs inside the emit. Callers rely on
    // this: the old steps are gone before new ones are built.
    connect(this, &Checklist::clearitem, this, &Checklist::onClearItems);
    connect(ui_->SyncBar(), &UI_Sync::clicked, this, &Checklist::onSync);
    connect(ui_->SubmitButton(), &QPushButton::clicked, this, &Checklist::onSubmit);
    connect(model_->transport, &TLWebEntryTransport::finished, this, &Checklist::onReportEnd);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackChecklistDownloadFinishInfo, this,
            &Checklist::onDownloadChecklistFinish);
    connect(controller, &BLLController::SigCallbackChecklistDownloadFailInfo, this, &Checklist::onDownloadChecklistFail);
    connect(controller, &BLLController::SigCallbackChecklistDownloadUpdateInfo, this,
            [] { TL_LOG_INFO << "checklist download update."; });
    connect(controller, &BLLController::SigCallbackEmgChecklistInfoUpdateInfo, this,
            &Checklist::onEmgChecklistUpdateInfo);
    connect(controller, &BLLController::SigDownloadAllEmergencyData, this, &Checklist::onDownloadAllEmergencyData);
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &Checklist::onCallbackEmgAutoDownloadingNotify);
}

Checklist::~Checklist()
{
    // After GetUnInstance() the deletion is still pending and a new window may already exist; its
    // pointer must not be cleared here.
    if (g_instance == this)
        g_instance = nullptr;
    releaseSubmitThread();
}

void Checklist::closeEvent(QCloseEvent *event)
{
    if (g_instance == this)
        GetUnInstance();
    BasicDialog::closeEvent(event);
}

void Checklist::onCloseWnd()
{
    GetUnInstance();
}

void Checklist::update()
{
    QMutexLocker lock(&stateMutex_);
    TL_LOG_INFO << "Checklist::update";
    // A window opened for one crisis keeps its tree and is not reset to the general view.
    if (crisisMode_)
        return;
    ui_->showChecklistTab();
    ui_->setDetailVisible(false);
    emit clearitem();
    model_->clearTree();
    model_->init();
    activateWindow();
}

void Checklist::onClearItems()
{
    // takeAt() hands over the layout item, so both it and its widget are deleted. Spacers and
    // stretches have no widget, and deleting null does nothing.
    while (QLayoutItem *item = ui_->StepLayout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void Checklist::onItemClicked(QTreeWidgetItem *item)
{
    QMutexLocker lock(&clickMutex_);
    // A second click on the open leaf is ignored, so the answers being entered are not cleared and
    // reloaded.
    if (downloading_ || !item || item == model_->currentItem)
        return;
    model_->currentItem = nullptr;
    // A click on a parent item closes the detail pane and toggles the branch; only leaves go
    // further.
    if (item->childCount() > 0) {
        ui_->setDetailVisible(false);
        item->setExpanded(!item->isExpanded());
        return;
    }
    const QString marker = item->data(0, Qt::UserRole).toString();
    if (marker == kRoleMarker) {
        TL_LOG_INFO << "role, no action.";
        return;
    }
    if (marker == kCrisisMarker) {
        TL_LOG_INFO << "disaster, no action.";
        return;
    }
    // Must be paired with the restore at the end, so there must be no return in between.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->currentItem = item;
    ui_->showChecklistTab();
    ui_->setDetailVisible(true);
    model_->currentBuildings.clear();
    model_->answers.clear();
    emit clearitem();
    const ChecklistActionKey key = model_->actionKeys.value(item);
    TL_LOG_INFO << "open checklist: " << key.role << key.crisis << key.action << key.buildingKey << key.title;
    // The previous leaf's answers were cleared above, and this leaf's are loaded before its steps
    // are built.
    model_->loadAnswers(key);
    ui_->CommunicationText()->setPlainText(key.communication);
    model_->buildSteps(key);
    ui_->StepArea()->verticalScrollBar()->setValue(0);
    ui_->StepLayout()->addSpacing(20);
    // The stretch takes the free space below and keeps the steps at the top. onClearItems()
    // removes it along with the steps.
    ui_->StepLayout()->addStretch();
    ui_->setCurrentIndex(0);
    QApplication::restoreOverrideCursor();
}

void Checklist::checkEmgChecklist()
{
    QList<ChecklistRoleItemInfo> roles;
    BLLController::GetInstance()->BllGetChecklist(&roles);
    // One role flagged for update is enough to show the bar; an empty list counts as nothing
    // pending and hides it.
    const bool pending = std::any_of(roles.cbegin(), roles.cend(), [](const auto &role) { return role.is_updata; });
    TL_LOG_INFO << "checklist update pending:" << pending;
    UI_Sync *bar = ui_->SyncBar();
    bar->SetSyncState(false);
    bar->setVisible(pending);
    if (!pending)
        return;
    int status = 0;
    BLLController::GetInstance()->BllGetChecklistDownloadStatus(&status);
    if (status == 1)
        bar->SetSyncState(true);
}

void Checklist::onSync()
{
    if (!MayStartEmergencyDownload(OfflineNotice::Modal))
        return;
    bool started = false;
    BLLController::GetInstance()->BllDownloadChecklist(&started);
    TL_LOG_INFO << "download checklist:" << started;
    // Until the library has accepted the download nothing has been touched, so a refusal leaves
    // the open checklist as it was.
    if (!started)
        return;
    ui_->SyncBar()->SetSyncState(true);
    emit clearitem();
    ui_->setDetailVisible(false);
    // Blocks clicks and update notices until the finish or failure handler clears it.
    downloading_ = true;
    downloadWait_->Begin();
}

void Checklist::reloadAfterDownload()
{
    UI_Sync *bar = ui_->SyncBar();
    bar->SetSyncState(false);
    bar->hide();
    // Points into the tree, so it is dropped before the model loads again.
    model_->currentItem = nullptr;
    ui_->showChecklistTab();
    ui_->setDetailVisible(false);
    model_->currentBuildings.clear();
    emit clearitem();
    BLLController::GetInstance()->BllChecklistsCheckedCleanup();
    model_->init();
}

void Checklist::onDownloadChecklistFinish()
{
    TL_LOG_INFO << "finish.";
    downloadWait_->stop();
    reloadAfterDownload();
    // Cleared last, so that clicks and update notices are still ignored during the reload.
    downloading_ = false;
}

// Reached from the library's failure signal and also as the callback of downloadWait_. The bar
// comes back with its update text, so the user can start the download again.
void Checklist::onDownloadChecklistFail()
{
    TL_LOG_INFO << "checklist download fail.";
    UI_Sync *bar = ui_->SyncBar();
    bar->SetSyncState(false);
    bar->show();
    bar->SetText(bar->updateText);
    model_->init();
    emit clearitem();
    downloading_ = false;
    downloadWait_->stop();
}

void Checklist::onEmgChecklistUpdateInfo()
{
    TL_LOG_INFO << "checklist data update.";
    ZR_CommentInput::closeCommentInput();
    // During a download the reload is left to the handler that ends it. An open comment input has
    // been closed by then in either case.
    if (crisisMode_ || downloading_)
        return;
    TL_LOG_INFO << "emg checklist update info.";
    reloadAfterDownload();
}

void Checklist::onDownloadAllEmergencyData()
{
    // The bar is hidden when no update is pending, and then it is left alone.
    if (!ui_->SyncBar()->isHidden())
        ui_->SyncBar()->SetSyncState(true);
}

void Checklist::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_checklists)
        ui_->SyncBar()->SetSyncState(true);
}

// Goes through roles, crises and actions and stops at the first action that both applies to the
// user's buildings and matches the key. Without one, or without roles, it returns false.
bool Checklist::HasCrisisType(const QString &key)
{
    TL_LOG_INFO << "check crisis:action key:" << key;
    BLLController *controller = BLLController::GetInstance();
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    const QString profileBuilding = profile.building_group.toLower();
    TL_LOG_INFO << "my building : " << profile.building_group;

    BllOrgInfoStructOut info;
    controller->BllGetBuildingInfo(&info);
    const QStringList buildings = BuildingNames(info, true);

    QList<ChecklistRoleItemInfo> roles;
    controller->BllGetChecklist(&roles);
    for (const ChecklistRoleItemInfo &role : qAsConst(roles)) {
        BllGetChecklistRoleInfoStructOut roleInfo;
        controller->BllGetChecklistRoleInfo(role.id.toUtf8(), &roleInfo);
        for (const ChecklistDisasterInfo &disaster : qAsConst(roleInfo.disaster_arr)) {
            for (const ChecklistActionInfo &action : disaster.action_arr) {
                const bool applies = std::any_of(
                    action.building_arr.cbegin(), action.building_arr.cend(), [&](const ChecklistBuildingInfo &b) {
                        // Lower case on both sides lets "All Building" match the fixed text and
                        // the profile's building match whatever its case.
                        const QString id = b.id.toLower();
                        return id == QLatin1String("all building") || buildings.contains(b.id) || id == profileBuilding;
                    });
                if (applies && ChecklistKeyMatches(disaster.type, action.type, key)) {
                    TL_LOG_INFO << "checklist found: " << role.id << disaster.type << action.type;
                    return true;
                }
            }
        }
    }
    return false;
}

void Checklist::ShowChecklistByCrisisAction(const QString &key)
{
    TL_LOG_INFO << "check crisis:action key:" << key;
    crisisMode_ = true;
    ZR_CommentInput::closeCommentInput();
    showNormal();
    activateWindow();
    emit clearitem();
    ui_->showChecklistTab();
    ui_->setDetailVisible(false);
    model_->initForCrisis(key);
    // A single matching action is opened at once, as if clicked. With none or several, the detail
    // pane stays closed and the user picks from the expanded tree.
    if (model_->actionKeys.size() == 1)
        onItemClicked(model_->actionKeys.cbegin().key());
    ui_->Tree()->show();
    ui_->Tree()->expandAll();
}

void Checklist::onSubmit()
{
    TL_LOG_INFO << "submit checklist report";
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    const std::optional<ChecklistReportInput> input = model_->reportInput();
    if (!input) {
        ShowMessageBox(QObject::tr("Checklists"), tr("Sorry, no data needs to be submitted."));
        return;
    }
    // The time-out starts before the encoding, so it covers both the worker's run and the upload.
    model_->sendGuard->Start(model_->sendTimeoutMs);
    releaseSubmitThread();
    // A copy, because the user may open another leaf before the result arrives.
    submittedKey_ = input->key;
    TL_LOG_INFO << "report of" << input->key.role << input->key.crisis << input->key.action << input->key.buildingKey;
    auto *thread = new TLSubmitThread(*input);
    submitThread_ = thread;
    connect(thread, &TLSubmitThread::finishEncode, this, &Checklist::onFinishEncode);
    // The thread object deletes itself when it ends, even after the window has stopped listening
    // to it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // It reads from the business library: the tear-down waits for it.
    AddLibraryWorker(thread);
    thread->start(QThread::InheritPriority);
}

void Checklist::releaseSubmitThread()
{
    // The worker ends on its own, unheard; the window never waits for it.
    TLSubmitThread *thread = submitThread_;
    submitThread_ = nullptr;
    // Cuts only the connections to this window; the one that deletes the thread stays.
    if (thread)
        thread->disconnect(this);
}

bool Checklist::showsSubmittedLeaf() const
{
    // Compares keys instead of item pointers, so a leaf is still recognised after the tree has
    // been rebuilt.
    return submittedKey_ && model_->currentItem
           && ChecklistStepPrefix(model_->actionKeys.value(model_->currentItem)) == ChecklistStepPrefix(*submittedKey_);
}

void Checklist::onFinishEncode(QByteArray data, bool is_checked)
{
    auto *thread = qobject_cast<TLSubmitThread *>(sender());
    // A signal already queued when its worker was released can still arrive. Only the result of
    // the current worker counts.
    if (!thread || thread != submitThread_)
        return;
    submitThread_ = nullptr;
    TL_LOG_INFO << "report encoded, answered:" << is_checked;
    // The encoder merged the saved answers into its copy; the window keeps them.
    if (showsSubmittedLeaf())
        model_->answers = thread->Input().answers;
    if (!is_checked) {
        model_->sendGuard->Stop();
        ShowMessageBox(QObject::tr("Checklists"), tr("Sorry, no data needs to be submitted."));
        return;
    }
    const QString url =
        TLWebEntryTransport::SubmissionUrl(model_->reportUrl, kChecklistReportMethod, model_->workspace);
    model_->transport->submit(url, TLWebEntryTransport::FormBody(kChecklistReportFormKey, data));
}

void Checklist::onReportEnd(bool confirmed)
{
    // The guard already told the user it failed; only a success is news.
    const bool late = !model_->sendGuard->Timer();
    model_->sendGuard->Stop();
    // A late success still goes on: the saved answers are cleared and the user is told.
    if (late && !confirmed) {
        TL_LOG_INFO << "checklist report failed after its time-out";
        return;
    }
    if (!confirmed || !submittedKey_) {
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to submit due to network error. Please try again later."));
        return;
    }
    // Exactly the reported leaf's answers go, even when another leaf is open by now.
    const ChecklistActionKey &key = *submittedKey_;
    bool cleared = false;
    BLLController::GetInstance()->BllChecklistsClearAction({key.role, key.crisis, key.action, key.buildingKey}, &cleared);
    TL_LOG_INFO << "report submitted; saved answers cleared:" << cleared;
    // If leaf A was reported and leaf B is open by now, A's saved answers are cleared but B stays
    // on screen with its own.
    if (showsSubmittedLeaf()) {
        emit clearitem();
        model_->answers.clear();
        model_->currentItem = nullptr;
        ui_->setDetailVisible(false);
    }
    ShowMessageBox(tr("Notification"), tr("The report has been submitted."));
}

#include "checklist.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist_private.h"
#include "org_window_frame.h"
#include "tl_basic_tree_widget.h"
#include "tl_log_line.h"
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
    return g_instance != nullptr;
}

void Checklist::GetUnInstance()
{
    ZR_CommentInput::closeCommentInput();
    if (Checklist *window = g_instance) {
        g_instance = nullptr;
        window->close();
        window->deleteLater();
    }
    TL_LOG_INFO << "exit";
}

Checklist::Checklist()
    : BasicDialog(nullptr, false, true, true, BasicShadowParameters(30, 20, 0, 0), false, false)
    , ui_(new UI_CheckList())
    , model_(nullptr)
{
    SetUpOrganisationWindow(this, tr("Checklists"));
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui_);
    model_ = new ChecklistPrivate(this);

    connect(this, &BasicDialog::CloseWnd, this, &Checklist::onCloseWnd);
    connect(ui_->Tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { onItemClicked(item); });
    connect(this, &Checklist::clearitem, this, &Checklist::onClearItems);
}

Checklist::~Checklist()
{
    if (g_instance == this)
        g_instance = nullptr;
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
    while (QLayoutItem *item = ui_->StepLayout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void Checklist::onItemClicked(QTreeWidgetItem *item)
{
    QMutexLocker lock(&clickMutex_);
    if (downloading_ || !item || item == model_->currentItem)
        return;
    model_->currentItem = nullptr;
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->currentItem = item;
    ui_->showChecklistTab();
    ui_->setDetailVisible(true);
    model_->currentBuildings.clear();
    model_->answers.clear();
    emit clearitem();
    const ChecklistActionKey key = model_->actionKeys.value(item);
    TL_LOG_INFO << "open checklist: " << key.role << key.crisis << key.action << key.buildingKey << key.title;
    model_->loadAnswers(key);
    ui_->CommunicationText()->setPlainText(key.communication);
    model_->buildSteps(key);
    ui_->StepArea()->verticalScrollBar()->setValue(0);
    ui_->StepLayout()->addSpacing(20);
    ui_->StepLayout()->addStretch();
    QApplication::restoreOverrideCursor();
}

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
    QStringList buildings{info.main_building_name};
    for (const auto &other : qAsConst(info.other_buildings))
        buildings << other.building_name;
    for (const auto &scope : qAsConst(info.mgt_scope_buildings))
        buildings << scope.building_name;

    QList<ChecklistRoleItemInfo> roles;
    controller->BllGetChecklist(&roles);
    for (const ChecklistRoleItemInfo &role : qAsConst(roles)) {
        BllGetChecklistRoleInfoStructOut roleInfo;
        controller->BllGetChecklistRoleInfo(role.id.toLocal8Bit(), &roleInfo);
        for (const ChecklistDisasterInfo &disaster : qAsConst(roleInfo.disaster_arr)) {
            for (const ChecklistActionInfo &action : disaster.action_arr) {
                const bool applies = std::any_of(
                    action.building_arr.cbegin(), action.building_arr.cend(), [&](const ChecklistBuildingInfo &b) {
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
    if (model_->actionKeys.size() == 1)
        onItemClicked(model_->actionKeys.cbegin().key());
    ui_->Tree()->show();
    ui_->Tree()->expandAll();
}

/*
 * Fills the checklist tree from the library, builds the step rows of a leaf and encodes its report
 * as JSON. init() and initForCrisis() both begin with reload(), which drops the old tree and the
 * state tied to it, and then add role, crisis and action rows. Each leaf is entered in actionKeys
 * with the key that names its checklist. Step keys made from one prefix tie saved answers, rows
 * and report entries together. For a report, reportInput() takes a snapshot, and encodeJSON()
 * works from that and the library alone.
 */
#include "checklist_private.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist.h"
#include "checklist_item.h"
#include "tl_basic_tree_widget.h"
#include "tl_signed_in_identity.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "alert/tl_sending_guard.h"
#include "tl_web_entry_transport.h"
#include "tl_text_helpers.h"
#include "ui_checklist.h"
#include "directory/ui_sync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// Role and crisis rows carry one of these in Qt::UserRole; action and building rows carry none,
// which tells them apart.
const QString kRoleMarker = QStringLiteral("Checklists:Tolvaren:Role");
const QString kCrisisMarker = QStringLiteral("Checklists:Tolvaren:Disaster");
const QColor kUpdateColour(255, 0, 0);
const QColor kActionColour(102, 107, 113);

// Column 1 holds the pinyin for sorting. The text in column 0 may be cut to fit, so it cannot
// serve as a key; actionKeys keeps the full names for that.
void SetNames(QTreeWidgetItem *item, const QString &name, int width, const QFont &font)
{
    item->setText(0, ElideTextToWidth(name, width, font));
    item->setToolTip(0, RichTextToolTip(name, QFontMetrics(font)));
    item->setText(1, ToPinyin(name));
    const QSize hint = ChecklistItemSizeHint(name);
    if (hint.isValid())
        item->setSizeHint(0, hint);
}

} // namespace

// The window's Ui() must exist before this runs, as the sending guard is given its overlay here.
ChecklistPrivate::ChecklistPrivate(Checklist *window)
    : QObject(window)
    , sendGuard(new TLSendingGuard(window->Ui()->BusyOverlay(), this))
    , transport(new TLWebEntryTransport(this))
    , window_(window)
{
    loadContext();
    connect(sendGuard, &TLSendingGuard::timedOut, this, &ChecklistPrivate::onSendTimeout);
}

ChecklistPrivate::~ChecklistPrivate() = default;

void ChecklistPrivate::loadContext()
{
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    myRole = profile.role_group;
    unitId = profile.unit_id;
    workspace = profile.workspace;
    myBuilding = profile.building_group;
    TL_LOG_INFO << "my role : " << myRole;
    TL_LOG_INFO << "my building : " << myBuilding;
}

void ChecklistPrivate::loadBuildings()
{
    BllOrgInfoStructOut buildings;
    BLLController::GetInstance()->BllGetBuildingInfo(&buildings);
    myBuildings = BuildingNames(buildings, false);
}

// actionKeys is keyed by row pointers and clearTree() deletes the rows, so both must be emptied
// together: a new row at a reused address could otherwise find an old key.
QList<ChecklistRoleItemInfo> ChecklistPrivate::reload()
{
    answers.clear();
    myBuildings.clear();
    actionKeys.clear();
    clearTree();
    loadContext();
    loadBuildings();
    QList<ChecklistRoleItemInfo> roles;
    BLLController::GetInstance()->BllGetChecklist(&roles);
    return roles;
}

void ChecklistPrivate::init()
{
    const QList<ChecklistRoleItemInfo> roles = reload();
    // is_updata marks a role with an update waiting, hence the negation for the up-to-date flag.
    for (const ChecklistRoleItemInfo &role : qAsConst(roles))
        roleEntries.push_back(std::make_unique<ChecklistRoleEntry>(ChecklistRoleEntry{role.id, !role.is_updata}));
    const QString mine = myRole;
    std::stable_sort(roleEntries.begin(), roleEntries.end(), [&mine](const auto &a, const auto &b) {
        return LessChecklistRole(a->id, b->id, mine);
    });
    for (const auto &entry : roleEntries)
        initChecklistEx(entry.get());
    window_->Ui()->Tree()->show();
    // Has to follow reload(), which hides the sync bar and would undo the result.
    window_->checkEmgChecklist();
}

QTreeWidgetItem *ChecklistPrivate::addRoleItem(const QString &name, bool upToDate)
{
    QFont font = window_->Ui()->font();
    font.setPixelSize(15);
    auto *item = new QTreeWidgetItem(window_->Ui()->Tree());
    SetNames(item, name, 260, font);
    item->setData(0, Qt::UserRole, kRoleMarker);
    if (!upToDate)
        item->setForeground(0, kUpdateColour);
    return item;
}

QTreeWidgetItem *ChecklistPrivate::addCrisisItem(QTreeWidgetItem *role, const QString &type)
{
    QFont font = window_->Ui()->font();
    font.setPixelSize(15);
    auto *item = new QTreeWidgetItem(role);
    SetNames(item, type, 240, font);
    item->setData(0, Qt::UserRole, kCrisisMarker);
    return item;
}

// Returns null and adds nothing when no target is found among the user's buildings. With one
// target the action row itself is the leaf. With three, it gets three child rows, and only those
// are entered in actionKeys.
QTreeWidgetItem *ChecklistPrivate::addAction(QTreeWidgetItem *crisis, const QString &role, const QString &crisisType,
                                             const ChecklistActionInfo &action)
{
    const QList<QPair<QString, QString>> targets = ChecklistBuildingTargets(action, myBuildings);
    if (targets.isEmpty())
        return nullptr;
    const double scale = window_->Ui()->GetDpiScale();
    QFont font = window_->Ui()->font();
    font.setPixelSize(qRound(14 * scale));
    const QString communication = action.communication_arr.isEmpty() ? QString() : action.communication_arr.first().name;

    auto makeItem = [&](QTreeWidgetItem *parent, const QString &name, int width) {
        auto *item = new QTreeWidgetItem(parent);
        SetNames(item, name, int(width * scale), font);
        item->setFont(0, font);
        item->setForeground(0, kActionColour);
        return item;
    };
    QTreeWidgetItem *actionItem = makeItem(crisis, action.type, 220);
    if (targets.size() == 1) {
        // The values go in by position and must follow the field order of ChecklistActionKey. The
        // last one is false here and true for a leaf that stands for a building.
        actionKeys.insert(actionItem, {role, crisisType, action.type, targets.first().first, targets.first().second,
                                       action.type, communication, false});
        return actionItem;
    }
    for (const auto &target : targets) {
        QTreeWidgetItem *leaf = makeItem(actionItem, target.second, 200);
        actionKeys.insert(leaf, {role, crisisType, action.type, target.first, target.second, target.second,
                                 communication, true});
    }
    // Sorting by the pinyin column orders Chinese names by sound rather than by character code.
    actionItem->sortChildren(1, Qt::AscendingOrder);
    return actionItem;
}

// A crisis row is made before its actions are looked at, so it appears even when addAction() adds
// nothing. initForCrisis() works the other way round.
void ChecklistPrivate::initChecklistEx(const ChecklistRoleEntry *entry)
{
    if (!entry)
        return;
    BllGetChecklistRoleInfoStructOut info;
    BLLController::GetInstance()->BllGetChecklistRoleInfo(entry->id.toUtf8(), &info);
    // A blank address leaves the one from an earlier role in place, so the last role in sorted
    // order that has one decides.
    if (!info.url.trimmed().isEmpty())
        reportUrl = info.url;
    TL_LOG_INFO << "report url : " << reportUrl;

    QTreeWidgetItem *roleItem = addRoleItem(entry->id, entry->upToDate);
    for (const ChecklistDisasterInfo &disaster : qAsConst(info.disaster_arr)) {
        QTreeWidgetItem *crisisItem = addCrisisItem(roleItem, disaster.type);
        for (const ChecklistActionInfo &action : disaster.action_arr)
            addAction(crisisItem, entry->id, disaster.type, action);
        crisisItem->sortChildren(1, Qt::AscendingOrder);
    }
    roleItem->sortChildren(1, Qt::AscendingOrder);
    // An outdated role stays visible even when empty, so its red name still shows that an update
    // is waiting.
    if (entry->upToDate && roleItem->childCount() == 0)
        roleItem->setHidden(true);
}

// Rows are made only once an action matches the key and has a building target. If that holds for
// one of a role's three crises, the role gets one crisis row; if for none, the role does not
// appear. roleEntries stays empty here, and no role is coloured as outdated.
void ChecklistPrivate::initForCrisis(const QString &key)
{
    QList<ChecklistRoleItemInfo> roles = reload();
    const QString mine = myRole;
    std::stable_sort(roles.begin(), roles.end(), [&mine](const ChecklistRoleItemInfo &a, const ChecklistRoleItemInfo &b) {
        return LessChecklistRole(a.id, b.id, mine);
    });
    for (const ChecklistRoleItemInfo &role : qAsConst(roles)) {
        BllGetChecklistRoleInfoStructOut info;
        BLLController::GetInstance()->BllGetChecklistRoleInfo(role.id.toUtf8(), &info);
        if (!info.url.trimmed().isEmpty())
            reportUrl = info.url;
        QTreeWidgetItem *roleItem = nullptr;
        QHash<QString, QTreeWidgetItem *> crisisItems;
        for (const ChecklistDisasterInfo &disaster : qAsConst(info.disaster_arr)) {
            for (const ChecklistActionInfo &action : disaster.action_arr) {
                if (!ChecklistKeyMatches(disaster.type, action.type, key)
                    || ChecklistBuildingTargets(action, myBuildings).isEmpty())
                    continue;
                if (!roleItem)
                    roleItem = addRoleItem(role.id, true);
                // For a new type this inserts a null entry, which the reference then fills.
                // Entries of the same type under one role thus share a row.
                QTreeWidgetItem *&crisisItem = crisisItems[disaster.type];
                if (!crisisItem)
                    crisisItem = addCrisisItem(roleItem, disaster.type);
                addAction(crisisItem, role.id, disaster.type, action);
            }
            if (QTreeWidgetItem *crisisItem = crisisItems.value(disaster.type))
                crisisItem->sortChildren(1, Qt::AscendingOrder);
        }
        if (roleItem)
            roleItem->sortChildren(1, Qt::AscendingOrder);
    }
}

void ChecklistPrivate::clearTree()
{
    window_->Ui()->Tree()->clear();
    // The rows have just been deleted, so the pointer would dangle; the open leaf's buildings go
    // with it.
    currentItem = nullptr;
    currentBuildings.clear();
    window_->Ui()->SyncBar()->hide();
    roleEntries.clear();
}

// Saved values replace those in answers under the same key; entries the library does not return
// stay as they are.
void ChecklistPrivate::loadAnswers(const ChecklistActionKey &key)
{
    const QHash<QString, ChecklistStepInfo> saved = savedAnswers(key);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        answers.insert(it.key(), it.value());
}

// The kind and title are not set here; addStep() takes them from the checklist.
QHash<QString, ChecklistStepInfo> ChecklistPrivate::savedAnswers(const ChecklistActionKey &key)
{
    QList<ChecklistCheckedItemInfo> saved;
    BLLController::GetInstance()->BllGetChecklistsByAction({key.role, key.crisis, key.action, key.buildingKey}, &saved);
    const QString prefix = ChecklistStepPrefix(key);
    const QString format = QCoreApplication::translate("ChecklistPrivate", "MM/dd/yyyy hh:mm:ss");
    QHash<QString, ChecklistStepInfo> steps;
    for (const ChecklistCheckedItemInfo &answer : qAsConst(saved)) {
        ChecklistStepInfo step;
        step.key = prefix + kChecklistKeySeparator + answer.checkitem_id;
        step.checked = answer.is_checked;
        step.text = answer.text_info;
        step.checkItemId = answer.checkitem_id;
        step.options = answer.option;
        step.comment = answer.comment;
        // ChecklistItem::report() parses this text back, so both formats must agree; otherwise a
        // time the user did not touch would be sent as 0.
        step.timeText = QDateTime::fromMSecsSinceEpoch(answer.timestamp).toString(format);
        steps.insert(step.key, step);
    }
    return steps;
}

// Copies all that the report needs at one moment, so opening another leaf or reloading later does
// not alter it. Gives nothing when no leaf is open.
std::optional<ChecklistReportInput> ChecklistPrivate::reportInput() const
{
    if (!currentItem)
        return std::nullopt;
    ChecklistReportInput input;
    input.key = actionKeys.value(currentItem);
    input.buildings = currentBuildings;
    input.myBuilding = myBuilding;
    input.unitId = unitId;
    input.account = GetLoginnedAccount();
    input.now = QDateTime::currentDateTime();
    input.answers = answers;
    return input;
}

// Answers from the library replace those in the snapshot, so input is changed. The caller must set
// *found to false first: it is only raised here, by a step that has an entry, even one left
// unticked.
QByteArray ChecklistPrivate::encodeJSON(ChecklistReportInput &input, bool *found)
{
    const QString prefix = ChecklistStepPrefix(input.key);
    const QHash<QString, ChecklistStepInfo> saved = savedAnswers(input.key);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        input.answers.insert(it.key(), it.value());
    QJsonArray steps;
    for (const ChecklistBuildingInfo &building : qAsConst(input.buildings)) {
        for (const ChecklistCheckItemInfo &item : building.checkitem_arr) {
            const auto answer = input.answers.constFind(prefix + kChecklistKeySeparator + item.id);
            const bool answered = answer != input.answers.cend();
            *found = *found || answered;
            // Unanswered steps are listed too, with an empty answer. The size before appending is
            // the zero-based position and runs on across buildings: groups of 2 and 3 steps get 0
            // to 4.
            steps.append(ChecklistReportStep(item, answered ? *answer : ChecklistStepInfo(), steps.size()));
        }
    }
    const ChecklistReportPlace place = ChecklistReportPlaceOf(input);
    QJsonObject crisis;
    crisis.insert(QStringLiteral("Type"), input.key.crisis);
    crisis.insert(QStringLiteral("Action"), input.key.action);
    crisis.insert(QStringLiteral("Building"), place.building);
    crisis.insert(QStringLiteral("Steps"), steps);
    QJsonObject report;
    report.insert(QStringLiteral("Account"), input.account);
    report.insert(QStringLiteral("Role"), input.key.role);
    report.insert(QStringLiteral("Date"), input.now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    report.insert(QStringLiteral("Unit"), place.unit);
    report.insert(QStringLiteral("Disaster"), crisis);
    return QJsonDocument(QJsonObject{{QStringLiteral("Data"), report}}).toJson(QJsonDocument::Compact);
}

void ChecklistPrivate::onSendTimeout()
{
    TL_LOG_INFO << "checklist report: no outcome in time";
    ShowMessageBox(tr("Notification"), tr("Sorry, failed to submit due to network error. Please try again later."));
}

// Adds to currentBuildings and the step layout without clearing them, so the caller has to empty
// both first. Saved answers must already be in answers, as addStep() takes them from there.
void ChecklistPrivate::buildSteps(const ChecklistActionKey &key)
{
    BllGetChecklistRoleInfoStructOut info;
    BLLController::GetInstance()->BllGetChecklistRoleInfo(key.role.toUtf8(), &info);
    QList<ChecklistBuildingInfo> buildings;
    for (const ChecklistDisasterInfo &disaster : qAsConst(info.disaster_arr)) {
        if (disaster.type != key.crisis)
            continue;
        for (const ChecklistActionInfo &action : disaster.action_arr) {
            if (action.type == key.action) {
                buildings = action.building_arr;
                break;
            }
        }
    }
    const QString prefix = ChecklistStepPrefix(key);
    for (const ChecklistBuildingInfo &building : qAsConst(buildings)) {
        // Building ids match regardless of case, so "b1" finds "B1", while crisis and action names
        // must be equal exactly.
        if (building.id.toLower() != key.buildingKey.toLower())
            continue;
        currentBuildings << building;
        for (const ChecklistCheckItemInfo &item : building.checkitem_arr)
            addStep(prefix, item);
    }
}

void ChecklistPrivate::addStep(const QString &prefix, const ChecklistCheckItemInfo &item)
{
    // The parts must keep the order in which ChecklistItem::report() splits them: role, crisis,
    // action, building, step id.
    const QString key = prefix + kChecklistKeySeparator + item.id;
    // Gives an empty step when there is no answer yet. The kind and title are then set from the
    // current checklist, whatever the stored step holds.
    ChecklistStepInfo step = answers.value(key);
    step.key = key;
    step.kind = ChecklistStepKind(item.type);
    step.title = item.name;
    QStringList optionNames;
    if (step.kind == ChecklistStepInfo::Dropdown || step.kind == ChecklistStepInfo::MultiDropdown)
        for (const ChecklistIdNameInfo &option : item.option_arr)
            optionNames << option.name;
    auto *row = new ChecklistItem();
    row->setStep(step, optionNames);
    window_->Ui()->StepLayout()->addWidget(row);
}

/*
 * Lets the user pick units or one alert group, add a short text and confirm, then emits the
 * finished request. The constructor fills both tables; clicks on their boxes and radio buttons
 * update the target label and the OK button. OK checks the choice and asks for confirmation, and
 * onChooseOk builds the request from the widgets as they stand then. The unit table is rebuilt
 * when the directory finishes loading, which drops single ticks but keeps "select all". One window
 * exists at a time, held in g_instance until it is closed.
 */
#include "org_send_alert.h"

#include "tl_basic_button.h"
#include "directory/tl_emergency_download_check.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_log_line.h"
#include "tl_sending_guard.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_name_order.h"
#include "tl_pinyin.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_signed_in_identity.h"
#include "tl_sort_by_key.h"
#include "tl_text_edit.h"
#include "tl_text_helpers.h"
#include "tl_text_length_limit.h"
#include "ui_org_send_alert.h"
#include "directory/ui_sync.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTextCursor>
#include <QTimer>

namespace {

// The current window, or null. Cleared as soon as a window starts to go away, before it is
// deleted.
OrgSendAlert *g_instance = nullptr;

// The wait for a send to be answered: 130 seconds.
constexpr int kGuardMs = 130000;
// Counted in UTF-8 bytes, not characters: 99 ASCII letters fit, but just 33 characters of three
// bytes each.
constexpr int kInfoBytes = 99;
constexpr int kTargetWidth = 385;

struct Unit
{
    QString id;
    QString name;
};

// Looks both strings up at run time in the "OrgSendAlert" context, the one the class's own tr()
// uses.
void Tell(const char *title, const char *text)
{
    ShowMessageBox(QCoreApplication::translate("OrgSendAlert", title), QCoreApplication::translate("OrgSendAlert", text));
}

// Wraps a check box or radio button in a holder that centres it in a table cell. The cell widget
// is therefore the holder, and code that wants the button has to look for it with findChild. The
// table owns the holder and the holder owns the button.
template <typename Button>
QWidget *Centred(Button *button, double scale)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    const int side = ScaleTruncated(14, scale);
    button->setFixedSize(side, side);
    button->setStyleSheet(QStringLiteral("::indicator { width: %1px; height: %1px; }").arg(side));
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(button);
    return holder;
}

QTableWidgetItem *NameCell(const QString &name, const QTableWidget *table)
{
    auto *cell = new QTableWidgetItem(name);
    cell->setToolTip(RichTextToolTip(name, table->fontMetrics()));
    return cell;
}

} // namespace

OrgSendAlert *OrgSendAlert::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new OrgSendAlert(parent);
    return g_instance;
}

bool OrgSendAlert::HasInstance()
{
    return g_instance != nullptr;
}

void OrgSendAlert::GetUnInstance()
{
    if (!g_instance)
        return;
    OrgSendAlert *window = g_instance;
    // Cleared first, so that a GetInstance call before the deferred deletion builds a new window
    // instead of returning this one. deleteLater is needed because this also runs from the
    // window's own close event and slots.
    g_instance = nullptr;
    // Ends a running wait, so that no timeout message comes up for a window that is gone.
    window->sendingGuard->Stop();
    window->hide();
    window->deleteLater();
}

OrgSendAlert::OrgSendAlert(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , ui(new UI_OrgSendAlert)
{
    ui->setParent(this);
    ui->hide();
    SetModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Send Alert"));
    SetFrameFixedSize(500, 600);
    // Has to come before the guard and the connections below, which use the widgets it builds.
    ui->Build(GetContentWidget());
    sendingGuard = new TLSendingGuard(ui->sendingShadow, this);
    connect(sendingGuard, &TLSendingGuard::timedOut, this, &OrgSendAlert::onSendTimeout);
    ui->infoEdit->SetMaxLength(kInfoBytes);

    // These connections use clicked, which setChecked does not emit. The slots can therefore tick
    // and clear boxes in code without setting each other off, but each one has to refresh the
    // label and the OK button itself.
    connect(ui->unitsRadio, &QRadioButton::clicked, this, &OrgSendAlert::onCheckBoxUnit);
    connect(ui->alertGroupRadio, &QRadioButton::clicked, this, &OrgSendAlert::onCheckBoxAlertGroup);
    connect(ui->selectAllCheckBox, &QCheckBox::clicked, this, &OrgSendAlert::onSelcetAllUnitsCheckBox);
    connect(ui->infoEdit, &QTextEdit::textChanged, this, &OrgSendAlert::onCommentTextChanged);
    connect(ui->okBtn, &QPushButton::clicked, this, &OrgSendAlert::onOkBtnClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->syncBar, &UI_Sync::clicked, this, &OrgSendAlert::onSyncDir);
    connect(TLInternalContactMembers::GetInstance(), &TLInternalContactMembers::FinishInitContact, this,
            &OrgSendAlert::onDirInitSuccess);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &OrgSendAlert::onCallbackEmgAutoDownloadingNotify);
    connect(this, &BasicWidget::CloseWnd, this, &OrgSendAlert::onCloseWnd);

    initAlertGroup();
    initUnits();
    ui->okBtn->SetEnabled(false);
}

OrgSendAlert::~OrgSendAlert()
{
    // The deletion is deferred, so a newer window may already be registered, and its pointer must
    // stay.
    if (g_instance == this)
        g_instance = nullptr;
}

void OrgSendAlert::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Tested because the window may have been released already, for instance by onCloseWnd.
    if (g_instance == this)
        GetUnInstance();
}

void OrgSendAlert::onCloseWnd()
{
    GetUnInstance();
}

void OrgSendAlert::SetCrisisAction(const QString &crisis_, const QString &action_)
{
    crisis = crisis_;
    action = action_;
    // "Fire" with "Evacuate" gives "Fire:Evacuate"; a blank action leaves "Fire". Both values are
    // also kept as given for the request.
    SetTitle(action.trimmed().isEmpty() ? crisis : crisis + QLatin1Char(':') + action);
}

// Units.

void OrgSendAlert::initUnits()
{
    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut directory;
    controller->BllGetInternalContactor(&directory);
    TL_LOG_INFO << "contact update status:" << directory.is_updata;
    ui->syncBar->setVisible(directory.is_updata);
    ui->syncBar->SetText(ui->syncBar->updateText);
    ui->syncBar->SetSyncState(false);

    // Hidden but not unchecked: onDirInitSuccess relies on the check state outliving the rebuild.
    ui->selectAllCheckBox->hide();
    ui->unitTable->clearContents();
    for (QCheckBox *box : unitCheckBoxes.keys())
        box->deleteLater();
    // The keys are pointers to boxes about to be deleted. Left in, they would be followed by
    // checkedUnitCount and the loops over all boxes.
    unitCheckBoxes.clear();
    ui->unitTable->setRowCount(0);

    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    // A fallback name, replaced below when the user's own unit is found among the departments.
    myUnitName = profile.building_group;
    BllGetInternalContactorDeptStructOut departments;
    controller->BllGetInternalContactorDept(&departments);
    BllOrgInfoStructOut buildings;
    controller->BllGetBuildingInfo(&buildings);
    TL_LOG_INFO << "units count: " << departments.contact_dept_arr.size();
    // Leaves an empty table with "select all" hidden.
    if (departments.contact_dept_arr.isEmpty())
        return;

    QSet<QString> others;
    for (const BuildingInfo &building : qAsConst(buildings.other_buildings))
        others.insert(building.building_uid);
    QSet<QString> managed;
    for (const MgtScopeBuildingInfo &building : qAsConst(buildings.mgt_scope_buildings))
        managed.insert(building.building_uid);
    // Units in other_buildings, then those in mgt_scope_buildings, then the rest. A unit in both
    // sets goes to the first list.
    QList<Unit> lists[3];
    for (const ContactDeptInfo &department : qAsConst(departments.contact_dept_arr)) {
        unitNameById.insert(department.id, department.name);
        if (department.id == profile.unit_id) {
            myUnitName = department.name;
            // The own unit is kept out of the lists because it gets the first row.
            continue;
        }
        const int list = others.contains(department.id) ? 0 : managed.contains(department.id) ? 1 : 2;
        lists[list].append(Unit{department.id, department.name});
    }
    QList<Unit> rows;
    if (!myUnitName.isEmpty())
        rows.append(Unit{profile.unit_id, myUnitName});
    for (QList<Unit> &list : lists) {
        // Each list is sorted by itself before it is appended, so the order of the three lists
        // holds whatever the names are.
        SortByKey(&list, [](const Unit &unit) { return ToPinyin(unit.name.trimmed()); }, NameLessThan);
        rows += list;
    }
    const double scale = GetDpiScaleFactor();
    for (const Unit &unit : qAsConst(rows)) {
        const int row = ui->unitTable->rowCount();
        ui->unitTable->insertRow(row);
        // Column 0 holds the id, column 2 the box and column 3 the name, which onChooseOk reads
        // back for the request.
        ui->unitTable->setItem(row, 0, new QTableWidgetItem(unit.id));
        auto *box = new QCheckBox;
        ui->unitTable->setCellWidget(row, 2, Centred(box, scale));
        ui->unitTable->setItem(row, 3, NameCell(unit.name, ui->unitTable));
        unitCheckBoxes.insert(box, unit.id);
        connect(box, &QCheckBox::clicked, this, &OrgSendAlert::onCheckBoxOneUnit);
    }
    // Shown when there is a unit besides the user's own: own unit plus one gives 2 > 1, the own
    // unit alone gives 1 > 1 and stays hidden.
    ui->selectAllCheckBox->setVisible(rows.size() > (myUnitName.isEmpty() ? 0 : 1));
}

QList<QCheckBox *> OrgSendAlert::unitBoxesInOrder() const
{
    QList<QCheckBox *> boxes;
    for (int row = 0; row < ui->unitTable->rowCount(); ++row)
        if (QWidget *holder = ui->unitTable->cellWidget(row, 2))
            if (auto *box = holder->findChild<QCheckBox *>())
                boxes << box;
    return boxes;
}

int OrgSendAlert::checkedUnitCount() const
{
    int checked = 0;
    for (QCheckBox *box : unitCheckBoxes.keys())
        checked += box->isChecked() ? 1 : 0;
    return checked;
}

void OrgSendAlert::setTargetText(const QString &text)
{
    ui->alertToLabel->setText(text);
}

// Alert groups: one row per group id, in the pinyin order of the names.

void OrgSendAlert::initAlertGroup()
{
    BllGetAlertGroupListStructOut list;
    BLLController::GetInstance()->BllGetAlertGroupList(&list);
    ui->groupTable->clearContents();
    ui->groupTable->setRowCount(0);
    const double scale = GetDpiScaleFactor();
    QSet<qint64> listed;
    QStringList names;
    for (const AlertGroupInfo &group : qAsConst(list.alert_group_arr)) {
        // A group id listed twice gets one row, with the name that came first.
        if (listed.contains(group.group_id))
            continue;
        listed.insert(group.group_id);
        names << group.group_name;
        auto *button = new QRadioButton;
        // Qt's own exclusivity works among buttons with the same parent, and here each has its own
        // holder. onRadioBtnAlertGroup clears the others instead. With it off, a second click also
        // unchecks a chosen group.
        button->setAutoExclusive(false);
        groupRadioBtns.insert(button, group.group_id);
        connect(button, &QRadioButton::clicked, this, &OrgSendAlert::onRadioBtnAlertGroup);
        const int row = ui->groupTable->rowCount();
        ui->groupTable->insertRow(row);
        ui->groupTable->setItem(row, 0, new QTableWidgetItem(QString::number(group.group_id)));
        ui->groupTable->setCellWidget(row, 2, Centred(button, scale));
        // Column 3 is the sort key, and column 4 keeps the name itself.
        ui->groupTable->setItem(row, 3, new QTableWidgetItem(ToPinyin(group.group_name)));
        ui->groupTable->setItem(row, 4, NameCell(group.group_name, ui->groupTable));
    }
    TL_LOG_INFO << "alert groups:" << names;
    ui->groupTable->sortItems(3, Qt::AscendingOrder);
}

// Choosing.

void OrgSendAlert::onCheckBoxUnit(bool checked)
{
    setTargetText(QString());
    ui->selectAllCheckBox->setChecked(false);
    for (QCheckBox *box : unitCheckBoxes.keys())
        box->setChecked(false);
    if (checked)
        ui->scopeStack->setCurrentIndex(0);
    UpdateOkBtnState();
}

void OrgSendAlert::onCheckBoxAlertGroup(bool checked)
{
    setTargetText(QString());
    ui->selectAllCheckBox->setChecked(false);
    for (QCheckBox *box : unitCheckBoxes.keys())
        box->setChecked(false);
    for (QRadioButton *button : groupRadioBtns.keys())
        button->setChecked(false);
    if (checked)
        ui->scopeStack->setCurrentIndex(1);
    UpdateOkBtnState();
}

void OrgSendAlert::onSelcetAllUnitsCheckBox(bool checked)
{
    setTargetText(checked ? tr("all units") : QString());
    for (QCheckBox *box : unitCheckBoxes.keys())
        box->setChecked(checked);
    UpdateOkBtnState();
}

void OrgSendAlert::onCheckBoxOneUnit(bool checked)
{
    // One unit taken out means the alert no longer goes to all.
    if (!checked)
        ui->selectAllCheckBox->setChecked(false);
    const int count = checkedUnitCount();
    // The order of the cases matters. With 5 units, 1 tick shows the unit's name, 3 show "3 units"
    // and 5 show "all units". In a table of one unit, its tick shows the name and leaves "select
    // all" alone.
    if (count == 0) {
        setTargetText(QString());
    } else if (count == 1) {
        QString id;
        for (auto entry = unitCheckBoxes.cbegin(); entry != unitCheckBoxes.cend(); ++entry)
            if (entry.key()->isChecked())
                id = entry.value();
        QFont font14 = font();
        font14.setPixelSize(14);
        setTargetText(WrapWordsToWidth(unitNameById.value(id), font14, kTargetWidth));
    } else if (count == unitCheckBoxes.size()) {
        setTargetText(tr("all units"));
        // Makes onChooseOk send the alert to all units instead of listing every id.
        ui->selectAllCheckBox->setChecked(true);
    } else {
        setTargetText(tr("%1 units").arg(count));
    }
    UpdateOkBtnState();
}

void OrgSendAlert::onRadioBtnAlertGroup(bool checked)
{
    // Needs to run as a slot of the clicked button; in a direct call sender() would be null and
    // every group would be cleared.
    auto *clicked = qobject_cast<QRadioButton *>(sender());
    for (QRadioButton *button : groupRadioBtns.keys())
        if (button != clicked)
            button->setChecked(false);
    if (checked && clicked) {
        BllGetAlertGroupListStructOut list;
        BLLController::GetInstance()->BllGetAlertGroupList(&list);
        QFont font14 = font();
        font14.setPixelSize(14);
        for (const AlertGroupInfo &group : qAsConst(list.alert_group_arr)) {
            if (group.group_id == groupRadioBtns.value(clicked)) {
                setTargetText(WrapWordsToWidth(group.group_name, font14, kTargetWidth));
                break;
            }
        }
    } else {
        setTargetText(QString());
    }
    UpdateOkBtnState();
}

// Follows the chosen scope alone, so ticks left in the other table do not enable the button.
void OrgSendAlert::UpdateOkBtnState()
{
    bool chosen = false;
    if (ui->unitsRadio->isChecked())
        chosen = checkedUnitCount() > 0;
    else if (ui->alertGroupRadio->isChecked())
        for (QRadioButton *button : groupRadioBtns.keys())
            chosen = chosen || button->isChecked();
    ui->okBtn->SetEnabled(chosen);
}

void OrgSendAlert::onCommentTextChanged()
{
    const QString text = ui->infoEdit->toPlainText();
    if (TextLength(text, LengthUnit::Utf8Bytes) <= kInfoBytes)
        return;
    // Moves the cursor back by the excess. With 101 ASCII letters and the cursor at the end, 101 -
    // 101 + 99 gives 99, the end of the kept text.
    const int cursor = ui->infoEdit->textCursor().position() - text.size() + kInfoBytes;
    // Keeps setPlainText from calling this slot again.
    const QSignalBlocker blocker(ui->infoEdit);
    ui->infoEdit->setPlainText(LongestPrefixWithin(text, kInfoBytes, LengthUnit::Utf8Bytes));
    QTextCursor moved = ui->infoEdit->textCursor();
    // setPlainText puts the cursor at the start, so it is set anew. The bound is needed for
    // multi-byte text: 50 two-byte letters give 50 - 50 + 99 = 99, but 49 letters are kept, and a
    // position past the end would be refused.
    moved.setPosition(qBound(0, cursor, ui->infoEdit->toPlainText().size()));
    ui->infoEdit->setTextCursor(moved);
}

// Sending.

void OrgSendAlert::onOkBtnClicked()
{
    if (TextLength(ui->infoEdit->toPlainText(), LengthUnit::Utf8Bytes) > kInfoBytes) {
        Tell("Alert Send", "Sorry, the maximum length of information is 99 characters.");
        return;
    }
    // Checked again although OK needs a choice to be enabled: a directory rebuild can drop the
    // ticks while the button stays enabled.
    if (ui->unitsRadio->isChecked() && !ui->selectAllCheckBox->isChecked() && checkedUnitCount() == 0) {
        Tell("Alert Send", "Please select unit.");
        return;
    }
    if (ui->alertGroupRadio->isChecked()) {
        bool any = false;
        for (QRadioButton *button : groupRadioBtns.keys())
            any = any || button->isChecked();
        if (!any) {
            Tell("Alert Send", "Please select alert group.");
            return;
        }
    }
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to send this Alert?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    box->SetButtonTexts(tr("Send"), tr("Cancel"));
    // Nothing is sent here; the request is built when the user confirms.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &OrgSendAlert::onChooseOk);
}

void OrgSendAlert::onChooseOk()
{
    BllOrgAlertSendReqStructIn request;
    request.crisis = crisis;
    request.account = GetAccountWithoutGID();
    request.action = action;
    request.info = ui->infoEdit->toPlainText().trimmed();
    if (ui->unitsRadio->isChecked()) {
        if (ui->selectAllCheckBox->isChecked()) {
            // Scope 2 is all units, with an empty id list; 3 is the listed units; 4 is one alert
            // group.
            request.scope = 2;
            request.unit_arr = QStringList();
            emit sendNewAlert(request);
            return;
        }
        request.scope = 3;
        QStringList ids;
        // Goes by table row, as the hash has no fixed order. Ids and names are added together, so
        // the same index in both lists means the same unit.
        for (int row = 0; row < ui->unitTable->rowCount(); ++row) {
            QWidget *holder = ui->unitTable->cellWidget(row, 2);
            auto *box = holder ? holder->findChild<QCheckBox *>() : nullptr;
            if (!box || !box->isChecked())
                continue;
            ids << unitCheckBoxes.value(box);
            request.unit_name_arr << ui->unitTable->item(row, 3)->text();
        }
        request.unit_arr = ids;
        // With no unit ticked any more, nothing is emitted.
        if (!ids.isEmpty())
            emit sendNewAlert(request);
        return;
    }
    request.scope = 4;
    // 0 stands for no group chosen, and then no request is emitted.
    qint64 id = 0;
    for (auto entry = groupRadioBtns.cbegin(); entry != groupRadioBtns.cend() && id == 0; ++entry)
        if (entry.key()->isChecked())
            id = entry.value();
    // The hash knows just the button's id, and sorting has moved the rows, so the name is found
    // through the id in column 0.
    for (int row = 0; row < ui->groupTable->rowCount(); ++row) {
        if (ui->groupTable->item(row, 0)->text().toLongLong() == id) {
            request.group_name = ui->groupTable->item(row, 4)->text();
            break;
        }
    }
    request.group_id = id;
    if (id != 0)
        emit sendNewAlert(request);
}

// Emitting sendNewAlert does not start this wait. Whoever sends the request calls this, and
// onCloseUIMessageSendingBox ends it.
void OrgSendAlert::ShowUIMessageSendingBox()
{
    sendingGuard->Start(kGuardMs);
}

QTimer *OrgSendAlert::SendTimer() const
{
    return sendingGuard->Timer();
}

void OrgSendAlert::onCloseUIMessageSendingBox()
{
    sendingGuard->Stop();
}

void OrgSendAlert::onSendTimeout()
{
    Tell("Notification", "Sorry, failed to send Alert due to network error.");
    emit sendTimedOut();
}

// The directory.

void OrgSendAlert::onSyncDir()
{
    // If the preparation refuses, the bar stays as it was and no download starts.
    if (!PrepareEmergencyDataDownload(OfflineNotice::NonBlocking))
        return;
    if (TLInternalContactMembers::GetInstance()->StartDownloadMembers())
        ui->syncBar->SetSyncState(true);
}

void OrgSendAlert::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_internal_contact)
        ui->syncBar->SetSyncState(true);
}

void OrgSendAlert::onDirInitSuccess()
{
    // Counted before initUnits, which throws the ticks away. In the group scope the count is 0,
    // since switching to it cleared the units, so the group's name stays on the label.
    if (checkedUnitCount() > 0)
        setTargetText(QString());
    initUnits();
    TL_LOG_INFO << "select all:" << ui->selectAllCheckBox->isChecked();
    // "Select all" outlives the rebuild, so the new boxes, including units just added, are ticked
    // to match it.
    if (ui->selectAllCheckBox->isChecked() && ui->unitTable->rowCount() > 0) {
        for (QCheckBox *box : unitCheckBoxes.keys())
            box->setChecked(true);
        setTargetText(tr("all units"));
    }
}

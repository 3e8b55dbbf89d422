/*
 * Loads the external contacts into two trees, one by category and one by letter, and follows the
 * state of their download. Each visible contact gets a number that both of its tree rows store and
 * that contactOfId maps back to the full record. A click on a row looks the record up and emits
 * it, and a click on a search result is relayed as the same signal. Controller signals drive the
 * sync bar and the update badge, and a finished download leads back to a complete reload.
 */
#include "contact_external.h"

#include "bridge/tl_bllcontroller.h"
#include "contact_search.h"
#include "records/tl_account_records.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_contact_tree_item.h"
#include "tl_log_line.h"
#include "directory/tl_emergency_download_check.h"
#include "tl_pinyin.h"
#include "tl_subscribe_searching_ui.h"
#include "ui_contact.h"
#include "directory/ui_sync.h"

#include <QTimer>

// A blank filter hides the contact from nobody. "Guest,Staff" hides it from Staff, while "Guest,
// Staff" does not, because the second part keeps its leading space. The comparison is
// case-sensitive.
bool IsHiddenFromRole(const QString &filterRole, const QString &role)
{
    if (filterRole.trimmed().isEmpty())
        return false;
    return filterRole.split(QLatin1Char(',')).contains(role);
}

ContactExternal::ContactExternal(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , ui(new UI_Contact)
{
    setFixedWidth(ScaleTruncated(300, dpi_scale_));
    ui->setupUi(this);
    BLLController *controller = BLLController::GetInstance();
    connect(ui->syncBar, &UI_Sync::clicked, this, &ContactExternal::onSync);
    connect(controller, &BLLController::SigCallbackContactExternalDownloadFinishInfo, this,
            &ContactExternal::onDownloadFinish);
    connect(controller, &BLLController::SigCallbackContactExternalDownloadFailInfo, this,
            &ContactExternal::onDownloadFail);
    connect(controller, &BLLController::SigCallbackEmgExtContactInfoUpdateInfo, this,
            &ContactExternal::onEmgExtContactInfoUpdateInfo);
    connect(controller, &BLLController::SigDownloadAllEmergencyData, this, &ContactExternal::onDownloadAllEmergencyData);
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &ContactExternal::onCallbackEmgAutoDownloadingNotify);
    connect(ui->characterTree, &QTreeWidget::itemClicked, this, &ContactExternal::onCharacterTreeItemClicked);
    connect(ui->categoryTree, &QTreeWidget::itemClicked, this, &ContactExternal::onCategoryTreeItemClicked);
    // Search results leave through the same signal as tree clicks, so the window handles both
    // alike.
    connect(ui->searchResults, &ContactSearch::SigExtContactMemebrInfo, this, &ContactExternal::externalContactClicked);
    // The delay lets the constructor return and the owner connect its slots first; emgUpdateStatus
    // emitted during construction would reach nobody.
    QTimer::singleShot(100, this, &ContactExternal::loadContactExternal);
}

// Defined here because deleting through the unique_ptr needs the complete UI_Contact, which the
// header merely declares.
ContactExternal::~ContactExternal() = default;

void ContactExternal::ClearSearchText()
{
    ui->searchBox->onSearchingEditClear();
}

// Called twice for each contact, once per tree, with the same id. The id in column 0 is what a
// click reads back; columns 1 and 2 carry the name in both orders.
QTreeWidgetItem *ContactExternal::addContactItem(QTreeWidgetItem *parent, const ExtContactorInfo &contact, quint64 id)
{
    const QString shown = contact.firstname + QLatin1Char(' ') + contact.lastname;
    const QString reversed = contact.lastname + QLatin1Char(' ') + contact.firstname;
    auto *item = new TLContactTreeItem(parent);
    SetContactItemTexts(item, shown, ToPinyin(shown), ContactMemberSortKey(contact.firstname, contact.lastname));
    item->setData(0, Qt::UserRole, id);
    item->setData(1, Qt::UserRole, shown);
    item->setData(2, Qt::UserRole, reversed);
    QFont font = ui->categoryTree->font();
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    item->setFont(0, font);
    item->setForeground(0, QColor(102, 107, 113));
    return item;
}

// Rebuilds everything from the controller's data, so it can be run again at any time after
// construction. The badge signal goes out before the trees are filled.
void ContactExternal::loadContactExternal()
{
    BLLController *controller = BLLController::GetInstance();
    BllGetExtContactsStatusStructOut status;
    controller->BllGetExtContactsStatus(&status);
    ui->syncBar->SetSyncState(false);
    ui->syncBar->setVisible(status.is_updata);
    if (status.is_updata) {
        // A download may already be under way when the list loads, so the bar has to take up the
        // running state.
        int running = 0;
        controller->BllGetExtContactorDownloadStatus(&running);
        if (running == 1)
            ui->syncBar->SetSyncState(true);
    }
    emit emgUpdateStatus(status.is_updata);

    ui->categoryTree->clear();
    ui->characterTree->clear();
    setCursor(Qt::WaitCursor);
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    const QString role = profile.role_group.trimmed();
    TL_LOG_INFO << "role group:" << role;

    BllGetExtContactorInfoStructOut contacts;
    controller->BllGetExtContactorInfo(&contacts);
    contactOfId.clear();
    QMap<QString, QTreeWidgetItem *> categories;
    QMap<QString, QTreeWidgetItem *> letters;
    for (const ExtContactorInfo &contact : qAsConst(contacts.ext_contactor_arr)) {
        if (IsHiddenFromRole(contact.filter_role, role))
            continue;
        // The map's size serves as the next id. Withheld contacts are skipped before this point,
        // so ids run 0, 1, 2 without gaps. They hold until the next load, which numbers afresh.
        const quint64 id = static_cast<quint64>(contactOfId.size());
        QTreeWidgetItem *category = categories.value(contact.category);
        // The first contact of a category creates its top row, and later ones find it in the map.
        if (!category) {
            category = new TLContactTreeItem(ui->categoryTree);
            SetContactItemTexts(category, contact.category, contact.category, contact.category);
            categories.insert(contact.category, category);
        }
        addContactItem(category, contact, id);
        const QString sortForm = ContactMemberSortKey(contact.firstname, contact.lastname).trimmed();
        addContactItem(LetterGroupItem(ui->characterTree, &letters, sortForm), contact, id);
        contactOfId.insert(id, contact);
    }
    for (BasicTreeWidget *tree : {ui->categoryTree, ui->characterTree}) {
        // Sorting children leaves the top rows in place, so the index stays right; the top rows
        // are sorted after the loop. Letters without contacts are hidden in the A to Z tree.
        for (int index = 0; index < tree->topLevelItemCount(); ++index) {
            QTreeWidgetItem *top = tree->topLevelItem(index);
            top->sortChildren(2, Qt::AscendingOrder);
            top->setHidden(tree == ui->characterTree && top->childCount() == 0);
        }
        tree->sortItems(2, Qt::AscendingOrder);
    }
    setCursor(Qt::ArrowCursor);
    // The search gets the filtered map, so contacts withheld from the role cannot be found there
    // either.
    ui->searchResults->SetExternalContacts(contactOfId);
}

// The group check has to come first: a row without a stored id would read as 0, which is the id of
// the first contact.
void ContactExternal::onTreeItemClicked(QTreeWidgetItem *item)
{
    if (HandledAsGroupClick(item))
        return;
    const quint64 id = item->data(0, Qt::UserRole).toULongLong();
    const auto contact = contactOfId.constFind(id);
    if (contact == contactOfId.constEnd())
        return;
    TL_LOG_DEBUG << contact->title;
    TL_LOG_DEBUG << contact->firstname;
    emit externalContactClicked(contact.value());
}

void ContactExternal::onCategoryTreeItemClicked(QTreeWidgetItem *item, int)
{
    onTreeItemClicked(item);
}

void ContactExternal::onCharacterTreeItemClicked(QTreeWidgetItem *item, int)
{
    onTreeItemClicked(item);
}

// The bar shows the running state just when the controller has accepted the download.
// onDownloadFinish or onDownloadFail ends that state.
void ContactExternal::onSync()
{
    if (!PrepareEmergencyDataDownload(OfflineNotice::NonBlocking))
        return;
    bool accepted = false;
    BLLController::GetInstance()->BllDownloadExtContactor(&accepted);
    if (accepted)
        ui->syncBar->SetSyncState(true);
}

// The card is cleared before the reload because it shows a record of the old data. The reload asks
// for the status again and sets bar and badge accordingly.
void ContactExternal::onDownloadFinish()
{
    ui->syncBar->SetSyncState(false);
    ui->syncBar->hide();
    emit emgUpdateStatus(false);
    emit ClearExternalContact();
    loadContactExternal();
}

// The bar and the badge stay visible, so the user can start the download again.
void ContactExternal::onDownloadFail()
{
    ui->syncBar->SetSyncState(false);
    ui->syncBar->SetText(ui->syncBar->updateText);
    ui->syncBar->show();
    emit emgUpdateStatus(true);
}

void ContactExternal::onEmgExtContactInfoUpdateInfo()
{
    ui->syncBar->SetText(ui->syncBar->updateText);
    ui->syncBar->show();
    emit emgUpdateStatus(true);
}

// The download of all data concerns this list just when an update of the external contacts is
// waiting.
void ContactExternal::onDownloadAllEmergencyData()
{
    BllGetExtContactsStatusStructOut status;
    BLLController::GetInstance()->BllGetExtContactsStatus(&status);
    if (status.is_updata)
        ui->syncBar->SetSyncState(true);
}

// The notice covers several kinds of data; the flag tells whether external contacts are among
// them.
void ContactExternal::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_external_contact)
        ui->syncBar->SetSyncState(true);
}

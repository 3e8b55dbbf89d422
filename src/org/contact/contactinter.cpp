#include "contactinter.h"

#include "bridge/tl_bllcontroller.h"
#include "contact_search.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_log_line.h"
#include "directory/tl_emergency_download_check.h"
#include "tl_pinyin.h"
#include "tl_subscribe_searching_ui.h"
#include "ui_contact.h"
#include "directory/ui_sync.h"

#include <QTimer>

// A member's texts, made once for both of its trees.
struct ContactInter::MemberTexts
{
    explicit MemberTexts(const ContactorMemebrInfo &member)
        : shown(member.first_name + QLatin1Char(' ') + member.last_name)
        , search(ToPinyin(shown))
        , sort(ContactMemberSortKey(member.first_name, member.last_name))
    {
    }
    QString shown;
    QString search;
    QString sort;
};

ContactInter::ContactInter(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , ui(new UI_Contact)
{
    setFixedWidth(ScaleTruncated(300, dpi_scale_));
    ui->setupUi(this);

    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut state;
    controller->BllGetInternalContactor(&state);
    ui->syncBar->setVisible(state.is_updata);
    if (state.is_updata) {
        int status = 0;
        controller->BllGetInternalContactorDownloadStatus(&status);
        if (status == 1)
            ui->syncBar->SetSyncState(true);
    }

    connect(ui->syncBar, &UI_Sync::clicked, this, &ContactInter::onSync);
    connect(TLInternalContactMembers::GetInstance(), &TLInternalContactMembers::FinishInitContact, this,
            &ContactInter::onDownloadFinish);
    connect(controller, &BLLController::SigCallbackInternalContactsShowPermissionUpdate, this,
            &ContactInter::onCallbackInternalContactsShowPermissionUpdate, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackEmgIntContactInfoUpdateInfo, this,
            &ContactInter::onEmgInternalContactUpdateInfo);
    connect(controller, &BLLController::SigDownloadAllEmergencyData, this, &ContactInter::onDownloadAllEmergencyData);
    connect(controller, &BLLController::SigCallbackEmgAutoDownloadingNotify, this,
            &ContactInter::onCallbackEmgAutoDownloadingNotify);
    connect(ui->characterTree, &QTreeWidget::itemClicked, this, &ContactInter::onCharacterTreeItemClicked);
    connect(ui->categoryTree, &QTreeWidget::itemClicked, this, &ContactInter::onCategoryTreeItemClicked);
    connect(ui->searchResults, &ContactSearch::SigContactMemebrInfo, this, &ContactInter::internalContactClicked);
    QTimer::singleShot(100, this, &ContactInter::onLoadContacts);
}

ContactInter::~ContactInter() = default;

void ContactInter::onLoadContacts()
{
    loadContactInternal();
}

void ContactInter::onCallbackInternalContactsShowPermissionUpdate()
{
    loadContactInternal();
}

void ContactInter::ClearSearchText()
{
    ui->searchBox->onSearchingEditClear();
}

QTreeWidgetItem *ContactInter::addMemberItem(QTreeWidgetItem *parent, const ContactorMemebrInfo &member,
                                             const MemberTexts &texts, ContactItemPlace place)
{
    auto *item = new TLContactTreeItem(parent);
    SetContactItemTexts(item, texts.shown, texts.search, texts.sort);
    item->SetPlace(place);
    item->setData(0, Qt::UserRole, member.short_num);
    item->setFont(0, memberFont);
    item->setForeground(0, member.show_permission ? QColor(64, 64, 64) : QColor(204, 204, 204));
    memberOfItem.insert(item, member);
    return item;
}

void ContactInter::addMember(QTreeWidgetItem *parent, const ContactorMemebrInfo &member, ContactItemPlace place,
                             QMap<QString, QTreeWidgetItem *> *letters)
{
    const MemberTexts texts(member);
    addMemberItem(parent, member, texts, place);
    addMemberItem(LetterGroupItem(ui->characterTree, letters, texts.sort.trimmed()), member, texts,
                  ContactItemPlace::Leading);
}

void ContactInter::loadContactInternal()
{
    ui->categoryTree->clear();
    ui->characterTree->clear();
    memberOfItem.clear();
    setCursor(Qt::WaitCursor);
    memberFont = ui->categoryTree->font();
    memberFont.setPixelSize(ScaleTruncated(14, dpi_scale_));

    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut state;
    controller->BllGetInternalContactor(&state);
    BllGetInternalContactorDeptStructOut departments;
    controller->BllGetInternalContactorDept(&departments);
    QMap<QString, QTreeWidgetItem *> letters;
    for (const ContactDeptInfo &dept : qAsConst(departments.contact_dept_arr)) {
        auto *department = new TLContactTreeItem(ui->categoryTree);
        SetContactItemTexts(department, dept.name, dept.name, dept.name);
        BllGetInternalContactorSubDeptStructOut reply;
        controller->BllGetInternalContactorSubDept(dept.id.toUtf8(), &reply);
        for (const ContactDeptInfo &sub : qAsConst(reply.sub_dept)) {
            auto *subItem = new TLContactTreeItem(department);
            SetContactItemTexts(subItem, sub.name, sub.name, sub.name);
            if (sub.id.trimmed().isEmpty())
                continue;
            for (const ContactorMemebrInfo &member : SubDepartmentMembers(dept.id, sub.id))
                addMember(subItem, member, ContactItemPlace::Leading, &letters);
        }
        for (const ContactorMemebrInfo &member : qAsConst(reply.memebr_arr))
            addMember(department, member, ContactItemPlace::Following, &letters);
    }
    for (BasicTreeWidget *tree : {ui->categoryTree, ui->characterTree}) {
        tree->sortItems(2, Qt::AscendingOrder);
        for (int index = 0; index < tree->topLevelItemCount(); ++index)
            tree->topLevelItem(index)->sortChildren(2, Qt::AscendingOrder);
    }
    setCursor(Qt::ArrowCursor);
    ui->searchResults->SetInternalContacts(memberOfItem);
}

void ContactInter::onTreeItemClicked(QTreeWidgetItem *item)
{
    if (HandledAsGroupClick(item))
        return;
    const auto member = memberOfItem.constFind(item);
    if (member != memberOfItem.constEnd())
        emit internalContactClicked(member.value());
}

void ContactInter::onCharacterTreeItemClicked(QTreeWidgetItem *item, int)
{
    onTreeItemClicked(item);
}

void ContactInter::onCategoryTreeItemClicked(QTreeWidgetItem *item, int)
{
    onTreeItemClicked(item);
}

void ContactInter::onSync()
{
    if (!PrepareEmergencyDataDownload(OfflineNotice::NonBlocking))
        return;
    const bool accepted = TLInternalContactMembers::GetInstance()->StartDownloadMembers();
    TL_LOG_INFO << "download internal contacts:" << accepted;
    if (accepted)
        ui->syncBar->SetSyncState(true);
}

void ContactInter::onDownloadFinish()
{
    BllGetInternalContactorStructOut state;
    BLLController::GetInstance()->BllGetInternalContactor(&state);
    TL_LOG_INFO << "contact status:" << state.is_updata;
    ui->syncBar->SetSyncState(false);
    ui->syncBar->setVisible(state.is_updata);
    emit emgUpdateStatus(state.is_updata);
    emit ClearInternalContact();
    ui->syncBar->SetText(ui->syncBar->updateText);
    loadContactInternal();
}

void ContactInter::onEmgInternalContactUpdateInfo()
{
    ui->syncBar->SetSyncState(false);
    ui->syncBar->SetText(ui->syncBar->updateText);
    ui->syncBar->show();
    emit emgUpdateStatus(true);
}

void ContactInter::onDownloadAllEmergencyData()
{
    BllGetInternalContactorStructOut state;
    BLLController::GetInstance()->BllGetInternalContactor(&state);
    if (state.is_updata)
        ui->syncBar->SetSyncState(true);
}

void ContactInter::onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag)
{
    if (tag.auto_downloading_internal_contact)
        ui->syncBar->SetSyncState(true);
}

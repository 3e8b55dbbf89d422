#pragma once

#include "decoders/tl_safety_news_contact_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "directory/tl_contact_tree_item.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QFont>
#include <QMap>
#include <QWidget>

#include <memory>

class QTreeWidgetItem;
class UI_Contact;

// The Internal list of the Contacts window: the internal directory by
// category (departments, sub-departments, members) and A to Z, with search,
// and the directory's sync bar.
class ContactInter : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit ContactInter(QWidget *parent = nullptr);
    ~ContactInter() override;

    void loadContactInternal();
    void ClearSearchText();
    UI_Contact *Ui() const { return ui.get(); }
    const QMap<QTreeWidgetItem *, ContactorMemebrInfo> &MemberOfItem() const { return memberOfItem; }

public slots:
    void onLoadContacts();
    void onCallbackInternalContactsShowPermissionUpdate();
    void onSync();
    void onDownloadFinish();
    void onEmgInternalContactUpdateInfo();
    void onDownloadAllEmergencyData();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    void onCharacterTreeItemClicked(QTreeWidgetItem *item, int column);
    void onCategoryTreeItemClicked(QTreeWidgetItem *item, int column);

signals:
    void internalContactClicked(ContactorMemebrInfo contact);
    void emgUpdateStatus(bool is_need_update);
    void ClearInternalContact();

private:
    struct MemberTexts;
    QTreeWidgetItem *addMemberItem(QTreeWidgetItem *parent, const ContactorMemebrInfo &member, const MemberTexts &texts,
                                   ContactItemPlace place);
    // Under its place in the category tree and under its letter.
    void addMember(QTreeWidgetItem *parent, const ContactorMemebrInfo &member, ContactItemPlace place,
                   QMap<QString, QTreeWidgetItem *> *letters);
    void onTreeItemClicked(QTreeWidgetItem *item);

    std::unique_ptr<UI_Contact> ui;
    QMap<QTreeWidgetItem *, ContactorMemebrInfo> memberOfItem;
    QFont memberFont;
};

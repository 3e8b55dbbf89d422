#pragma once

#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QMap>
#include <QWidget>

#include <memory>

class QTreeWidgetItem;
class UI_Contact;

// The External list of the Contacts window: the organisation's external
// contacts by category and A to Z, without those withheld from the user's
// role, with search and the contacts' sync bar.
class ContactExternal : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit ContactExternal(QWidget *parent = nullptr);
    ~ContactExternal() override;

    void ClearSearchText();
    UI_Contact *Ui() const { return ui.get(); }
    const QMap<quint64, ExtContactorInfo> &ContactOfId() const { return contactOfId; }

public slots:
    void loadContactExternal();
    void onSync();
    void onDownloadFinish();
    void onDownloadFail();
    void onEmgExtContactInfoUpdateInfo();
    void onDownloadAllEmergencyData();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    void onCategoryTreeItemClicked(QTreeWidgetItem *item, int column);
    void onCharacterTreeItemClicked(QTreeWidgetItem *item, int column);

signals:
    void externalContactClicked(ExtContactorInfo contact);
    void emgUpdateStatus(bool is_need_update);
    void ClearExternalContact();

private:
    QTreeWidgetItem *addContactItem(QTreeWidgetItem *parent, const ExtContactorInfo &contact, quint64 id);
    void onTreeItemClicked(QTreeWidgetItem *item);

    std::unique_ptr<UI_Contact> ui;
    QMap<quint64, ExtContactorInfo> contactOfId;
};

// Whether a contact is withheld from a user of the role: one part of its
// comma-separated filter (parts untrimmed) equals the role exactly.
bool IsHiddenFromRole(const QString &filterRole, const QString &role);

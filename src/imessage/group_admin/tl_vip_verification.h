#pragma once

#include "decoders/tl_org_building_events.h"
#include "decoders/tl_vip_list_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class BasicButton;
class TLBasicComboxPopup;
class TLCustomizeDropdownBox;
class TLVIPCodeItem;
class TLVIPPasswordLineEdit;

// VIP code -> the VIP's display name, from verification replies; kept for
// the whole run.
extern QHash<QString, QString> VipCodeNameCache;

// The VIP picker of the group settings: the organisation and buildings the
// user may bind a group to, the password field and Verify. It sends the
// verification and tells the form the id of each one it sent; the form
// applies the reply.
class TLVIPVerification : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLVIPVerification(QWidget *parent = nullptr);
    ~TLVIPVerification() override;

    void GetVipListReq();
    void doVipVerification();
    QString GetVipCode() const { return m_vipCode; }
    void SetVipCode(const QString &code);
    void SetDropdownText(const QString &text);
    void RefreshVipName();
    void SetVerifying(bool on);
    void SetPasswordEntryVisible(bool on);
    void ShowVipList(const QList<VipInfo> &list);
    void AddVipItems(const QList<VipInfo> &list);
    static QList<VipInfo> SortVipEntries(QList<VipInfo> list);
    // The organisation first, then the user's main building, the user's
    // other buildings, the managed buildings and the rest; other types dropped.
    static QList<VipInfo> OrderVipEntries(const QList<VipInfo> &list, const BllOrgInfoStructOut &org);

    TLVIPPasswordLineEdit *PasswordField() const { return m_password; }
    BasicButton *VerifyButton() const { return m_verify; }
    TLCustomizeDropdownBox *DropdownBox() const { return m_box; }
    TLBasicComboxPopup *Popup() const { return m_popup; }
    bool IsVerifying() const { return m_verifying; }

signals:
    void VipCodeVerificationFailed(qulonglong req_seq_id);
    void VipCodechange();

public slots:
    void onVipPasswordCursorPositionChanged(int x, int y);
    void onReturnPressed();
    void onIsReturnPress();
    void onCallbackVipListGetRes(BllVipListGetResStructOut tag);
    void onDeleeteAccountBoxItem();
    void onShowVipCodeBoxPop();
    void onItemClicked();
    void CreatBasicComboxPopup();
    void closeBasicComboxPopup();

private:
    QHash<int, VipInfo> m_entries;       // row index -> entry
    QHash<TLVIPCodeItem *, int> m_rows;  // row -> row index
    QString m_vipCode;
    int m_selectedIndex = -1;
    bool m_verifying = false;
    bool m_returnGuard = false;
    TLBasicComboxPopup *m_popup = nullptr;
    TLCustomizeDropdownBox *m_box;
    TLVIPPasswordLineEdit *m_password;
    BasicButton *m_verify;
};

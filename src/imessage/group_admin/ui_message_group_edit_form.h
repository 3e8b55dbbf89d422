/*
 * Declares a dialog whose working state is public. A controller sets the widgets and plain fields
 * directly, learns of the user's decision through OnSubmit or OnCancel, and then reads the same
 * widgets and fields back, because those two signals carry no data. Alert and report definitions
 * come out as hashes, once as they are now and once as they were loaded, so the caller can tell
 * them apart by key. The slots take the events of the check boxes, the section list, the scroll
 * bar and the VIP replies.
 */
#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "records/tl_group_records.h"
#include "tl_basic_dialog.h"
#include "tl_message_box_modal.h"

#include <QHash>
#include <QList>
#include <QString>

// Pointers to these types are all the header needs, so a source that calls into one includes its
// header itself. Structures held by value, such as loadedGroupState, need the full definitions
// included above.
class BasicButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QMovie;
class QPushButton;
class QScrollArea;
class TLLineEdit;
class TLMessageEditAlertList;
class TLMessageEditManagerInfo;
class TLMessageEditMemberInfo;
class TLMessageEditTipList;
class TLMessageTipRoportFramShadow;
class TLVIPVerification;

// The settings of a message group, for creating and for editing it: the
// Basic page (name and feature switches with the VIP binding) and the
// Alert, Report, Managers and Members pages in one scrolling column. The
// form only edits: its controller fills it, reads it at Submit and closes
// it; it sends nothing but the VIP requests.
class UIMessageGroupEditForm : public BasicDialog
{
    Q_OBJECT

public:
    explicit UIMessageGroupEditForm(QWidget *parent = nullptr);
    ~UIMessageGroupEditForm() override;

    void SetCheckInEnabled(bool enabled);
    void SetMapShareEnabled(bool enabled);
    void SetEmailEnabled(bool enabled);
    void SetSmsEnabled(bool enabled);
    void SetPanicBlockEnabled(bool enabled);
    void SetManagersPageVisible(bool visible);
    void SetMembersPageVisible(bool visible);
    void SetSubmitText(const QString &text);
    void SetVipSelectable(bool selectable);
    void SetVipCode(const QString &code);
    bool IsAlertChecked() const;
    void SetVipVerified(bool verified);
    void ApplyVipIdToPages(const QString &vipId);
    void ShowBusy(bool busy);
    // "Are you sure you want to quit without saving?"; its OK goes to the slot.
    template <typename Receiver, typename Slot>
    void AskQuitWithoutSaving(Receiver *receiver, Slot slot)
    {
        connect(QuitConfirmation(), &UI_MessageBoxModal::SigChooseOk, receiver, slot);
    }

    // Keyed by the alert name as written, stamped with the operation.
    QHash<QString, NoticeGroupAlertDefineInfo> GetAlertTypeDefines(int op) const;
    // Returned by value under the same key rule as GetAlertTypeDefines, so a name from one hash
    // can be looked up in the other.
    QHash<QString, NoticeGroupAlertDefineInfo> GetLoadedAlertTypeDefines(int op) const;
    // Keyed by the lower-cased report type name, stamped with the operation.
    QHash<QString, NoticeGroupTipDefineInfo> GetTipDefines(int op) const;
    // With lower-cased keys "Fire" and "FIRE" fall on one entry here, while the alert hashes keep
    // them as two.
    QHash<QString, NoticeGroupTipDefineInfo> GetLoadedTipDefines(int op) const;

    // What the controllers read and write.
    TLLineEdit *groupNameEdit;
    // The widget pointers from groupNameEdit to busyOverlay have no default values, unlike the
    // plain fields further down, so the constructor must set them before a controller or slot
    // touches them.
    QCheckBox *oneWaySwitch;
    QCheckBox *accessRequestSwitch;
    QCheckBox *invitationSwitch;
    QCheckBox *panicSwitch;
    QCheckBox *gpsSwitch;
    QCheckBox *checkInSwitch;
    QCheckBox *mapShareSwitch;
    QCheckBox *emailSwitch;
    QCheckBox *smsSwitch;
    QWidget *panicBlock;
    TLVIPVerification *vipPicker;
    TLMessageEditAlertList *alertPage;
    TLMessageEditTipList *reportPage;
    TLMessageEditManagerInfo *managersPage;
    TLMessageEditMemberInfo *membersPage;
    BasicButton *submitButton;
    BasicButton *cancelButton;
    QListWidget *sectionList;
    QScrollArea *scrollArea;
    QLabel *vipStatusLabel;
    QLabel *vipNameLabel;
    QPushButton *vipVerifiedIcon;
    QLabel *vipCheckingLabel;
    TLMessageTipRoportFramShadow *busyOverlay;

    QString vipId;
    QString vipCode;
    QString lastVerifiedVipId;
    bool vipVerified = false;
    // Assigning this leaves vipVerified as it is, and the reverse; code that changes one has to
    // keep the other in step.
    int vipState = 0; // 0 none, 1 verifying, 2 verified
    // Signed here, while onVipCodeVerificationFailed takes its id unsigned; a comparison converts
    // the signed side, so ids below 2^63 match as expected.
    QList<qint64> pendingVipVerifyIds;
    MessageGroupStateInfoStruct loadedGroupState;
    bool checkInWanted = false;
    bool panicWanted = false;
    bool gpsWanted = false;
    bool alertWanted = false;
    bool smsWanted = false;
    bool emailWanted = false;
    bool mapShareWanted = false;
    bool scrollSyncSuppressed = false;

signals:
    void OnCancel();
    void OnSubmit();
    void SigVipVerifyStatus();
    void SigVipCodechange();

public slots:
    void onGroupNameTextChanged(const QString &text);
    // QListWidget::currentRowChanged reports -1 when no row is current, so the row cannot be
    // assumed to be a valid index.
    void onLeftPanelCurrentRowChanged(int row);
    void onVerticalScrollBarValueChanged(int value);
    // Slots taking an int have the shape of QCheckBox::stateChanged, which also fires on
    // setChecked() from code and reports a checked box as 2. Those taking a bool have the shape of
    // clicked, which setChecked() does not send.
    void onOneWayMessageCheckStateChanged(int state);
    void onOneWayMessageClicked(bool on);
    void onAccessRequestCheckStateChanged(int state);
    void onInvitationCheckStateChanged(int state);
    void onPanicCheckStateChanged(int state);
    void onPanicCheckClicked(bool on);
    void onGpsCheckStateChanged(int state);
    void onGpsCheckClicked(bool on);
    void onCheckInstateChanged(int state);
    void onCheckInClicked(bool on);
    void onChooseCancel();
    void onMapShareStateChanged(int state);
    void onMapShareClicked(bool on);
    void onMapChooseCancel();
    void onEmailCheckStateChanged(int state);
    void onEmailClicked(bool on);
    void onSmsCheckStateChanged(int state);
    void onSMSClicked(bool on);
    void onAlertCheckBoxClicked(bool on);
    void onReportCheckBoxClicked(bool on);
    void onVipCodeVerificationFailed(qulonglong req_seq_id);
    void onVipCodeVerified(CallbackVipVerifyResStructOut reply);
    void onVipCodechange();
    void onVipCheckingStatus(int state);
    void vipCheckingMovieVisibel(bool result);
    void onVipVerificationChange();

private:
    // Supplies the box whose OK signal AskQuitWithoutSaving connects; it can stay private because
    // that template is a member itself.
    UI_MessageBoxModal *QuitConfirmation();

    struct FeatureRow
    {
        QLabel *title;
        QCheckBox *box;
        QLabel *explain;
        // Can be const because it changes the widgets pointed to, not the pointers.
        void SetEnabled(bool enabled) const;
    };

    QWidget *BuildBasicPage();
    FeatureRow AddFeatureRow(QLayout *layout, const QString &title, bool on, const QString &explain);
    QWidget *PageContainer(int row) const;
    void ScrollToPage(int row);
    void ShowVipStatus(int state);
    void SetCheckingAnimation(bool running);

    // The braces make the row pointers null until a built row is assigned.
    FeatureRow m_oneWay{}, m_access{}, m_invitation{}, m_panic{}, m_gps{}, m_checkIn{}, m_mapShare{}, m_email{},
        m_sms{};
    QList<QWidget *> m_pages;
    QMovie *m_checkingMovie;
};

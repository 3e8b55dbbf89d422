#include "ui_message_group_edit_form.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_moive.h"
#include "tl_busy_film.h"
#include "tl_group_form_widgets.h"
#include "tl_line_edit.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_alert_type_define_item.h"
#include "tl_message_edit_alert_list.h"
#include "tl_message_edit_manager_info.h"
#include "tl_message_edit_member_info.h"
#include "tl_edit_tip_define.h"
#include "tl_message_edit_tip_list.h"
#include "tl_vip_password_line_edit.h"
#include "tl_vip_verification.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

enum Section { Basic, Alert, Report, Managers, Members };

struct SwitchTexts
{
    const char *on;
    const char *off;
};

const SwitchTexts kOneWayTexts = {QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Only group managers can send message."),
                                  QT_TRANSLATE_NOOP("UIMessageGroupEditForm",
                                                    "Both group managers and members can send message.")};
const SwitchTexts kInvitationTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Allow group users to invite others to the message group."),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Users cannot invite others to the message group via Group Invitation.")};
const SwitchTexts kAccessTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm",
                      "An access request will be sent to group managers whenever a user has subscribed or been "
                      "invited to the group. Request can be managed in the app under \"Za Vuravu Roziviz\". "),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm",
                      "Allow users to join the group without approval after subscribing or being invited to the "
                      "group.")};
const SwitchTexts kPanicTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Audible buzzer to call for help from managers."),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Switch on to activate audible buzzer to call for help from managers.")};
const SwitchTexts kGpsTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Allow GPS location when panic is engaged."),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Do not allow GPS location when panic is engaged.")};
const SwitchTexts kCheckInTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Real-time status report."),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Switch on to activate real-time status report.")};
const SwitchTexts kMapShareTexts = {
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm",
                      "Allow managers to share maps within their authorized scope to all managers and members in "
                      "this group."),
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm",
                      "Switch on to allow managers to share maps within their authorized scope to all managers and "
                      "members in this group.")};
const char *const kEmailOff =
    QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Switch on to be able to send messages through Email.");
const char *const kSmsOff = QT_TRANSLATE_NOOP("UIMessageGroupEditForm", "Switch on to be able to send messages through SMS.");

QString SwitchText(const SwitchTexts &texts, int state)
{
    return UIMessageGroupEditForm::tr(state ? texts.on : texts.off);
}

} // namespace

void UIMessageGroupEditForm::FeatureRow::SetEnabled(bool enabled) const
{
    title->setEnabled(enabled);
    box->setEnabled(enabled);
    explain->setEnabled(enabled);
}

UIMessageGroupEditForm::UIMessageGroupEditForm(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters{30, 20, 0, 0})
    , m_checkingMovie(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
{
    SetTitle(tr("Create Group"));
    SetScaledFixedSize(680, 510);
    const double s = GetDpiScale();

    sectionList = new BasicDpiAwareWidget<QListWidget>;
    sectionList->setFocusPolicy(Qt::NoFocus);
    sectionList->setFixedWidth(int(160 * s));
    sectionList->setStyleSheet(QStringLiteral(
        "QListWidget { border: none; background-color: rgb(240, 240, 240); }QListWidget::item { height: 48px; border: "
        "none; background-color: rgb(240, 240, 240); }QListWidget::item:hover { border: none; background-color: "
        "rgb(240, 240, 240); }QListWidget::item:selected { border: none; background-color: white; }"));
    for (const char *text : {QT_TR_NOOP("Basic"), QT_TR_NOOP("Alert"), QT_TR_NOOP("Report"), QT_TR_NOOP("Managers"),
                             QT_TR_NOOP("Members")}) {
        auto *item = new QListWidgetItem(tr(text), sectionList);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(ScaledPixelFont(sectionList, 14, s));
    }
    // The selected row keeps dark text on its white background.
    QPalette rows = sectionList->palette();
    rows.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    sectionList->setPalette(rows);
    sectionList->item(Managers)->setHidden(true);
    sectionList->item(Members)->setHidden(true);
    sectionList->setCurrentRow(Basic);

    auto *column = new BasicDpiAwareWidget<QWidget>;
    column->setFixedWidth(int(520 * s));
    column->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);

    alertPage = new TLMessageEditAlertList;
    reportPage = new TLMessageEditTipList;
    managersPage = new TLMessageEditManagerInfo;
    membersPage = new TLMessageEditMemberInfo;
    m_pages << BuildBasicPage();
    for (QWidget *page : {static_cast<QWidget *>(alertPage), static_cast<QWidget *>(reportPage),
                          static_cast<QWidget *>(managersPage), static_cast<QWidget *>(membersPage)}) {
        auto *container = new QWidget;
        auto *layout = new QVBoxLayout(container);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        if (page == alertPage || page == reportPage)
            layout->addSpacing(int(20 * s));
        layout->addWidget(page);
        layout->addStretch();
        m_pages << container;
    }
    for (QWidget *container : qAsConst(m_pages))
        columnLayout->addWidget(container);
    columnLayout->addSpacing(int(20 * s));
    columnLayout->addStretch();

    scrollArea = new BasicDpiAwareWidget<QScrollArea>;
    scrollArea->setWidget(column);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border: none;"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->horizontalScrollBar()->setSingleStep(0);
    scrollArea->verticalScrollBar()->setSingleStep(8);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(sectionList);
    middle->addSpacing(int(30 * s));
    middle->addWidget(scrollArea);

    auto separator = [s] {
        auto *line = new BasicDpiAwareWidget<QWidget>;
        line->setFixedHeight(qMax(1, int(s)));
        line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240)"));
        return line;
    };
    cancelButton = new BasicButton(tr("Cancel"), 2, 4);
    submitButton = new BasicButton(tr("Submit"), 0, 4);
    submitButton->SetDisabled(true);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, int(10 * s), 0, int(10 * s));
    buttons->addStretch(3);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(submitButton);
    buttons->addStretch(3);

    auto *body = new BasicDpiAwareWidget<QWidget>(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(separator());
    bodyLayout->addLayout(middle);
    bodyLayout->addWidget(separator());
    bodyLayout->addLayout(buttons);

    busyOverlay = new TLMessageTipRoportFramShadow(this);
    busyOverlay->hide();
    auto *overlay = new BasicOverlayLayout(GetContentWidget());
    overlay->setSpacing(0);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addWidget(body);
    overlay->addWidget(busyOverlay);

    connect(this, &BasicDialog::CloseWnd, this, &UIMessageGroupEditForm::OnCancel);
    connect(submitButton, &QPushButton::clicked, this, &UIMessageGroupEditForm::OnSubmit);
    connect(cancelButton, &QPushButton::clicked, this, &UIMessageGroupEditForm::OnCancel);
    connect(groupNameEdit, &QLineEdit::textChanged, this, &UIMessageGroupEditForm::onGroupNameTextChanged);
    connect(oneWaySwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onOneWayMessageCheckStateChanged);
    connect(oneWaySwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onOneWayMessageClicked);
    connect(accessRequestSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onAccessRequestCheckStateChanged);
    connect(invitationSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onInvitationCheckStateChanged);
    connect(vipPicker, &TLVIPVerification::VipCodeVerificationFailed, this,
            &UIMessageGroupEditForm::onVipCodeVerificationFailed);
    connect(vipPicker, &TLVIPVerification::VipCodechange, this, &UIMessageGroupEditForm::onVipCodechange);
    connect(panicSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onPanicCheckStateChanged);
    connect(panicSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onPanicCheckClicked);
    connect(gpsSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onGpsCheckStateChanged);
    connect(gpsSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onGpsCheckClicked);
    connect(checkInSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onCheckInstateChanged);
    connect(checkInSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onCheckInClicked);
    connect(mapShareSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onMapShareStateChanged);
    connect(mapShareSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onMapShareClicked);
    connect(emailSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onEmailCheckStateChanged);
    connect(emailSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onEmailClicked);
    connect(smsSwitch, &QCheckBox::stateChanged, this, &UIMessageGroupEditForm::onSmsCheckStateChanged);
    connect(smsSwitch, &QCheckBox::clicked, this, &UIMessageGroupEditForm::onSMSClicked);
    connect(alertPage, &TLMessageEditAlertList::OnAlertCheckBoxClicked, this,
            &UIMessageGroupEditForm::onAlertCheckBoxClicked, Qt::QueuedConnection);
    connect(reportPage, &TLMessageEditTipList::OnReportCheckBoxClicked, this,
            &UIMessageGroupEditForm::onReportCheckBoxClicked, Qt::QueuedConnection);
    connect(sectionList, &QListWidget::currentRowChanged, this, &UIMessageGroupEditForm::onLeftPanelCurrentRowChanged);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &UIMessageGroupEditForm::onVerticalScrollBarValueChanged);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackVipVerifyRes, this,
            &UIMessageGroupEditForm::onVipCodeVerified, Qt::QueuedConnection);
}

UIMessageGroupEditForm::~UIMessageGroupEditForm() = default;

UIMessageGroupEditForm::FeatureRow UIMessageGroupEditForm::AddFeatureRow(QLayout *layout, const QString &title, bool on,
                                                                         const QString &explain)
{
    auto *page = layout->parentWidget();
    const double s = GetDpiScale();
    FeatureRow row{MakeFormTitle(title, page), MakeThemedSwitch(page), MakeExplainLabel(explain, page)};
    row.box->setChecked(on);
    row.explain->setWordWrap(true);
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(row.title);
    line->addSpacing(int(10 * s));
    line->addWidget(row.box);
    line->addStretch();
    auto *box = static_cast<QVBoxLayout *>(layout);
    box->addLayout(line);
    box->addSpacing(int(5 * s));
    box->addWidget(row.explain);
    return row;
}

QWidget *UIMessageGroupEditForm::BuildBasicPage()
{
    const double s = GetDpiScale();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(int(20 * s));
    layout->addWidget(MakeFormTitle(tr("Group Name"), page));
    layout->addSpacing(int(5 * s));
    groupNameEdit = new TLLineEdit(page);
    groupNameEdit->setFont(ScaledPixelFont(groupNameEdit, 14, s));
    groupNameEdit->SetMaxLength(64, false);
    groupNameEdit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px; "
        "border-style: inset;padding-left:10px; padding-right:10px;"));
    groupNameEdit->SetScaledFixedSize(460, 30);
    groupNameEdit->setPlaceholderText(tr("Please enter group name"));
    layout->addWidget(groupNameEdit);
    layout->addSpacing(int(20 * s));

    m_oneWay = AddFeatureRow(layout, tr("One-Way Message"), false, SwitchText(kOneWayTexts, 0));
    layout->addSpacing(int(20 * s));
    m_access = AddFeatureRow(layout, tr("Access Request"), true, SwitchText(kAccessTexts, 1));
    m_access.explain->setMaximumWidth(int(460 * s));
    layout->addSpacing(int(20 * s));
    m_invitation = AddFeatureRow(layout, tr("Group Invitation"), false, SwitchText(kInvitationTexts, 0));
    layout->addSpacing(int(20 * s));

    auto *vipRow = new QHBoxLayout;
    vipRow->setSpacing(int(5 * s));
    vipRow->setContentsMargins(0, 0, 0, 0);
    vipRow->addWidget(MakeFormTitle(tr("VIP"), page));
    auto *icon = new BasicDpiAwareWidget<QPushButton>(page);
    icon->setIcon(QIcon(QPixmap(QStringLiteral(":/common/vip_checke_icon.png"))
                            .scaled(QSize(18, 18) * s, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon->SetScaledFixedSize(18, 18);
    icon->SetScaledIconSize(QSize(18, 18));
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    icon->hide();
    vipVerifiedIcon = icon;
    vipCheckingLabel = new QLabel(page);
    m_checkingMovie->setScaledSize(QSize(20, 20) * s);
    vipCheckingLabel->setMovie(m_checkingMovie);
    vipCheckingLabel->hide();
    vipStatusLabel = MakeExplainLabel(tr("Verifying..."), page);
    vipStatusLabel->hide();
    vipNameLabel = MakeExplainLabel(tr("Not Configured"), page);
    vipNameLabel->hide();
    vipRow->addWidget(vipVerifiedIcon);
    vipRow->addWidget(vipCheckingLabel);
    vipRow->addWidget(vipStatusLabel);
    vipRow->addSpacing(int(10 * s));
    vipRow->addWidget(vipNameLabel);
    vipRow->addStretch();
    layout->addLayout(vipRow);
    layout->addSpacing(int(5 * s));
    vipPicker = new TLVIPVerification(page);
    vipPicker->setFixedWidth(int(460 * s));
    layout->addWidget(vipPicker);
    layout->addSpacing(int(20 * s));

    panicBlock = new QWidget(page);
    auto *panicLayout = new QVBoxLayout(panicBlock);
    panicLayout->setSpacing(0);
    panicLayout->setContentsMargins(0, 0, 0, 0);
    m_panic = AddFeatureRow(panicLayout, tr("Panic"), true, SwitchText(kPanicTexts, 1));
    panicLayout->addSpacing(int(20 * s));
    m_gps = AddFeatureRow(panicLayout, tr("GPS Permission"), true, SwitchText(kGpsTexts, 1));
    panicLayout->addSpacing(int(20 * s));
    layout->addWidget(panicBlock);

    m_checkIn = AddFeatureRow(layout, tr("Check In"), false, SwitchText(kCheckInTexts, 0));
    m_checkIn.SetEnabled(false);
    layout->addSpacing(int(20 * s));
    m_mapShare = AddFeatureRow(layout, tr("Map Sharing"), false, SwitchText(kMapShareTexts, 0));
    m_mapShare.explain->setFixedWidth(int(460 * s));
    layout->addSpacing(int(20 * s));
    const QString email = tr("Email@UIMessageGroupEditForm").remove(QStringLiteral("@UIMessageGroupEditForm"));
    m_email = AddFeatureRow(layout, email, false, tr(kEmailOff));
    m_email.SetEnabled(false);
    layout->addSpacing(int(20 * s));
    m_sms = AddFeatureRow(layout, tr("SMS"), false, tr(kSmsOff));
    m_sms.SetEnabled(false);
    layout->addStretch();

    oneWaySwitch = m_oneWay.box;
    accessRequestSwitch = m_access.box;
    invitationSwitch = m_invitation.box;
    panicSwitch = m_panic.box;
    gpsSwitch = m_gps.box;
    checkInSwitch = m_checkIn.box;
    mapShareSwitch = m_mapShare.box;
    emailSwitch = m_email.box;
    smsSwitch = m_sms.box;
    return page;
}

void UIMessageGroupEditForm::SetCheckInEnabled(bool enabled)
{
    m_checkIn.SetEnabled(enabled);
}

void UIMessageGroupEditForm::SetMapShareEnabled(bool enabled)
{
    m_mapShare.SetEnabled(enabled);
}

void UIMessageGroupEditForm::SetEmailEnabled(bool enabled)
{
    m_email.SetEnabled(enabled);
}

void UIMessageGroupEditForm::SetSmsEnabled(bool enabled)
{
    m_sms.SetEnabled(enabled);
}

void UIMessageGroupEditForm::SetPanicBlockEnabled(bool enabled)
{
    panicBlock->setEnabled(enabled);
}

void UIMessageGroupEditForm::SetManagersPageVisible(bool visible)
{
    sectionList->item(Managers)->setHidden(!visible);
    managersPage->setVisible(visible);
}

void UIMessageGroupEditForm::SetMembersPageVisible(bool visible)
{
    sectionList->item(Members)->setHidden(!visible);
    membersPage->setVisible(visible);
}

void UIMessageGroupEditForm::SetSubmitText(const QString &text)
{
    submitButton->setText(text);
}

void UIMessageGroupEditForm::SetVipSelectable(bool selectable)
{
    vipPicker->setVisible(selectable);
    vipNameLabel->setVisible(!selectable);
}

void UIMessageGroupEditForm::SetVipCode(const QString &code)
{
    vipCode = code;
    vipPicker->SetVipCode(code);
    if (vipNameLabel->isVisibleTo(this))
        vipNameLabel->setText(code.isEmpty() ? tr("Not Configured") : code);
}

bool UIMessageGroupEditForm::IsAlertChecked() const
{
    return alertPage->IsAlertChecked();
}

UI_MessageBoxModal *UIMessageGroupEditForm::QuitConfirmation()
{
    return ShowModalMessageBoxRaised(tr("Notification"), tr("Are you sure you want to quit without saving?"),
                                     QMessageBox::Ok | QMessageBox::Cancel, this, 0);
}

void UIMessageGroupEditForm::ShowBusy(bool busy)
{
    busyOverlay->setVisible(busy);
    busyOverlay->Spinner()->SetPlaying(busy);
}

QHash<QString, NoticeGroupAlertDefineInfo> UIMessageGroupEditForm::GetAlertTypeDefines(int op) const
{
    QHash<QString, NoticeGroupAlertDefineInfo> defines;
    for (const TLAlertTypeDefineItem *item : qAsConst(alertPage->alertTypeItems)) {
        const AlertTypeDefineInfo &row = item->Define();
        defines.insert(row.alert_name, {row.sound_type, row.customize_name, row.sender_type, row.alert_name, quint8(op)});
    }
    return defines;
}

QHash<QString, NoticeGroupAlertDefineInfo> UIMessageGroupEditForm::GetLoadedAlertTypeDefines(int op) const
{
    QHash<QString, NoticeGroupAlertDefineInfo> defines;
    for (const AlertTypeDefineInfo &row : qAsConst(alertPage->loadedAlertTypeDefines))
        defines.insert(row.alert_name, {row.sound_type, row.customize_name, row.sender_type, row.alert_name, quint8(op)});
    return defines;
}

namespace {

NoticeGroupTipDefineInfo TipDefine(const EditTipDefineInfo &row, int op)
{
    return {row.type,           row.file_name,        row.file_url, row.recver_arr.size(), row.recver_arr,
            quint8(row.delete_property), quint8(op), row.priority, row.define_type};
}

} // namespace

QHash<QString, NoticeGroupTipDefineInfo> UIMessageGroupEditForm::GetTipDefines(int op) const
{
    QHash<QString, NoticeGroupTipDefineInfo> defines;
    for (const TLEditTipDefine *row : qAsConst(reportPage->tipDefineItems))
        defines.insert(row->Define().type.toLower(), TipDefine(row->Define(), op));
    return defines;
}

QHash<QString, NoticeGroupTipDefineInfo> UIMessageGroupEditForm::GetLoadedTipDefines(int op) const
{
    QHash<QString, NoticeGroupTipDefineInfo> defines;
    for (const EditTipDefineInfo &row : qAsConst(reportPage->loadedTipDefines))
        defines.insert(row.type.toLower(), TipDefine(row, op));
    return defines;
}

void UIMessageGroupEditForm::onGroupNameTextChanged(const QString &text)
{
    submitButton->SetDisabled(text.trimmed().isEmpty());
}

QWidget *UIMessageGroupEditForm::PageContainer(int row) const
{
    return row >= 0 && row < m_pages.size() ? m_pages.at(row) : nullptr;
}

void UIMessageGroupEditForm::ScrollToPage(int row)
{
    if (QWidget *container = PageContainer(row))
        scrollArea->verticalScrollBar()->setSliderPosition(container->y());
}

void UIMessageGroupEditForm::onLeftPanelCurrentRowChanged(int row)
{
    scrollSyncSuppressed = true;
    ScrollToPage(row);
}

void UIMessageGroupEditForm::onVerticalScrollBarValueChanged(int)
{
    if (scrollSyncSuppressed) {
        scrollSyncSuppressed = false;
        return;
    }
    vipPicker->closeBasicComboxPopup();
    int shown = -1;
    for (int row = 0; row < m_pages.size() && shown < 0; ++row)
        if (!m_pages.at(row)->visibleRegion().isEmpty())
            shown = row;
    for (int row = 0; row < sectionList->count(); ++row)
        sectionList->item(row)->setSelected(row == shown);
}

void UIMessageGroupEditForm::onOneWayMessageCheckStateChanged(int state)
{
    m_oneWay.explain->setText(SwitchText(kOneWayTexts, state));
    alertPage->SetOneWayMessage(state != 0);
    if (state) {
        panicSwitch->setChecked(false);
        gpsSwitch->setChecked(false);
        panicBlock->setEnabled(false);
        return;
    }
    if (!vipId.isEmpty()) {
        BllGetGroupVipInfoStructOut info;
        BLLController::GetInstance()->BllGetGroupVipInfo(vipId, &info);
        panicBlock->setEnabled(info.vip_purview.contains(8));
    } else {
        panicBlock->setEnabled(loadedGroupState.msg_type_arr.contains(8) && loadedGroupState.vip_id.isEmpty());
    }
}

void UIMessageGroupEditForm::onOneWayMessageClicked(bool on)
{
    if (!on || !alertPage->IsAlertChecked())
        return;
    for (const TLAlertTypeDefineItem *row : qAsConst(alertPage->alertTypeItems)) {
        if (row->Define().sender_type == 1) {
            ShowModalMessageBox(tr("Notification"),
                                tr("Failed to switch on One-Way Message, as some Alert Type(s) are set to allow "
                                   "message group members to send Alert(s)."),
                                QMessageBox::Ok, this);
            oneWaySwitch->setChecked(false);
            return;
        }
    }
}

void UIMessageGroupEditForm::onAccessRequestCheckStateChanged(int state)
{
    m_access.explain->setText(SwitchText(kAccessTexts, state));
}

void UIMessageGroupEditForm::onInvitationCheckStateChanged(int state)
{
    m_invitation.explain->setText(SwitchText(kInvitationTexts, state));
}

void UIMessageGroupEditForm::onPanicCheckStateChanged(int state)
{
    gpsSwitch->setChecked(state != 0);
    m_gps.SetEnabled(state != 0);
    m_panic.explain->setText(SwitchText(kPanicTexts, state));
}

void UIMessageGroupEditForm::onPanicCheckClicked(bool on)
{
    panicWanted = on;
    gpsWanted = on;
}

void UIMessageGroupEditForm::onGpsCheckStateChanged(int state)
{
    m_gps.explain->setText(SwitchText(kGpsTexts, state));
}

void UIMessageGroupEditForm::onGpsCheckClicked(bool on)
{
    gpsWanted = on;
}

void UIMessageGroupEditForm::onCheckInstateChanged(int state)
{
    m_checkIn.explain->setText(SwitchText(kCheckInTexts, state));
}

void UIMessageGroupEditForm::onCheckInClicked(bool on)
{
    checkInWanted = on;
    if (on)
        return;
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(
        tr("Notification"),
        tr("Switching off the Check In will delete all current templates. Are you sure you want to continue?"),
        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseCancel, this, &UIMessageGroupEditForm::onChooseCancel);
}

void UIMessageGroupEditForm::onChooseCancel()
{
    checkInWanted = true;
    checkInSwitch->setChecked(true);
}

void UIMessageGroupEditForm::onMapShareStateChanged(int state)
{
    m_mapShare.explain->setText(SwitchText(kMapShareTexts, state));
}

void UIMessageGroupEditForm::onMapShareClicked(bool on)
{
    mapShareWanted = on;
    if (on)
        return;
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(
        tr("Notification"),
        tr("If some maps in this group are currently being shared, turning off this feature will immediately stop "
           "the maps from being shared. Are you sure you want to turn it off? "),
        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseCancel, this, &UIMessageGroupEditForm::onMapChooseCancel);
}

void UIMessageGroupEditForm::onMapChooseCancel()
{
    mapShareWanted = true;
    mapShareSwitch->setChecked(true);
}

void UIMessageGroupEditForm::onEmailCheckStateChanged(int state)
{
    m_email.explain->setText(state ? QString() : tr(kEmailOff));
    m_email.explain->setVisible(!state);
}

void UIMessageGroupEditForm::onEmailClicked(bool on)
{
    emailWanted = on;
}

void UIMessageGroupEditForm::onSmsCheckStateChanged(int state)
{
    m_sms.explain->setText(state ? QString() : tr(kSmsOff));
    m_sms.explain->setVisible(!state);
}

void UIMessageGroupEditForm::onSMSClicked(bool on)
{
    smsWanted = on;
}

void UIMessageGroupEditForm::onAlertCheckBoxClicked(bool on)
{
    if (on)
        ScrollToPage(Alert);
    alertWanted = on;
}

void UIMessageGroupEditForm::onReportCheckBoxClicked(bool on)
{
    if (on)
        ScrollToPage(Report);
}

void UIMessageGroupEditForm::ShowVipStatus(int state)
{
    vipState = state;
    vipVerifiedIcon->setVisible(state == 2);
    vipStatusLabel->setVisible(state != 0);
    vipStatusLabel->setText(state == 2 ? tr("Verified") : tr("Verifying..."));
}

void UIMessageGroupEditForm::SetCheckingAnimation(bool running)
{
    vipCheckingLabel->setVisible(running);
    if (running)
        m_checkingMovie->start();
    else
        m_checkingMovie->stop();
    vipPicker->setEnabled(!running);
    vipPicker->SetVerifying(running);
}

void UIMessageGroupEditForm::SetVipVerified(bool verified)
{
    if (verified) {
        vipVerified = true;
        ShowVipStatus(2);
        return;
    }
    vipVerified = false;
    ShowVipStatus(0);
    alertPage->SetAlertEnabled(true);
    checkInSwitch->setChecked(false);
    m_checkIn.SetEnabled(false);
    smsSwitch->setChecked(false);
    m_sms.SetEnabled(false);
    emailSwitch->setChecked(false);
    m_email.SetEnabled(false);
    vipId.clear();
    vipCode.clear();
    reportPage->vipId.clear();
    reportPage->groupId = loadedGroupState.group_id;
    ApplyVipIdToPages(QString());
    const bool ownPanic = loadedGroupState.msg_type_arr.contains(8) && loadedGroupState.vip_id.isEmpty();
    if (ownPanic && oneWaySwitch->isChecked())
        return;
    panicSwitch->setChecked(false);
    panicBlock->setEnabled(ownPanic);
}

void UIMessageGroupEditForm::ApplyVipIdToPages(const QString &id)
{
    if (id.isEmpty()) {
        managersPage->AddButton()->hide();
        membersPage->AddButton()->hide();
        alertPage->SetVipGroup(false);
        alertPage->SetVipInfo(false, QString());
        return;
    }
    alertPage->SetVipGroup(true);
    alertPage->SetVipInfo(true, id);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    const int at = user.account.indexOf(QLatin1Char('@'));
    const bool own = at >= 0 && user.account.mid(at + 1) == id;
    managersPage->AddButton()->setVisible(own);
    membersPage->AddButton()->setVisible(own);
}

void UIMessageGroupEditForm::onVipCodechange()
{
    SetVipVerified(false);
    ShowVipStatus(0);
    emit SigVipCodechange();
}

void UIMessageGroupEditForm::onVipCodeVerificationFailed(qulonglong req_seq_id)
{
    if (req_seq_id != 0) {
        pendingVipVerifyIds.append(qint64(req_seq_id));
        SetCheckingAnimation(true);
        ShowVipStatus(1);
        return;
    }
    SetCheckingAnimation(false);
    ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
}

void UIMessageGroupEditForm::onVipCodeVerified(CallbackVipVerifyResStructOut reply)
{
    if (pendingVipVerifyIds.removeAll(reply.req_seq_id) == 0)
        return;
    if (reply.verify_type == 2) {
        if (reply.result != 1)
            return;
        VipCodeNameCache.insert(reply.vip_code, reply.vip_code_name);
        if (reply.vip_code == vipCode) {
            vipId = reply.vip_id;
            if (vipPicker->isVisibleTo(this))
                vipPicker->RefreshVipName();
            if (vipNameLabel->isVisibleTo(this) && VipCodeNameCache.contains(vipCode))
                vipNameLabel->setText(VipCodeNameCache.value(vipCode));
        }
        return;
    }
    SetCheckingAnimation(false);
    if (reply.result == 1) {
        const QList<quint8> &purview = reply.purview;
        ShowVipStatus(2);
        ApplyVipIdToPages(reply.vip_id);
        vipId = reply.vip_id;
        vipCode = reply.vip_code;
        reportPage->vipId = reply.vip_id;
        vipVerified = true;
        vipPicker->SetPasswordEntryVisible(false);
        alertPage->SetAlertEnabled(purview.contains(1));
        if (reply.vip_id == lastVerifiedVipId)
            alertPage->SetAlertChecked(alertWanted);
        else
            lastVerifiedVipId = reply.vip_id;
        SetCheckInEnabled(purview.contains(7));
        checkInSwitch->setChecked(purview.contains(7) && checkInWanted);
        SetSmsEnabled(purview.contains(6));
        smsWanted = smsWanted && purview.contains(6);
        smsSwitch->setChecked(smsWanted);
        SetEmailEnabled(purview.contains(5));
        emailWanted = emailWanted && purview.contains(5);
        emailSwitch->setChecked(emailWanted);
        if (purview.contains(8) && !oneWaySwitch->isChecked()) {
            panicBlock->setEnabled(true);
            panicSwitch->setChecked(panicWanted);
            gpsSwitch->setChecked(gpsWanted);
        } else {
            panicSwitch->setChecked(false);
            panicWanted = false;
            gpsSwitch->setChecked(false);
            gpsWanted = false;
            panicBlock->setEnabled(false);
        }
        SetMapShareEnabled(purview.contains(9));
        mapShareSwitch->setChecked(purview.contains(9) && mapShareWanted);
        VipCodeNameCache.insert(reply.vip_code, reply.vip_code_name);
    } else {
        ShowVipStatus(0);
        ApplyVipIdToPages(QString());
        QString text;
        if (reply.result == 5006)
            text = tr("Sorry, the VIP code is incorrect.");
        else if (reply.result == 5007)
            text = tr("Invalid VIP password. The building and organization passwords can be found and managed under "
                      "the ORGANIZATION menu in your console.");
        else
            text = tr("Sorry, operation failed, please try again.");
        ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
    }
    emit SigVipVerifyStatus();
}

void UIMessageGroupEditForm::onVipCheckingStatus(int state)
{
    if (state >= 0 && state <= 2)
        ShowVipStatus(state);
    else
        vipState = state;
}

void UIMessageGroupEditForm::vipCheckingMovieVisibel(bool result)
{
    SetCheckingAnimation(result);
}

void UIMessageGroupEditForm::onVipVerificationChange()
{
    vipPicker->closeBasicComboxPopup();
}

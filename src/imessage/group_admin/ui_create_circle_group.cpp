#include "ui_create_circle_group.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_circle_form_parts.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

UICreateCircleGroup *g_instance = nullptr;

constexpr quint8 kCircleGroupType = 1;
constexpr quint8 kCircleSubtype = 8;
constexpr quint8 kPanicMessageType = 8;
constexpr quint8 kSwitchOn = 1;

// The widget's font at the pixel size given, times the DPI scale.
template <typename Widget>
void SetPixelFont(BasicDpiAwareWidget<Widget> *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->SetScaledFont(font);
}

QLabel *NewLabel(const QString &text, int pixels, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    SetPixelFont(label, pixels);
    return label;
}

} // namespace

UICreateCircleGroup *UICreateCircleGroup::getInstance()
{
    if (!g_instance)
        g_instance = new UICreateCircleGroup;
    return g_instance;
}

bool UICreateCircleGroup::HasInstance()
{
    return g_instance != nullptr;
}

UICreateCircleGroup::UICreateCircleGroup()
    : BasicDialog(nullptr, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , m_busy(new TLMessageTipRoportFramShadow(this))
{
    const double scale = GetDpiScale();
    setWindowFlags(windowFlags() | Qt::Window);
    SetTitle(tr("Create Circle"));
    HideMaxButton();
    SetTitleIconVisible(false);
    SetFrameFixedWidth(500);
    setMinimumHeight(ScaleTruncated(330, scale));
    SetFrameContentsMargins(0, 0, 0, 0);
    SetScaledSpacing(0);

    auto *content = new BasicDpiAwareWidget<QWidget>(this);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(20, scale), ScaleTruncated(20, scale),
                               ScaleTruncated(15, scale));

    QLabel *nameLabel = NewLabel(tr("Circle Name"), 14, content);
    nameLabel->setFixedHeight(ScaleTruncated(20, scale));
    m_nameEdit = NewCircleNameEdit(content);

    auto switchRow = [&](const QString &caption, QCheckBox *box) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        QLabel *label = NewLabel(caption, 14, content);
        label->setFixedHeight(ScaleTruncated(20, scale));
        row->addWidget(label);
        row->addSpacing(ScaleTruncated(10, scale));
        row->addWidget(box);
        row->addStretch();
        box->setChecked(true);
        return row;
    };
    m_accessSwitch = NewThemedSwitch(content);
    m_invitationSwitch = NewThemedSwitch(content);
    m_accessExplanation = NewLabel(CircleAccessRequestText(true), 12, content);
    m_accessExplanation->setObjectName(QStringLiteral("explain"));
    m_accessExplanation->setWordWrap(true);
    m_invitationExplanation = NewLabel(CircleInvitationText(true), 12, content);
    m_invitationExplanation->setObjectName(QStringLiteral("explain"));

    m_cancel = new BasicButton(tr("Cancel"), 2, 4, content);
    m_submit = new BasicButton(tr("Submit"), 0, 4, content);
    m_submit->SetEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_submit);
    buttons->addStretch(2);

    column->addWidget(nameLabel);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addWidget(m_nameEdit);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addLayout(switchRow(tr("Access Request"), m_accessSwitch));
    column->addWidget(m_accessExplanation);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addLayout(switchRow(tr("Group Invitation"), m_invitationSwitch));
    column->addWidget(m_invitationExplanation);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addStretch();
    column->addLayout(buttons);
    column->addStretch();

    auto *stack = new BasicOverlayLayout(GetContentWidget());
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(content);
    stack->addWidget(m_busy);
    m_busy->hide();

    connect(m_cancel, &QPushButton::clicked, this, &UICreateCircleGroup::onCancelBtnClicked);
    connect(m_accessSwitch, &QCheckBox::clicked, this, &UICreateCircleGroup::onAccessRequestCheckboxBtnClicked);
    connect(m_invitationSwitch, &QCheckBox::stateChanged, this, &UICreateCircleGroup::onInvitationCheckbox);
    connect(m_submit, &QPushButton::clicked, this, &UICreateCircleGroup::onSubmitBtnClicked);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &UICreateCircleGroup::onTextChange);
    connect(this, &BasicDialog::CloseWnd, this, &UICreateCircleGroup::onCloseDlg);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupCreateRes, this,
            &UICreateCircleGroup::onGroupCreateResult);
}

UICreateCircleGroup::~UICreateCircleGroup()
{
    if (g_instance == this)
        g_instance = nullptr;
}

BllNoticeGroupEditStructIn UICreateCircleGroup::CircleRequest() const
{
    BllNoticeGroupEditStructIn in;
    in.group_type = kCircleGroupType;
    in.group_subtype = kCircleSubtype;
    in.group_name = m_nameEdit->text();
    NoticeGroupMsgTypeInfo panic;
    panic.info_type = kPanicMessageType;
    panic.operate_type = kSwitchOn;
    in.msg_type_arr = QList<NoticeGroupMsgTypeInfo>{panic};
    in.verify_property = m_accessSwitch->isChecked() ? 1 : 0;
    in.gps = kSwitchOn;
    in.invitation_switch = m_invitationSwitch->isChecked() ? 1 : 0;
    return in;
}

bool UICreateCircleGroup::IsWaiting() const
{
    return !m_busy->isHidden();
}

void UICreateCircleGroup::onCloseDlg()
{
    TL_LOG_INFO << "onCloseDlg";
    askBeforeLeaving();
}

void UICreateCircleGroup::onCancelBtnClicked()
{
    TL_LOG_INFO << "onCancelBtnClicked";
    askBeforeLeaving();
}

void UICreateCircleGroup::askBeforeLeaving()
{
    UI_MessageBoxModal *box = ShowModalMessageBoxRaised(tr("Notification"),
                                                        tr("Are you sure you want to quit without saving?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &UICreateCircleGroup::onChooseOk);
}

void UICreateCircleGroup::onChooseOk()
{
    closeForGood();
}

void UICreateCircleGroup::closeForGood()
{
    close();
    deleteLater();
    if (g_instance == this)
        g_instance = nullptr;
}

void UICreateCircleGroup::onAccessRequestCheckboxBtnClicked()
{
    m_accessExplanation->setText(CircleAccessRequestText(m_accessSwitch->isChecked()));
}

void UICreateCircleGroup::onInvitationCheckbox(int state)
{
    m_invitationExplanation->setText(CircleInvitationText(state != 0));
}

void UICreateCircleGroup::onTextChange(QString text)
{
    m_submit->SetEnabled(!text.trimmed().isEmpty());
}

void UICreateCircleGroup::onSubmitBtnClicked()
{
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    TL_LOG_INFO << "onSubmitBtnClicked";
    m_busy->show();
    m_busy->raise();
    m_busy->Spinner()->SetPlaying(true);
    quint64 seqId = 0;
    BLLController::GetInstance()->BllNoticeGroupCreate(CircleRequest(), &seqId);
    m_pendingSeqId = seqId;
    TL_LOG_INFO << "onSubmitBtnClicked: " << seqId;
    if (seqId == 0) {
        onCloseUIMessageSendingBox();
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to create the group."));
    }
}

void UICreateCircleGroup::onGroupCreateResult(CallbackNoticeGroupEditResStructOut tag)
{
    if (m_pendingSeqId == 0 || static_cast<quint64>(tag.res_seq_id) != m_pendingSeqId)
        return;
    m_pendingSeqId = 0;
    TL_LOG_INFO << "onGroupCreateResult: " << tag.result;
    onCloseUIMessageSendingBox();
    if (tag.result != 1) {
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to create the group."));
        return;
    }
    NewlyCreatedGroupIds.insert(tag.group_id);
    closeForGood();
}

void UICreateCircleGroup::onCloseUIMessageSendingBox()
{
    m_busy->hide();
    m_busy->Spinner()->SetPlaying(false);
}

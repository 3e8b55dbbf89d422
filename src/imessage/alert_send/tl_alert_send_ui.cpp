#include "tl_alert_send_ui.h"

#include "tl_basic_button.h"
#include "tl_message_bst_alert_enhancement.h"

#include <QTimer>
#include <QVBoxLayout>

TLAlertSendUI::TLAlertSendUI(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    qRegisterMetaType<BllV50AlertSendStruct>("BllV50AlertSendStruct");
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Alert"));
    SetFrameFixedSize(440, 560);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLAlertSendUI::~TLAlertSendUI() = default;

void TLAlertSendUI::ShowAlertSend(const BllV50AlertSendStruct &request)
{
    m_request = request;
    if (m_groupState.broadcast_alert_switch == 0) {
        // The information page is the wizard's own; the plain box asks instead.
        QTimer::singleShot(0, this, [this] { emit SigSendNextAlertType(m_request); });
        return;
    }
    if (!m_groupPage) {
        m_groupPage = new TLMessageBstAlertEnhancement(this);
        m_groupPage->BackButton()->hide();
        auto *layout = new QVBoxLayout(GetContentWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_groupPage);
        connect(m_groupPage, &TLMessageBstAlertEnhancement::SigAlertNext, this,
                &TLAlertSendUI::onAlertSendGroupListSendAlert);
    }
    QList<BroadcastAlertGroupInfo> preselected;
    for (const AlertScopeInfo &scope : qAsConst(m_request.alert_scope)) {
        BroadcastAlertGroupInfo group;
        group.group_id = scope.group_id;
        group.group_name = scope.group_name;
        preselected.append(group);
    }
    m_groupPage->SetGroupInfo(m_groupState);
    m_groupPage->SetSelectedGroups(preselected);
}

void TLAlertSendUI::onAlertSendGroupListSendAlert()
{
    m_request.alert_scope.clear();
    for (const BroadcastAlertGroupInfo &group : m_groupPage->GetSelectedGroups())
        m_request.alert_scope.append(AlertScopeInfo{group.group_id, group.group_name, group.is_group_e911});
    m_request.scope_selected = true;
    emit SigSendNextAlertType(m_request);
}

#include "tl_message_info_frame.h"

#include "alert_send/tl_message_alert_info_send.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_tip_roport_fram.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

enum Tab
{
    ChatTab = 0,
    AlertTab = 1,
};

} // namespace

// The group workspace's own issue builds its tabs and conversation; until
// then the workspace offers the Chat tab's place and the Alert tab.
TLMessageInfoFrame::TLMessageInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_reportPage(new TLMessageTipRoportFram(this))
    , m_tabs(new QTabBar(this))
    , m_pages(new QStackedWidget(this))
{
    m_reportPage->hide();
    m_tabs->addTab(tr("Chat"));
    m_tabs->addTab(tr("Alert"));
    m_pages->addWidget(new QWidget());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages);
    connect(m_tabs, &QTabBar::currentChanged, this, &TLMessageInfoFrame::onTabChanged);
}

TLMessageInfoFrame::~TLMessageInfoFrame() = default;

bool TLMessageInfoFrame::IsChatTabSelected() const
{
    return m_tabs->currentIndex() == ChatTab;
}

void TLMessageInfoFrame::SetGroupState(const MessageGroupStateInfoStruct &state)
{
    m_state = state;
    onUpdataAlertType();
}

void TLMessageInfoFrame::onTabChanged(int index)
{
    if (index == AlertTab)
        onShowAlertSend();
    else
        m_pages->setCurrentIndex(0);
}

void TLMessageInfoFrame::onShowAlertSend()
{
    if (!m_alertPage) {
        m_alertPage = new TLMessageAlertInfoSend(this);
        connect(m_alertPage, &TLMessageAlertInfoSend::SigSendAlertType, this, &TLMessageInfoFrame::onSendAlertType);
        m_alertPage->SetGroupState(m_state);
        m_alertPage->onUpdataAlertTypeItem();
        m_pages->addWidget(m_alertPage);
    }
    m_pages->setCurrentWidget(m_alertPage);
}

void TLMessageInfoFrame::onUpdataAlertType()
{
    if (!m_alertPage)
        return;
    m_alertPage->SetGroupState(m_state);
    m_alertPage->onUpdataAlertTypeItem();
}

void TLMessageInfoFrame::onSendAlertType(BllV50AlertSendStruct tag)
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    m_alertRequest = tag;
    m_alertRequest.msg = tr("%1 send %2 alert.").arg(user.user_name, tag.alert_type);
    m_alertPage->onClearAlertItemSatus();
    m_tabs->setCurrentIndex(ChatTab);
    // The conversation sends it once it exists.
    TL_LOG_INFO << "alert to send:" << m_alertRequest.group_id << m_alertRequest.alert_type << m_alertRequest.drill
                << m_alertRequest.alert_scope.size();
}

void TLMessageInfoFrame::onShowReportProcess()
{
    TL_LOG_INFO << "TLMessageInfoFrame::onShowReportProcess";
}

// The conversation comes with the group workspace; until then sharing is logged.
void TLMessageInfoFrame::ForwardNewsIntoGroup(const BLLForwardNewsInfoStructOut &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ForwardNewsIntoGroup" << info.group_id << info.news_id;
}

void TLMessageInfoFrame::ShowAudioPlaying(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioPlaying" << info.group_id << info.sql_id;
}

void TLMessageInfoFrame::ShowAudioStopped(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioStopped" << info.group_id << info.sql_id;
}

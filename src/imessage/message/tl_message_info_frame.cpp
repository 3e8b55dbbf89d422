#include "tl_message_info_frame.h"

#include "alert_send/tl_message_alert_info_send.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_notice_info_frame.h"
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

// The group workspace's own issue builds its tab row; until then the
// workspace offers the Chat tab (the conversation) and the Alert tab.
TLMessageInfoFrame::TLMessageInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_tabs(new QTabBar(this))
    , m_viewStack(new QStackedWidget(this))
    , m_reportPage(new TLMessageTipRoportFram(this))
{
    m_reportPage->hide();
    m_tabs->addTab(tr("Chat"));
    m_tabs->addTab(tr("Alert"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_viewStack);
    connect(m_tabs, &QTabBar::currentChanged, this, &TLMessageInfoFrame::onTabChanged);
}

void TLMessageInfoFrame::SetGroupInfo(const MessageGroupStateInfoStruct &info)
{
    m_groupInfo = info;
    onUpdataAlertType();
}

// The conversation's set-up order: state, members, user, page, whole-group
// conversation (reduced for a template chat, a circle's own mode, with the
// managers' conversation for a manager), then the tabs and panes.
void TLMessageInfoFrame::InitNoticeFrame()
{
    using F = TLMessageNoticeInfoFrame;
    m_noticeFrame = new TLMessageNoticeInfoFrame(this);
    connect(m_noticeFrame, &F::SigSendInfo, this, &TLMessageInfoFrame::SigSendInfo);
    connect(m_noticeFrame, &F::SigForwardNewInfo, this, &TLMessageInfoFrame::SigForwardNewInfo);
    connect(m_noticeFrame, &F::SigForwardCalendarInfo, this, &TLMessageInfoFrame::SigForwardCalendarInfo);
    connect(m_noticeFrame, &F::SigMediaPlayinfo, this, &TLMessageInfoFrame::SigMediaPlayinfo);
    connect(m_noticeFrame, &F::SigMediaCloseinfo, this, &TLMessageInfoFrame::SigMediaCloseinfo);
    connect(m_noticeFrame, &F::SigSendInfoRes, this, &TLMessageInfoFrame::SigSendInfoRes);
    connect(m_noticeFrame, &F::SigClearWidgetNotice, this, &TLMessageInfoFrame::SigClearWidgetNotice);
    m_noticeFrame->SetGroupInfo(m_groupInfo);
    m_noticeFrame->onReadGroupMember();
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    m_noticeFrame->SetMyUserId(user.user_id);
    m_viewStack->addWidget(m_noticeFrame);
    if (m_groupInfo.extended_group_type == 1) {
        m_noticeFrame->onAddChatMemberAllmermber(2);
    } else if (m_groupInfo.group_subtype == 8) {
        m_noticeFrame->onAddChatMemberAllmermber(1);
    } else {
        m_noticeFrame->onAddChatMemberAllmermber(0);
        if (m_groupInfo.role_type != 0)
            m_noticeFrame->onAddChatMemberAllManagers();
    }
    m_noticeFrame->onInitialization();
}

void TLMessageInfoFrame::onMessageInterfaceRefresh()
{
    TL_LOG_INFO << "onMessageInterfaceRefresh" << m_groupInfo.group_id;
    if (!m_noticeFrame)
        return;
    m_noticeFrame->SetGroupInfo(m_groupInfo);
    m_noticeFrame->onInitialization();
    m_noticeFrame->onReadGroupMember();
}

TLMessageInfoFrame::~TLMessageInfoFrame() = default;

bool TLMessageInfoFrame::IsChatTabSelected() const
{
    return m_tabs->currentIndex() == ChatTab;
}

void TLMessageInfoFrame::onTabChanged(int index)
{
    if (index == AlertTab)
        onShowAlertSend();
    else if (m_noticeFrame)
        m_viewStack->setCurrentWidget(m_noticeFrame);
}

void TLMessageInfoFrame::onShowAlertSend()
{
    if (!m_alertPage) {
        m_alertPage = new TLMessageAlertInfoSend(this);
        connect(m_alertPage, &TLMessageAlertInfoSend::SigSendAlertType, this, &TLMessageInfoFrame::onSendAlertType);
        m_alertPage->SetGroupState(m_groupInfo);
        m_alertPage->onUpdataAlertTypeItem();
        m_viewStack->addWidget(m_alertPage);
    }
    m_viewStack->setCurrentWidget(m_alertPage);
}

void TLMessageInfoFrame::onUpdataAlertType()
{
    if (!m_alertPage)
        return;
    m_alertPage->SetGroupState(m_groupInfo);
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
    TL_LOG_INFO << "alert to send:" << m_alertRequest.group_id << m_alertRequest.alert_type << m_alertRequest.drill
                << m_alertRequest.alert_scope.size();
    if (m_noticeFrame)
        m_noticeFrame->onSendAlert(m_alertRequest);
}

void TLMessageInfoFrame::onShowReportProcess()
{
    TL_LOG_INFO << "TLMessageInfoFrame::onShowReportProcess";
}

// The conversation comes with the group workspace; until then sharing is logged.
void TLMessageInfoFrame::onNoticeForwardInfo(NoticeToForwardStruct tag)
{
    if (!m_noticeFrame || static_cast<quint64>(tag.group_id) != m_groupInfo.group_id)
        return;
    m_noticeFrame->ShowGroupChat();
    m_noticeFrame->onSendInfo(tag);
}

void TLMessageInfoFrame::ForwardNewsIntoGroup(const BLLForwardNewsInfoStructOut &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ForwardNewsIntoGroup" << info.group_id << info.news_id;
    if (m_noticeFrame)
        m_noticeFrame->onForwardNews(-1, info);
}

void TLMessageInfoFrame::ForwardCalendarIntoGroup(const BLLForwardCalendarInfoStructOut &info)
{
    if (m_noticeFrame)
        m_noticeFrame->onForwardCalendar(-1, info);
}

void TLMessageInfoFrame::ShowAudioPlaying(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioPlaying" << info.group_id << info.sql_id;
}

void TLMessageInfoFrame::ShowAudioStopped(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "TLMessageInfoFrame::ShowAudioStopped" << info.group_id << info.sql_id;
}

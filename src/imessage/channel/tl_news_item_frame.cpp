#include "tl_news_item_frame.h"

#include "bridge/tl_bllcontroller.h"

#include <QLabel>

TLNewsItemFrame::TLNewsItemFrame(QWidget *parent) : TLPostItemFrame(parent), time_label_(new QLabel(this))
{
    time_label_->hide();
}

TLNewsItemFrame::~TLNewsItemFrame() = default;

void TLNewsItemFrame::SetNewsInfo(const CallbackSafetyNewsInfoStructOut &info)
{
    news_info_ = info;
}

void TLNewsItemFrame::SetConversationGroupId(qint64 group_id)
{
    conversation_group_id_ = group_id;
}

void TLNewsItemFrame::SetAvatarImage(const QString &)
{
}

void TLNewsItemFrame::RequestNewsImages()
{
    BllStartDownloadCalendarImageStructIn request;
    request.group_id = conversation_group_id_;
    request.sql_id = news_info_.sql_id;
    int result = 0;
    BLLController::GetInstance()->BllStartDownloadNewsImage(request, &result);
}

#include "tl_calendar_item_frame.h"

#include "bridge/tl_bllcontroller.h"

#include <QLabel>

TLCalendarItemFrame::TLCalendarItemFrame(QWidget *parent) : TLPostItemFrame(parent), notification_(new QLabel(this))
{
    notification_->setTextFormat(Qt::PlainText);
    notification_->setWordWrap(true);
    notification_->setStyleSheet(QStringLiteral("color:rgb(84, 84, 84);"));
    notification_->hide();
    InsertPart(notification_);
}

TLCalendarItemFrame::~TLCalendarItemFrame() = default;

void TLCalendarItemFrame::SetCalendarInfo(const NewCalendarInfoStruct &info)
{
    calendar_info_ = info;
}

void TLCalendarItemFrame::SetNotificationText()
{
    notification_->setText(calendar_info_.notification_text);
    notification_->show();
}

void TLCalendarItemFrame::onDownLoadIcon()
{
    BllStartDownloadCalendarImageStructIn request;
    request.group_id = calendar_info_.group_id;
    request.sql_id = calendar_info_.sql_id;
    int result = 0;
    BLLController::GetInstance()->BllStartDownloadCalendarImage(request, &result);
}

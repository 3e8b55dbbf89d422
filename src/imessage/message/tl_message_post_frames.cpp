#include "tl_message_post_frames.h"

#include "channel/tl_calendar_item_frame.h"
#include "channel/tl_news_item_frame.h"
#include "tl_label.h"
#include "tl_message_chat_info_item.h"

#include <QFileInfo>
#include <QLabel>

namespace {

bool Missing(const QString &path)
{
    return path.isEmpty() || !QFileInfo::exists(path);
}

QWidget *NewsFrame(TLMessageChatInfoItem *row, QWidget *parent)
{
    const CallbackSafetyNewsInfoStructOut &news = row->NewsInfo();
    auto *frame = new TLNewsItemFrame(parent);
    frame->SetDisplayMode(row->Side());
    frame->SetNominalWidth(335);
    frame->SetNewsInfo(news);
    frame->SetConversationGroupId(row->NoticeInfo().group_id);
    QObject::connect(frame, &TLNewsItemFrame::SigShareInfo, row, &TLMessageChatInfoItem::SigNewShareInfo);
    QObject::connect(frame, &TLNewsItemFrame::SigJoinGroup, row, &TLMessageChatInfoItem::SigNewJoinGroup);
    QObject::connect(frame, &TLNewsItemFrame::SigNewsItemRightClicked, row,
                     &TLMessageChatInfoItem::onSigBubbleBodyRightClicked);
    frame->TimeLabel()->hide();
    if (!news.forward_info.trimmed().isEmpty())
        frame->SetForwardText(news.forward_info);
    frame->SetOrganizationName(news.cp_org_name);
    frame->SetCreatorName(news.cp_creator);
    frame->SetSubjectText(news.subject);
    frame->SetAvatarImage(news.cp_creator_image_path);
    bool missing = Missing(news.cp_creator_image_path);
    switch (news.news_type) {
    case 1:
        if (!news.preview_image_path.isEmpty() || !news.preview_image_url.isEmpty()) {
            frame->CreateImageBubble();
            frame->SetPicturePath(news.preview_image_path);
            missing = missing || Missing(news.preview_image_path);
        }
        frame->ReadMoreLabel()->show();
        break;
    case 2:
        frame->CreateImageBubble();
        frame->SetPicturePath(news.media_image_path);
        missing = missing || Missing(news.media_image_path);
        break;
    case 3:
        frame->CreateVideoBubble();
        frame->SetVideoCoverPath(news.preview_image_path);
        missing = missing || Missing(news.preview_image_path);
        break;
    default:
        break;
    }
    if (!news.sponsors.isEmpty()) {
        frame->CreateSponsorBubble();
        frame->SetSponsorLogoPath(news.sponsors.first().sponsor_logo_path);
        missing = missing || Missing(news.sponsors.first().sponsor_logo_path);
    }
    if (missing && row->TakeImageRequest())
        frame->RequestNewsImages();
    return frame;
}

QWidget *CalendarFrame(TLMessageChatInfoItem *row, QWidget *parent)
{
    const NewCalendarInfoStruct &calendar = row->CalendarInfo();
    auto *frame = new TLCalendarItemFrame(parent);
    frame->SetDisplayMode(row->Side());
    frame->SetNominalWidth(row->Side() == 3 ? 320 : 335);
    frame->SetCalendarInfo(calendar);
    QObject::connect(frame, &TLCalendarItemFrame::SigShareInfo, row, &TLMessageChatInfoItem::SigCalendarShareInfo);
    QObject::connect(frame, &TLCalendarItemFrame::SigCalendarItemRightClicked, row,
                     &TLMessageChatInfoItem::onSigBubbleBodyRightClicked);
    if (!calendar.forward_info.trimmed().isEmpty())
        frame->SetForwardText(calendar.forward_info);
    frame->SetOrganizationName(calendar.cp_org_name);
    frame->SetCreatorName(calendar.cp_creator);
    if (calendar.calendar_type == 0)
        frame->SetNotificationText();
    frame->SetSubjectText(calendar.subject);
    bool missing = false;
    switch (calendar.calendar_type) {
    case 1:
        if (!calendar.top_image_path.isEmpty() || !calendar.top_image_url.isEmpty()) {
            frame->CreateImageBubble();
            frame->SetPicturePath(calendar.top_image_path);
            missing = Missing(calendar.top_image_path);
        }
        frame->ReadMoreLabel()->show();
        break;
    case 2:
        frame->CreateImageBubble();
        frame->SetPicturePath(calendar.media_image_path);
        missing = Missing(calendar.media_image_path);
        break;
    case 3:
        frame->CreateVideoBubble();
        frame->SetVideoCoverPath(calendar.top_image_path);
        missing = Missing(calendar.top_image_path);
        break;
    default:
        break;
    }
    if (!calendar.sponsor_logo_url.isEmpty()) {
        frame->CreateSponsorBubble();
        frame->SetSponsorLogoPath(calendar.sponsor_logo_path);
        missing = missing || Missing(calendar.sponsor_logo_path);
    }
    if (missing && row->TakeImageRequest())
        frame->onDownLoadIcon();
    return frame;
}

} // namespace

QWidget *CreatePostFrame(TLMessageChatInfoItem *row, QWidget *parent)
{
    switch (row->Content()) {
    case TLMessageChatInfoItem::ContentKind::News:
        return NewsFrame(row, parent);
    case TLMessageChatInfoItem::ContentKind::Calendar:
        return CalendarFrame(row, parent);
    default:
        return nullptr;
    }
}

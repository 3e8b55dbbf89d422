/*
 * Assembles a news post from the building blocks of the base class and ties it to its record, its
 * picture downloads and its menus. The record set by SetNewsInfo answers the base class through
 * Facts(), so it has to be in place before FillInFeed, which takes the shown texts and paths from
 * the post it is given. Pictures that arrive later come through a controller signal, are matched
 * by sql_id, written into the record and then shown. Clicks on share, join and delete leave as
 * signals for the container.
 */
#include "tl_news_item_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_post_downloaded_images.h"
#include "tl_web_address_opener.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// The more button of the header.
QPushButton *newMoreButton(QWidget *parent, double s)
{
    auto *button = new QPushButton(parent);
    // The button is 27 x 7 around an icon of 25 x 5, which leaves one logical pixel on each side.
    button->setFixedSize(ScaleRounded(27, s), ScaleRounded(7, s));
    button->setIcon(QIcon(QStringLiteral(":/message/calendar_more_cion.png")));
    button->setIconSize(ScaleSize(QSize(25, 5), s));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    return button;
}

} // namespace

TLNewsItemFrame::TLNewsItemFrame(QWidget *parent)
    : TLPostItemFrame(parent)
    , time_label_(new QLabel(this))
{
    // Registering the type under its name lets queued signals carry the record.
    qRegisterMetaType<CallbackSafetyNewsInfoStructOut>("CallbackSafetyNewsInfoStructOut");
    const double s = dpi_scale_;
    // The blocks go into one vertical layout, so the order of these calls is the order on screen.
    AddTopSpacer();
    time_label_->setFixedHeight(ScaleTruncated(25, s));
    time_label_->setAlignment(Qt::AlignCenter);
    time_label_->setFont(TextFont());
    // Style sheets know no shadows; Qt would warn once per bubble.
    time_label_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(48, 52, 61);"));
    layout_->addWidget(time_label_);
    AddForwardBlock(layout_);
    QPushButton *moreButton = newMoreButton(this, s);
    // The header row ends in a stretch, so a widget added to it now sits at the right edge.
    AddHeader(5, 0)->addWidget(moreButton);
    layout_->addSpacing(ScaleTruncated(5, s));
    AddMediaRows(Qt::Alignment());
    layout_->addSpacing(ScaleTruncated(5, s));
    AddSubjectView();
    AddReadMoreRow();
    AddGreyLine(1); // one device pixel at any scale
    layout_->addSpacing(ScaleTruncated(2, s));
    AddShareRow(QSize(20, 30));
    AddSponsorArea();

    connect(moreButton, &QPushButton::clicked, this, &TLNewsItemFrame::onMenuButton);
    // The controller is shared, so this frame also hears of downloads for other posts; the slot
    // sorts them out.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadNewsImage, this,
            &TLNewsItemFrame::onSigCallbackDownloadNewsImage);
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

void TLNewsItemFrame::FillFrom(const CallbackSafetyNewsInfoStructOut &post, bool previewKnown)
{
    // The texts and paths come from the given post, but FillMedia picks the kind of media by
    // Facts(), that is by the news_type of the stored record.
    SetOrganizationName(post.cp_org_name);
    SetCreatorName(post.cp_creator);
    SetSubjectText(post.subject);
    SetAvatarImage(post.cp_creator_image_path);
    PostMedia media;
    media.preview_known = previewKnown;
    media.preview_path = post.preview_image_path;
    media.media_path = post.media_image_path;
    // Only the first sponsor is shown, the same one whose address Facts() hands out.
    media.has_sponsor = !post.sponsors.isEmpty();
    if (media.has_sponsor)
        media.sponsor_logo_path = post.sponsors.first().sponsor_logo_path;
    FillMedia(media);
}

void TLNewsItemFrame::FillInFeed(const CallbackSafetyNewsInfoStructOut &post)
{
    // For type 1, a post without a preview path gets no picture bubble at all rather than a grey
    // placeholder.
    FillFrom(post, !post.preview_image_path.isEmpty());
}

void TLNewsItemFrame::SetAvatarImage(const QString &path)
{
    SetAvatar(path);
}

TLPostItemFrame::PostFacts TLNewsItemFrame::Facts() const
{
    // Built anew at each call, so a click after a download already gets the new media path.
    PostFacts facts;
    facts.type = news_info_.news_type;
    facts.media_image_path = news_info_.media_image_path;
    facts.video_url = news_info_.media_video_url;
    facts.read_more_url = news_info_.media_text_url;
    if (!news_info_.sponsors.isEmpty())
        facts.sponsor_url = news_info_.sponsors.first().sponsor_details_url;
    facts.statistic_kind = 1;
    facts.statistic_group = news_info_.group_id;
    facts.statistic_id = news_info_.news_id;
    return facts;
}

int TLNewsItemFrame::NameWidth() const
{
    // These are unscaled pixels, matching the unscaled fonts with which the base class measures
    // the names.
    return display_mode_ == PostFeedFrame ? 390 : 210;
}

void TLNewsItemFrame::SetSponsorLogoPath(const QString &path)
{
    // A file that is there is shown even when it is no picture.
    ShowSponsorLogo(QFileInfo::exists(path) ? path : QString::fromLatin1(kPostPicturePlaceholder), 47);
}

void TLNewsItemFrame::RequestNewsImages()
{
    BllStartDownloadCalendarImageStructIn request;
    // The group sent along is the conversation the post is shown in, which is a separate value
    // from the post's own group_id.
    request.group_id = conversation_group_id_;
    // The answer carries this id back, and onSigCallbackDownloadNewsImage recognises its own post
    // by it.
    request.sql_id = news_info_.sql_id;
    int result = 0;
    BLLController::GetInstance()->BllStartDownloadNewsImage(request, &result);
}

void TLNewsItemFrame::onSigCallbackDownloadNewsImage(CallbackDownloadNewsImageStructOut tag)
{
    if (tag.sql_id != news_info_.sql_id)
        return;
    TL_LOG_INFO << "news type:" << news_info_.news_type;
    // The record is updated as well as the bubbles, because viewing the picture and sharing the
    // post both read the record later.
    ApplyDownloadedImages(&news_info_, tag);
    SetAvatarImage(tag.cp_creator_image_path);
    switch (news_info_.news_type) {
    case 1:
        // This is the test ApplyDownloadedImages makes, so record and bubble change together. An
        // address without a file path leads to the placeholder; with both empty, the picture shown
        // stays.
        if (!tag.preview_image_path.isEmpty() || !tag.preview_image_url.isEmpty())
            SetPicturePath(tag.preview_image_path);
        break;
    case 2:
        SetPicturePath(tag.media_image_path);
        break;
    case 3:
        SetVideoCoverPath(tag.preview_image_path);
        break;
    default:
        break;
    }
    if (!tag.sponsor_logo_path.isEmpty())
        SetSponsorLogoPath(tag.sponsor_logo_path);
}

void TLNewsItemFrame::onAuthorIntroduction()
{
    // fromUserInput also accepts an address written without a scheme, such as a bare host name.
    OpenWebAddressOutside(QUrl::fromUserInput(news_info_.cp_creator_url));
}

void TLNewsItemFrame::onShareButton()
{
    emit SigShareInfo(news_info_);
}

void TLNewsItemFrame::onJoinInTheGroup()
{
    emit SigJoinGroup(quint64(news_info_.group_id));
}

void TLNewsItemFrame::onNewItemDelete()
{
    emit SigNewItemDelete(news_info_.news_id);
}

QString TLNewsItemFrame::onGetTextInfo(QString str, int MaxWidth, QFont font)
{
    return PostPrefixNarrowerThan(str, MaxWidth, font);
}

BasicPopTextMenu *TLNewsItemFrame::NewMenu(int closeMode, int frameWidth, int sideMargin)
{
    // The two menus differ only in close mode, width and side margins; the rest of their look is
    // set here once.
    auto *menu = new BasicPopTextMenu(this, true);
    menu->SetCloseMode(closeMode);
    menu->SetItemSpacing(0);
    menu->SetFrameFixedWidth(frameWidth);
    menu->SetItemHeight(30);
    menu->SetItemContentsMargins(sideMargin, 0, sideMargin, 0);
    QFont itemFont(font());
    itemFont.setPixelSize(14);
    menu->SetItemFont(itemFont);
    menu->SetItemAlignment(Qt::AlignCenter);
    return menu;
}

void TLNewsItemFrame::onMenuButton()
{
    BasicPopTextMenu *menu = NewMenu(1, 165, 15);
    connect(menu, &BasicPopTextMenu::SigFocusOutEvent, this, &TLNewsItemFrame::onPopFocusOutEvent);
    auto *author = new BasicPopTextMenuItem(menu, this, SLOT(onAuthorIntroduction()));
    author->SetText(tr("Author introduction"));
    menu->AddItem(author);
    // A post with group id 0 has no group to join, so the entry is left out.
    if (news_info_.group_id != 0) {
        auto *join = new BasicPopTextMenuItem(menu, this, SLOT(onJoinInTheGroup()));
        join->SetText(tr("Join in the group"));
        menu->AddItem(join);
    }
    menu->move(QCursor::pos());
    menu->show();
    // A menu still open is replaced; its own focus loss must not end the new one.
    if (post_menu_)
        post_menu_->deleteLater();
    // Assigned only after show(): if showing the new menu takes the focus from the old one,
    // onPopFocusOutEvent still finds the old pointer and deletes the old menu.
    post_menu_ = menu;
}

void TLNewsItemFrame::onPopFocusOutEvent()
{
    // The slot runs inside a signal of the menu, so the menu is deleted later, from the event
    // loop. The QPointer is null if the menu has gone by other means.
    if (post_menu_)
        post_menu_->deleteLater();
    post_menu_ = nullptr;
}

void TLNewsItemFrame::onNewsItemRightClicked()
{
    // Delete is offered only in the channel feed; in the other display modes a right click opens
    // nothing here.
    if (display_mode_ != PostFeedFrame)
        return;
    BasicPopTextMenu *menu = NewMenu(0, 140, 35);
    auto *remove = new BasicPopTextMenuItem(menu, this, SLOT(onNewItemDelete()));
    remove->SetText(tr("Delete"));
    menu->AddItem(remove);
    menu->move(QCursor::pos());
    menu->show();
}

void TLNewsItemFrame::onMediaRightClicked()
{
    // The container hears of every right click, whatever the display mode; the menu that follows
    // depends on it.
    emit SigNewsItemRightClicked();
    onNewsItemRightClicked();
}

void TLNewsItemFrame::mousePressEvent(QMouseEvent *event)
{
    // The event is not passed to the base class and so stays accepted: a press on the frame does
    // not travel on to the parent widget.
    if (event->button() == Qt::RightButton)
        onMediaRightClicked();
}

/*
 * Builds the bubble of one calendar post, shortens its notification text to a preview with a link,
 * and fills in pictures as downloads finish. SetCalendarInfo() must run first, since the text, the
 * facts for the base class and the download request are read from the stored record. A finished
 * download comes back through a controller signal that reaches every connected frame, and each
 * frame picks out its own by sql_id.
 */
#include "tl_calendar_item_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_post_downloaded_images.h"
#include "tl_text_highly_adaptive.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QUrl>

TLCalendarItemFrame::TLCalendarItemFrame(QWidget *parent)
    : TLPostItemFrame(parent)
{
    // Registration lets the record travel by value through queued signal connections.
    qRegisterMetaType<NewCalendarInfoStruct>("NewCalendarInfoStruct");
    const double s = dpi_scale_;
    layout_->setAlignment(Qt::AlignHCenter);
    AddTopSpacer();
    auto *forwardBlock = new BasicDpiAwareLayout<QVBoxLayout>();
    forwardBlock->setSpacing(0);
    AddForwardBlock(forwardBlock);
    layout_->addLayout(forwardBlock);
    AddHeader(0, 5);
    SetAvatar(QString());
    // Kept as a member because SetNotificationText() later collapses this gap to zero.
    header_spacer_ = new QSpacerItem(0, ScaleTruncated(5, s), QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout_->addSpacerItem(header_spacer_);
    AddMediaRows(Qt::AlignHCenter);
    layout_->addSpacing(ScaleTruncated(5, s));
    AddSubjectView();
    subject_view_->setFixedWidth(ScaleTruncated(285, s));
    notification_view_ = new TLTextHighlyAdaptive(this);
    notification_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(84, 84, 84);"));
    notification_view_->SetFontPixelSizeScaled(14);
    notification_view_->setFixedWidth(ScaleTruncated(285, s));
    // Stays hidden for posts on which SetNotificationText() is not called.
    notification_view_->hide();
    layout_->addWidget(notification_view_);
    AddReadMoreRow();
    AddGreyLine(ScaleTruncated(1, s));
    layout_->addSpacing(ScaleTruncated(2, s));
    AddShareRow(QSize(25, 30));
    AddSponsorArea();

    connect(notification_view_, &QTextBrowser::anchorClicked, this, &TLCalendarItemFrame::onTextAnchorClicked);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadCalendarImage, this,
            &TLCalendarItemFrame::onSigCallbackDownloadCalendarImage);
}

TLCalendarItemFrame::~TLCalendarItemFrame() = default;

void TLCalendarItemFrame::SetCalendarInfo(const NewCalendarInfoStruct &info)
{
    calendar_info_ = info;
}

void TLCalendarItemFrame::SetForwardText(const QString &text)
{
    // The base call goes first so that the assignment below has the last word on
    // full_forward_text_. The record must already be set, or an empty message is stored.
    TLPostItemFrame::SetForwardText(text);
    // The link expands to the record's forward message.
    full_forward_text_ = calendar_info_.forward_info;
}

void TLCalendarItemFrame::SetNotificationText()
{
    const double s = dpi_scale_;
    header_spacer_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer resized after it was added to a layout takes effect only once the layout is
    // invalidated.
    layout_->invalidate();
    notification_view_->show();
    notification_view_->SetFixedWidthScaled(TextWidth(), false);
    // The cuts below are measured with this font, so it has to match the one the view draws with,
    // or the preview ends at the wrong place.
    const QFont font = TextFont();
    const QFontMetrics metrics(font);
    const QString &text = calendar_info_.notification_text;
    const QString seeMore = tr(" ...See More");
    const int seeMoreWidth = metrics.horizontalAdvance(seeMore);
    const QString link = PostSeeMoreAnchor(tr("...See More"));
    const int lineWidth = static_cast<int>(245 * s);
    QString html;
    // Width decides first, line breaks second. At scale 1 with a link 75 pixels wide, a text wider
    // than 765 is cut to 745 - 75 = 670 pixels, which leaves room for the link. If the cut still
    // holds a line break, it is also reduced by lines.
    if (metrics.horizontalAdvance(text) > 765 * s) {
        const QString cut = PostPrefixNarrowerThan(text, static_cast<int>(745 * s - seeMoreWidth), font);
        if (!cut.contains(QLatin1Char('\n')))
            html = cut.toHtmlEscaped() + QLatin1Char(' ') + link;
        else
            html = PostTextAsHtml(PostFirstLinesWithin(cut, lineWidth, font, seeMoreWidth)) + QLatin1Char(' ') + link;
    } else {
        // A narrow text with at most one break, such as "a\nb", is shown whole and without a link;
        // "a\nb\nc" has two breaks and takes the shortened form.
        const int breaks = text.count(QLatin1Char('\n'));
        if (breaks < 2)
            html = PostTextAsHtml(text);
        else
            html = PostTextAsHtml(PostFirstLinesWithin(text, lineWidth, font, seeMoreWidth)) + QLatin1Char(' ') + link;
    }
    // The string is read as markup, so plain text has to be escaped before it gets here, and only
    // the link goes in as HTML.
    notification_view_->setHtml(html);
}

void TLCalendarItemFrame::onTextAnchorClicked(const QUrl &url)
{
    TL_LOG_DEBUG << url;
    // Whichever link was clicked, the full text replaces the preview. It carries no link back, so
    // the expansion lasts until SetNotificationText() runs again.
    notification_view_->setHtml(PostTextAsHtml(calendar_info_.notification_text));
}

QString TLCalendarItemFrame::onGetTextInfoWrap(QString str, int MaxWidth, QFont font, int see_widget)
{
    return PostFirstLinesWithin(str, MaxWidth, font, see_widget);
}

QString TLCalendarItemFrame::onGetTextInfo(QString str, int MaxWidth, QFont font)
{
    return PostPrefixNarrowerThan(str, MaxWidth, font);
}

// Translates the calendar record into the form the base class works with. The statistics use
// event_id, whereas downloads are matched by sql_id, so the two ids must not be swapped.
TLPostItemFrame::PostFacts TLCalendarItemFrame::Facts() const
{
    PostFacts facts;
    facts.type = calendar_info_.calendar_type;
    facts.media_image_path = calendar_info_.media_image_path;
    facts.video_url = calendar_info_.media_video_url;
    facts.read_more_url = calendar_info_.msg_detail_url;
    facts.sponsor_url = calendar_info_.sponsor_details_url;
    facts.statistic_kind = 2;
    facts.statistic_group = calendar_info_.group_id;
    facts.statistic_id = calendar_info_.event_id;
    return facts;
}

void TLCalendarItemFrame::SetSponsorLogoPath(const QString &path)
{
    // Unlike the news bubble, a file that is no picture shows the placeholder.
    QImage image;
    // The image is decoded only to prove that the file is readable; the path is what gets passed
    // on. An empty or missing path fails the first test and is never loaded.
    const bool loads = QFileInfo::exists(path) && image.load(path);
    ShowSponsorLogo(loads ? path : QString::fromLatin1(kPostPicturePlaceholder), 48);
}

void TLCalendarItemFrame::onDownLoadIcon()
{
    TL_LOG_INFO << "TLCalendarItemFrame::onDownLoadIcon";
    BllStartDownloadCalendarImageStructIn request;
    request.group_id = calendar_info_.group_id;
    request.sql_id = calendar_info_.sql_id;
    int result = 0;
    // The pictures arrive later through SigCallbackDownloadCalendarImage, which the constructor
    // connected.
    BLLController::GetInstance()->BllStartDownloadCalendarImage(request, &result);
}

void TLCalendarItemFrame::onSigCallbackDownloadCalendarImage(CallbackDownloadCalendarImageStructOut tag)
{
    // The signal is shared by all calendar frames, so without this test a frame would show another
    // post's pictures.
    if (tag.sql_id != calendar_info_.sql_id)
        return;
    TL_LOG_INFO << "sql id:" << tag.sql_id;
    // The stored record is updated before anything is shown, so it takes in the download even for
    // types that display no picture below.
    ApplyDownloadedImages(&calendar_info_, tag);
    switch (calendar_info_.calendar_type) {
    case 1:
        // With an empty path, type 1 keeps the picture it already shows; types 2 and 3 pass their
        // path on as it is.
        if (!tag.top_image_path.isEmpty())
            SetPicturePath(tag.top_image_path);
        break;
    case 2:
        SetPicturePath(tag.media_image_path);
        break;
    case 3:
        SetVideoCoverPath(tag.top_image_path);
        break;
    default:
        break;
    }
    // An empty path would make SetSponsorLogoPath() put the placeholder over the current logo, so
    // it is skipped.
    if (!tag.sponsor_logo_path.isEmpty())
        SetSponsorLogoPath(tag.sponsor_logo_path);
}

void TLCalendarItemFrame::onShareButton()
{
    emit SigShareInfo(calendar_info_);
}

void TLCalendarItemFrame::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so presses of other buttons end here without effect and do
    // not travel on to the parent widget.
    if (event->button() == Qt::RightButton)
        emit SigCalendarItemRightClicked();
}

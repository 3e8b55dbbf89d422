/*
 * Provides the rows, media bubbles and click handling from which concrete post bubbles are put
 * together. A subclass calls the Add methods in its constructor to lay out empty rows, and the
 * container then sets display mode and nominal width before filling, because text widths, picture
 * sizes and the sponsor row are worked out from them at the time of the call. Whatever depends on
 * the post itself is asked of the subclass through Facts() at the moment it is needed. Media and
 * sponsor bubbles are created on first use and reused when the post is filled again.
 */
#include "tl_post_item_frame.h"

#include "tl_circular_image.h"
#include "tl_image_view.h"
#include "tl_label.h"
#include "tl_speech_bubble.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"
#include "tl_view_statistic.h"
#include "tl_web_address_opener.h"
#include "tl_web_vedio_play.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

using tolvaren::basic::bubble::BasicSpeechBubble;
namespace bubble = tolvaren::basic::bubble;

namespace {

const char kTextStyle[] = "border:none;background-color:transparent;color:rgb(20, 22, 23);";
const char kLinkStyle[] = "border:none;background-color:transparent;color:rgb(5, 153, 233);";
const char kGreyLineStyle[] = "background: rgb(219, 219, 219);";
const char kShareStyle[] = "border:none;background-color:transparent;color:rgb(102, 107, 113);";

} // namespace

TLPostItemFrame::TLPostItemFrame(QWidget *parent)
    : BasicDpiAwareWidget<QFrame>(parent)
    , layout_(new BasicDpiAwareLayout<QVBoxLayout>(this))
{
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    layout_->setSpacing(0);
    // These margins hold until SetDisplayMode sets those of the actual mode.
    layout_->setContentsMargins(PostFrameMargins(PostFeedFrame, dpi_scale_));
}

TLPostItemFrame::~TLPostItemFrame() = default;

void TLPostItemFrame::SetDisplayMode(int mode)
{
    // Content already filled in is not measured again; only the margins and the painted frame
    // follow the new mode.
    display_mode_ = mode;
    layout_->setContentsMargins(PostFrameMargins(mode, dpi_scale_));
    update();
}

void TLPostItemFrame::SetNominalWidth(int width)
{
    // The unscaled width is kept for later calculations, and only the widget gets the scaled one:
    // 400 at scale 1.5 is 600 pixels.
    nominal_width_ = width;
    setFixedWidth(ScaleTruncated(width, dpi_scale_));
}

int TLPostItemFrame::TextWidth() const
{
    // A nominal width of 430 leaves 400 for text in the feed and 395 elsewhere, in unscaled
    // pixels.
    return nominal_width_ - (display_mode_ == PostFeedFrame ? 30 : 35);
}

QFont TLPostItemFrame::TextFont() const
{
    return PostScaledFont(font(), 14, dpi_scale_);
}

void TLPostItemFrame::AddTopSpacer()
{
    top_spacer_ = new QSpacerItem(0, ScaleTruncated(5, dpi_scale_), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The layout owns the spacer; the pointer is kept so that SetForwardText can collapse it.
    layout_->addSpacerItem(top_spacer_);
}

void TLPostItemFrame::AddForwardBlock(QBoxLayout *layout)
{
    // Everything in this block starts hidden and without height, so a post that was not forwarded
    // shows no gap. SetForwardText opens it.
    forward_view_ = new TLTextHighlyAdaptive(this);
    forward_view_->setStyleSheet(QLatin1String(kTextStyle));
    forward_view_->SetFontPixelSizeScaled(14);
    forward_view_->hide();
    layout->addWidget(forward_view_);
    forward_line_ = new QWidget(this);
    forward_line_->setFixedHeight(ScaleTruncated(1, dpi_scale_));
    forward_line_->setStyleSheet(QLatin1String(kGreyLineStyle));
    forward_line_->hide();
    layout->addWidget(forward_line_);
    // Hidden until a forward message is shown: no height.
    forward_spacer_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(forward_spacer_);
    connect(forward_view_, &QTextBrowser::anchorClicked, this, &TLPostItemFrame::onForwardTextAnchorClicked);
}

QHBoxLayout *TLPostItemFrame::AddHeader(int spacing, int gapAfterAvatar)
{
    const double s = dpi_scale_;
    auto *header = new BasicDpiAwareLayout<QHBoxLayout>();
    header->setSpacing(ScaleTruncated(spacing, s));
    auto *avatarBox = new BasicDpiAwareLayout<QHBoxLayout>();
    avatarBox->setContentsMargins(0, 0, 0, 0);
    avatar_label_ = new TLLabel(this);
    avatar_label_->SetScaledFixedSize(45, 45);
    avatar_label_->setCursor(Qt::ArrowCursor);
    avatar_label_->setFocusPolicy(Qt::NoFocus);
    avatar_label_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    avatarBox->addWidget(avatar_label_);
    header->addLayout(avatarBox);
    if (gapAfterAvatar > 0)
        header->addSpacing(ScaleTruncated(gapAfterAvatar, s));

    auto *names = new BasicDpiAwareLayout<QVBoxLayout>();
    names->setSpacing(0);
    const auto nameLabel = [this, s, names](int height, const QString &style, int pixelSize) {
        auto *label = new QLabel(this);
        // Plain text keeps a name that contains markup characters from being read as HTML.
        label->setTextFormat(Qt::PlainText);
        label->setFixedHeight(ScaleTruncated(height, s));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(style);
        label->setFont(PostScaledFont(font(), pixelSize, s));
        names->addWidget(label);
        return label;
    };
    creator_label_ = nameLabel(25, QLatin1String(kLinkStyle), 14);
    organization_label_ =
        nameLabel(20, QStringLiteral("border:none;background-color:transparent;color:rgb(102, 107, 113);"), 12);
    header->addLayout(names);
    // What the caller adds to the returned row comes after this stretch and so at the right edge.
    header->addStretch();
    layout_->addLayout(header);
    return header;
}

void TLPostItemFrame::AddMediaRows(Qt::Alignment alignment)
{
    picture_row_ = new BasicDpiAwareLayout<QHBoxLayout>();
    video_row_ = new BasicDpiAwareLayout<QHBoxLayout>();
    // The rows reserve the place of picture and video between their neighbours. Without spacing or
    // margins they take no height until a bubble is put in.
    for (QHBoxLayout *row : {picture_row_, video_row_}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->setAlignment(alignment);
        layout_->addLayout(row);
    }
}

void TLPostItemFrame::AddSubjectView()
{
    subject_view_ = new TLTextHighlyAdaptive(this);
    subject_view_->setStyleSheet(QLatin1String(kTextStyle));
    subject_view_->SetFontPixelSizeScaled(14);
    layout_->addWidget(subject_view_);
}

void TLPostItemFrame::AddReadMoreRow()
{
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>();
    row->addStretch();
    read_more_label_ = new TLLabel(this);
    read_more_label_->setText(tr("Read More"));
    read_more_label_->setFixedHeight(ScaleTruncated(20, dpi_scale_));
    read_more_label_->setStyleSheet(QLatin1String(kLinkStyle));
    read_more_label_->setFont(TextFont());
    // Shown by FillMedia, and only for posts of type 1.
    read_more_label_->hide();
    row->addWidget(read_more_label_);
    layout_->addLayout(row);
    connect(read_more_label_, &TLLabel::clicked, this, &TLPostItemFrame::onShowReadMore);
}

void TLPostItemFrame::AddGreyLine(int height)
{
    auto *line = new QWidget(this);
    // The height is used as given, in device pixels; scaling it is up to the caller.
    line->setFixedHeight(height);
    line->setStyleSheet(QLatin1String(kGreyLineStyle));
    layout_->addWidget(line);
}

void TLPostItemFrame::AddShareRow(const QSize &pictureSize)
{
    const double s = dpi_scale_;
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>();
    row->setSpacing(0);
    row->addStretch();
    auto *button = new QPushButton(this);
    button->setFixedSize(ScaleRounded(25, s), ScaleRounded(30, s));
    // The picture is scaled until it covers the given size, so one side may come out larger; the
    // icon size below limits what is drawn.
    const QPixmap picture = QPixmap(QStringLiteral(":/message/share_icon.png"))
                                .scaled(ScaleSize(pictureSize, s), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    button->setIcon(QIcon(picture));
    button->setIconSize(ScaleSize(QSize(20, 30), s));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(kShareStyle));
    button->setFont(TextFont());
    row->addWidget(button);
    auto *label = new TLLabel(this);
    label->setText(tr("Share"));
    label->setFixedHeight(ScaleTruncated(30, s));
    label->setFont(TextFont());
    label->setStyleSheet(QLatin1String(kShareStyle));
    row->addWidget(label);
    layout_->addLayout(row);
    connect(button, &QPushButton::clicked, this, &TLPostItemFrame::onShareButton);
    // Icon and word are separate widgets that lead to the same handler, so a click on either one
    // shares the post.
    connect(label, &TLLabel::clicked, this, &TLPostItemFrame::onShareButton);
}

void TLPostItemFrame::AddSponsorArea()
{
    // Stays empty until CreateSponsorBubble adds the line and the bubble.
    sponsor_area_ = new BasicDpiAwareLayout<QVBoxLayout>();
    sponsor_area_->setSpacing(0);
    sponsor_area_->setContentsMargins(0, 0, 0, 0);
    layout_->addLayout(sponsor_area_);
}

void TLPostItemFrame::SetForwardText(const QString &text)
{
    const double s = dpi_scale_;
    // Not every subclass has to add the top spacer, hence the test. The forward block itself is
    // required: its view, line and spacer are used unchecked.
    if (top_spacer_)
        top_spacer_->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    forward_spacer_->changeSize(0, ScaleTruncated(15, s), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A layout does not notice changeSize on a spacer by itself; it has to be invalidated to work
    // out its geometry again.
    layout_->invalidate();
    forward_view_->show();
    forward_line_->show();
    forward_view_->SetFixedWidthScaled(TextWidth(), false);
    // The view may get only a cut version, so the whole text is kept for the click on the link.
    full_forward_text_ = text;
    forward_view_->setHtml(PostForwardTextHtml(text, TextFont(), s, tr(" ...See More"), tr("...See More")));
}

void TLPostItemFrame::onForwardTextAnchorClicked(const QUrl &)
{
    // Replacing the HTML also removes the link, so a text is expanded once and not folded again
    // until SetForwardText is called.
    forward_view_->setHtml(PostTextAsHtml(full_forward_text_));
}

void TLPostItemFrame::SetOrganizationName(const QString &text)
{
    // Text of nothing but spaces counts as empty and the label gives up its line.
    if (text.trimmed().isEmpty()) {
        organization_label_->hide();
        return;
    }
    QFont measured(font());
    // Font and NameWidth() are both unscaled, so the name is cut at about the same place at any
    // scale: 12 against 210 is the same proportion as 18 against 315 at scale 1.5.
    measured.setPixelSize(12);
    organization_label_->setText(ElideTextToWidth(text, NameWidth(), measured));
    // Needed when the bubble is filled again after a post without an organization had hidden the
    // label.
    organization_label_->show();
}

void TLPostItemFrame::SetCreatorName(const QString &text)
{
    QFont measured(font());
    measured.setPixelSize(14);
    creator_label_->setText(ElideTextToWidth(text, NameWidth(), measured));
}

void TLPostItemFrame::SetSubjectText(const QString &text)
{
    subject_view_->SetFixedWidthScaled(TextWidth(), false);
    subject_view_->SetFontPixelSizeScaled(SubjectPixelSize());
    // Set as plain text, so markup in a subject is shown as it was typed.
    subject_view_->setPlainText(text);
}

void TLPostItemFrame::SetAvatar(const QString &path)
{
    // PostAvatarPicture replaces a path that does not load, so there is a picture to cut into a
    // circle in any case.
    avatar_label_->SetScaledPixmap(MakeCircularPixmap(QIcon(PostAvatarPicture(path)), 45, 45));
}

void TLPostItemFrame::CreateImageBubble()
{
    // Filling the same bubble again must not add a second picture to the row.
    if (picture_bubble_)
        return;
    picture_bubble_ = CreatePostMediaBubble(this, bubble::Image, true);
    // Decided once, on creation, from the type known then. This is one reason why the subclass
    // needs its record before the media are filled.
    picture_bubble_->SetClickable(Facts().type != 1);
    picture_row_->addWidget(picture_bubble_);
    connect(picture_bubble_, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLPostItemFrame::onViewImage);
    connect(picture_bubble_, &BasicSpeechBubble::SigBubbleBodyRightClicked, this, [this] { onMediaRightClicked(); });
}

void TLPostItemFrame::CreateVideoBubble()
{
    if (video_bubble_)
        return;
    video_bubble_ = CreatePostMediaBubble(this, bubble::Video, true);
    video_row_->addWidget(video_bubble_);
    connect(video_bubble_, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLPostItemFrame::onShowVideo);
    connect(video_bubble_, &BasicSpeechBubble::SigBubbleBodyRightClicked, this, [this] { onMediaRightClicked(); });
}

void TLPostItemFrame::CreateSponsorBubble()
{
    if (sponsor_bubble_)
        return;
    sponsor_bubble_ = CreatePostMediaBubble(this, bubble::Image, false);
    // The row is built for the display mode of this moment; a later change of mode does not
    // rearrange it.
    AddPostSponsorRow(sponsor_area_, this, sponsor_bubble_, display_mode_);
    connect(sponsor_bubble_, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLPostItemFrame::onShowSpons);
}

void TLPostItemFrame::SetPicturePath(const QString &path)
{
    // Without a bubble there is nothing to show, so a picture that arrives for a post without one
    // is ignored here.
    if (!picture_bubble_)
        return;
    // Left empty for types other than 1 and 2, which keeps the bubble's size. In the feed a
    // nominal width of 430 leaves 400 for media, so type 2 becomes 400 x 200.
    std::optional<PostPictureRatio> ratio;
    const int type = Facts().type;
    if (type == 1)
        ratio = PostPictureRatio::Image;
    else if (type == 2)
        ratio = PostPictureRatio::Half;
    ShowPostPicture(picture_bubble_, path, PostMediaWidth(nominal_width_, display_mode_), ratio, kPostPicturePlaceholder);
}

void TLPostItemFrame::SetVideoCoverPath(const QString &path)
{
    if (video_bubble_)
        ShowPostPicture(video_bubble_, path, PostMediaWidth(nominal_width_, display_mode_), PostPictureRatio::Image,
                        kPostVideoPlaceholder);
}

void TLPostItemFrame::FillMedia(const PostMedia &media)
{
    switch (Facts().type) {
    case 1:
        if (media.preview_known) {
            // The bubble has to be created before the path is set, since the setters return at
            // once when there is none. The same holds for video and sponsor.
            CreateImageBubble();
            SetPicturePath(media.preview_path);
        }
        read_more_label_->show();
        break;
    case 2:
        CreateImageBubble();
        SetPicturePath(media.media_path);
        break;
    case 3:
        CreateVideoBubble();
        SetVideoCoverPath(media.preview_path);
        break;
    default:
        break;
    }
    if (media.has_sponsor) {
        CreateSponsorBubble();
        // Virtual, so the subclass chooses the height and what stands in for a missing file before
        // it comes back to ShowSponsorLogo.
        SetSponsorLogoPath(media.sponsor_logo_path);
    }
}

void TLPostItemFrame::ShowSponsorLogo(const QString &picture, int height)
{
    if (!sponsor_bubble_)
        return;
    sponsor_bubble_->show();
    sponsor_bubble_->SetPicture(picture);
    // The width is fixed at 290 whatever the nominal width; only the height is the caller's
    // choice.
    sponsor_bubble_->SetPictureSize(290, height);
}

void TLPostItemFrame::onViewImage()
{
    const PostFacts facts = Facts();
    // Only type 2 has a picture to enlarge. For the others neither the dialog opens nor a view is
    // counted.
    if (facts.type != 2)
        return;
    TLImageDialog::GetInstance()->ShowImage(facts.media_image_path);
    onAddStatistics();
}

void TLPostItemFrame::onShowVideo()
{
    // A view is counted only when PlayVideoWhenOnline reports success.
    if (PlayVideoWhenOnline(Facts().video_url, this))
        onAddStatistics();
}

void TLPostItemFrame::onShowReadMore()
{
    OpenWebAddressOutside(QUrl::fromUserInput(Facts().read_more_url));
    // Counted on each click, whatever comes of opening the address.
    onAddStatistics();
}

void TLPostItemFrame::onShowSpons()
{
    // Opening the sponsor's page sends no statistic, unlike the post's own content.
    OpenWebAddressOutside(QUrl::fromUserInput(Facts().sponsor_url));
}

void TLPostItemFrame::onAddStatistics()
{
    // The ids come from the subclass, so one path counts views for each kind of post.
    const PostFacts facts = Facts();
    SendViewStatistic(facts.statistic_kind, facts.statistic_group, facts.statistic_id);
}

void TLPostItemFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The base class's painting is not called, so the outline comes from here alone, and an
    // unframed post gets none. It is drawn from the current size each time and needs no update on
    // resizing.
    PaintPostFrame(painter, this, display_mode_, dpi_scale_);
}

/*
 * Builds a channel row and carries out its clicks. The owner creates a picture or video bubble,
 * then sets the matching path, the texts and the channel record; the click handlers read their
 * addresses and id from that stored record. Opening the content page or starting the video also
 * sends a view statistic, while Follow merely emits a signal and leaves the joining to the
 * receiver.
 */
#include "tl_safety_network_item.h"

#include "channel/tl_view_statistic.h"
#include "channel/tl_web_vedio_play.h"
#include "tl_label.h"
#include "tl_safety_list_view.h"
#include "tl_speech_bubble.h"
#include "tl_web_address_opener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using tolvaren::basic::bubble::BasicSpeechBubble;
namespace bubble = tolvaren::basic::bubble;

namespace {

const char kClearStyle[] = "border:none;background-color:transparent;";

// Returns a bubble owned by the row but still hidden and outside the layout; the callers insert it
// into media_layout_, and showPreview makes it visible once a path is set.
BasicSpeechBubble *newPreviewBubble(QWidget *row, int kind)
{
    auto *preview = new BasicSpeechBubble(row, kind);
    preview->SetBubbleKind(kind);
    preview->SetColorScheme(bubble::LightGrey);
    preview->SetDirection(bubble::Received);
    preview->ClearState(bubble::Placeholder | bubble::NewMessage);
    preview->SetOuterMarginEnabled(false);
    preview->hide();
    return preview;
}

} // namespace

TLSafetyNetworkItem::TLSafetyNetworkItem(QWidget *parent)
    : BasicDpiAwareWidget<QFrame>(parent)
    , media_layout_(new QHBoxLayout())
    , description_label_(new TLLabel(this))
    , title_label_(new BasicDpiAwareWidget<QLabel>(this))
    , follow_link_(new TLLabel(this))
{
    const double s = dpi_scale_;
    setStyleSheet(QLatin1String(kClearStyle));
    QFont font12(font());
    font12.setPixelSize(ScaleTruncated(12, s));
    QFont font14(font());
    font14.setPixelSize(ScaleTruncated(14, s));
    description_label_->setFont(font12);
    description_label_->setWordWrap(true);
    // Plain text keeps markup characters in a channel's description, and in its title below,
    // visible as typed instead of being rendered.
    description_label_->setTextFormat(Qt::PlainText);
    description_label_->setStyleSheet(QLatin1String(kClearStyle));
    title_label_->setFixedHeight(ScaleTruncated(35, s));
    title_label_->setFont(font14);
    title_label_->setTextFormat(Qt::PlainText);
    title_label_->setStyleSheet(QLatin1String(kClearStyle));
    follow_link_->setText(tr("Follow"));
    follow_link_->setFixedHeight(ScaleTruncated(35, s));
    follow_link_->setFont(font14);
    follow_link_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:rgb(5, 153, 233);"));

    auto *column = new QVBoxLayout();
    column->setSpacing(ScaleTruncated(5, s));
    auto *titleRow = new QHBoxLayout();
    titleRow->addWidget(title_label_);
    titleRow->addStretch();
    titleRow->addWidget(follow_link_);
    column->addLayout(titleRow);
    auto *separator = new QWidget(this);
    // The cast cuts the scale to whole pixels: 1.5 gives a line of 1 pixel, 2.0 one of 2.
    separator->setFixedHeight(static_cast<int>(s));
    separator->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);"));
    column->addWidget(separator);
    column->addWidget(description_label_);
    auto *arrowRow = new QHBoxLayout();
    arrowRow->addStretch();
    auto *arrow = new QPushButton(this);
    arrow->setFlat(true);
    arrow->setIcon(QIcon(QStringLiteral(":/message/channel_goin_icon.png")));
    arrow->setIconSize(ScaleSize(QSize(12, 12), s));
    arrow->setFixedSize(ScaleRounded(12, s), ScaleRounded(12, s));
    arrow->setStyleSheet(QLatin1String(kClearStyle));
    arrow->setCursor(Qt::PointingHandCursor);
    arrowRow->addWidget(arrow);
    column->addLayout(arrowRow);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(5, s), ScaleTruncated(5, s), 0, ScaleTruncated(5, s));
    layout->addSpacing(ScaleTruncated(5, s));
    // Starts empty; the Create methods add their bubbles here later, beside the texts.
    layout->addLayout(media_layout_);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addLayout(column);
    layout->addSpacing(ScaleTruncated(10, s));

    connect(description_label_, &TLLabel::clicked, this, &TLSafetyNetworkItem::onShowContent);
    connect(arrow, &QPushButton::clicked, this, &TLSafetyNetworkItem::onShowContent);
    connect(follow_link_, &TLLabel::clicked, this, &TLSafetyNetworkItem::onJoinChannel);
}

TLSafetyNetworkItem::~TLSafetyNetworkItem() = default;

void TLSafetyNetworkItem::CreateImageBubble()
{
    // A second call keeps the existing bubble, so the layout never holds two pictures.
    if (picture_bubble_)
        return;
    picture_bubble_ = newPreviewBubble(this, bubble::Image);
    picture_bubble_->SetClickable(false);
    media_layout_->addWidget(picture_bubble_, 0, Qt::AlignCenter);
}

void TLSafetyNetworkItem::CreateVideoBubble()
{
    // Returning early also keeps the click connection below single, so one click starts one
    // playback.
    if (video_bubble_)
        return;
    video_bubble_ = newPreviewBubble(this, bubble::Video);
    media_layout_->addWidget(video_bubble_);
    connect(video_bubble_, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLSafetyNetworkItem::onVideoStart);
}

namespace {

// Without a bubble the path is dropped, not remembered, so the Create call must come before the
// path setter. A blank path such as two spaces selects the fallback; the trimming serves that test
// alone, and a path with outer spaces is passed on untrimmed.
void showPreview(BasicSpeechBubble *preview, const QString &path, const char *fallback)
{
    if (!preview)
        return;
    preview->show();
    // A set path is handed on as it is, also when its file is missing.
    preview->SetPicture(path.trimmed().isEmpty() ? QString::fromLatin1(fallback) : path);
    preview->SetPictureSize(80, 80);
}

} // namespace

void TLSafetyNetworkItem::SetPicturePath(const QString &path)
{
    showPreview(picture_bubble_, path, ":./common/safety_network.png");
}

void TLSafetyNetworkItem::SetVideoCoverPath(const QString &path)
{
    showPreview(video_bubble_, path, ":./message/vedio_gray_80.png");
}

void TLSafetyNetworkItem::SetTexts(const QString &title, const QString &description)
{
    title_label_->setText(title);
    description_label_->setText(description);
}

void TLSafetyNetworkItem::SetFollowVisible(bool visible)
{
    follow_link_->setVisible(visible);
}

// Stores a copy for the click handlers and changes nothing on screen; texts, preview and Follow
// link have their own setters.
void TLSafetyNetworkItem::SetChannel(const SafetyChannelInfo &channel)
{
    channel_ = channel;
}

void TLSafetyNetworkItem::onShowContent()
{
    // fromUserInput supplies a scheme when the address lacks one, so content_url need not be a
    // full URL.
    OpenWebAddressOutside(QUrl::fromUserInput(channel_.content_url));
    onAddStatistics();
}

void TLSafetyNetworkItem::onVideoStart()
{
    // A view is counted only when the player call returns true; onShowContent does not check how
    // the opening went.
    if (PlayVideoWhenOnline(channel_.video_url, this))
        onAddStatistics();
}

void TLSafetyNetworkItem::onJoinChannel()
{
    emit SigJoinChannel(qulonglong(channel_.channel_id));
}

void TLSafetyNetworkItem::onAddStatistics()
{
    SendViewStatistic(3, 0, channel_.channel_id);
}

void TLSafetyNetworkItem::paintEvent(QPaintEvent *)
{
    // QFrame's own painting is not called, so the outline is all the row paints itself.
    TLSafetyListView::PaintRowOutline(this);
}

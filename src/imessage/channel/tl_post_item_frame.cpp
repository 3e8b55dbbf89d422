#include "tl_post_item_frame.h"

#include "message/tl_message_frame_outline.h"
#include "tl_label.h"
#include "tl_text_helpers.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel *PlainLabel(QWidget *parent, const QString &colour, int pixels)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color:%1;").arg(colour));
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(pixels, GetDpiScaleFactor()));
    label->setFont(font);
    return label;
}

} // namespace

TLPostItemFrame::TLPostItemFrame(QWidget *parent) : BasicDpiAwareWidget<QFrame>(parent), layout_(new QVBoxLayout(this))
{
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    layout_->setSpacing(ScaleTruncated(5, dpi_scale_));
    forward_ = PlainLabel(this, QStringLiteral("rgb(20, 22, 23)"), 14);
    forward_->hide();
    creator_ = PlainLabel(this, QStringLiteral("rgb(5, 153, 233)"), 14);
    organization_ = PlainLabel(this, QStringLiteral("rgb(102, 107, 113)"), 12);
    subject_ = PlainLabel(this, QStringLiteral("rgb(20, 22, 23)"), 14);
    read_more_label_ = new TLLabel(this);
    read_more_label_->setText(tr("Read More"));
    read_more_label_->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233);"));
    read_more_label_->hide();
    auto *share = new TLLabel(this);
    share->setText(tr("Share"));
    share->setStyleSheet(QStringLiteral("color:rgb(102, 107, 113);"));
    connect(share, &TLLabel::clicked, this, [this] { onShareClicked(); });
    for (QWidget *part : {static_cast<QWidget *>(forward_), static_cast<QWidget *>(creator_),
                          static_cast<QWidget *>(organization_), static_cast<QWidget *>(subject_)})
        layout_->addWidget(part);
    layout_->addWidget(read_more_label_, 0, Qt::AlignRight);
    layout_->addWidget(share, 0, Qt::AlignRight);
}

TLPostItemFrame::~TLPostItemFrame() = default;

void TLPostItemFrame::SetDisplayMode(int mode)
{
    display_mode_ = mode;
    const double s = dpi_scale_;
    const bool own = mode == 2;
    layout_->setContentsMargins(ScaleTruncated(own ? 10 : 20, s), ScaleTruncated(5, s), ScaleTruncated(own ? 20 : 10, s),
                                ScaleTruncated(5, s));
}

void TLPostItemFrame::SetNominalWidth(int width)
{
    nominal_width_ = width;
    setFixedWidth(ScaleTruncated(width, dpi_scale_));
}

void TLPostItemFrame::InsertPart(QWidget *part)
{
    layout_->insertWidget(layout_->indexOf(read_more_label_), part);
}

void TLPostItemFrame::SetForwardText(const QString &text)
{
    forward_->setText(text);
    forward_->show();
}

void TLPostItemFrame::SetOrganizationName(const QString &text)
{
    organization_->setVisible(!text.trimmed().isEmpty());
    organization_->setText(ElideTextToWidth(text, 210, organization_->font()));
}

void TLPostItemFrame::SetCreatorName(const QString &text)
{
    creator_->setText(ElideTextToWidth(text, 210, creator_->font()));
}

void TLPostItemFrame::SetSubjectText(const QString &text)
{
    subject_->setText(text);
}

QLabel *TLPostItemFrame::NewPicture()
{
    auto *label = new QLabel(this);
    label->setStyleSheet(QStringLiteral("background-color: rgb(243, 243, 243);"));
    label->hide();
    layout_->insertWidget(layout_->indexOf(subject_), label);
    return label;
}

void TLPostItemFrame::CreateImageBubble()
{
    if (!picture_)
        picture_ = NewPicture();
}

void TLPostItemFrame::CreateVideoBubble()
{
    if (!video_)
        video_ = NewPicture();
}

void TLPostItemFrame::CreateSponsorBubble()
{
    if (!sponsor_)
        sponsor_ = NewPicture();
}

void TLPostItemFrame::ShowPicture(QLabel *label, const QString &path)
{
    if (!label)
        return;
    const int width = ScaleTruncated(nominal_width_ - 45, dpi_scale_);
    QPixmap picture;
    if (!path.isEmpty() && QFileInfo::exists(path) && picture.load(path))
        label->setPixmap(picture.scaledToWidth(width, Qt::SmoothTransformation));
    else
        label->setFixedSize(width, static_cast<int>(width * 0.4));
    label->show();
}

void TLPostItemFrame::SetPicturePath(const QString &path)
{
    ShowPicture(picture_, path);
}

void TLPostItemFrame::SetVideoCoverPath(const QString &path)
{
    ShowPicture(video_, path);
}

void TLPostItemFrame::SetSponsorLogoPath(const QString &path)
{
    ShowPicture(sponsor_, path);
}

void TLPostItemFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawMessageFrameOutline(painter, size(), display_mode_);
}

void TLPostItemFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        onMediaRightClicked();
}

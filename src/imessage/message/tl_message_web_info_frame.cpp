/*
 * Builds a scrolling column of link cards and opens a card's link when it is clicked. The page
 * creates each card, gives it its width and either a cached logo or the id of a download, and
 * keeps the column sorted. Cards listen to the controller themselves and pick out the logo results
 * meant for them. Widths flow downwards: the page's resize sets the cards' widths, and each card
 * then fits its texts.
 */
#include "tl_message_web_info_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "message_web_view/tl_service_page_address.h"
#include "tl_url_for_log.h"
#include "tl_web_address_opener.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TLLabel *CardLabel(QWidget *parent, int pixelSize, int minimumHeight, double s)
{
    auto *label = new TLLabel(parent);
    // Link titles and captions are data, so markup in them is shown as typed and not rendered.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(pixelSize, s));
    label->setFont(font);
    // The width is fixed later by FitTexts, so a long text grows downwards; the minimum height
    // keeps a short one from shrinking its row.
    label->setWordWrap(true);
    label->setMinimumHeight(ScaleTruncated(minimumHeight, s));
    label->setStyleSheet(QStringLiteral("border:none;background-color:transparent;border-color: rgb(50, 56, 62);"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TLMessageWebInfoFrameItem::TLMessageWebInfoFrameItem(QWidget *parent)
    : BasicDpiAwareWidget<QFrame>(parent)
    , title_(CardLabel(this, 16, 25, GetDpiScaleFactor()))
    , caption_(CardLabel(this, 12, 20, GetDpiScaleFactor()))
    , logo_(new BasicDpiAwareWidget<QPushButton>(this))
{
    const double s = dpi_scale_;
    setStyleSheet(QStringLiteral("TLMessageWebInfoFrameItem{border-radius:6px;border: 1px solid;border-color:rgb(219, "
                                 "219, 219);background-color:rgb(255,255,255)}"));
    setCursor(Qt::PointingHandCursor);
    logo_->SetScaledFixedSize(60, 60);
    logo_->SetScaledIconSize(QSize(60, 60));
    logo_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    logo_->setFlat(true);
    logo_->hide(); // until the card has a logo
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(title_);
    texts->addSpacing(ScaleTruncated(3, s));
    texts->addWidget(caption_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleTruncated(2, s), ScaleTruncated(2, s), ScaleTruncated(2, s), ScaleTruncated(2, s));
    layout->addWidget(logo_);
    layout->addSpacing(ScaleTruncated(5, s));
    layout->addLayout(texts);
    connect(title_, &TLLabel::clicked, this, &TLMessageWebInfoFrameItem::onViewUrl);
    connect(caption_, &TLLabel::clicked, this, &TLMessageWebInfoFrameItem::onViewUrl);
    connect(logo_, &QPushButton::clicked, this, &TLMessageWebInfoFrameItem::onViewUrl);
    // Each card hears the logo signals for all cards, and its slots filter them. With the card as
    // the receiver, Qt drops the connections when it is destroyed.
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackWebLogoUpdate, this,
            &TLMessageWebInfoFrameItem::onSigCallbackWebLogoUpdate);
    connect(controller, &BLLController::SigCallbackDownloadWebLogoRes, this,
            &TLMessageWebInfoFrameItem::onSigCallbackDownloadWebLogoRes);
}

TLMessageWebInfoFrameItem::~TLMessageWebInfoFrameItem() = default;

// Sets the texts only; the logo comes separately through SetLogo. The stored info is also what the
// logo slots compare with and what LinkAddress reads.
void TLMessageWebInfoFrameItem::SetInfo(const WebLinkInfo &info)
{
    info_ = info;
    title_->setText(info.title);
    caption_->setText(info.caption);
    // A caption of blanks counts as none and gives up its row to the title.
    caption_->setHidden(info.caption.trimmed().isEmpty());
}

// A card without a logo keeps no empty room for one: its texts start at
// the card's left.
void TLMessageWebInfoFrameItem::SetLogo(const QString &path)
{
    const QIcon logo(path);
    logo_->setIcon(logo);
    logo_->setHidden(logo.isNull());
    // Showing or hiding the logo changes the room for the texts but not the card's width, so no
    // resize event would refit them. It has to follow setHidden, whose result FitTexts reads.
    FitTexts();
}

void TLMessageWebInfoFrameItem::FitTexts()
{
    // The 60 between the two values is the logo's width. isHidden() tells of the logo's own
    // setting, so it is right even while the card is not on screen yet.
    const int room = logo_->isHidden() ? 20 : 80;
    // Counted in whole logical pixels and then scaled back: a card of 450 at scale 1.5 is 300
    // logical, less 80 with a logo is 220, which gives 330 real pixels.
    const int width = static_cast<int>(static_cast<int>(this->width() / dpi_scale_ - room) * dpi_scale_);
    title_->setFixedWidth(width);
    caption_->setFixedWidth(width);
}

// Works out the address anew on each call. User id and token are fetched at that moment and not
// kept in the card, so a click uses the session as it is then.
QUrl TLMessageWebInfoFrameItem::LinkAddress() const
{
    // Any value but 1 means an ordinary link. fromUserInput also accepts an address typed without
    // a scheme.
    if (info_.use_token != 1)
        return QUrl::fromUserInput(info_.web_url);
    // A link that takes the session token goes only over https.
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    return ServicePageAddress(info_.web_url, {{QStringLiteral("user_id"), QString::number(user.user_id)},
                                              {QStringLiteral("token"), addresses.online_token}});
}

void TLMessageWebInfoFrameItem::onViewUrl()
{
    const QUrl address = LinkAddress();
    if (address.isEmpty()) {
        TL_LOG_INFO << "web link not opened, it takes the session token and is not https:" << UrlForLog(info_.web_url);
        return;
    }
    // The address may carry the session token by now, so it is logged only through UrlForLog.
    TL_LOG_INFO << "open web link" << UrlForLog(address);
    OpenWebAddressOutside(address);
}

// Covers presses on the card's bare area; the labels and the logo call onViewUrl through their
// clicked signals.
void TLMessageWebInfoFrameItem::mousePressEvent(QMouseEvent *event)
{
    BasicDpiAwareWidget<QFrame>::mousePressEvent(event);
    onViewUrl();
}

void TLMessageWebInfoFrameItem::onSigCallbackDownloadWebLogoRes(CallbackDownloadWebLogoResStructOut tag)
{
    // An id of 0 means that this card asked for no download, so it must match no result. A failed
    // download leaves the card as it is.
    if (logo_download_id_ != 0 && static_cast<quint64>(tag.http_id) == logo_download_id_ && tag.status)
        SetLogo(tag.logo_path);
}

void TLMessageWebInfoFrameItem::onSigCallbackWebLogoUpdate(CallbackWebLogoUpdateStructOut tag)
{
    // Matched by group and icon address, not by download id, so a card that started with a cached
    // logo is updated too. The group is compared as well because two groups may use the same icon
    // address.
    if (tag.group_id == info_.group_id && tag.url == info_.icon_url)
        SetLogo(tag.logo_path);
}

void TLMessageWebInfoFrameItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QFrame>::resizeEvent(event);
    // The page fixes the card's width, so setting the label widths here cannot resize the card
    // again and loop.
    FitTexts();
}

TLMessageWebInfoFrame::TLMessageWebInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), cards_layout_(new QVBoxLayout), content_(new QWidget)
{
    const double s = dpi_scale_;
    auto *strip = new QWidget(this);
    strip->setFixedHeight(ScaleTruncated(35, s));
    strip->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240); border: none;"));
    auto *scroll = new BasicDpiAwareWidget<QScrollArea>(this);
    scroll->setWidgetResizable(true);
    scroll->setAutoFillBackground(true);
    scroll->setStyleSheet(QStringLiteral("background: rgb(245,245,245);border: none;"));
    scroll->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{border: none;background-color: transparent; width: 0px;}"));
    content_->setStyleSheet(QStringLiteral("background-color: white;border: none;"));
    auto *contentLayout = new QVBoxLayout(content_);
    contentLayout->setSpacing(ScaleTruncated(10, s));
    contentLayout->setContentsMargins(ScaleTruncated(10, s), ScaleTruncated(5, s), 0, ScaleTruncated(5, s));
    contentLayout->addLayout(cards_layout_);
    contentLayout->addStretch(2);
    cards_layout_->setAlignment(Qt::AlignTop);
    cards_layout_->setSpacing(ScaleTruncated(5, s));
    cards_layout_->setContentsMargins(ScaleTruncated(6, s), 0, ScaleTruncated(10, s), 0);
    // Passes ownership of content_, created without a parent, to the scroll area.
    scroll->setWidget(content_);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, ScaleTruncated(10, s));
    layout->addWidget(strip);
    layout->addWidget(scroll);
}

TLMessageWebInfoFrame::~TLMessageWebInfoFrame() = default;

// Leaves 30 logical pixels beside a card: a page of 630 at scale 1.5 is 420 logical, less 30 is
// 390, which gives 585 real pixels.
int TLMessageWebInfoFrame::CardWidth(int pageWidth) const
{
    return static_cast<int>(static_cast<int>(pageWidth / dpi_scale_ - 30) * dpi_scale_);
}

void TLMessageWebInfoFrame::AddWebItem(const WebLinkInfo &info)
{
    auto *card = new TLMessageWebInfoFrameItem(this);
    card->SetInfo(info);
    // Comes before the logo, because SetLogo fits the texts to the width the card has at that
    // moment.
    card->setFixedWidth(CardWidth(width()));
    if (!info.icon_path.trimmed().isEmpty()) {
        card->SetLogo(info.icon_path);
    } else {
        BllDownloadWebLogoStructIn request;
        request.group_id = info.group_id;
        request.url = info.icon_url;
        // If the request hands out no id, this stays 0 and the card matches no download result.
        quint64 id = 0;
        BLLController::GetInstance()->BllDownloadWebLogo(request, &id);
        card->SetLogoDownloadId(id);
    }
    cards_layout_->addWidget(card);
    items_.append(card);
    SortWebItems();
}

// Takes the cards out of the layout, sorts the list and puts them back in the new order;
// removeWidget neither deletes nor hides them. The sort is stable, so cards of equal order stay as
// they were added: orders 2, 1, 2 become 1, then the first 2, then the second.
void TLMessageWebInfoFrame::SortWebItems()
{
    for (TLMessageWebInfoFrameItem *card : qAsConst(items_))
        cards_layout_->removeWidget(card);
    std::stable_sort(items_.begin(), items_.end(), [](const TLMessageWebInfoFrameItem *a, const TLMessageWebInfoFrameItem *b) {
        return a->Info().order < b->Info().order;
    });
    for (TLMessageWebInfoFrameItem *card : qAsConst(items_))
        cards_layout_->addWidget(card);
}

void TLMessageWebInfoFrame::ClearWebItems()
{
    for (TLMessageWebInfoFrameItem *card : qAsConst(items_)) {
        cards_layout_->removeWidget(card);
        // Deleted only once control is back in the event loop, so a card whose own signal led here
        // is not destroyed while still running.
        card->deleteLater();
    }
    items_.clear();
}

// Reads the layout and not items_, so it tells what is really laid out. Layout entries that are no
// card are skipped.
QList<TLMessageWebInfoFrameItem *> TLMessageWebInfoFrame::ShownItems() const
{
    QList<TLMessageWebInfoFrameItem *> cards;
    for (int index = 0; index < cards_layout_->count(); ++index)
        if (auto *card = qobject_cast<TLMessageWebInfoFrameItem *>(cards_layout_->itemAt(index)->widget()))
            cards << card;
    return cards;
}

void TLMessageWebInfoFrame::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    for (TLMessageWebInfoFrameItem *card : qAsConst(items_))
        card->setFixedWidth(CardWidth(width()));
}

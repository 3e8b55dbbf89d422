#include "tl_message_e911_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_bubble_base.h"
#include "tl_log_line.h"
#include "tl_message_frame_outline.h"
#include "tl_message_row_metrics.h"
#include "tl_text_helpers.h"
#include "tl_web_address_opener.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

#include <algorithm>

namespace {

QColor ColourOf(const MessageE911Color &colour)
{
    return QColor(std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255), std::clamp(colour.b, 0, 255));
}

QPixmap IconPicture(const QString &path)
{
    const int side = qRound(36 * GetDpiScaleFactor());
    if (path.isEmpty())
        return QPixmap();
    return tolvaren::basic::bubble::ScaledPicture(path, QSize(side, side), Qt::IgnoreAspectRatio);
}

} // namespace

TLMessageE911Frame::TLMessageE911Frame()
{
    Layout();
}

void TLMessageE911Frame::SetKind(int kind)
{
    kind_ = kind;
    Layout();
}

void TLMessageE911Frame::SetExternalMessageInfo(const MessageE911Info &info)
{
    info_ = info;
    if (!info.icon_path.isEmpty())
        icon_ = IconPicture(info.icon_path);
    clickable_ = !info.link_url.isEmpty();
    QFont wrapFont;
    wrapFont.setPixelSize(14);
    shown_text_ = WrapWordsToWidth(info.subject, wrapFont, 250);
    Layout();
}

void TLMessageE911Frame::SetIconFile(const QString &path)
{
    if (path.isEmpty())
        return;
    info_.icon_path = path;
    icon_ = IconPicture(path);
}

QColor TLMessageE911Frame::BackgroundColour() const
{
    return ColourOf(info_.background_color);
}

QColor TLMessageE911Frame::TextColour() const
{
    const QColor text = ColourOf(info_.text_color);
    const QColor background = BackgroundColour();
    if (text != background)
        return text;
    // A message that gives no colours (or the same twice) would be unreadable:
    // its text takes black or white, whichever stands out on the background.
    return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void TLMessageE911Frame::Layout()
{
    const double s = GetDpiScaleFactor();
    const int left = ScaleTruncated(kind_ == 202 ? 15 : 5, s);
    const int vertical = ScaleTruncated(8, s);
    const int width = ScaleTruncated(kind_ == 200 ? 320 : 330, s);
    const int labelWidth = ScaleTruncated(255, s);
    const int iconSide = ScaleTruncated(36, s);
    const QFontMetrics metrics(ScaledPixelFont(14));
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft, shown_text_).height();
    const int rowHeight = std::max(iconSide, textHeight);
    const int height = std::max(ScaleTruncated(45, s), rowHeight + 2 * vertical);
    const int rowTop = (height - rowHeight) / 2;
    icon_rect_ = QRect(left + ScaleTruncated(5, s), rowTop + (rowHeight - iconSide) / 2, iconSide, iconSide);
    text_rect_ = QRect(icon_rect_.right() + 1 + ScaleTruncated(5, s), rowTop + (rowHeight - textHeight) / 2, labelWidth,
                       textHeight);
    size_ = QSize(width, height);
}

void TLMessageE911Frame::Paint(QPainter &painter, const QPoint &topLeft) const
{
    const int side = kind_ == 202 ? 1 : kind_ == 201 ? 2 : kind_ == 200 ? 3 : 0;
    if (side == 0)
        return;
    const QPainterPath path = SpeechBubblePath(QSizeF(size_), side);
    painter.save();
    painter.translate(topLeft);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor fill = BackgroundColour();
    painter.setPen(QPen(fill, 1));
    painter.setBrush(fill);
    painter.drawPath(path);
    if (!icon_.isNull())
        painter.drawPixmap(icon_rect_, icon_);
    painter.setFont(ScaledPixelFont(14));
    painter.setPen(TextColour());
    painter.drawText(text_rect_, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, shown_text_);
    painter.restore();
}

RowHit TLMessageE911Frame::HitTest(const QPoint &local) const
{
    RowHit hit;
    if (!QRect(QPoint(0, 0), size_).contains(local))
        return hit;
    hit.insideContent = true;
    hit.target = clickable_ ? RowTarget::ExternalLink : RowTarget::Content;
    hit.cursor = clickable_ ? Qt::PointingHandCursor : Qt::ArrowCursor;
    hit.area = QRect(QPoint(0, 0), size_);
    return hit;
}

QUrl TLMessageE911Frame::LinkUrl(const MessageE911Info &info, qint64 userId, const QString &token)
{
    QUrl url(info.link_url, QUrl::TolerantMode);
    if (info.links_auth_type == 0)
        return url;
    // The user's identity and session go only to a secure address.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        TL_LOG_WARN << "refused an external message link with identity over" << url.scheme();
        return QUrl();
    }
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("user_id"), QString::number(userId));
    query.addQueryItem(QStringLiteral("group_id"), QString::number(info.group_id));
    // Written percent-encoded, so that no character of it reads as a separator.
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(token)));
    query.addQueryItem(QStringLiteral("notice_id"), QString::number(info.notice_id));
    url.setQuery(query);
    return url;
}

bool TLMessageE911Frame::OpenLink(const MessageE911Info &info)
{
    if (info.link_url.isEmpty())
        return false;
    qint64 userId = 0;
    QString token;
    if (info.links_auth_type != 0) {
        BLLController *controller = BLLController::GetInstance();
        UserBasicInfoStruct user;
        controller->GetUserBasicInfo(&user);
        userId = user.user_id;
        BllGetTolvarenApiUrlStructOut addresses;
        controller->BllGetTolvarenApiUrl(&addresses);
        token = addresses.online_token;
    }
    const QUrl url = LinkUrl(info, userId, token);
    return !url.isEmpty() && OpenWebAddressOutside(url);
}

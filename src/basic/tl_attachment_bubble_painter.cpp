#include "tl_attachment_bubble_painter.h"

#include "tl_dpi_scale.h"

#include <QObject>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace tolvaren::basic::bubble {

double AttachmentBubblePainter::spinnerAngle = 0;

namespace {
const QColor kOutline(243, 243, 243);
} // namespace

AttachmentBubblePainter::AttachmentBubblePainter() : textLayout(QString(), FixedWidth) {}

void AttachmentBubblePainter::SetText(const QString &text)
{
    textLayout.SetText(text);
}

void AttachmentBubblePainter::SetContentType(int type)
{
    const double s = GetDpiScaleFactor();
    QString iconPath;
    switch (type) {
    case 9:
        label = QObject::tr("File");
        textLayout.SetMode(FixedWidth);
        textLayout.SetWidth(186 * s);
        iconPath = QStringLiteral(":/common/chat_file_icon.png");
        break;
    case 10:
    case 11:
        label = type == 10 ? QObject::tr("Email") : QObject::tr("SMS");
        textLayout.SetMode(Elide);
        textLayout.SetWidth(186 * s);
        textLayout.SetMaximumHeight(65 * s);
        iconPath = type == 10 ? QStringLiteral(":/common/chat_email_icon.png") : QStringLiteral(":/common/chat_sms_icon.png");
        break;
    default:
        break;
    }
    const int side = qRound(40 * s);
    fileIcon = iconPath.isEmpty() ? QPixmap() : ScaledPicture(iconPath, QSize(side, side), Qt::KeepAspectRatio);
}

QRectF AttachmentBubblePainter::Paint(QPainter &painter, const QFont &font)
{
    textLayout.SetFont(font);
    const double s = GetDpiScaleFactor();
    const double width = std::max(textLayout.Width() + 89 * s, 250 * s);
    const double height = std::max(textLayout.Height() + 20 * s, 85 * s);
    const QRectF body(direction == Received ? 10 * s : Trunc(26 * s), 0, Trunc(width), Trunc(height));

    painter.save();
    bodyArea = body;
    contextArea = body;
    statusArea = QRectF();
    painter.setPen(kOutline.darker(120));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(BodyPath(body, 6 * s, 10 * s));
    if (!fileIcon.isNull()) {
        const int x = Trunc(body.x() + 10 * s);
        const int y = Trunc(body.y() + body.height() / 2 - 32 * s);
        painter.drawRoundedRect(QRectF(x, y, 65 * s, 65 * s), 5 * s, 5 * s);
        painter.drawPixmap(QPointF(x + 12.5 * s, y + 12.5 * s), fileIcon);
        painter.save();
        QFont captionFont = painter.font();
        captionFont.setPixelSize(12);
        painter.setFont(captionFont);
        painter.setPen(kOutline.darker(200));
        painter.translate(x, y);
        const QRect caption =
            painter.boundingRect(QRect(0, Trunc(45 * s), Trunc(65 * s), Trunc(65 * s)), Qt::AlignHCenter, label);
        painter.drawText(QRectF(caption), label, QTextOption());
        painter.restore();
    }
    textLayout.PaintAt(painter, QPointF(body.x() + 82 * s, body.y() + body.height() / 2 - textLayout.Height() / 2));
    DrawStatusIcon(painter, body, statusPixmap, spinnerAngle, true);
    painter.restore();
    return QRectF(0, 0, Trunc(26 * s) + body.width() + 10 * s, body.height());
}

void AttachmentBubblePainter::OnStateChanged()
{
    statusPixmap = LoadStatusPixmap(state, StatusPictureFit::Fit, true);
}

} // namespace tolvaren::basic::bubble

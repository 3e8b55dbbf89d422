/*
 * Draws a person's card after a successful scan: photo, name, ID, report time, QR code, category
 * and organisation on a white shape with a tab for the photo. SetScanResult fills it in one go
 * except for the photo, which is requested from the service and set by onReplyRes when the bytes
 * arrive; a placeholder stands in until then. The ids of the open photo requests link the two, and
 * clearing them for each new person keeps a late photo off the wrong card.
 */
#include "tl_scan_safety_result_ui.h"

#include "bridge/tl_bllcontroller.h"
#include "records/tl_badge_pass_encoders.h"
#include "tl_scan_safety_kivo_net.h"
#include "tl_log_line.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <qrencode.h>

#include <memory>

namespace {

QFont PixelFont(const QFont &base, int px, double scale, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(px, scale));
    font.setBold(bold);
    return font;
}

QLabel *TextLabel(QWidget *parent, int px, double scale, const char *colour, bool bold = false)
{
    auto *label = new QLabel(parent);
    // The texts come with the scan result; as plain text they are shown literally and not read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(PixelFont(parent->font(), px, scale, bold));
    label->setAlignment(Qt::AlignCenter);
    if (colour)
        label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

void Credentials(qint64 *userId, QString *token)
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    *userId = user.user_id;
    *token = addresses.online_token;
}

} // namespace

TLScanSafetyHead::TLScanSafetyHead(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    SetScaledFixedSize(100, 100);
}

void TLScanSafetyHead::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(250, 250, 250));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(rect(), 6, 6);
}

TLScanSafetyResultUI::TLScanSafetyResultUI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const double scale = GetDpiScale();
    auto *head = new TLScanSafetyHead(this);
    m_photo = new QLabel(head);
    m_photo->setFixedSize(ScaleTruncated(80, scale), ScaleTruncated(80, scale));
    m_photo->setScaledContents(true);
    auto *headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->addWidget(m_photo, 0, Qt::AlignCenter);

    m_name = TextLabel(this, 20, scale, "#262626", true);
    m_name->setFixedWidth(ScaleTruncated(280, scale));
    m_name->setWordWrap(true);
    m_name->setMinimumHeight(ScaleTruncated(25, scale));
    m_id = TextLabel(this, 14, scale, "#32383E");
    m_id->setFixedHeight(ScaleTruncated(20, scale));
    m_updateTime = TextLabel(this, 14, scale, "#8C8C8C");
    m_updateTime->setFixedHeight(ScaleTruncated(20, scale));
    m_qr = new QLabel(this);
    m_qr->setFixedSize(ScaleTruncated(180, scale), ScaleTruncated(180, scale));
    m_qr->setScaledContents(true);
    // No colour here, because SetScanResult styles this label with the colour that comes with the
    // data.
    m_category = TextLabel(this, 18, scale, nullptr, true);
    m_category->setFixedHeight(ScaleTruncated(25, scale));
    m_organisation = TextLabel(this, 14, scale, "#595959");
    m_organisation->setFixedHeight(ScaleTruncated(20, scale));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(ScaleTruncated(25, scale));
    column->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), ScaleTruncated(18, scale));
    auto *person = new QVBoxLayout;
    person->setSpacing(ScaleTruncated(5, scale));
    person->addWidget(head, 0, Qt::AlignHCenter);
    person->addWidget(m_name, 0, Qt::AlignHCenter);
    person->addWidget(m_id, 0, Qt::AlignHCenter);
    auto *pass = new QVBoxLayout;
    pass->setSpacing(ScaleTruncated(5, scale));
    pass->addWidget(m_updateTime, 0, Qt::AlignHCenter);
    pass->addSpacing(ScaleTruncated(20, scale));
    pass->addWidget(m_qr, 0, Qt::AlignHCenter);
    pass->addSpacing(ScaleTruncated(20, scale));
    pass->addWidget(m_category, 0, Qt::AlignHCenter);
    column->addLayout(person);
    column->addLayout(pass);
    column->addWidget(m_organisation, 0, Qt::AlignHCenter);

    connect(TLScanSafetyKivoNet::GetInstance(), &TLScanSafetyKivoNet::SigReplyRes, this,
            &TLScanSafetyResultUI::onReplyRes);
}

TLScanSafetyResultUI::~TLScanSafetyResultUI() = default;

// Accepts three forms and gives an invalid QColor for anything else: rgb(24, 144, 255), # with
// three or six hex digits, and a name of letters only that Qt knows as a colour. Callers have to
// test isValid.
QColor TLScanSafetyResultUI::CategoryColor(const QString &text)
{
    static const QRegularExpression rgb(
        QStringLiteral("^\\s*rgb\\(\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*\\)\\s*$"));
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z]+$"));
    const QRegularExpressionMatch match = rgb.match(text);
    if (match.hasMatch()) {
        const int r = match.captured(1).toInt();
        const int g = match.captured(2).toInt();
        const int b = match.captured(3).toInt();
        // Three digits let 256 to 999 through the pattern: rgb(300, 0, 0) matches but is refused
        // here.
        if (r > 255 || g > 255 || b > 255)
            return QColor();
        return QColor(r, g, b);
    }
    if (hex.match(text).hasMatch() || (name.match(text).hasMatch() && QColor::isValidColor(text)))
        return QColor(text);
    return QColor();
}

// Looser than CategoryColor and never invalid, so the code can be painted: it takes what follows
// the first bracket and falls back to black. rgb(24, 144, 255) gives that colour; #1890FF has no
// bracket and rgba(1, 2, 3, 4) has four parts, so both give black.
QColor TLScanSafetyResultUI::ModuleColor(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return Qt::black;
    QString inner = text.mid(open);
    inner.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QStringList parts = inner.split(QLatin1Char(','));
    if (parts.size() != 3)
        return Qt::black;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        // toInt yields 0 for text that is no number, so such a part counts as 0 and not as an
        // error.
        channels[i] = parts.at(i).trimmed().toInt();
        if (channels[i] < 0 || channels[i] > 255)
            return Qt::black; // not a colour
    }
    return QColor(channels[0], channels[1], channels[2]);
}

void TLScanSafetyResultUI::SetScanResult(const ScanQrCodeResultDataStruct &data)
{
    // Kept first, because the photo requests below take userNum and workSpaceId from it.
    m_data = data;
    // The card shows this person alone: a photo still coming for an earlier
    // scan is no longer wanted.
    m_staffIds.clear();
    m_studentIds.clear();
    const double scale = GetDpiScale();
    // Replaces the previous person's photo at once, and stays if the request fails.
    m_photo->setPixmap(QPixmap(QStringLiteral(":/message/sacn_witer.png")));
    // Type 2 is handled as a student, anything else as staff; only a student's number is shown.
    const bool student = data.userType == 2;
    if (student) {
        getStudentPhotoInfoReq();
        if (!data.userNum.isEmpty())
            m_id->setText(ElideTextToWidth(QStringLiteral("ID: %1").arg(data.userNum), ScaleTruncated(280, scale),
                                           PixelFont(font(), 14, scale)));
    } else {
        getStaffPhotoInfoReq();
    }
    m_id->setVisible(student && !data.userNum.isEmpty());

    // The name's height as the wrapped text needs it.
    const QFont nameFont = PixelFont(font(), 20, scale, true);
    m_name->setText(data.userName);
    {
        // The label wraps the name itself; this throwaway widget measures the height, with widths
        // of 260 and 275 that are below the label's 280 to leave some room.
        TLTextHighlyAdaptive measure;
        measure.SetBoldFontPixelSizeScaled(20);
        measure.SetFixedWidthScaled(275, false);
        measure.SetShowText(WrapWordsToWidth(data.userName, nameFont, ScaleTruncated(260, scale)));
        measure.ontextAreaChanged();
        // Back to logical pixels before scaling again: a measured 77 at scale 1.5 becomes 51. The
        // label is never made lower than the scaled 25.
        const int logical = static_cast<int>(measure.height() / scale);
        m_name->setFixedHeight(qMax(ScaleTruncated(25, scale), ScaleTruncated(logical, scale)));
    }

    // reportTime counts milliseconds since the epoch; with 0 or less the line is hidden.
    m_updateTime->setVisible(data.reportTime > 0);
    if (data.reportTime > 0)
        m_updateTime->setText(QStringLiteral("Update Time: %1")
                                  .arg(QDateTime::fromMSecsSinceEpoch(data.reportTime)
                                           .toLocalTime()
                                           .toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))));
    // The same colour text goes through two parsers: a value such as #1890FF colours the category
    // but leaves the code black.
    DrawQrCode(data.qrCodeId, data.categoryColor);
    m_category->setText(data.categoryName);
    const QColor colour = CategoryColor(data.categoryColor);
    // An invalid colour sets an empty style sheet, which also removes the previous person's
    // colour.
    m_category->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
    m_organisation->setText(ElideTextToWidth(data.organizationName, ScaleTruncated(280, scale), PixelFont(font(), 14, scale)));
    update();
}

void TLScanSafetyResultUI::DrawQrCode(const QString &text, const QString &color)
{
    const QByteArray bytes = text.toUtf8();
    // Version 2 is only the minimum: the library picks a larger one if the text needs it, and
    // returns null if it cannot encode the text. QRcode_free as the deleter releases the code on
    // each way out.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString(bytes.constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1),
                                                          QRcode_free);
    if (!code) {
        // Nothing to draw: the previous person's code must not stay on this card.
        TL_LOG_INFO << "no QR code for a text of" << bytes.size() << "bytes";
        m_qr->clear();
        return;
    }
    QImage image(m_qr->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ModuleColor(color));
    const int n = qMax(1, code->width);
    // Fractional sizes stretch the code over the whole image: version 2 has 25 modules a side, so
    // an image of 180 pixels gets squares of 7.2.
    const double w = double(image.width()) / n;
    const double h = double(image.height()) / n;
    // data holds one byte per module, row by row; its lowest bit is set for a dark one, and the
    // other bits are masked out.
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (code->data[row * n + column] & 1)
                painter.drawRect(QRectF(column * w, row * h, w, h));
    painter.end();
    m_qr->setPixmap(QPixmap::fromImage(image));
}

void TLScanSafetyResultUI::getStaffPhotoInfoReq()
{
    BllGetStaffPhotoInfoReqStructIn request;
    Credentials(&request.userId, &request.token);
    request.source = 7;
    request.type = 4;
    request.staffId = m_data.userNum;
    request.workSpaceId = m_data.workSpaceId;
    QByteArray body;
    encodeBllGetStaffPhotoInfoReqStructIn(body, request);
    m_staffIds << TLScanSafetyKivoNet::GetInstance()->RosterNetInfoReq(QStringLiteral("getStaffPhotoInfo"), body);
}

// As for staff, but the number goes out as stuId, the group is fixed at 0 and the id goes into a
// list of its own.
void TLScanSafetyResultUI::getStudentPhotoInfoReq()
{
    BllGetScanStudentPhotoInfoReqStructIn request;
    Credentials(&request.userId, &request.token);
    request.source = 7;
    request.type = 4;
    request.stuId = m_data.userNum;
    request.groupId = 0;
    request.workSpaceId = m_data.workSpaceId;
    QByteArray body;
    encodeBllGetScanStudentPhotoInfoReqStructIn(body, request);
    m_studentIds << TLScanSafetyKivoNet::GetInstance()->RosterNetInfoReq(QStringLiteral("getStudentPhotoInfo"), body);
}

void TLScanSafetyResultUI::onReplyRes(QByteArray bty, int seq, bool result)
{
    // Photos for an earlier person, whose ids SetScanResult has cleared, end here.
    if (!m_staffIds.contains(seq) && !m_studentIds.contains(seq))
        return;
    m_staffIds.removeAll(seq);
    m_studentIds.removeAll(seq);
    if (!result)
        return;
    // The reply is the image file itself; its format is detected from the bytes.
    m_photo->setPixmap(QPixmap::fromImage(QImage::fromData(bty)));
}

void TLScanSafetyResultUI::paintEvent(QPaintEvent *)
{
    const double scale = GetDpiScale();
    const qreal top = 50 * scale;
    const qreal tab = 100 * scale;
    const QRectF body(0, top, width(), height() - top);
    // At scale 1 and a width of 355 the tab spans x 127.5 to 227.5 and y 0 to 60, while the body
    // starts at y 50. The overlap of 10 lets the two shapes join without a gap.
    const QRectF tabRect((width() - tab) / 2, 0, tab, top + 10);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);
    QPainterPath tabPath;
    tabPath.addRoundedRect(tabRect, 5, 5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPath(outline.united(tabPath));
}

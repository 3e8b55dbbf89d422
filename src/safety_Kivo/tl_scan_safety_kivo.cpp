/*
 * Turns keystrokes from a code scanner into validation requests and shows the outcome. Keys gather
 * in m_buffer until Return or a pause ends the code; the reply to the request, matched by its id
 * in m_pending, leads either to the result page with the person's card or back to the scanning
 * page with a red message, each with a sound. Scanning needs the keyboard focus on the window or
 * the result's scroll area, so the focus handlers lay an overlay over the pages when both have
 * lost it. m_resultShown must keep step with the visible page, because those handlers decide by
 * it.
 */
#include "tl_scan_safety_kivo.h"

#include "bridge/tl_bllcontroller.h"
#include "records/tl_badge_pass_encoders.h"
#include "tl_basic_overlay_layout.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_my_safety_kivo_network.h"
#include "tl_online_state.h"
#include "tl_scan_safety_result_ui.h"
#include "tl_text_helpers.h"
#include "tl_timed_sound.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMediaPlayer>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TLScanSafetyKivo *g_instance = nullptr;

// A silence of this length ends a code from a scanner that sends no Return.
constexpr int kKeyPauseMs = 300;
constexpr int kSoundMs = 2000;

QFont PixelFont(const QFont &base, int px, double scale)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(px, scale));
    return font;
}

QString FailureText(int code)
{
    // Code 0, passed when the client is offline, matches no case and so gives the network text,
    // like any unlisted code from the service.
    switch (code) {
    case 22250:
        return QObject::tr("You don't have permission to scan the Safety Kivo.");
    case 22252:
        return QObject::tr("Invalid QR code or barcode.");
    default:
        return QObject::tr(
            "Failed to validate the Kivo due to network issue. Please try again or check network settings.");
    }
}

} // namespace

TLKivoScrollArea::TLKivoScrollArea(QWidget *parent)
    : BasicDpiAwareWidget<QScrollArea>(parent)
{
}

void TLKivoScrollArea::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    emit SigfocusInEvent(true);
}

void TLKivoScrollArea::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    emit SigfocusInEvent(false);
}

TLScanSafetyBackUI::TLScanSafetyBackUI(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

void TLScanSafetyBackUI::paintEvent(QPaintEvent *)
{
    const double scale = GetDpiScale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(24, 144, 255));
    const QSize size(ScaleTruncated(335, scale), ScaleTruncated(64, scale));
    // Centred across the width: at scale 1 a widget 545 wide puts the 335 wide picture at x = 105,
    // 75 below the top.
    painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, ScaleTruncated(75, scale)), size),
                       QPixmap(QStringLiteral(":/message/sacn_back.png")));
}

TLScanSafetyOutFocus::TLScanSafetyOutFocus(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const double scale = GetDpiScale();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, ScaleTruncated(20, scale));
    column->addStretch();
    auto *icon = new QLabel(this);
    icon->setFixedSize(ScaleTruncated(60, scale), ScaleTruncated(60, scale));
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/message/no_fouse.png")));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(18, scale));
    auto *title = new QLabel(tr("Scanning suspended"), this);
    title->setFont(PixelFont(font(), 20, scale));
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(ScaleTruncated(10, scale));
    auto *tips = new QLabel(this);
    tips->setTextFormat(Qt::RichText);
    tips->setWordWrap(true);
    tips->setAlignment(Qt::AlignHCenter);
    tips->setFixedWidth(ScaleTruncated(350, scale));
    tips->setFont(PixelFont(font(), 16, scale));
    tips->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: #888888;"));
    tips->setText(tr("Click the blank area of this window to restore the scanning function.<br><br> Tips: During the "
                     "scanning process, please make sure that this window is always at the top of the desktop. If you "
                     "click on other windows or applications with the mouse, the scanning function will be suspended."));
    // Clicks on the tips go through to the overlay, whose mousePressEvent ends the suspension.
    tips->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A wrapped label gets the height its text needs only when asked for it.
    tips->setMinimumHeight(tips->heightForWidth(tips->width()));
    column->addWidget(tips, 0, Qt::AlignHCenter);
    column->addStretch();
    // An explicitly hidden child stays hidden when the window is shown, so the overlay waits for
    // ShowOverlay.
    hide();
}

void TLScanSafetyOutFocus::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void TLScanSafetyOutFocus::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

TLScanSafetyKivo *TLScanSafetyKivo::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new TLScanSafetyKivo(parent);
    return g_instance;
}

bool TLScanSafetyKivo::HasInstance()
{
    return g_instance != nullptr;
}

void TLScanSafetyKivo::ReleaseInstance()
{
    if (g_instance)
        g_instance->deleteLater();
    g_instance = nullptr;
}

TLScanSafetyKivo::TLScanSafetyKivo(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    // The window itself must be able to hold the focus, since the scanner's keys are read in its
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(windowFlags() | Qt::Window);
    SetMinButtonVisible(false);
    SetTitle(tr("Scan Safety Kivo"));
    const double scale = GetDpiScale();
    // The frame takes 90 % of the work area in logical pixels, within 500..750: 700 pixels at
    // scale 1.25 give 504, while 1080 at scale 1 give 972 and so 750.
    const int height = qBound(500, static_cast<int>(QGuiApplication::primaryScreen()->availableGeometry().height() * 0.9 / scale), 750);
    SetFrameFixedSize(545, height);

    m_pages = new QStackedWidget(GetContentWidget());
    // The order fixes the page numbers used with setCurrentIndex: 0 scans, 1 shows a result.
    m_pages->addWidget(BuildScanningPage());
    m_pages->addWidget(BuildResultPage());
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // Outside the layout, so its geometry is set by hand to cover the pages. It has to exist
    // before show, as the focus handlers use it without a check.
    m_overlay = new TLScanSafetyOutFocus(GetContentWidget());
    connect(m_overlay, &TLScanSafetyOutFocus::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });

    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    connect(TLMySafetyKivoNetwork::GetInstance(), &TLMySafetyKivoNetwork::SigReplyRes, this, &TLScanSafetyKivo::onReplyRes);
    show();
    m_pages->setCurrentIndex(0);
    m_keyPause = new QTimer(this);
    m_keyPause->setInterval(kKeyPauseMs);
    connect(m_keyPause, &QTimer::timeout, this, &TLScanSafetyKivo::onTimeout);
    setFocus(Qt::OtherFocusReason);
}

TLScanSafetyKivo::~TLScanSafetyKivo()
{
    // A new window may have been opened since this one was closed; its pointer must stay.
    if (g_instance == this)
        g_instance = nullptr;
}

QWidget *TLScanSafetyKivo::BuildScanningPage()
{
    const double scale = GetDpiScale();
    auto *page = new QWidget;
    page->setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(ScaleTruncated(20, scale));
    column->addStretch();
    auto *animation = new QLabel(page);
    animation->setFixedSize(ScaleTruncated(356, scale), ScaleTruncated(290, scale));
    animation->setAttribute(Qt::WA_TranslucentBackground);
    auto *movie = new QMovie(QStringLiteral(":/message/scan.gif"), QByteArray(), animation);
    movie->setScaledSize(animation->size());
    animation->setMovie(movie);
    movie->start();
    column->addWidget(animation, 0, Qt::AlignHCenter);
    auto *prompt = new QLabel(tr("Please aim scanner at the QR code or barcode"), page);
    prompt->setFont(PixelFont(font(), 14, scale));
    prompt->setStyleSheet(QStringLiteral("color: #545454;"));
    prompt->setAlignment(Qt::AlignCenter);
    column->addWidget(prompt);
    m_failure = new QLabel(page);
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setFont(PixelFont(font(), 14, scale));
    m_failure->setStyleSheet(QStringLiteral("color: #F5222D;"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->hide();
    column->addWidget(m_failure);
    column->addStretch();
    return page;
}

QWidget *TLScanSafetyKivo::BuildResultPage()
{
    const double scale = GetDpiScale();
    auto *page = new QWidget;
    auto *layers = new BasicOverlayLayout(page);
    layers->setSpacing(0);
    layers->setContentsMargins(0, 0, 0, 0);
    // Created before its sibling front, so it lies beneath and shows through front's translucent
    // parts.
    layers->addWidget(new TLScanSafetyBackUI(page));
    auto *front = new QWidget(page);
    front->setAttribute(Qt::WA_TranslucentBackground);
    auto *frontColumn = new QVBoxLayout(front);
    frontColumn->setContentsMargins(0, 0, 0, 0);
    frontColumn->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(ScaleTruncated(15, scale), ScaleTruncated(10, scale), 0, 0);
    auto *back = new TLLabel(front);
    back->setText(tr("< Back"));
    back->setFont(PixelFont(font(), 14, scale));
    back->setStyleSheet(QStringLiteral("color: white;"));
    back->setFixedHeight(ScaleTruncated(20, scale));
    back->setCursor(Qt::PointingHandCursor);
    top->addWidget(back);
    top->addStretch();
    frontColumn->addLayout(top);

    m_scroll = new TLKivoScrollArea(front);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(ScaleTruncated(5, scale));
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(5, scale));
    auto *title = new QLabel(tr("Safety Kivo"), content);
    title->setFont(PixelFont(font(), 16, scale));
    title->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    m_unit = new QLabel(content);
    m_unit->setTextFormat(Qt::PlainText);
    m_unit->setFont(PixelFont(font(), 14, scale));
    m_unit->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(m_unit, 0, Qt::AlignHCenter);
    m_card = new TLScanSafetyResultUI(content);
    m_card->setFixedWidth(ScaleTruncated(355, scale));
    auto *cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(ScaleTruncated(5, scale), 0, ScaleTruncated(5, scale), 0);
    cardRow->addWidget(m_card, 0, Qt::AlignHCenter);
    column->addLayout(cardRow);
    column->addSpacing(ScaleTruncated(20, scale));
    column->addStretch(2);
    m_scroll->setWidget(content);
    frontColumn->addWidget(m_scroll);
    layers->addWidget(front);

    connect(back, &TLLabel::clicked, this, &TLScanSafetyKivo::onBack);
    // Focus that leaves the scroll area does not reach the window's own focusOutEvent, so it is
    // passed on by signal.
    connect(m_scroll, &TLKivoScrollArea::SigfocusInEvent, this, &TLScanSafetyKivo::onScrollFocusInEvent);
    return page;
}

void TLScanSafetyKivo::resizeEvent(QResizeEvent *event)
{
    BasicWidget::resizeEvent(event);
    // SetFrameFixedSize in the constructor can cause a resize before the pages and the overlay
    // exist.
    if (m_overlay && m_pages)
        m_overlay->setGeometry(m_pages->geometry());
}

// Example: A, B, 1 and Return send AB1 at once; without Return the same code is sent 300 ms after
// the 1. Each key restarts the pause, so the time counts from the last one.
void TLScanSafetyKivo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        m_keyPause->stop();
        EndCode();
        return;
    }
    // Modifier keys have an empty text: they add nothing to the code but still restart the pause.
    m_buffer += event->text();
    m_keyPause->start();
}

void TLScanSafetyKivo::onTimeout()
{
    // The timer is not single-shot, so it would go on firing without this.
    m_keyPause->stop();
    EndCode();
}

// A single stray character is no code.
void TLScanSafetyKivo::EndCode()
{
    const QString code = m_buffer;
    // Emptied before anything is sent, so the next code starts fresh even if this one is dropped.
    // A Return that comes after the pause has already ended the code finds nothing here, and the
    // code is not sent twice.
    m_buffer.clear();
    if (code.size() >= 2)
        onGetScanQrCodeResultReq(code);
}

// Ends on the scanning page from wherever it is called, as the message label lives there.
// m_resultShown is cleared before the focus moves, so the handlers no longer treat the result page
// as current, and the focus returns to the window for the next scan.
void TLScanSafetyKivo::ShowFailure(const QString &text)
{
    onStartPlaySound(false);
    m_pages->setCurrentIndex(0);
    m_resultShown = false;
    m_failure->setText(text);
    m_failure->show();
    setFocus(Qt::OtherFocusReason);
}

void TLScanSafetyKivo::onGetScanQrCodeResultReq(QString kivo_id)
{
    if (!IsClientOnline()) {
        ShowFailure(FailureText(0));
        return;
    }
    // A code scanned while a reply is outstanding is dropped, not queued; onReplyRes opens the way
    // again by removing the id.
    if (!m_pending.isEmpty())
        return; // one validation at a time
    BllGetTolvarenApiUrlStructOut addresses;
    BLLController::GetInstance()->BllGetTolvarenApiUrl(&addresses);
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    BllGetScanQrCodeResultReqStructIn request;
    request.userId = user.user_id;
    request.token = addresses.online_token;
    request.source = 5;
    request.qrCodeId = kivo_id;
    request.timeZone = getZoomTime();
    QByteArray body;
    encodeBllGetScanQrCodeResultReqStructIn(body, request);
    m_pending << TLMySafetyKivoNetwork::GetInstance()->MySafetyKivoReq(QStringLiteral("getScanQrCodeResult"), body);
}

QString TLScanSafetyKivo::getZoomTime()
{
    return timeZoneText(QDateTime::currentDateTime());
}

void TLScanSafetyKivo::onReplyRes(QByteArray bte, int seq)
{
    if (!m_pending.contains(seq))
        return; // the badge-pass refresher's
    // Removed before the result is looked at, so a refused code does not block the next scan.
    m_pending.removeAll(seq);
    BllGetScanQrCodeResultResStructOut result;
    decodeBllGetScanQrCodeResultResStructOut(bte.constData(), &result);
    onGetScanQrCodeResultRes(result);
}

void TLScanSafetyKivo::onGetScanQrCodeResultRes(BllGetScanQrCodeResultResStructOut tag)
{
    TL_LOG_INFO << "scan result:" << tag.resultCode << tag.resultDesc;
    onStopPalySound();
    if (tag.resultCode != 1) {
        ShowFailure(FailureText(tag.resultCode));
        return;
    }
    const double scale = GetDpiScale();
    m_failure->hide();
    m_unit->setText(ElideTextToWidth(tag.data.unitName, ScaleTruncated(280, scale), PixelFont(font(), 14, scale)));
    m_card->SetScanResult(tag.data);
    m_pages->setCurrentIndex(1);
    // Set before the focus moves: focusOutEvent and onScrollFocusInEvent read it, and with false
    // the window's loss of focus to the scroll area would lay the overlay over the new card.
    m_resultShown = true;
    m_scroll->setFocus(Qt::OtherFocusReason);
    // A validated code can still get the failure sound: the card is shown for resultCode 1, but
    // the sound follows soundType, where only 1 means success.
    onStartPlaySound(tag.data.soundType == 1);
}

void TLScanSafetyKivo::onBack()
{
    m_pages->setCurrentIndex(0);
    m_resultShown = false;
    // Back to the window, so that its focusInEvent hides the overlay and the next code reaches
    // keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

void TLScanSafetyKivo::onStartPlaySound(bool result)
{
    // A new sound replaces the running one along with its timer; otherwise the old timer would cut
    // the new sound short.
    onStopPalySound();
    m_player = new QMediaPlayer(this);
    m_player->setMedia(QUrl(result ? QStringLiteral("qrc:/audio/scan_badge_success.mp3")
                                   : QStringLiteral("qrc:/audio/scan_badge_failed.mp3")));
    m_player->play();
    m_soundTimer = new QTimer(this);
    m_soundTimer->setSingleShot(true);
    m_soundTimer->setInterval(kSoundMs);
    connect(m_soundTimer, &QTimer::timeout, this, &TLScanSafetyKivo::onStopPalySound);
    m_soundTimer->start();
}

void TLScanSafetyKivo::onStopPalySound()
{
    // Runs as the timer's slot, before a new sound and on closing, so both pointers may be null
    // here.
    ReleaseTimedSound(m_player, m_soundTimer);
}

void TLScanSafetyKivo::onScrollFocusInEvent(bool focused)
{
    // On the scanning page the window's own focus handlers decide about the overlay.
    if (!m_resultShown)
        return;
    if (focused)
        m_overlay->hide();
    else
        ShowOverlay();
}

void TLScanSafetyKivo::ShowOverlay()
{
    // The pages' place is known only once they are laid out, not at the window's resize.
    m_overlay->setGeometry(m_pages->geometry());
    m_overlay->show();
    m_overlay->raise();
}

void TLScanSafetyKivo::focusInEvent(QFocusEvent *event)
{
    BasicWidget::focusInEvent(event);
    m_overlay->hide();
}

void TLScanSafetyKivo::focusOutEvent(QFocusEvent *event)
{
    BasicWidget::focusOutEvent(event);
    // Focus moving to the result page's scroll area is no loss.
    if (m_resultShown && m_scroll->hasFocus())
        return;
    // Reached on the scanning page whatever took the focus, and on the result page when it went
    // anywhere but the scroll area.
    ShowOverlay();
}

void TLScanSafetyKivo::mousePressEvent(QMouseEvent *event)
{
    BasicWidget::mousePressEvent(event);
    // On the result page this takes the focus from the scroll area: its loss shows the overlay,
    // and the window's gain, which follows, hides it again.
    setFocus(Qt::MouseFocusReason);
}

void TLScanSafetyKivo::closeEvent(QCloseEvent *event)
{
    // Cleared first, so a GetInstance before the deferred deletion opens a new window.
    if (g_instance == this)
        g_instance = nullptr;
    onStopPalySound();
    deleteLater();
    event->accept();
}

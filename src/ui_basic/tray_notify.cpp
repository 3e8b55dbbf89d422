#include "tray_notify.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_overlay_layout.h"
#include "tl_log_line.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 60;
// The elided lines are measured with unscaled fonts at this width.
constexpr int kLineWidth = 160;
constexpr int kScreenGap = 10;

QFont PixelSized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

QIcon ScaledIcon(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    return QIcon(QPixmap(path).scaled(size, mode, Qt::SmoothTransformation));
}

} // namespace

TrayNotify::TrayNotify(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_close(new BasicDpiAwareWidget<QPushButton>(this))
    , m_icon(new BasicDpiAwareWidget<QPushButton>())
    , m_title(new BasicDpiAwareWidget<QLabel>())
    , m_text(new BasicDpiAwareWidget<QLabel>())
{
    TL_LOG_INFO << "TrayNotify::TrayNotify";
    SetScaledFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setStyleSheet(QStringLiteral("QWidget#tray_notify{background-color: #FFFFFF; border: 1px solid #DBDBDB;}"));
    buildLayout();

    const double factor = GetDpiScaleFactor();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(int(available.width() - kWidth * factor - kScreenGap), int(available.height() - kHeight * factor - kScreenGap));
}

TrayNotify::~TrayNotify() = default;

void TrayNotify::buildLayout()
{
    qRegisterMetaType<TrayNotifyInfoStruct>("TrayNotifyInfoStruct");
    const double scale = dpi_scale_;

    SetRichTextToolTip(m_close, tr("close"));
    m_close->setContentsMargins(0, 0, 0, 0);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->SetScaledFixedSize(14, 14);
    m_close->setIcon(ScaledIcon(QStringLiteral(":/common/title_bar_close_btn.png"), ScaleSize(QSize(12, 12), scale),
                                Qt::IgnoreAspectRatio));
    m_close->SetScaledIconSize(QSize(12, 12));
    m_close->setStyleSheet(QStringLiteral("QPushButton { border: 0px; background-color: rgba(0, 0, 0, 0); }"
                                          "QPushButton:hover { background-color: rgba(232, 0, 0, 0.7); }"
                                          "QPushButton:pressed { background-color: rgba(232, 0, 0, 0.8); }"));

    m_icon->setFlat(true);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setContentsMargins(0, 0, 0, 0);
    m_icon->setCursor(Qt::PointingHandCursor);
    m_icon->SetScaledFixedSize(40, 40);
    m_icon->setIcon(ScaledIcon(QStringLiteral(":/platform/tray_icon_online.png"), ScaleSize(QSize(40, 40), scale),
                               Qt::KeepAspectRatio));
    m_icon->SetScaledIconSize(QSize(40, 40));
    m_icon->setMouseTracking(false);

    m_title->SetScaledFont(PixelSized(QApplication::font(), 14));
    m_title->setWordWrap(false);
    m_title->setTextFormat(Qt::PlainText);
    m_text->SetScaledFont(PixelSized(QApplication::font(), 12));
    m_text->setWordWrap(false);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84)"));

    auto *column = new BasicDpiAwareLayout<QVBoxLayout>();
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(m_title);
    column->addStretch(1);
    column->addWidget(m_text);
    column->addStretch(2);

    auto *content = new QWidget();
    content->setObjectName(QStringLiteral("tray_notify"));
    auto *row = new BasicDpiAwareLayout<QHBoxLayout>(content);
    row->setSpacing(0);
    row->SetScaledContentsMargins(10, 0, 10, 0);
    row->addWidget(m_icon);
    row->addSpacing(ScaleTruncated(10, scale));
    row->addLayout(column);
    row->addStretch(0);
    row->setAlignment(Qt::AlignVCenter);

    // The white content sits 2 px inside the card, so the red frame painted
    // on the card shows around it; the overlay itself takes no margins.
    auto *inset = new QWidget();
    auto *insetLayout = new QVBoxLayout(inset);
    insetLayout->setContentsMargins(2, 2, 2, 2);
    insetLayout->setSpacing(0);
    insetLayout->addWidget(content);

    auto *overlay = new BasicOverlayLayout(this);
    overlay->addWidget(inset);
    overlay->addWidget(m_close);
    overlay->setAlignment(m_close, Qt::AlignTop | Qt::AlignRight);

    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &TrayNotify::onCloseWnd);
}

void TrayNotify::SetTrayNotifyInfoStruct(const TrayNotifyInfoStruct &info)
{
    m_info = info;
    TL_LOG_INFO << "TrayNotify title:" << info.title;
    m_title->setText(ElideTextToWidth(info.title, kLineWidth, PixelSized(font(), 14)));
    SetRichTextToolTip(m_title, info.title);
    m_text->setText(ElideTextToWidth(info.text, kLineWidth, PixelSized(font(), 12)));
    SetRichTextToolTip(m_text, info.text);
}

void TrayNotify::onCloseWnd()
{
    TL_LOG_INFO << "TrayNotify::onCloseWnd";
    emit closeNotify();
}

void TrayNotify::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    TL_LOG_INFO << "TrayNotify::mouseReleaseEvent";
    emit clicked(m_info);
}

void TrayNotify::enterEvent(QEvent *)
{
    m_close->show();
}

void TrayNotify::leaveEvent(QEvent *)
{
    m_close->hide();
}

void TrayNotify::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}

void TrayNotify::closeEvent(QCloseEvent *event)
{
    TL_LOG_INFO << "TrayNotify::closeEvent";
    TL_LOG_INFO << "TrayNotify::onCloseWnd";
    emit closeNotify();
    event->accept();
}

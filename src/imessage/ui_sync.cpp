#include "ui_sync.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QMovie>

UI_Sync::UI_Sync(int, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_spinner(new QLabel(this))
    , m_text(new QLabel(this))
    , m_syncButton(new QLabel(this))
    , m_movie(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , m_idleText(tr("  Please update all latest emergency data."))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 246, 230);"));
    setCursor(Qt::PointingHandCursor);
    const int side = ScaleRounded(16, dpi_scale_);
    m_movie->setScaledSize(QSize(side, side));
    m_spinner->setMovie(m_movie);
    m_spinner->setFixedSize(side, side);
    m_spinner->hide();
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    QFont font = m_text->font();
    font.setPixelSize(ScaleTruncated(12, dpi_scale_));
    m_text->setFont(font);
    m_text->setText(m_idleText);
    m_syncButton->setPixmap(QPixmap(QStringLiteral(":/org/sync_emergency_data.png"))
                                .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleRounded(10, dpi_scale_), 0, ScaleRounded(10, dpi_scale_), 0);
    layout->setSpacing(ScaleRounded(5, dpi_scale_));
    layout->addWidget(m_spinner);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_syncButton);
}

UI_Sync::~UI_Sync() = default;

void UI_Sync::SetSyncState(bool loading)
{
    m_loading = loading;
    m_text->setText(loading ? tr("Loading the latest data, please wait...") : m_idleText);
    m_spinner->setVisible(loading);
    m_syncButton->setVisible(!loading);
    if (loading)
        m_movie->start();
    else
        m_movie->stop();
}

void UI_Sync::SetText(const QString &text)
{
    m_idleText = text;
    if (!m_loading)
        m_text->setText(text);
}

void UI_Sync::SetFixedHeightScaled(int h)
{
    setFixedHeight(ScaleTruncated(h, dpi_scale_));
}

void UI_Sync::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_loading)
        emit clicked();
    BasicDpiAwareWidget<QWidget>::mousePressEvent(event);
}

/*
 * Builds a one-row bar from a spinner, a message and a button, and switches it between an idle and
 * a loading look. A press on the bar while it is idle and a click on its button both end in the
 * same clicked signal. Neither changes the look: the host answers the signal by calling
 * SetSyncState, once when the work starts and once when it ends.
 */
#include "ui_sync.h"

#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

namespace {

// The same colour as the #FFDEC0 in the constructor's style sheet, which also reaches the child
// widgets; change both together or the labels stand out from the bar.
const QColor kBarColour(0xFF, 0xDE, 0xC0);

} // namespace

UI_Sync::UI_Sync(int heightMode, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , updateText(tr("Please update the latest data."))
    , loading_label_(new BasicDpiAwareWidget<QLabel>(this))
    , loading_movie_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , message_label_(new BasicDpiAwareWidget<QLabel>(this))
    , update_button_(new BasicDpiAwareWidget<QPushButton>(this))
{
    const double scale = dpi_scale_;
    const QSize icon = ScaleSize(QSize(24, 24), scale);
    QFont font = message_label_->font();
    font.setPixelSize(12);

    update_button_->setFlat(true);
    // Like the toolkit's buttons it takes no focus: the first focusable
    // button of the hosting dialog, it would start a download on Enter.
    update_button_->setFocusPolicy(Qt::NoFocus);
    update_button_->setCursor(Qt::PointingHandCursor);
    update_button_->setFixedSize(icon);
    update_button_->setIcon(QIcon(QStringLiteral(":/emergency/sync_download_btn.png")));
    update_button_->setIconSize(icon);
    update_button_->setStyleSheet(QStringLiteral("border:none;"));
    SetRichTextToolTip(update_button_, tr("Update"));

    loading_movie_->setScaledSize(icon);
    loading_label_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    loading_label_->setFixedSize(icon);
    loading_label_->setMovie(loading_movie_);
    loading_label_->hide();

    message_label_->setText(updateText);
    message_label_->setWordWrap(true);
    message_label_->SetScaledFont(font);
    message_label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleTruncated(4, scale), 0, ScaleTruncated(10, scale), 0);
    layout->setSpacing(0);
    layout->addWidget(loading_label_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(message_label_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(update_button_, 0, Qt::AlignRight | Qt::AlignVCenter);
    setStyleSheet(QStringLiteral("background-color: #FFDEC0"));
    if (heightMode == 0)
        setFixedHeight(ScaleTruncated(30, scale));
    connect(update_button_, &QPushButton::clicked, this, &UI_Sync::clicked);
}

UI_Sync::~UI_Sync() = default;

void UI_Sync::SetSyncState(bool syncing)
{
    syncing_ = syncing;
    if (syncing) {
        message_label_->setText(tr("Loading the latest data, please wait..."));
        loading_label_->show();
        loading_movie_->start();
        update_button_->hide();
    } else {
        // Going idle restores updateText, so a text given through SetText lasts only until the
        // next state change. Assign updateText for a text that has to survive one.
        message_label_->setText(updateText);
        loading_label_->hide();
        loading_movie_->stop();
        update_button_->show();
    }
}

void UI_Sync::SetText(const QString &text)
{
    message_label_->setText(text);
}

void UI_Sync::SetFixedHeightScaled(int height)
{
    setFixedHeight(ScaleTruncated(height, dpi_scale_));
}

void UI_Sync::mousePressEvent(QMouseEvent *event)
{
    if (!syncing_)
        emit clicked();
    // Accepted even while syncing, so that the press does not travel on to the parent widget.
    event->accept();
}

void UI_Sync::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(kBarColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(kBarColour);
    painter.drawRect(rect());
}

void UI_Sync::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const double scale = dpi_scale_;
    // The width goes back to unscaled units, loses 35 there and is scaled again: at scale 2 a bar
    // 800 wide gives 400, then 365, then 730. The fixed width is what makes the wrapped message
    // follow the bar.
    message_label_->setFixedWidth(ScaleTruncated(static_cast<int>(width() / scale) - 35, scale));
    message_label_->setText(message_label_->text());
}

#include "tl_basic_title_bar.h"

#include "tl_basic_linear_gradient_label.h"
#include "tl_rich_text_tool_tip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

const char kGreyHover[] =
    "QPushButton { border: none; background-color: rgba(0, 0, 0, 0); }"
    "QPushButton:hover { background-color: rgb(240, 240, 240); }"
    "QPushButton:pressed { background-color: rgb(230, 230, 230); }";

const char kRedHover[] =
    "QPushButton { border: 0px; border-top-right-radius: 9px; background-color: rgba(0, 0, 0, 0); }"
    "QPushButton:hover { background-color: rgba(232, 0, 0, 0.7); }"
    "QPushButton:pressed { background-color: rgba(232, 0, 0, 0.8); }";

} // namespace

BasicTitleBar::BasicTitleBar(QWidget *window, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , logo_(new Button())
    , window_(window)
    , title_(new BasicLinearGradientLabel())
    , layout_(new BasicDpiAwareLayout<QHBoxLayout>(this))
{
    QFont titleFont = font();
    titleFont.setPixelSize(14);
    titleFont.setWeight(QFont::Bold);
    setFixedHeight(ScaleTruncated(40, dpi_scale_));

    logo_->setContentsMargins(0, 0, 0, 0);
    logo_->setFlat(true);
    logo_->setStyleSheet(QStringLiteral("border: none;"));
    logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    logo_->setObjectName(QStringLiteral("logo_small"));
    logo_->setFocusPolicy(Qt::NoFocus);
    logo_->hide();

    title_->setFixedHeight(ScaleTruncated(35, title_->GetDpiScale()));
    title_->setAlignment(Qt::AlignVCenter);
    title_->SetScaledFont(titleFont);
    title_->setStyleSheet(QStringLiteral("background-color: white; color: rgb(139, 152, 171);"));
    title_->SetScaledContentsMargins(0, 0, 15, 0);

    const QString grey = QLatin1String(kGreyHover);
    min_ = MakeWindowButton(28, 35, QStringLiteral(":/common/title_bar_min_btn.png"), QSize(12, 1), grey);
    close_ = MakeWindowButton(29, 35, QStringLiteral(":/common/title_bar_close_btn.png"), QSize(12, 12),
                              QLatin1String(kRedHover));
    zoom_ = MakeWindowButton(29, 35, QStringLiteral(":/common/widget_zoom.png"), QSize(12, 12), grey);
    reduction_ = MakeWindowButton(29, 35, QStringLiteral(":/common/widget_reduction.png"), QSize(12, 12), grey);
    settings_ = MakeWindowButton(28, 35, QStringLiteral(":/common/title_bar_settings_btn.png"), QSize(14, 14), grey);
    zoom_->hide();
    reduction_->hide();
    settings_->hide();
    // No operation shows the maximise button; it keeps the keyboard focus policy.
    max_ = new Button();
    max_->setObjectName(QStringLiteral("max_btn"));
    max_->setCursor(Qt::PointingHandCursor);
    max_->hide();

    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addSpacing(ScaleTruncated(15, dpi_scale_));
    layout_->addWidget(logo_);
    layout_->addWidget(title_);
    layout_->addStretch();
    layout_->addWidget(settings_, 0, Qt::AlignTop);
    layout_->addWidget(min_, 0, Qt::AlignTop);
    layout_->addWidget(zoom_, 0, Qt::AlignTop);
    layout_->addWidget(reduction_, 0, Qt::AlignTop);
    layout_->addWidget(max_);
    layout_->addWidget(close_, 0, Qt::AlignTop);

    SetRichTextToolTip(min_, tr("Minimize"));
    SetRichTextToolTip(max_, tr("Maximize"));
    SetRichTextToolTip(close_, tr("Close"));
    SetRichTextToolTip(settings_, tr("Settings"));

    connect(min_, &QPushButton::clicked, this, &BasicTitleBar::ShowMin);
    connect(zoom_, &QPushButton::clicked, this, &BasicTitleBar::onZoomScreen);
    connect(reduction_, &QPushButton::clicked, this, &BasicTitleBar::onReductionScreen);
    connect(max_, &QPushButton::clicked, this, &BasicTitleBar::ShowMax);
    connect(close_, &QPushButton::clicked, this, &BasicTitleBar::CloseWnd);
    connect(settings_, &QPushButton::clicked, this, &BasicTitleBar::ShowSettings);
    // The bar shows the window's title however the window's owner sets it.
    if (window_)
        connect(window_, &QWidget::windowTitleChanged, this, &BasicTitleBar::SetTitle);
}

BasicTitleBar::~BasicTitleBar() = default;

BasicTitleBar::Button *BasicTitleBar::MakeWindowButton(int w, int h, const QString &picture,
                                                        const QSize &iconSize, const QString &style)
{
    auto *button = new Button();
    button->SetScaledFixedSize(w, h);
    const QPixmap scaled = QPixmap(picture).scaled(ScaleSize(iconSize, GetDpiScaleFactor()), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    button->setIcon(QIcon(scaled));
    button->SetScaledIconSize(iconSize);
    button->setStyleSheet(style);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void BasicTitleBar::SetTitle(const QString &text)
{
    title_->SetText(text);
}

QString BasicTitleBar::Title() const
{
    return title_->text();
}

void BasicTitleBar::SetTitleVisible(bool visible)
{
    title_->setVisible(visible);
}

void BasicTitleBar::SetTitleColor(const QColor &colour)
{
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void BasicTitleBar::SetTitleContentsMargins(int left, int top, int right, int bottom)
{
    title_->SetScaledContentsMargins(left, top, right, bottom);
}

void BasicTitleBar::SetTitleFontSize(int pixelSize)
{
    QFont font = title_->font();
    font.setPixelSize(pixelSize);
    title_->SetScaledFont(font);
}

void BasicTitleBar::SetLogo(const QString &path)
{
    logo_path_ = path;
    const QPixmap picture(path);
    logo_->setIcon(picture.isNull() ? QIcon()
                                    : QIcon(picture.scaled(logo_->iconSize(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation)));
}

void BasicTitleBar::SetLogoSize(int w, int h)
{
    logo_->SetScaledIconSize(QSize(w, h));
    logo_->SetScaledFixedSize(w, h);
    SetLogo(logo_path_);
}

void BasicTitleBar::SetLogoVisible(bool visible)
{
    logo_->setVisible(visible);
}

void BasicTitleBar::SetMinButtonVisible(bool visible)
{
    min_->setVisible(visible);
}

void BasicTitleBar::SetCloseButtonVisible(bool visible)
{
    close_->setVisible(visible);
}

bool BasicTitleBar::IsCloseButtonShown() const
{
    return !close_->isHidden();
}

void BasicTitleBar::SetZoomButtonVisible(bool visible)
{
    zoom_->setVisible(visible);
}

void BasicTitleBar::SetSettingsButtonVisible(bool visible)
{
    settings_->setVisible(visible);
}

void BasicTitleBar::HideMaxButton(bool)
{
    max_->hide();
}

QPoint BasicTitleBar::GetSettingsButtonPos() const
{
    return settings_->mapToGlobal(QPoint(0, 0));
}

void BasicTitleBar::SetDragDisabled(bool disabled)
{
    drag_disabled_ = disabled;
}

void BasicTitleBar::SetMoveParentToo(bool moveParent)
{
    move_parent_too_ = moveParent;
}

void BasicTitleBar::onZoomScreen()
{
    emit ShowFullScreen(true);
    zoom_->hide();
    reduction_->show();
}

void BasicTitleBar::onReductionScreen()
{
    emit ShowFullScreen(false);
    reduction_->hide();
    zoom_->show();
}

void BasicTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (drag_disabled_)
        return;
    press_position_ = event->pos();
    dragging_ = true;
}

void BasicTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (drag_disabled_ || !(event->buttons() & Qt::LeftButton) || !dragging_)
        return;
    const QPoint step = event->pos() - press_position_;
    window_->move(window_->pos() + step);
    QWidget *parent = window_->parentWidget();
    if (move_parent_too_ && parent)
        parent->move(parent->pos() + step);
}

void BasicTitleBar::mouseReleaseEvent(QMouseEvent *)
{
    // A window dragged above the screen top comes back with 7 px hidden.
    if (!drag_disabled_ && window_->y() < -7)
        window_->setGeometry(window_->x(), -7, window_->width(), window_->height());
    dragging_ = false;
    emit MouseRelease();
}

void BasicTitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    // Neither maximises the window nor counts as a press.
}

void BasicTitleBar::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

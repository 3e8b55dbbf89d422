/*
 * Draws the tabs above a paged view and reports presses on them without switching anything itself.
 * The base class keeps the checked flag, the frame and the text label; the derived tabs build
 * their own content and hand it to Stack, which lays it over the frame. A press ends in
 * OnMousePressed, and the owner answers with SetChecked, which restyles the tab. Hover events
 * recolour the frame only while the tab is unchecked.
 */
#include "tl_message_report_item.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_overlay_layout.h"
#include "tl_draw_red_dot.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

QString TabStyle(const char *background)
{
    return QStringLiteral("background-color: %1;border: 1px; border-bottom: none;border-style: solid; border-color: "
                          "rgb(219, 219, 219);border-top-left-radius: 6px; border-top-right-radius: 6px;")
        .arg(QLatin1String(background));
}

} // namespace

QString ReportTabInitialStyle()
{
    return TabStyle("none");
}

QString ReportTabSelectedStyle()
{
    return TabStyle("white");
}

QString ReportTabUnselectedStyle()
{
    return TabStyle("rgb(216, 216, 216)");
}

QString ReportTabHoveredStyle()
{
    return TabStyle("rgb(240, 240, 240)");
}

TLReportTabItem::TLReportTabItem(QWidget *parent, int width, int height)
    : BasicDpiAwareWidget<QWidget>(parent)
    , background(new QWidget(this))
    , text_label(new BasicDpiAwareWidget<QLabel>(this))
{
    // The size must be fixed first: the frame copies size() just below, and Stack copies it again
    // for the container and the content.
    SetScaledFixedSize(width, height);
    setStyleSheet(QStringLiteral("background-color: none;"));
    // Without WA_Hover Qt sends no hover events, and event() would have nothing to recolour.
    // WA_StyledBackground makes a plain widget paint its style sheet background.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    background->setFixedSize(size());
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(ReportTabInitialStyle());
    text_label->setFixedHeight(ScaleRounded(20, GetDpiScale()));
    QFont font = text_label->font();
    font.setPixelSize(ScaleRounded(14, GetDpiScale()));
    text_label->setFont(font);
    text_label->setStyleSheet(QStringLiteral("border:none;color: rgb(88, 88, 88)"));
}

TLReportTabItem::~TLReportTabItem() = default;

// Call it once, at the end of a derived constructor: it installs the item's own layout, and a
// widget takes just one. Layers are added from the bottom up, the frame first; a null badge leaves
// that layer out.
void TLReportTabItem::Stack(QWidget *content, QWidget *badge, Qt::Alignment badgeAlignment)
{
    auto *container = new QWidget(this);
    container->setFixedSize(size());
    content->setFixedSize(size());
    auto *overlay = new BasicOverlayLayout(container);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(background);
    overlay->addWidget(content);
    if (badge) {
        overlay->addWidget(badge);
        overlay->setAlignment(badge, badgeAlignment);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(container);
}

// Replaces whatever style hover had set. Before the first call checked_ is already false, so
// hovering in and out swaps the initial style for the unselected one.
void TLReportTabItem::SetChecked(bool checked)
{
    checked_ = checked;
    background->setStyleSheet(checked ? ReportTabSelectedStyle() : ReportTabUnselectedStyle());
    text_label->setStyleSheet(checked ? QStringLiteral("border:none; color: rgb(5, 153, 233)")
                                      : QStringLiteral("border:none;color: rgb(88, 88, 88)"));
}

void TLReportTabItem::clickedEvent()
{
    emit OnMousePressed();
}

bool TLReportTabItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (!checked_)
            background->setStyleSheet(ReportTabHoveredStyle());
        return true;
    case QEvent::HoverLeave:
        if (!checked_)
            background->setStyleSheet(ReportTabUnselectedStyle());
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return QWidget::event(event);
    }
}

// Reports any mouse button, on the press; checked_ stays unchanged until the owner calls
// SetChecked.
void TLReportTabItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit OnMousePressed();
}

TLMessageReportItem::TLMessageReportItem(const QIcon &selectedIcon, const QIcon &unselectedIcon, const QString &text,
                                         int width, int height, QWidget *parent, int iconWidth, int iconHeight)
    : TLReportTabItem(parent, width, height)
    , selected_icon(selectedIcon)
    , unselected_icon(unselectedIcon)
    , red_dot(new TLDrawRedDot(this))
    , icon_button(new BasicDpiAwareWidget<QPushButton>(this))
{
    setCursor(Qt::PointingHandCursor);
    icon_button->setFlat(true);
    icon_button->SetScaledFixedSize(28, 28);
    icon_button->SetScaledIconSize(QSize(iconWidth, iconHeight));
    icon_button->setStyleSheet(QStringLiteral("border:none;"));
    text_label->setText(text);
    red_dot->SetCountCapped(0);
    // The button takes presses on the icon for itself, so its click is passed on; here the tab
    // reports on release.
    connect(icon_button, &QPushButton::clicked, this, &TLReportTabItem::clickedEvent);

    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleRounded(2, GetDpiScale()));
    auto *iconAndText = new QHBoxLayout();
    iconAndText->setSpacing(0);
    iconAndText->addWidget(icon_button);
    iconAndText->addWidget(text_label);
    // The stretches on both sides centre icon, text and dot as one group. The dot sits in this
    // row, so Stack gets no badge.
    row->addStretch();
    row->addLayout(iconAndText);
    row->addWidget(red_dot);
    row->addStretch();
    Stack(content, nullptr, Qt::Alignment());
}

TLMessageReportItem::~TLMessageReportItem() = default;

// The icon is first set here; the constructor leaves the button without one.
void TLMessageReportItem::SetChecked(bool checked)
{
    TLReportTabItem::SetChecked(checked);
    icon_button->setIcon(checked ? selected_icon : unselected_icon);
}

void TLMessageReportItem::SetUnreadNumber(int number)
{
    red_dot->SetCountCapped(number);
}

// The badge is a layer of its own, so its width, unlike that of the dot in TLMessageReportItem,
// does not shift the centred text.
TLMessageReportOpenHeaderItem::TLMessageReportOpenHeaderItem(const QString &text, QWidget *parent)
    : TLReportTabItem(parent, 126, 30)
    , badge(new BasicBadgeNumber(0, 0, this))
{
    text_label->setText(text);
    badge->SetNumber(0);
    auto *content = new QWidget(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(text_label, 0, Qt::AlignHCenter);
    Stack(content, badge, Qt::AlignRight);
}

TLMessageReportOpenHeaderItem::~TLMessageReportOpenHeaderItem() = default;

void TLMessageReportOpenHeaderItem::SetUnreadNumber(int number)
{
    badge->SetNumber(number);
}

/*
 * Draws one chat as a tab with a name, an unread badge and a close button. The constructor stacks
 * a styled background under a row of contents, and ApplyLook recolours both as selection and hover
 * change. selected_ and closable_ decide how the tab reacts to the pointer. The tab neither
 * selects nor removes itself on a click: it emits signals, and SetSelected makes the change.
 */
#include "tl_message_group_name_item.h"

#include "tl_basic_badge_number.h"
#include "tl_basic_linear_gradient_label.h"
#include "tl_basic_overlay_layout.h"
#include "tl_log_line.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QString tabShape(const char *background, const char *border)
{
    return QStringLiteral("background-color: %1;border: 1px; border-bottom: none;border-style: solid; border-color: %2;"
                          "border-top-left-radius: 6px; border-top-right-radius: 6px;")
        .arg(QLatin1String(background), QLatin1String(border));
}

// Used only at construction; the first ApplyLook call replaces it.
const QString kCreatedBackground = tabShape("white", "rgb(219, 219, 219)");
const QString kSelectedBackground = tabShape("white", "rgb(200, 200, 200)");
const QString kNormalBackground = tabShape("rgb(216, 216, 216)", "rgb(219, 219, 219)");
const QString kHoverBackground = tabShape("rgb(240, 240, 240)", "rgb(219, 219, 219)");
const QString kSelectedName = QStringLiteral("color: black; background-color: white;");
const QString kNormalName = QStringLiteral("color: rgb(128, 128, 128); background-color: rgb(216, 216, 216);");
const QString kHoverName = QStringLiteral("color: rgb(128, 128, 128); background-color: rgb(240, 240, 240);");

} // namespace

TLMessageGroupNameItem::TLMessageGroupNameItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , tab_background_(new BasicDpiAwareWidget<QWidget>(this))
    , unread_badge_(new BasicBadgeNumber(0, 0, this))
    , name_label_(new BasicLinearGradientLabel(QString(), this))
    , close_button_(new BasicDpiAwareWidget<QPushButton>(this))
{
    normal_font_ = font();
    normal_font_.setPixelSize(ScaleTruncated(12, dpi_scale_));
    selected_font_ = font();
    selected_font_.setPixelSize(ScaleTruncated(14, dpi_scale_));
    SetScaledFixedSize(90, 26);
    setStyleSheet(QStringLiteral("background-color: none;"));
    // Makes Qt send the hover events that event() handles.
    setAttribute(Qt::WA_Hover);
    // A QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);

    tab_background_->setAttribute(Qt::WA_StyledBackground);
    tab_background_->setStyleSheet(kCreatedBackground);
    name_label_->setFont(normal_font_);
    name_label_->setFixedHeight(ScaleTruncated(20, dpi_scale_));
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    unread_badge_->SetBadgeSize(16);
    unread_badge_->SetNumber(0);
    close_button_->setObjectName(QStringLiteral("close_group_icon"));
    close_button_->setFixedSize(ScaleRounded(16, dpi_scale_), ScaleRounded(16, dpi_scale_));
    close_button_->setFlat(true);
    close_button_->setFocusPolicy(Qt::NoFocus);
    close_button_->hide();

    // Created after tab_background_, so it lies above it among the siblings. Adding the label,
    // button and badge to the row makes them children of this widget.
    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(ScaleTruncated(6, dpi_scale_), 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(name_label_, 0, Qt::AlignCenter);
    row->addWidget(close_button_, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(unread_badge_, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addSpacing(ScaleTruncated(6, dpi_scale_));
    auto *overlay = new BasicOverlayLayout(this);
    overlay->setSpacing(0);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addWidget(tab_background_);
    overlay->addWidget(content);

    connect(close_button_, &QPushButton::clicked, this, &TLMessageGroupNameItem::onDeleteGroup);
}

TLMessageGroupNameItem::~TLMessageGroupNameItem() = default;

void TLMessageGroupNameItem::SetName(const QString &name)
{
    // Outer spaces are dropped, so "  Staff " is shown as "Staff".
    name_label_->SetText(name.trimmed());
}

QString TLMessageGroupNameItem::Name() const
{
    return name_label_->text();
}

// The two styles must match, because the label paints a background of its own and would stand out
// as a box on a tab of another colour.
void TLMessageGroupNameItem::ApplyLook(const QString &background, const QString &name)
{
    tab_background_->setStyleSheet(background);
    name_label_->setStyleSheet(name);
}

void TLMessageGroupNameItem::SetSelected(bool selected)
{
    selected_ = selected;
    if (selected) {
        SetScaledFixedSize(110, 30);
        ApplyLook(kSelectedBackground, kSelectedName);
        name_label_->setFont(selected_font_);
        // Emitted last, when size, colours and font are in place, and again on a repeated
        // SetSelected(true). A handler must not select this same tab again, or the calls would
        // recurse.
        emit SigItemSelected(item_id_);
    } else {
        SetScaledFixedSize(90, 26);
        ApplyLook(kNormalBackground, kNormalName);
        name_label_->setFont(normal_font_);
    }
}

void TLMessageGroupNameItem::SetUnreadNumber(int count)
{
    unread_badge_->SetNumber(count);
}

int TLMessageGroupNameItem::GetUnreadNumber() const
{
    return unread_badge_->GetNumber();
}

void TLMessageGroupNameItem::SetClosable(bool closable)
{
    closable_ = closable;
    close_button_->setVisible(closable);
}

bool TLMessageGroupNameItem::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        // An unselected tab only changes colour. A selected one that is closable shows the close
        // button in place of the badge.
        if (!selected_) {
            ApplyLook(kHoverBackground, kHoverName);
        } else if (closable_) {
            close_button_->show();
            unread_badge_->hide();
        }
        emit SigItemHoverEnter(item_id_);
        return true;
    case QEvent::HoverLeave:
        if (!selected_)
            ApplyLook(kNormalBackground, kNormalName);
        // Done whatever the state, which also undoes the swap made by a mouse press.
        close_button_->hide();
        unread_badge_->show();
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}

// A press swaps badge and button even on an unselected tab, where entering with the pointer did
// not. The base handler is not called, so the press stays accepted and does not go on to the
// parent.
void TLMessageGroupNameItem::mousePressEvent(QMouseEvent *)
{
    if (closable_) {
        close_button_->show();
        unread_badge_->hide();
    }
    emit SigShowMemberItem();
}

// Both signals read members of this tab, so a handler of the first must not delete it outright;
// deleteLater keeps it alive for the second.
void TLMessageGroupNameItem::onDeleteGroup()
{
    TL_LOG_DEBUG << "close chat" << item_id_;
    emit SigDeleteChatMemberItem(item_id_);
    emit SigDeleteGroup(item_id_, item_kind_);
}

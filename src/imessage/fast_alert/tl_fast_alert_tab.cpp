/*
 * Draws a tab as an icon beside a caption and turns a press on either into OnMousePressed. A press
 * doesn't select the tab: that takes a call to SetSelected, which swaps the icon and the caption
 * colour together. The constructor sets neither of the two, so SetSelected must be called once,
 * with false too, before the tab looks complete.
 */
#include "tl_fast_alert_tab.h"

#include "tl_dpi_scale.h"

#include <QHBoxLayout>

TLFastAlertTab::TLFastAlertTab(const QIcon &selected, const QIcon &unselected, const QString &text, QWidget *parent,
                               int iconWidth, int iconHeight)
    : BasicDpiAwareWidget<QWidget>(parent)
    , selected_icon_(selected)
    , unselected_icon_(unselected)
    , icon_button_(new BasicDpiAwareWidget<QPushButton>(this))
    , text_label_(new BasicDpiAwareWidget<QLabel>(this))
{
    icon_button_->setFlat(true);
    icon_button_->SetScaledFixedSize(18, 20);
    icon_button_->SetScaledIconSize(QSize(iconWidth, iconHeight));
    icon_button_->setStyleSheet(QStringLiteral("border:none;"));
    icon_button_->setFocusPolicy(Qt::NoFocus);
    text_label_->setFixedHeight(ScaleRounded(20, dpi_scale_));
    // Starts from the label's own font, so only the size changes.
    QFont font = text_label_->font();
    font.setPixelSize(14);
    text_label_->SetScaledFont(font);
    text_label_->setText(text);
    text_label_->setAlignment(Qt::AlignVCenter);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(icon_button_);
    row->addWidget(text_label_);
    setCursor(Qt::PointingHandCursor);
    // The button keeps its presses from reaching mousePressEvent, so its click is forwarded here;
    // it fires on release, the rest of the tab on press.
    connect(icon_button_, &QPushButton::clicked, this, &TLFastAlertTab::clickedEvent);
}

TLFastAlertTab::~TLFastAlertTab() = default;

void TLFastAlertTab::SetSelected(bool selected)
{
    selected_ = selected;
    icon_button_->setIcon(selected ? selected_icon_ : unselected_icon_);
    text_label_->setStyleSheet(selected ? QStringLiteral("border:none; color: #0599e9;")
                                        : QStringLiteral("border:none;color: #808080;"));
}

void TLFastAlertTab::mousePressEvent(QMouseEvent *)
{
    emit OnMousePressed();
}

void TLFastAlertTab::clickedEvent()
{
    emit OnMousePressed();
}

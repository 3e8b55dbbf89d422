/*
 * Sets up a fixed-height, centred text label and turns its mouse releases into a signal.
 */
#include "ui_settings_item_label.h"

#include <QMouseEvent>

UI_SettingsItemLabel::UI_SettingsItemLabel(const QString &text, QWidget *parent)
    : BasicDpiAwareWidget<QLabel>(text, parent)
{
    // Plain text keeps Qt from reading markup into a caption.
    setTextFormat(Qt::PlainText);
    QFont itemFont = font();
    itemFont.setPixelSize(14);
    SetScaledFont(itemFont);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setFixedHeight(ScaleRounded(48, GetDpiScale()));
    setAlignment(Qt::AlignCenter);
}

UI_SettingsItemLabel::~UI_SettingsItemLabel() = default;

void UI_SettingsItemLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The label's normal handling runs before listeners hear of the click.
    QLabel::mouseReleaseEvent(event);
    emit clicked();
}

/*
 * Builds the small widgets that the settings pages share, each owned by the parent it is given.
 * Sizes are passed unscaled and multiplied by the widget's DPI scale during creation. The
 * indicator rules select by object name, so the name set on a widget and the one in its style
 * sheet must stay the same.
 */
#include "tl_settings_widgets.h"

#include <QCoreApplication>

BasicDpiAwareWidget<QCheckBox> *NewThemedSwitch(QWidget *parent)
{
    auto *box = new BasicDpiAwareWidget<QCheckBox>(parent);
    box->setObjectName(QStringLiteral("themed_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->SetScaledFixedSize(40, 20);
    // The indicator fills the whole box: at a scale of 1.5 both are 60 x 30 pixels.
    box->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                           .arg(ScaleRounded(40, box->GetDpiScale()))
                           .arg(ScaleRounded(20, box->GetDpiScale())));
    return box;
}

BasicDpiAwareWidget<QRadioButton> *NewThemedRadioButton(const QString &text, QWidget *parent)
{
    auto *button = new BasicDpiAwareWidget<QRadioButton>(text, parent);
    button->setObjectName(QStringLiteral("themed_radio_button"));
    QFont font = button->font();
    font.setPixelSize(14);
    button->SetScaledFont(font);
    // The single argument fills both places of %1, so the indicator stays square, 21 x 21 at a
    // scale of 1.5.
    button->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(ScaleRounded(14, button->GetDpiScale())));
    return button;
}

BasicDpiAwareWidget<QLabel> *NewSettingsLabel(const QString &text, int pixelSize, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    // Markup characters in the text are shown as they are and not interpreted.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->SetScaledFont(font);
    return label;
}

BasicDpiAwareWidget<QLabel> *NewPresetLockLabel(QWidget *parent)
{
    auto *label = NewSettingsLabel(
        QCoreApplication::translate("UI_Settings", "This is locked to the preset setting of your organization, "
                                                   "please contact your IT administrator for help."),
        12, parent);
    label->setStyleSheet(QStringLiteral("color:rgb(255,0,0); border:none;"));
    label->setWordWrap(true);
    // Stays hidden until a page finds its setting locked and shows it.
    label->hide();
    return label;
}

QWidget *NewSettingsDivider(int height, const QString &styleSheet, QWidget *parent)
{
    auto *line = new BasicDpiAwareWidget<QWidget>(parent);
    line->setFixedHeight(ScaleRounded(height, line->GetDpiScale()));
    // A subclass of QWidget does not paint a style sheet's background without this attribute.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(styleSheet);
    return line;
}

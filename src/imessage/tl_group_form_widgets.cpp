/*
 * Creates the switches, titles and explanation labels of the settings pages and arranges them.
 * Sizes are given for scale 1 and multiplied by the DPI factor when a widget is made, with
 * fractions cut off. LayOutTypePage ties a switch to the list it reveals, and ShowNameRows refills
 * such lists with labels from MakeExplainLabel.
 */
#include "tl_group_form_widgets.h"

#include "tl_dpi_scale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

BasicDpiAwareWidget<QCheckBox> *MakeThemedSwitch(QWidget *parent)
{
    auto *box = new BasicDpiAwareWidget<QCheckBox>(parent);
    box->setObjectName(QStringLiteral("themed_check_box"));
    box->setCursor(Qt::PointingHandCursor);
    box->SetScaledFixedSize(40, 20);
    const double scale = GetDpiScaleFactor();
    // The indicator's size is written into the style sheet as plain pixels, so it is fixed at the
    // scale of this moment: at 1.5 it becomes 60 by 30.
    box->setStyleSheet(QStringLiteral("QCheckBox#themed_check_box::indicator { width: %1px; height: %2px; }")
                           .arg(int(40 * scale))
                           .arg(int(20 * scale)));
    return box;
}

QFont ScaledPixelFont(const QWidget *widget, int pixelSize, double scale)
{
    QFont font = widget->font();
    font.setPixelSize(int(pixelSize * scale));
    return font;
}

BasicDpiAwareWidget<QLabel> *MakeFormTitle(const QString &text, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ScaledPixelFont(label, 14, label->GetDpiScale()));
    label->setFixedHeight(int(20 * label->GetDpiScale()));
    return label;
}

BasicDpiAwareWidget<QLabel> *MakeExplainLabel(const QString &text, QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("explain"));
    label->setFont(ScaledPixelFont(label, 12, label->GetDpiScale()));
    return label;
}

void ShowNameRows(QVBoxLayout *layout, const QStringList &names)
{
    // takeAt hands over the item but not its widget, so both are deleted; otherwise the old labels
    // would stay visible on the parent.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &name : names)
        layout->addWidget(MakeExplainLabel(name, layout->parentWidget()));
}

void LayOutTypePage(QWidget *page, QLabel *title, QCheckBox *box, QWidget *types)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(title);
    header->addSpacing(10);
    header->addWidget(box);
    header->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addLayout(header);
    layout->addWidget(types);
    // The types widget must already have a layout when it is passed in.
    types->layout()->setContentsMargins(0, 0, 0, 0);
    types->hide();
    // Only a change of state shows or hides the types, so the switch should get its initial value
    // after this call. With types as the context object, the connection ends when that widget is
    // destroyed.
    QObject::connect(box, &QCheckBox::stateChanged, types, [types](int state) { types->setVisible(state != 0); });
}

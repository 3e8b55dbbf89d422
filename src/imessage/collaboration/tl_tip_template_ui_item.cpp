/*
 * Shows one template as a radio button with a shortened name and an eye button, and keeps the full
 * record for the owner to read back. Clicks are passed on as the row's own signals; which eye is
 * open and which other rows lose their check is decided by the list that receives them.
 */
#include "tl_tip_template_ui_item.h"

#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

TLTipTemplateUIItem::TLTipTemplateUIItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , radio_button(new QRadioButton(this))
    , eye_button(new QPushButton(this))
{
    const double scale = GetDpiScale();
    setFixedHeight(ScaleRounded(30, scale));
    radio_button->setObjectName(QStringLiteral("themed_radio_button"));
    radio_button->setMaximumWidth(ScaleRounded(340, scale));
    radio_button->setCursor(Qt::PointingHandCursor);
    // Each row is chosen alone; the chooser unchecks the others.
    radio_button->setAutoExclusive(false);
    QFont font = radio_button->font();
    font.setPixelSize(ScaleTruncated(14, scale));
    radio_button->setFont(font);
    radio_button->setStyleSheet(
        QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
            .arg(ScaleRounded(14, scale)));
    eye_button->setFixedSize(ScaleRounded(22, scale), ScaleRounded(16, scale));
    eye_button->setCursor(Qt::PointingHandCursor);
    eye_button->setFlat(true);
    eye_button->setStyleSheet(QStringLiteral("border: none;"));
    // The member already starts as closed, but the icon is set only through this call.
    SetEyeClosed(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleRounded(3, scale), 0, ScaleRounded(13, scale), 0);
    layout->setSpacing(ScaleRounded(5, scale));
    layout->addWidget(radio_button, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(eye_button, 0, Qt::AlignRight);
    // Bound to clicked, not toggled, so a setChecked from code does not come back as a choice.
    connect(radio_button, &QRadioButton::clicked, this, &TLTipTemplateUIItem::onRadioBtnClicked);
    connect(eye_button, &QPushButton::clicked, this, &TLTipTemplateUIItem::onEyeBtnClicked);
}

TLTipTemplateUIItem::~TLTipTemplateUIItem() = default;

void TLTipTemplateUIItem::SetName(const QString &name)
{
    // The name is measured with an unscaled font against an unscaled width, so where it is cut
    // does not depend on the DPI scale.
    QFont font = radio_button->font();
    font.setPixelSize(14);
    radio_button->setText(AsButtonText(ElideTextToWidth(name, 320, font)));
    // The tooltip gets the uncut name.
    SetRichTextToolTip(radio_button, name);
}

void TLTipTemplateUIItem::SetTipTemplate(const TipTemplateFileName &info)
{
    // The record keeps the full name, so lookups by name compare with it and not with the
    // shortened button text.
    m_tip = info;
    SetName(info.report_file_name);
}

void TLTipTemplateUIItem::SetTaskTemplate(const SubtaskTplsStruct &info)
{
    m_task = info;
    SetName(info.subtaskTplName);
}

void TLTipTemplateUIItem::SetEyeClosed(bool closed)
{
    m_eyeClosed = closed;
    const QSize size(ScaleRounded(20, GetDpiScale()), ScaleRounded(14, GetDpiScale()));
    const QPixmap eye(closed ? QStringLiteral(":/common/eye_grey.png") : QStringLiteral(":/common/eye_open.png"));
    // A missing image gives a null pixmap, which is used unscaled and leaves the button without an
    // icon.
    eye_button->setIcon(QIcon(eye.isNull() ? eye : eye.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    eye_button->setIconSize(size);
}

void TLTipTemplateUIItem::onRadioBtnClicked()
{
    emit SigRadioBtnClicked();
}

// Leaves the eye as it is: the receiver reads IsEyeClosed to learn which way to switch it.
void TLTipTemplateUIItem::onEyeBtnClicked()
{
    emit SigEyeBtnClicked();
}

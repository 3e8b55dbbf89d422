/*
 * Shows one alert type as a row and keeps its full data in m_define next to the labels. The
 * setters update record and label together, and the two icon slots emit from the record, never
 * from the label text, which may be shortened. The row changes nothing itself on Edit or Delete;
 * it only passes the values to whoever is connected.
 */
#include "tl_alert_type_define_item.h"

#include "tl_alert_sound_table.h"
#include "tl_dpi_scale.h"
#include "tl_group_form_widgets.h"
#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameWidth = 450;

// Plain text format keeps names that contain markup characters from being rendered as rich text.
QLabel *NewValueLabel(const QString &text, QWidget *parent, double scale)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ScaledPixelFont(label, 12, scale));
    label->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    return label;
}

} // namespace

TLAlertTypeDefineItem::TLAlertTypeDefineItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_name(new BasicDpiAwareWidget<QLabel>(this))
{
    const double scale = GetDpiScale();
    setAttribute(Qt::WA_Hover);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    m_name->setFont(ScaledPixelFont(m_name, 14, scale));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setMaximumWidth(ScaleTruncated(kNameWidth, scale));
    m_senders = NewValueLabel(QString(), this, scale);
    m_sound = NewValueLabel(QString(), this, scale);
    m_edit = MakeRowIconButton(QStringLiteral(":/message/edit_blue_btn.png"), tr("Edit Alert Type"), this, scale);
    m_delete = MakeRowIconButton(QStringLiteral(":/message/delete_red_btn.png"), tr("Delete Alert Type"), this, scale);

    auto *sendersRow = new QHBoxLayout;
    sendersRow->setSpacing(0);
    sendersRow->setContentsMargins(0, 0, 0, 0);
    sendersRow->addWidget(NewValueLabel(tr("Alert Senders: "), this, scale));
    sendersRow->addWidget(m_senders);
    sendersRow->addStretch();
    auto *soundRow = new QHBoxLayout;
    soundRow->setSpacing(0);
    soundRow->setContentsMargins(0, 0, 0, 0);
    soundRow->addWidget(NewValueLabel(tr("Sound Type: "), this, scale));
    soundRow->addWidget(m_sound);
    soundRow->addStretch();
    soundRow->addWidget(m_edit);
    soundRow->addSpacing(ScaleTruncated(10, scale));
    soundRow->addWidget(m_delete);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(10, scale), 0, ScaleTruncated(10, scale), 0);
    column->addSpacing(ScaleTruncated(15, scale));
    column->addWidget(m_name);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(sendersRow);
    column->addSpacing(ScaleTruncated(5, scale));
    column->addLayout(soundRow);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(MakeRowSeparator(this));

    connect(m_edit, &QPushButton::clicked, this, &TLAlertTypeDefineItem::onEdit);
    connect(m_delete, &QPushButton::clicked, this, &TLAlertTypeDefineItem::onDelete);
}

TLAlertTypeDefineItem::~TLAlertTypeDefineItem()
{
    // Cuts the connections made from this object's own signals before the members go away.
    disconnect();
}

void TLAlertTypeDefineItem::SetAlertName(const QString &name)
{
    // The record keeps the whole name, while the label gets a version cut to 450 scaled pixels
    // with an ellipsis. The tooltip shows the full text.
    m_define.alert_name = name;
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, ScaleTruncated(kNameWidth, GetDpiScale())));
    // An empty name also clears the tooltip, so a reused row does not go on showing the previous
    // one.
    if (name.isEmpty())
        m_name->setToolTip(QString());
    else
        SetRichTextToolTip(m_name, name);
}

void TLAlertTypeDefineItem::SetSenderType(quint8 senderType)
{
    m_define.sender_type = senderType;
    // A sender type other than 0 or 1 leaves the label empty, but the number is still stored and
    // handed on by onEdit.
    m_senders->setText(SenderTypeText(senderType));
}

void TLAlertTypeDefineItem::SetSoundType(quint8 soundType)
{
    // Shares the sound label with SetCustomSoundName, and the later call decides what is shown.
    // For a custom sound, set type 0 first and the name second; the other way round the label ends
    // up as "No Sound".
    m_define.sound_type = soundType;
    m_sound->setText(SoundTypeName(soundType));
}

void TLAlertTypeDefineItem::SetCustomSoundName(const QString &name)
{
    m_define.customize_name = name;
    // The name is shown as given, so an empty one blanks the label and hides the built-in name set
    // before.
    m_sound->setText(name);
}

void TLAlertTypeDefineItem::onEdit()
{
    // Sends the stored record, so the receiver gets the uncut name and both sound values, and can
    // tell a custom sound from "No Sound".
    emit OnEditButtonClicked(m_define.alert_name, m_define.sender_type, m_define.sound_type, m_define.customize_name);
}

void TLAlertTypeDefineItem::onDelete()
{
    // The name alone identifies the type to delete, hence the full one.
    emit OnDeleteButtonClicked(m_define.alert_name);
}

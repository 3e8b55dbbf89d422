#include "tl_message_alert_send_group_item.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_group_line_parts.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

TLMessageAlertSendGroupItem::TLMessageAlertSendGroupItem(QWidget *parent, int style)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_check(new BasicDpiAwareWidget<QCheckBox>())
    , m_name(new BasicDpiAwareWidget<QLabel>())
    , m_style(style)
{
    const double scale = dpi_scale_;
    QFont font = m_name->font();
    font.setPixelSize(14);
    m_name->SetScaledFont(font);
    m_name->setFixedHeight(ScaleTruncated(35, scale));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setCursor(Qt::PointingHandCursor);
    m_check->setObjectName(QStringLiteral("common_check_box"));
    m_check->setCursor(Qt::PointingHandCursor);
    m_check->setStyleSheet(QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
                               .arg(ScaleTruncated(14, scale)));
    auto *separator = new QWidget();
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, ScaleTruncated(10, scale), 0);
    row->addWidget(m_name, 1);
    row->addWidget(m_check);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(separator);
    connect(m_check, &QCheckBox::clicked, this, &TLMessageAlertSendGroupItem::SigChecked);
}

TLMessageAlertSendGroupItem::~TLMessageAlertSendGroupItem() = default;

void TLMessageAlertSendGroupItem::SetGroupInfo(const BroadcastAlertGroupInfo &info)
{
    m_info = info;
    onSetGroupName(info.group_name);
}

void TLMessageAlertSendGroupItem::SetCheckEnabled(bool enabled)
{
    m_check->setEnabled(enabled);
    m_name->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QString TLMessageAlertSendGroupItem::elided(const QString &name) const
{
    return ElideTextToWidth(name, ScaleTruncated(m_style == 1 ? 360 : 370, dpi_scale_), m_name->font());
}

void TLMessageAlertSendGroupItem::onSetGroupName(QString str)
{
    m_name->setTextFormat(Qt::PlainText);
    m_name->setText(elided(str));
}

bool TLMessageAlertSendGroupItem::SearchGroupName(const QString &text)
{
    const bool matched = m_info.group_name.contains(text, Qt::CaseInsensitive);
    setVisible(matched);
    if (matched) {
        m_name->setTextFormat(Qt::RichText);
        m_name->setText(HighlightMatches(elided(m_info.group_name), QRegularExpression::escape(text)));
    }
    return matched;
}

void TLMessageAlertSendGroupItem::RestoreGroupName()
{
    onSetGroupName(m_info.group_name);
}

void TLMessageAlertSendGroupItem::onGroupNameCheck()
{
    if (!m_check->isEnabled())
        return;
    m_check->setChecked(!m_check->isChecked());
    emit SigChecked(m_check->isChecked());
}

void TLMessageAlertSendGroupItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_name->geometry().contains(event->pos()))
        onGroupNameCheck();
}

#include "tl_message_alert_send_group_item.h"

#include "tl_alert_group_row_name.h"
#include "tl_contact_search_ui.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

TLMessageAlertSendGroupItem::TLMessageAlertSendGroupItem(QWidget *parent, int style)
    : QWidget(parent)
    , name_label_(new TLLabel(this))
    , check_box_(new QCheckBox(this))
    , style_(style)
{
    const double s = GetDpiScaleFactor();
    QFont font = QApplication::font();
    font.setPixelSize(14);
    name_label_->SetScaledFont(font);
    name_label_->setFixedHeight(ScaleRounded(35, s));
    name_label_->setFixedWidth(ScaleRounded(style == 1 ? 365 : 378, s));
    name_label_->setAlignment(Qt::AlignVCenter);
    name_label_->setTextFormat(Qt::PlainText);
    if (style == 1)
        name_label_->setStyleSheet(QStringLiteral("color: #545454;"));
    check_box_->setCursor(Qt::PointingHandCursor);
    check_box_->setFixedWidth(ScaleRounded(20, s));
    check_box_->setObjectName(QStringLiteral("common_check_box_disabled"));
    check_box_->setStyleSheet(QStringLiteral("QCheckBox#common_check_box_disabled::indicator { width: %1px; height: %1px; }")
                                  .arg(ScaleTruncated(14, s)));
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(name_label_);
    line->addWidget(check_box_);
    auto *separator = new QWidget(this);
    separator->setFixedHeight(ScaleRounded(style == 1 ? 1 : 2, s));
    separator->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, ScaleRounded(13, s), 0);
    column->setSpacing(0);
    column->addSpacing(ScaleRounded(5, s));
    column->addLayout(line);
    column->addSpacing(ScaleRounded(5, s));
    column->addWidget(separator);
    connect(name_label_, &TLLabel::clicked, this, &TLMessageAlertSendGroupItem::onGroupNameCheck);
    connect(check_box_, &QCheckBox::clicked, this, &TLMessageAlertSendGroupItem::SigChecked);
}

TLMessageAlertSendGroupItem::~TLMessageAlertSendGroupItem() = default;

void TLMessageAlertSendGroupItem::SetGroupInfo(const BroadcastAlertGroupInfo &group)
{
    group_ = group;
    onSetGroupName(group.group_name);
}

void TLMessageAlertSendGroupItem::SetCheckEnabled(bool enabled)
{
    check_box_->setEnabled(enabled);
    name_label_->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TLMessageAlertSendGroupItem::onSetGroupName(QString str)
{
    display_name_ = GroupRowDisplayName(str, DisplayWidth());
    ShowGroupRowPlainName(name_label_, display_name_);
    SetRichTextToolTip(name_label_, str);
}

void TLMessageAlertSendGroupItem::onGroupNameCheck()
{
    if (!check_box_->isEnabled())
        return;
    check_box_->setChecked(!check_box_->isChecked());
    emit SigChecked(check_box_->isChecked());
}

bool TLMessageAlertSendGroupItem::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    return TLContactSearchItem::getHighlightStr(in_str, in_search_str, out_str);
}

bool TLMessageAlertSendGroupItem::SearchGroupName(const QString &search)
{
    const bool matched = ShowGroupRowSearch(name_label_, group_.group_name, display_name_, search, DisplayWidth());
    setVisible(matched);
    return matched;
}

void TLMessageAlertSendGroupItem::RestoreGroupName()
{
    ShowGroupRowPlainName(name_label_, display_name_);
}

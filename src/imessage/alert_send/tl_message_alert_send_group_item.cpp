/*
 * Builds a group row from a name label and a check box and hands the box to the base row, which
 * manages the checked state. The style number changes widths, name colour and separator, and the
 * group record kept here supplies the name through GroupName().
 */
#include "tl_message_alert_send_group_item.h"

#include "tl_alert_view_parts.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Style 1 passes 360 to the base twice and makes the name 365 wide; other styles use 370 and 378.
// These are sizes before scaling.
TLMessageAlertSendGroupItem::TLMessageAlertSendGroupItem(QWidget *parent, int style)
    : TLAlertGroupRow(parent, style == 1 ? 360 : 370, style == 1 ? 360 : 370)
    , check_box_(new QCheckBox(this))
{
    const double s = dpi_scale_;
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setFixedHeight(ScaleRounded(35, s));
    name_label_->setFixedWidth(ScaleRounded(style == 1 ? 365 : 378, s));
    name_label_->setAlignment(Qt::AlignVCenter);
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
    LayListRow(this, line, ViewLine(this, s, QStringLiteral("background: rgb(219,219,219);"), style == 1 ? 1 : 2), 13, s);
    SetCheck(check_box_);
}

TLMessageAlertSendGroupItem::~TLMessageAlertSendGroupItem() = default;

void TLMessageAlertSendGroupItem::SetGroupInfo(const BroadcastAlertGroupInfo &group)
{
    // The record is stored before the base is told, so GroupName() already returns the new name
    // during that call.
    group_ = group;
    onSetGroupName(group.group_name);
}

void TLMessageAlertSendGroupItem::SetCheckEnabled(bool enabled)
{
    check_box_->setEnabled(enabled);
    // The name's cursor follows the box, so a locked row does not look clickable.
    name_label_->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

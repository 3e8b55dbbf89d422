/*
 * Joins a group's name label to the check its row supplies, so that a click on either reports the
 * new state through SigChecked. The name is kept in its display form, which the label returns to
 * when a search ends or does not match.
 */
#include "tl_alert_group_row.h"

#include "tl_alert_group_row_name.h"
#include "directory/tl_contact_search_ui.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"

TLAlertGroupRow::TLAlertGroupRow(QWidget *parent, int displayWidth, int searchWidth)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new TLLabel(this))
    , display_width_(displayWidth)
    , search_width_(searchWidth)
{
    // Names come from the service; only a search's escaped marks are rich text.
    name_label_->setTextFormat(Qt::PlainText);
    connect(name_label_, &TLLabel::clicked, this, &TLAlertGroupRow::onGroupNameCheck);
}

TLAlertGroupRow::~TLAlertGroupRow() = default;

void TLAlertGroupRow::SetCheck(QAbstractButton *check)
{
    check_ = check;
    // clicked comes from the user's clicks only, not from setChecked, so SetChecked stays silent
    // and onGroupNameCheck has to emit the signal itself.
    connect(check, &QAbstractButton::clicked, this, &TLAlertGroupRow::SigChecked);
}

void TLAlertGroupRow::onSetGroupName(QString str)
{
    display_name_ = display_width_ > 0 ? GroupRowDisplayName(str, display_width_) : str;
    ShowGroupRowPlainName(name_label_, display_name_);
    SetRichTextToolTip(name_label_, str);
}

void TLAlertGroupRow::onGroupNameCheck()
{
    if (!check_ || !check_->isEnabled())
        return;
    check_->setChecked(!check_->isChecked());
    // The state is read back rather than assumed: a checked radio button in an exclusive group
    // refuses to be unchecked, and then true is reported again.
    emit SigChecked(check_->isChecked());
}

bool TLAlertGroupRow::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    return TLContactSearchItem::getHighlightStr(in_str, in_search_str, out_str);
}

bool TLAlertGroupRow::SearchGroupName(const QString &search)
{
    const bool matched = ShowGroupRowSearch(name_label_, GroupName(), display_name_, search, search_width_);
    setVisible(matched);
    return matched;
}

void TLAlertGroupRow::RestoreGroupName()
{
    ShowGroupRowPlainName(name_label_, display_name_);
}

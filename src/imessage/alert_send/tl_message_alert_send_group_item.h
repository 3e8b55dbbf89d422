#pragma once

#include "decoders/tl_org_alert_records.h"
#include "tl_alert_group_row.h"

#include <QCheckBox>
#include <QWidget>


// One group of the broadcast group page of the alert-send wizard: its name
// and a check box. Style 1 is the page's look; any other the wider one.
class TLMessageAlertSendGroupItem : public TLAlertGroupRow
{
    Q_OBJECT

public:
    TLMessageAlertSendGroupItem(QWidget *parent, int style);
    ~TLMessageAlertSendGroupItem() override;

    void SetGroupInfo(const BroadcastAlertGroupInfo &group);
    BroadcastAlertGroupInfo GetGroupInfo() const { return group_; }
    // A disabled check box cannot be changed by a click on the name either.
    void SetCheckEnabled(bool enabled);
    bool IsCheckEnabled() const { return check_box_->isEnabled(); }
    QCheckBox *CheckBox() const { return check_box_; }

protected:
    QString GroupName() const override { return group_.group_name; }

private:
    QCheckBox *check_box_;
    BroadcastAlertGroupInfo group_;
};

#pragma once

#include "decoders/tl_org_alert_records.h"

#include <QCheckBox>
#include <QWidget>

class TLLabel;

// One group of the broadcast group page of the alert-send wizard: its name
// and a check box. Style 1 is the page's look; any other the wider one.
class TLMessageAlertSendGroupItem : public QWidget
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
    bool IsChecked() const { return check_box_->isChecked(); }
    void SetChecked(bool checked) { check_box_->setChecked(checked); }
    bool SearchGroupName(const QString &search);
    void RestoreGroupName();
    QString DisplayName() const { return display_name_; }
    TLLabel *NameLabel() const { return name_label_; }
    QCheckBox *CheckBox() const { return check_box_; }

signals:
    void SigChecked(bool checked);

public slots:
    void onSetGroupName(QString str);
    void onGroupNameCheck();
    bool getHighlightStr(QString in_str, QString in_search_str, QString *out_str);

private:
    int DisplayWidth() const { return style_ == 1 ? 360 : 370; }

    TLLabel *name_label_;
    QCheckBox *check_box_;
    BroadcastAlertGroupInfo group_;
    QString display_name_;
    int style_;
};

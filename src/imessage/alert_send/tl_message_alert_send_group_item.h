#pragma once

#include "decoders/tl_org_alert_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

// One group on the broadcast group page: its name, searchable with the
// matches highlighted, and a check box. The alert-send wizard's issue owns
// the whole row; this is the least the page needs.
class TLMessageAlertSendGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageAlertSendGroupItem(QWidget *parent, int style);
    ~TLMessageAlertSendGroupItem() override;

    void SetGroupInfo(const BroadcastAlertGroupInfo &info);
    BroadcastAlertGroupInfo GetGroupInfo() const { return m_info; }
    bool IsChecked() const { return m_check->isChecked(); }
    void SetChecked(bool checked) { m_check->setChecked(checked); }
    bool IsCheckEnabled() const { return m_check->isEnabled(); }
    void SetCheckEnabled(bool enabled);
    // Shows the row only when its name holds the text (any letter case),
    // the matches highlighted; returns whether it matched.
    bool SearchGroupName(const QString &text);
    void RestoreGroupName();
    QLabel *NameLabel() const { return m_name; }

signals:
    void SigChecked(bool checked);

public slots:
    void onSetGroupName(QString str);
    void onGroupNameCheck();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString elided(const QString &name) const;

    BroadcastAlertGroupInfo m_info;
    BasicDpiAwareWidget<QCheckBox> *m_check;
    BasicDpiAwareWidget<QLabel> *m_name;
    int m_style;
};

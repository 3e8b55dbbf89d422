#pragma once

#include "records/tl_alert_send_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>

class QVBoxLayout;

// One name of the "Group List" window.
class TLMessageAlertInfoGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertInfoGroupItem(QWidget *parent);
    ~TLMessageAlertInfoGroupItem() override;

    void SetGroupName(const QString &name);
    QLabel *NameLabel() const { return name_label_; }

private:
    BasicDpiAwareWidget<QLabel> *name_label_;
};

// The small "Group List" window of the groups an alert went to, in pinyin
// order with their count in the title; one window per click, deleted once
// closed.
class TLMessageAlertInfoGroupList : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageAlertInfoGroupList(QWidget *parent);
    ~TLMessageAlertInfoGroupList() override;

    // Keeps the broadcast block and lists its groups 20 ms later.
    void SetAlertScope(bool prompt_window, const QString &alert_group_name, qint64 alert_group_id,
                       const QList<AlertGroupItem> &alert_scope);
    // The rows in their order in the window.
    QList<TLMessageAlertInfoGroupItem *> Rows() const;

public slots:
    void onTimer();
    void CloseUI();

private:
    bool prompt_window_ = false;
    QString alert_group_name_;
    qint64 alert_group_id_ = 0;
    QList<AlertGroupItem> alert_scope_;
    QVBoxLayout *rows_layout_;
    QHash<qint64, TLMessageAlertInfoGroupItem *> rows_;
};

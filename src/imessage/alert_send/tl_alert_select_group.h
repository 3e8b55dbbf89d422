#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QLabel>
#include <QList>
#include <QString>

class QVBoxLayout;

// One name of the "Selected Groups" window.
class TLAlertSelectGroupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAlertSelectGroupItem(QWidget *parent);
    ~TLAlertSelectGroupItem() override;

    void SetGroupName(const QString &name);
    QLabel *NameLabel() const { return name_label_; }

private:
    BasicDpiAwareWidget<QLabel> *name_label_;
};

// The small window listing the names of the groups chosen to receive an
// alert; deleted once closed.
class TLAlertSelectGroup : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAlertSelectGroup(QWidget *parent);
    ~TLAlertSelectGroup() override;

    // One row per name, in the given order.
    void SetGroupNames(const QList<QString> &names);
    QList<TLAlertSelectGroupItem *> Items() const { return items_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QVBoxLayout *rows_layout_;
    QList<TLAlertSelectGroupItem *> items_;
};

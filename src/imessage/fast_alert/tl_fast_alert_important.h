#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QVBoxLayout;

// One row of the fast alert window's Important and Report lists: a name
// with an arrow; a press anywhere on it chooses it.
class FastAlertImportantItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit FastAlertImportantItem(QWidget *parent);
    ~FastAlertImportantItem() override;

    // Shown as plain text; the whole name is the tool tip.
    void SetText(const QString &name);
    QString Text() const { return name_; }
    QLabel *NameLabel() const { return name_label_; }
    QPushButton *ArrowButton() const { return arrow_; }

signals:
    void SigItemClicked(QString alert_type);

public slots:
    void onItemClicked();
    void mousePressEvent(QMouseEvent *e) override;

private:
    QString name_;
    BasicDpiAwareWidget<QLabel> *name_label_;
    BasicDpiAwareWidget<QPushButton> *arrow_;
};

// The scrolling list of the Important tab (important alert types) and of
// the Report tab (report types), in pinyin order.
class TLFastAlertImportant : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLFastAlertImportant(QWidget *parent);
    ~TLFastAlertImportant() override;

    void SetItemList(QList<QString> names);
    void ClearItems();
    // The rows in their order on the page.
    QList<FastAlertImportantItem *> Items() const;

signals:
    void SigItemClicked(QString group_name);

private:
    QVBoxLayout *rows_layout_;
    QHash<qint64, FastAlertImportantItem *> rows_; // by position, from 0
};

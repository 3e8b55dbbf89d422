#pragma once

#include "tl_basic_widget.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// One "name  value" row of the Section Details window; long values are
// elided and shown whole in the tool tip.
class RosterSectionItem : public QWidget
{
    Q_OBJECT

public:
    RosterSectionItem(const QString &name, const QString &value, QWidget *parent = nullptr);
    ~RosterSectionItem() override;

    QLabel *nameLabel() const { return name_label_; }
    QLabel *valueLabel() const { return value_label_; }

private:
    QLabel *name_label_;
    QLabel *value_label_;
};

// The Section Details window of the selected section; several may be open.
class RosterSectionDetail : public BasicWidget
{
    Q_OBJECT

public:
    explicit RosterSectionDetail(QWidget *parent);
    ~RosterSectionDetail() override;

    void addItem(const QString &name, const QString &value);
    QList<RosterSectionItem *> items() const;

public slots:
    void onCloseWnd();

private:
    QVBoxLayout *layout_;
};

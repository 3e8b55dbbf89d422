#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QWidget>

// A field's tool tip text: up to 60 characters on one line, up to 100 in two
// halves, longer values in lines of 60.
QString CardToolTipText(const QString &value);

// One labelled, read-only field of a contact card.
class UIContactCardItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UIContactCardItem(QWidget *parent = nullptr);
    ~UIContactCardItem() override;

    // Shows the value from its first character; long values get a wrapped tool tip.
    void SetText(const QString &value);

    BasicDpiAwareWidget<QLabel> *fieldLabel;
    BasicDpiAwareWidget<QLineEdit> *valueEdit;
};

// A column of card fields reached by their (untranslated) names.
class UIContactCard : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // Fields in creation order, and the order they are laid out in (empty: the same).
    UIContactCard(const QStringList &fields, const QStringList &layoutOrder, QWidget *parent);
    ~UIContactCard() override;

    UIContactCardItem *Item(const QString &field) const { return items.value(field); }
    void Clear();

private:
    QMap<QString, UIContactCardItem *> items;
};

// The card of a member of the internal directory: thirteen fields.
class UIInternalCard : public UIContactCard
{
    Q_OBJECT

public:
    explicit UIInternalCard(QWidget *parent = nullptr);
};

// The card of an external contact: twelve fields.
class UIExternalCard : public UIContactCard
{
    Q_OBJECT

public:
    explicit UIExternalCard(QWidget *parent = nullptr);
};

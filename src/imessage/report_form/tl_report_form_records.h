#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// The records in which a report template or an answered form is held while a
// form or a submitted report is built from it.

// Every attribute of an element as (name, value), in document order.
using ReportAttributes = QList<QPair<QString, QString>>;

// One numbered item, option or child element.
struct ReportItemRecord
{
    int index = 0;
    QString tag;
    ReportAttributes attributes;
};

// A numbered item with its options or media slots.
struct ReportElementRecord
{
    int number = 0;
    ReportAttributes attributes;
    QList<ReportItemRecord> children;
};

// A dependent text box, time or anonymous switch.
struct SelectionFieldRecord
{
    QString name;
    QString item_id;
    int position = 0; // 1-based place in the group; set by the submitted-report walk only
    int order = 0;    // 0-based place among the group's children
    QString tag;
    ReportAttributes attributes;
};

struct SelectionTextRecord : SelectionFieldRecord
{
    QList<ReportItemRecord> children;
};

struct SelectionOptionRecord
{
    QString name;
    QString item_id;
    int index = 0;
    QString tag;
    ReportAttributes attributes;
};

struct SelectionChoiceRecord
{
    QString name;
    QString item_id;
    QString type;
    QString showmode;
    int position = 0;
    QList<SelectionOptionRecord> options;
    int order = 0;
    ReportAttributes attributes;
};

// The dependent items of one option.
struct SelectionGroupRecord
{
    int count = 0; // child elements of any tag
    QString name;
    QString item_id; // the option's item-id
    QList<SelectionChoiceRecord> choices;
    QList<SelectionTextRecord> texts;
    QList<SelectionFieldRecord> anonymous;
    QList<SelectionFieldRecord> textboxes;
    QList<SelectionFieldRecord> times;
};

// One "Selection" element: the groups of a question's options.
struct SelectionRecord
{
    QString name;
    QString item_id; // the question's item-id
    QList<SelectionGroupRecord> groups;
};

// The options an option picker hands back, in ascending index.
struct SelectXmlCommonItemStruct
{
    QList<ReportItemRecord> items;
};

struct SelectTaskmCommonItemStruct
{
    QList<ReportItemRecord> items;
};

Q_DECLARE_METATYPE(SelectXmlCommonItemStruct)

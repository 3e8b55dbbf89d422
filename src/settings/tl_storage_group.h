#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class QCheckBox;
class QWidget;

// One row of the Clear Storage page.
struct StorageGroupItem
{
    bool selected = false;
    int key = 0; // the row's key in the settings window's key table
    QString group_name;
    QString size_text;
    QCheckBox *check_box = nullptr;
    QWidget *row = nullptr;

    bool operator==(const StorageGroupItem &other) const
    {
        return selected == other.selected && key == other.key && group_name == other.group_name &&
               size_text == other.size_text && check_box == other.check_box && row == other.row;
    }
};

// What the settings window knows of a row key: the group and its list.
struct StorageGroupRef
{
    qint64 group_id = 0;
    int kind = 0; // 1 personal, 2 organisation, 3 special
};

// Row keys of the chosen groups.
using GroupIdList = QList<qint64>;

// A size as the page shows it: "1023B", "1.50KB", "2.00MB", "1.00GB".
QString FormatStorageSize(quint64 size);

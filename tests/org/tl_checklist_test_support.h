#pragma once

#include "checklist/checklist.h"
#include "checklist/checklist_item.h"
#include "checklist/ui_checklist.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

// The item of a checklist tree reached by its shown texts, from the top; null
// when some step of the path is missing.
inline QTreeWidgetItem *Find(QTreeWidget *tree, const QStringList &path)
{
    QTreeWidgetItem *item = tree->invisibleRootItem();
    for (const QString &name : path) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == name)
                next = item->child(i);
        if (!next)
            return nullptr;
        item = next;
    }
    return item;
}

// The step rows the window shows, in order.
inline QList<ChecklistItem *> Rows(Checklist *window)
{
    QList<ChecklistItem *> rows;
    QVBoxLayout *layout = window->Ui()->StepLayout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<ChecklistItem *>(layout->itemAt(i)->widget()))
            rows << row;
    return rows;
}

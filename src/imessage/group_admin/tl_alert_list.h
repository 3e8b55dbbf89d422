#pragma once

#include "tl_basic_widget.h"

class QTreeWidget;
class QTreeWidgetItem;

// "Select Alert Type": the organisation's alert types as a tree, each with
// its actions, read once from the library when the window opens. Choosing
// an entry without children hands back the type's name, or "Type:Action"
// for an action, and closes the window.
class TLAlertList : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLAlertList(QWidget *parent);
    ~TLAlertList() override;

    QTreeWidget *Tree() const { return m_tree; }

signals:
    void OnAlertNameSelected(QString name);

public slots:
    void onAlertTree(QTreeWidgetItem *item, int column);
    void onClose();

private:
    // The name says XML; the types come from the library's getters.
    void parseAlertXml();

    QTreeWidget *m_tree;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QObject>
#include <QTableWidget>

class BasicButton;
class BasicTreeWidget;
class QButtonGroup;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class TLDataLoading;
class TLMessageTipRoportFramShadow;

// The widgets of the Alert window, built into its content widget: the
// "Alert" and "Alert Group" tabs on the left, the ongoing list and the
// group details on the right, and the busy film over everything.
class UI_Alert : public QObject
{
    Q_OBJECT

public:
    UI_Alert(QWidget *content, QObject *parent);
    ~UI_Alert() override;

    QButtonGroup *tabGroup;
    QPushButton *alertTabBtn;
    QPushButton *alertGroupTabBtn;
    QPushButton *createGroupBtn;
    BasicTreeWidget *alertTree;
    BasicTreeWidget *alertGroupTree;
    BasicButton *closeSirenBtn;
    QVBoxLayout *alertListLayout;
    BasicButton *editGroupBtn;
    BasicButton *deleteGroupBtn;
    BasicDpiAwareWidget<QTableWidget> *memberTable;
    QStackedLayout *memberStack;
    // The loading page of memberStack: its spinner, or the failure line with Reload.
    TLDataLoading *memberLoading;
    TLMessageTipRoportFramShadow *sendingShadow;
    QLabel *ongoingLabel;
    QLabel *detailsLabel;
    QStackedLayout *leftStack;
    QStackedLayout *rightStack;

signals:
    void tabIndexChanged(int idex);

public slots:
    void tabChanged(int index);
};

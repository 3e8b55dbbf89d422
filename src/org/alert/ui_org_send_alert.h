/*
 * Gives the window's code direct access to the form's widgets. Apart from syncBar, the pointers
 * are set by Build() and must not be read earlier.
 */
#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

class BasicButton;
class QStackedLayout;
class TLMessageTipRoportFramShadow;
class TLTextEdit;
class UI_Sync;

// The widgets of the Send Alert window.
class UI_OrgSendAlert : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    UI_OrgSendAlert();
    ~UI_OrgSendAlert() override;

    // Builds the content into the window's content widget.
    void Build(QWidget *content);

    BasicDpiAwareWidget<QRadioButton> *unitsRadio;
    BasicDpiAwareWidget<QRadioButton> *alertGroupRadio;
    BasicDpiAwareWidget<QLabel> *alertToLabel;
    // Page 0 holds unitTable with its check box and sync bar, page 1 holds groupTable.
    QStackedLayout *scopeStack;
    BasicDpiAwareWidget<QCheckBox> *selectAllCheckBox;
    UI_Sync *syncBar;
    // Columns 0 and 1 are hidden.
    BasicDpiAwareWidget<QTableWidget> *unitTable;
    BasicDpiAwareWidget<QTableWidget> *groupTable;
    TLTextEdit *infoEdit;
    BasicButton *okBtn;
    BasicButton *cancelBtn;
    TLMessageTipRoportFramShadow *sendingShadow;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class BasicButton;
class BasicTreeWidget;
class QButtonGroup;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTextEdit;
class QVBoxLayout;
class TLMessageTipRoportFramShadow;
class UI_Sync;

// The content of the Checklists window: the tree of roles, crisis types,
// actions and buildings on the left; the open checklist's steps and its
// prepared communication on two tabs on the right.
class UI_CheckList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_CheckList(QWidget *parent = nullptr);
    ~UI_CheckList() override;

    BasicTreeWidget *Tree() const { return tree_; }
    UI_Sync *SyncBar() const { return sync_bar_; }
    QPushButton *ChecklistTab() const { return checklist_tab_; }
    QPushButton *CommunicationTab() const { return communication_tab_; }
    QStackedLayout *Pages() const { return pages_; }
    QVBoxLayout *StepLayout() const { return step_layout_; }
    QScrollArea *StepArea() const { return step_area_; }
    QTextEdit *CommunicationText() const { return communication_text_; }
    BasicButton *SubmitButton() const { return submit_button_; }
    TLMessageTipRoportFramShadow *BusyOverlay() const { return busy_overlay_; }

    // Shows or hides the open checklist; hiding drops its rows and text.
    void setDetailVisible(bool visible);
    // Back to the steps tab.
    void showChecklistTab();

public slots:
    // Styles the tabs; the submit button shows on the steps tab of an open leaf.
    void setCurrentIndex(int index);

private:
    BasicTreeWidget *tree_;
    UI_Sync *sync_bar_;
    QPushButton *checklist_tab_;
    QPushButton *communication_tab_;
    QButtonGroup *tabs_;
    QStackedLayout *pages_;
    QWidget *checklist_page_;
    QVBoxLayout *step_layout_;
    QScrollArea *step_area_;
    QTextEdit *communication_text_;
    BasicButton *submit_button_;
    TLMessageTipRoportFramShadow *busy_overlay_;
};

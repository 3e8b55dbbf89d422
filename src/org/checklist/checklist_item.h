/*
 * Declares the row widget that shows one step and saves its answer: setStep() fills it, the slots
 * take the user's changes, and the getters hand out the current step and its controls.
 */
#pragma once

#include "tl_checklist_rules.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QTextEdit;
class QVBoxLayout;
class TLTextHighlyAdaptive;

// One step of an open checklist: its title, the answer control of its kind,
// the time of the last answer and the comment button. Every change is saved
// in the library at once.
class ChecklistItem : public QWidget
{
    Q_OBJECT

public:
    explicit ChecklistItem(QWidget *parent = nullptr);
    ~ChecklistItem() override;

    void setStep(const ChecklistStepInfo &step, const QStringList &optionNames);

    const ChecklistStepInfo &Step() const { return step_; }
    // Null unless the step is a checkbox; TextEdit() is likewise null unless it is a text box.
    QCheckBox *NameCheckBox() const { return name_check_; }
    QTextEdit *TextEdit() const { return text_edit_; }
    QList<QCheckBox *> OptionBoxes() const { return option_boxes_; }
    QPushButton *CommentButton() const { return comment_button_; }
    QTextBrowser *TimeView() const { return time_view_; }
    TLTextHighlyAdaptive *TitleView() const { return title_view_; }

public slots:
    void onNameCheckBox(bool checked);
    void onTextChanged();
    void onDropdownChecked(bool checked);
    void onMultiDropdownChecked(bool checked);
    void onCommentBtnClicked();
    void onUpdateComment(QString comment);

private:
    void buildTitleRow();
    void buildTextBox();
    void buildOptions();
    void showTimeText();
    void updateCommentIcon();
    QString nowText() const;
    void report(bool withdraw, const QStringList &options = {});

    QString date_format_;
    QHBoxLayout *title_row_;
    QWidget *text_area_;
    QVBoxLayout *option_list_;
    TLTextHighlyAdaptive *title_view_ = nullptr;
    QTextBrowser *time_view_;
    QTextEdit *text_edit_ = nullptr;
    QCheckBox *name_check_ = nullptr;
    QPushButton *comment_button_ = nullptr;
    // Whether the control itself holds an answer, comment aside; it decides if removing the
    // comment also clears the time.
    bool answered_ = false;
    QStringList option_names_;
    QList<QCheckBox *> option_boxes_;
    // The label beside each box in option_boxes_; neither container owns the widgets.
    QHash<QCheckBox *, TLTextHighlyAdaptive *> option_views_;
    ChecklistStepInfo step_;
    // Row height without the time line, worked out in setStep().
    int height_ = 0;
};

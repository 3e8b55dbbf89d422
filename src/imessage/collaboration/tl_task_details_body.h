#pragma once

class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;
class TLLabel;

// Builds the white body of a task's details page from top to bottom: the
// title, the people and times, the due time, the sub-task list and the
// history. Sizes are scaled.
class TaskDetailsBody
{
public:
    explicit TaskDetailsBody(QWidget *owner);

    // The title, `indent` px from the left.
    QLabel *AddTitle(int indent = 15);
    // A name and, after a grey bar, a time.
    void AddPersonRow(QLabel **person, QLabel **time);
    void AddSpacing(int pixels);
    // A grey line with the spacing before and after it.
    void AddLine(int before, int after);
    // The due-time row; returns its edit button when `editable`, else null.
    QPushButton *AddDueTimeRow(TLLabel **value, bool editable);
    // The sub-task header; `add` receives the add button when asked for.
    QLabel *AddSubtaskHeader(const QString &text, QPushButton **add = nullptr);
    QVBoxLayout *AddRows();
    QVBoxLayout *AddHistory(const QString &caption);
    QWidget *Finish();

private:
    QWidget *m_content;
    QVBoxLayout *m_layout;
    double m_scale;
};

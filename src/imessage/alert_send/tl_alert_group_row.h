#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class TLLabel;

// What the group rows of the alert pickers share: the clickable name, which
// turns the row's check (a check box or a radio) over, and the search that
// shows or hides the row with its matches marked. A row makes its check and
// hands it over; its record says the group's name.
class TLAlertGroupRow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // A display width of 0 shows the whole name; widths in a 14 px font.
    TLAlertGroupRow(QWidget *parent, int displayWidth, int searchWidth);
    ~TLAlertGroupRow() override;

    // True when the row's name holds the search text; the row is shown exactly then.
    bool SearchGroupName(const QString &search);
    // The label shows the display name again.
    void RestoreGroupName();
    TLLabel *NameLabel() const { return name_label_; }
    QString DisplayName() const { return display_name_; }
    bool IsChecked() const { return check_ && check_->isChecked(); }
    void SetChecked(bool checked)
    {
        if (check_)
            check_->setChecked(checked);
    }

signals:
    void SigChecked(bool checked);

public slots:
    // The label shows the name (elided to the display width); the whole name
    // is its rich tool tip.
    void onSetGroupName(QString str);
    void onGroupNameCheck();
    bool getHighlightStr(QString in_str, QString in_search_str, QString *out_str);

protected:
    // The row's check; a click on it reports its new state.
    void SetCheck(QAbstractButton *check);
    virtual QString GroupName() const = 0;

    TLLabel *name_label_;

private:
    QAbstractButton *check_ = nullptr;
    QString display_name_;
    int display_width_;
    int search_width_;
};

/*
 * Declares a list row that holds its student's data and reports clicks through signals, leaving it
 * to the receiver to act on them.
 */
#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// One student of the Roster window's list: the attendance check box (absent
// for a grade's read-only list), "number. name" and the emergency button.
class RosterStudentItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit RosterStudentItem(QWidget *parent = nullptr);
    ~RosterStudentItem() override;

    // Fills the row; until it is called the click signals carry empty strings.
    void setStudentInfo(int number, const QString &key, bool showCheckBox, bool checked, const QString &name,
                        const QString &contacts, const QString &unitId, const QString &studentId);

    QCheckBox *checkBox() const { return check_box_; }
    QLabel *nameLabel() const { return name_label_; }
    QPushButton *emergencyButton() const { return emergency_button_; }
    QString key() const { return key_; }
    QString displayText() const { return display_text_; }

signals:
    // Sent after a click on the box, with the key given to setStudentInfo and the box's new state.
    void SetStudentChecked(QString key, bool checked);
    void ShowAllEmergencyContacts(QString name, QString allcontacts, QString uint_id, QString student_id);

public slots:
    void onCheckboxClicked(bool checked);
    void onEmergencyBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCheckBox *check_box_;
    QLabel *name_label_;
    QPushButton *emergency_button_;
    QString key_;
    QString name_;
    QString contacts_;
    // The whole "number. name" text; the label itself may show a shortened form, so read
    // displayText() for the full one.
    QString display_text_;
    QString unit_id_;
    QString student_id_;
};

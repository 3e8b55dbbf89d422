#pragma once

#include "tl_basic_dialog.h"

#include <QDate>
#include <QDateTime>

class BasicButton;
class QCalendarWidget;
class UITimeEdit;

// The modal date-and-time dialog behind every date field: a month view, the
// hour, minute and second wheels, "OK" and, for kind 1, "Clear". After exec()
// the owner reads IsAccepted() or IsCleared(), the result text
// "MM/dd/yyyy hh:mm:ss" and the date-time.
class UICalendar : public BasicDialog
{
    Q_OBJECT

public:
    UICalendar(QWidget *parent, int kind);
    ~UICalendar() override;

    void SetSelectedDate(const QDate &date);
    // An invalid date-time stands for now.
    void SetTime(const QDateTime &dateTime);
    QDate GetSelectedDate() const { return selected_date_; }
    QDateTime GetDateTime() const { return date_time_; }
    QString GetResultText() const { return result_text_; }
    bool IsAccepted() const { return accepted_; }
    bool IsCleared() const { return cleared_; }

    QCalendarWidget *Calendar() const { return calendar_; }
    UITimeEdit *TimeEdit() const { return time_edit_; }
    BasicButton *OkButton() const { return ok_button_; }
    BasicButton *ClearButton() const { return clear_button_; }

public slots:
    void onSetdate(QDate data);
    void oncurrentPageChanged(int year, int month);
    void onDataOk();
    void onDataClear();

private:
    void RestyleCalendar();

    QString result_text_;
    bool accepted_ = false;
    bool cleared_ = false;
    QCalendarWidget *calendar_;
    UITimeEdit *time_edit_;
    BasicButton *ok_button_;
    BasicButton *clear_button_ = nullptr;
    QDate selected_date_;
    QDateTime date_time_;
    int kind_;
};

// The same day in another month, or the month's last day when it is shorter;
// an invalid date (no day chosen yet) stands for today's day.
QDate SameDayInMonth(const QDate &selected, int year, int month);

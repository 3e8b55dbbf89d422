#pragma once

#include "tl_basic_widget.h"
#include "tl_checkin_report_member.h"

#include <QStringList>

class QScrollArea;
class QTimer;
class QVBoxLayout;

// The "Selected Users" window: the names a report is made for, sorted and
// added five per tick so that a long list does not hold up the event loop.
class CheckinReportMemberInfo : public BasicWidget
{
    Q_OBJECT

public:
    CheckinReportMemberInfo(const CheckinReportMemberStruct &member, QWidget *parent);
    ~CheckinReportMemberInfo() override;

    QStringList ShownNames() const { return shown_; }
    QScrollArea *List() const { return list_; }

public slots:
    void onUserTimerOut();
    void onAddMemberInfo(QString name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CheckinReportMemberStruct member_;
    QStringList waiting_;
    QStringList shown_;
    QTimer *timer_;
    QScrollArea *list_;
    QVBoxLayout *rows_;
};

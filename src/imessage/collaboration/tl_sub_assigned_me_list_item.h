#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One sub-task assigned to the user: name, due time and status word.
class TLSubAssignedMeListItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSubAssignedMeListItem(QWidget *parent);
    ~TLSubAssignedMeListItem() override;

    void SetSubTaskInfo(const GetSubTasksAssignedToUserSubTaskInfo &info);
    void SetSeparatorVisible(bool visible);
    const GetSubTasksAssignedToUserSubTaskInfo &SubTaskInfo() const { return m_info; }

    QLabel *name_label;
    QLabel *due_label;
    QLabel *status_label;
    QWidget *separator;

signals:
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);

public slots:
    void onViewFlage();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GetSubTasksAssignedToUserSubTaskInfo m_info;
};

// A name as one line: line breaks and "<br>" become spaces.
QString TaskNameOnOneLine(const QString &name);

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The report row of a sub-task's details: its name, "Reported" with who
// and when, or "Unreported"; a press opens the report.
class TLSubtaskDetailsTplUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSubtaskDetailsTplUI(QWidget *parent);
    ~TLSubtaskDetailsTplUI() override;

    // 1 reported, 0 unreported, any other value no mark (and no opening).
    void SetReportStatus(int status);
    void SetReportUser(const QString &name, qint64 report_time);
    void SetSubtaskName(const QString &name);
    int ReportStatus() const { return m_status; }

    QLabel *NameLabel() const { return m_name; }
    QLabel *ReportedLabel() const { return m_reported; }
    QLabel *UnreportedLabel() const { return m_unreported; }
    QLabel *ReporterLabel() const { return m_reporter; }
    QLabel *TimeLabel() const { return m_time; }

signals:
    void SigItemClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int NameWidth() const;
    void ShowName();

    QLabel *m_name;
    QLabel *m_reporter;
    QWidget *m_bar;
    QLabel *m_time;
    QPushButton *m_double;
    QLabel *m_unreported;
    QPushButton *m_single;
    QLabel *m_reported;
    int m_status = -1;
    QString m_reporterName;
    QString m_subtaskName;
};

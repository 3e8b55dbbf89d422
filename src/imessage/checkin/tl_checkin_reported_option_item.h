/*
 * Declares a row that keeps its own copy of the option. SetOption replaces the whole record,
 * SetCount only its number, and both change what the row shows.
 */
#pragma once

#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class TLLabel;

// One option of the reported list with its count; opens the option's members
// while the count is above 0.
class CheckinReportedOptionItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit CheckinReportedOptionItem(QWidget *parent = nullptr);

    void SetOption(const CheckInOptionInfo &option);
    void SetCount(int count);
    // Includes the latest count, since SetCount writes it into the record.
    const CheckInOptionInfo &Option() const { return option_; }
    TLLabel *TextLabel() const { return text_label_; }
    TLLabel *CountLabel() const { return count_label_; }
    QPushButton *Arrow() const { return arrow_; }

signals:
    // Carries no argument; the receiver reads Option() from the row that sent it.
    void SigViewOptionReported();

public slots:
    void onViewReport();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void WrapText();

    CheckInOptionInfo option_;
    TLLabel *text_label_;
    TLLabel *count_label_;
    QPushButton *arrow_;
};

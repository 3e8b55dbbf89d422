/*
 * Declares one selectable answer row, which holds its option record by value, so OptionId,
 * OptionText and IsChecked let a caller read the choice back from the row itself.
 */
#pragma once

#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QRadioButton;
class TLTextHighlyAdaptive;

// One answer option of a check-in: a radio button and the option's text.
class CheckinMyReportItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    CheckinMyReportItem(const CheckInOptionInfo &option, bool selected, QWidget *parent);
    ~CheckinMyReportItem() override;

    qint64 OptionId() const { return option_.check_in_option_id; }
    // Returns a reference into the row's own record, so copy the text if it must outlive the row.
    const QString &OptionText() const { return option_.check_in_option; }
    bool IsChecked() const;
    void SetChecked(bool checked);
    QRadioButton *RadioButton() const { return radio_; }

signals:
    void SigRadioChecked(bool checked);

public slots:
    void onRadioChecked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CheckInOptionInfo option_;
    QRadioButton *radio_;
    TLTextHighlyAdaptive *text_;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLBasicMoive;

// A nearly transparent film with the spinner in its middle that a view lays
// over its content while a request is pending; it takes the clicks meant for
// the view below.
class TLMessageTipRoportFramShadow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipRoportFramShadow(QWidget *parent);
    ~TLMessageTipRoportFramShadow() override;

    TLBasicMoive *Spinner() const { return spinner_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TLBasicMoive *spinner_;
};

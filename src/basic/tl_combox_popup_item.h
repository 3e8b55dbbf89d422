#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// One row of a popup list, highlighted under the mouse; a press emits
// SigPopupItem().
class TLBasicComboxPopupItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLBasicComboxPopupItem(QWidget *parent = nullptr);
    ~TLBasicComboxPopupItem() override;

    void SetText(const QString &text);
    QString GetText() const;
    // An integer the owner attaches to the row (a filter kind, say).
    void SetValue(int value);
    int GetValue() const { return value_; }

signals:
    void SigPopupItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *text_label_;
    int value_ = 0;
};

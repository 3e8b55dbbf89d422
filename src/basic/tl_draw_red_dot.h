#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// The small red marker of unread items: a dot without a count, or a red
// pill with a white number that grows with its digits. It is clickable.
class TLDrawRedDot : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLDrawRedDot(QWidget *parent = nullptr);
    ~TLDrawRedDot() override;

    // Below 0: a plain dot; 0: hidden.
    void SetCount(int count);
    // As SetCount, with counts above 99 shown as "99+".
    void SetCountCapped(int count);
    QString Text() const { return number_label_->text(); }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ShowCount(int count, bool capped);

    BasicDpiAwareWidget<QLabel> *number_label_;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class BasicBadgeNumber;

// One report line of a report-type item: the title, the sender, the time,
// the unread dot and the arrow.
class TLMessageTipTypeSubitem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageTipTypeSubitem(int titleWidth, QWidget *parent);
    ~TLMessageTipTypeSubitem() override;

    void SetTitleText(const QString &text);
    void HideBadge();

    BasicDpiAwareWidget<QLabel> *title_label;
    BasicDpiAwareWidget<QLabel> *second_label;
    BasicDpiAwareWidget<QLabel> *third_label;
    BasicBadgeNumber *badge;
    BasicDpiAwareWidget<QPushButton> *icon_button;
    QString full_title;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

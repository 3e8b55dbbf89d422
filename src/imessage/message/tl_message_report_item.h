#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// A tab header with an icon and a text; the owner listens to OnMousePressed
// and calls SetChecked on every tab.
class TLMessageReportItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageReportItem(const QIcon &selectedIcon, const QIcon &unselectedIcon, const QString &text, int width,
                        int height, QWidget *parent, int iconWidth, int iconHeight);
    ~TLMessageReportItem() override;

    void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }

    QIcon selected_icon;
    QIcon unselected_icon;
    BasicDpiAwareWidget<QPushButton> *icon_button;
    BasicDpiAwareWidget<QLabel> *text_label;

signals:
    void OnMousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool checked_ = false;
};

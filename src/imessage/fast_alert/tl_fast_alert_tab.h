#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// One tab of the fast alert window's tab bar: an icon and a caption, blue
// while selected. The whole tab is one click target.
class TLFastAlertTab : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLFastAlertTab(const QIcon &selected, const QIcon &unselected, const QString &text, QWidget *parent,
                   int iconWidth, int iconHeight);
    ~TLFastAlertTab() override;

    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }
    QPushButton *IconButton() const { return icon_button_; }
    QLabel *TextLabel() const { return text_label_; }

signals:
    void OnMousePressed();

public slots:
    void mousePressEvent(QMouseEvent *e) override;
    void clickedEvent();

private:
    QIcon selected_icon_;
    QIcon unselected_icon_;
    bool selected_ = false;
    BasicDpiAwareWidget<QPushButton> *icon_button_;
    BasicDpiAwareWidget<QLabel> *text_label_;
};

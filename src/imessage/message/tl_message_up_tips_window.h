#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class TLLabel;

// The tab at the top right of a message list that jumps to the oldest
// unread notice: "%1 New Messages".
class TLMessageUpTipsWindow : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageUpTipsWindow(QWidget *parent = nullptr);
    ~TLMessageUpTipsWindow() override;

    void SetText(const QString &text);
    QString Text() const;
    QFont LabelFont() const;

signals:
    void SigClickButton();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *button_;
    TLLabel *label_;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One status of a sub-task's status popup: a coloured dot and its name.
class TLSubTaskStausCodeItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSubTaskStausCodeItem(QWidget *parent);
    ~TLSubTaskStausCodeItem() override;

    void SetStatusIcon(int status);
    void SetText(const QString &text);
    QLabel *TextLabel() const { return m_text; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPushButton *m_dot;
    QLabel *m_text;
};

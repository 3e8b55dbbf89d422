#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// One row of the VIP drop-down list; a press anywhere on it is reported.
class TLVIPCodeItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLVIPCodeItem(QWidget *parent = nullptr);
    ~TLVIPCodeItem() override;

    void SetText(const QString &text);
    QString GetText() const;
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *m_label;
    int m_index = -1;
};

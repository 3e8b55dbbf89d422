#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLLabel;

// One row of the broadcast group page's filter list: a group tag, or "All
// Groups". Highlighted while the mouse is over it; a press chooses it.
class TLBstAlertFilterItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLBstAlertFilterItem(QWidget *parent, bool separator);
    ~TLBstAlertFilterItem() override;

    void SetFilterText(const QString &text);
    QString FilterText() const { return m_text; }
    void SetIndex(int index) { m_index = index; }
    int Index() const { return m_index; }
    TLLabel *NameLabel() const { return m_name; }

signals:
    void SigClicked();

public slots:
    void onItemNameClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    TLLabel *m_name;
    int m_index = 0;
    QString m_text;
};

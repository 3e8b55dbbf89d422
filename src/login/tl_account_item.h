#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// One row of the login dialog's account chooser: the account's name.
class TLAccountItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAccountItem(QWidget *parent = nullptr);
    ~TLAccountItem() override;

    void SetText(const QString &account);
    QString Text() const;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *label_;
};

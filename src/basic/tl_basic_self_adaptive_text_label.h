#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QTextEdit>

// A read-only, borderless text edit that sizes itself to its (plain) text.
class BasicSelfAdaptiveTextLabel : public BasicDpiAwareWidget<QTextEdit>
{
    Q_OBJECT

public:
    explicit BasicSelfAdaptiveTextLabel(QWidget *parent = nullptr);
    ~BasicSelfAdaptiveTextLabel() override;

    void SetText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString text_;
};

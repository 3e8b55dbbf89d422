#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>

class QPainter;

// A one-line label whose text, when too long, fades out towards the right
// edge over whatever lies beneath it and is offered whole as a tooltip. Shows
// its text as plain text; set to rich text, it shows its owner's own markup
// (every outside text in it escaped) and leaves the tooltip to that owner.
class BasicLinearGradientLabel : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    explicit BasicLinearGradientLabel(const QString &text = QString(), QWidget *parent = nullptr);
    ~BasicLinearGradientLabel() override;

    void SetText(const QString &text);
    // True (and signalled) when the text is wider than the label.
    bool IsTextOutOfBoundary();

signals:
    void SigTextOutOfBoundary();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateToolTip(const QString &text);
    // What a reader sees of the text: markup shown as its plain text.
    QString ShownText() const;
    void drawText(QPainter &painter) const;
    bool ElidesRightToLeft() const;
};

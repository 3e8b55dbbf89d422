#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>

// A label that reports any click, can open its links in the browser (web
// addresses only) and can show a text wrapped to a width with its links
// kept whole.
class UILabel : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    UILabel(QWidget *parent, bool handleLinks);
    ~UILabel() override;

    // The text is shown as text: only web addresses found in it become links.
    void SetWrappedText(const QString &text, const QFont &font, int width);

signals:
    void clicked();

public slots:
    void onLinkActivated(QString str);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// Moves the line breaks that wrapping put inside markup out of it: a break
// inside an anchor tag goes before the tag as "<br>", one inside a character
// entity goes after it, so neither the tag nor the entity is cut.
QString MoveBreaksOutOfMarkup(const QString &wrapped);

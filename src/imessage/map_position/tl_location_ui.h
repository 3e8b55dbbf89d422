#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QPushButton>
#include <QWidget>

class TLLabel;

// The map picture under a location card.
class TLLocationUiImage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLLocationUiImage(QWidget *parent = nullptr);
    ~TLLocationUiImage() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The card's top layer: a translucent dark veil with a white pin and the
// address in white, wrapped and cut at the card's height.
class TLLocationText : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLLocationText(int width, QWidget *parent = nullptr);
    ~TLLocationText() override;

    void SetText(const QString &text);
    QString Text() const;

signals:
    void SigBubbleBodyClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    BasicDpiAwareWidget<QPushButton> *icon_button_;
    TLLabel *text_label_;
};

// The card that stands for a place in report and task forms: 80 pixels high,
// the address over a map picture; any click on it is one signal.
class TLLocationUi : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLLocationUi(int width, QWidget *parent = nullptr);
    ~TLLocationUi() override;

    void SetLocationText(QString text);

signals:
    void SigBubbleBodyClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TLLocationText *text_layer_;
};

#pragma once

#include <QSlider>

// A slider that reports the value under a left-button press on its groove,
// so that a click seeks at once.
class TLSlider : public QSlider
{
    Q_OBJECT

public:
    TLSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~TLSlider() override;

signals:
    void mousePressCheck(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

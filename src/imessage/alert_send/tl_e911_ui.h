#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The strip of the alert send box that says whether the alert reaches the
// E911 dispatchers (or, for a drill, the E911 test service).
class TLE911UI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLE911UI(QWidget *parent = nullptr);
    ~TLE911UI() override;

    // 1 to 6 as the send box counts them; any other value keeps the text.
    void SetE911State(int state);
    int State() const { return m_state; }
    QString Text() const { return m_text->text(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BasicDpiAwareWidget<QPushButton> *m_icon;
    BasicDpiAwareWidget<QLabel> *m_text;
    int m_state = 0;
};

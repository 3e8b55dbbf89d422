#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// A clickable text tab with an optional picture before its text; blue while
// selected, grey otherwise. The click happens on the left button's press.
class UI_MainTabItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_MainTabItem(QWidget *parent = nullptr);
    ~UI_MainTabItem() override;

    void SetText(const QString &text);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    // Loads the picture at w x h (scaled); does not show it.
    void SetIcon(const QString &path, int w, int h);
    void ShowRedDot();
    void HideRedDot();

    QLabel *TextLabel() const { return m_text; }
    QLabel *IndicatorLabel() const { return m_indicator; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_selected = false;
    BasicDpiAwareWidget<QLabel> *m_text;
    BasicDpiAwareWidget<QLabel> *m_indicator;
};

#pragma once

#include <QWidget>

// What a frameless window draws over itself while the desktop cannot show
// its shadow window: a one-pixel outline in the shadow's colour along its
// rounded edge, so that it stands out from what lies behind it, and, while
// the window is disabled, the grey veil the shadow window would lay over it.
// It covers the whole window and takes no mouse events.
class BasicWindowOutline : public QWidget
{
public:
    explicit BasicWindowOutline(QWidget *window);

    void SetOutlined(bool outlined);
    void SetVeiled(bool veiled);
    bool IsOutlined() const { return outlined_; }
    bool IsVeiled() const { return veiled_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Follow();

    bool outlined_ = false;
    bool veiled_ = false;
};

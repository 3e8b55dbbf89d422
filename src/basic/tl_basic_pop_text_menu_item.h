#pragma once

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHBoxLayout>
#include <QLabel>

class BasicBadgeNumber;

// One clickable text row of a BasicPopTextMenu; a red dot can follow its text.
class BasicPopTextMenuItem : public BasicDpiAwareWidget<QLabel>
{
    Q_OBJECT

public:
    // A click calls the receiver's slot (a SLOT() signature).
    BasicPopTextMenuItem(QWidget *parent, const QObject *receiver, const char *slot);
    ~BasicPopTextMenuItem() override;

    void SetText(const QString &text);
    void SetBadgeVisible(bool visible);

signals:
    void OnItemClicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    BasicBadgeNumber *badge_;
    BasicDpiAwareLayout<QHBoxLayout> *badge_layout_;
};

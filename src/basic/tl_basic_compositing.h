#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Whether the desktop composes its windows, so that the translucent parts of
// a window show what lies beneath it. On X11 a compositing manager owns the
// selection _NET_WM_CM_S<screen>; its owner is followed for the whole run.
// Other platforms (Wayland, offscreen) always compose.
class BasicCompositing : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    static BasicCompositing *GetInstance();

    bool IsActive() const { return active_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    void ActiveChanged(bool active);

private:
    BasicCompositing();
    void SetActive(bool active);

    bool active_ = true;
    unsigned int selection_ = 0;      // the selection's atom
    int selection_notify_event_ = -1; // XFixes' selection notify, -1 when not followed
};

/*
 * Shows a busy film while a request is pending and reports a time-out once, hiding the film before
 * the signal so that a slot may call Start again.
 */
#include "tl_sending_guard.h"

#include "tl_basic_moive.h"
#include "tl_busy_film.h"

#include <QTimer>

TLSendingGuard::TLSendingGuard(TLMessageTipRoportFramShadow *overlay_, QObject *parent)
    : QObject(parent)
    , overlay(overlay_)
{
}

TLSendingGuard::~TLSendingGuard() = default;

void TLSendingGuard::Start(int intervalMs)
{
    Stop();
    timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, [this] {
        Stop();
        emit timedOut();
    });
    timer->start();
    overlay->show();
    overlay->raise();
    overlay->Spinner()->SetPlaying(true);
}

void TLSendingGuard::Stop()
{
    if (timer) {
        timer->stop();
        // Stop also runs inside this timer's own timeout, where deleting it at once would be
        // unsafe.
        timer->deleteLater();
        timer = nullptr;
    }
    overlay->hide();
    overlay->Spinner()->SetPlaying(false);
}

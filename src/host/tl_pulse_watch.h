#pragma once

#include <QObject>
#include <QString>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_time_event;

// Tells when the sound server answers (at the start, and again after it went
// away: a restart by the desktop, a crash), when one that answered went away,
// and when an output appears (a device plugged in). It keeps trying to reach a server that is gone; all of
// its work runs on a main-loop thread of its own, so that nothing of it ever
// waits in the thread that owns it.
class TLPulseWatch : public QObject
{
    Q_OBJECT

public:
    explicit TLPulseWatch(QObject *parent = nullptr);
    ~TLPulseWatch() override;

signals:
    void SigServerAnswers();
    void SigServerGone();
    void SigOutputAdded(const QString &name);

private:
    static void OnState(pa_context *context, void *data);
    static void OnRetry(struct pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *data);
    // The loop's thread, with its lock held.
    void ConnectNow();
    void DropContext();
    void RetryLater();

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_time_event *retry_ = nullptr;
    // The loop's thread only.
    bool answered_ = false;
};

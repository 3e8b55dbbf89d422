#pragma once

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace tolvaren::adfs {

// The works CallBounded started that have not ended, late ones included.
inline std::atomic<int> g_boundedCallsRunning{0};

// Whether a work CallBounded started still runs: one left behind by its
// bound may still be using the process's globals.
inline bool BoundedCallsRunning()
{
    return g_boundedCallsRunning.load() > 0;
}

// Runs work on a thread of its own and hands its result to done in the
// thread of context, or nothing once bound has passed, whichever comes
// first; done is called once. Work that is late runs on to its end with what
// it holds and its result is dropped: nobody waits for it, so the event loop
// goes on and the process may end meanwhile. Without context (gone before
// either came) done is never called.
template <typename Result>
void CallBounded(QObject *context, std::function<Result()> work, std::chrono::milliseconds bound,
                 std::function<void(std::optional<Result>)> done)
{
    auto *watcher = new QFutureWatcher<Result>(context);
    auto *timer = new QTimer(watcher);
    timer->setSingleShot(true);
    const auto finish = [watcher, timer, done](std::optional<Result> result) {
        // The other way to the end is closed too: done may run an event loop
        // of its own (a question to the user), in which the watcher's
        // deletion waits while the timer would still fire.
        timer->stop();
        watcher->disconnect();
        watcher->deleteLater();
        done(std::move(result));
    };
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, finish] { finish(watcher->result()); });
    QObject::connect(timer, &QTimer::timeout, watcher, [finish] { finish(std::nullopt); });

    QFutureInterface<Result> promise;
    promise.reportStarted();
    watcher->setFuture(promise.future());
    timer->start(bound);
    ++g_boundedCallsRunning;
    std::thread([promise, work = std::move(work)]() mutable {
        promise.reportResult(work());
        // What the work holds goes before the count says it ended.
        work = nullptr;
        promise.reportFinished();
        --g_boundedCallsRunning;
    }).detach();
}

} // namespace tolvaren::adfs

#pragma once

#include "tl_bll_callback_table.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvane {

struct Event
{
    int slot = 0;
    std::string text;
    // Delivered no sooner than this long after it was posted, still in the
    // order of posting (a later event waits for an earlier delayed one).
    int delayMs = 0;
};

// Delivers results and events through the client's callback table from the
// library's own worker thread, one at a time and in the order they were
// posted; never on the caller's stack.
class Delivery
{
public:
    Delivery() = default;
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;
    // At unload only the event in flight is finished; the rest are dropped.
    ~Delivery();

    void registerTable(BllCallbackTable table);
    bool hasTable() const;
    std::vector<int> emptySlots() const;

    void post(const std::vector<Event> &events);
    // Returns once every event posted so far has been delivered.
    void drain();
    // Drains, then ends the worker; a later post starts it again.
    void stop();

private:
    void run();
    void endWorker(bool dropPending);
    // The worker must never wait for itself. Its id is kept rather than a
    // thread-local mark: the library is unloaded while threads that called it
    // live on, and a thread-local block would outlive the library.
    bool onWorker() const { return std::this_thread::get_id() == m_workerId.load(); }

    std::mutex m_lifecycle;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    struct Pending
    {
        Event event;
        std::chrono::steady_clock::time_point due;
    };
    std::deque<Pending> m_queue;
    bool m_delivering = false;
    bool m_ending = false;
    std::thread m_worker;
    std::atomic<std::thread::id> m_workerId{};
    BllCallbackTable m_table;
    bool m_registered = false;
};

} // namespace corvane

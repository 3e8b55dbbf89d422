/*
 * Queues events and hands them one by one to the registered callbacks on a worker thread, which a
 * post starts when none is there. m_mutex guards the queue, the table and the flags; m_lifecycle
 * keeps starting a worker apart from ending one and is taken first where both are needed. m_wake
 * rouses the worker, m_idle those waiting for the queue to empty.
 */
#include "tl_corvane_delivery.h"

#include <utility>

namespace corvane {


Delivery::~Delivery()
{
    endWorker(true);
}

void Delivery::registerTable(BllCallbackTable table)
{
    // Events already posted still go out through the old table. Inside a callback drain returns at
    // once, and what is left goes to the new table.
    drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table = std::move(table);
    m_registered = true;
}

bool Delivery::hasTable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registered;
}

std::vector<int> Delivery::emptySlots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> empty;
    if (!m_registered)
        return empty;
    for (int index = 0; index < kBllCallbackSlotCount; ++index) {
        const BllJsonCallback *slot = bllJsonSlot(m_table, index);
        // An index without a JSON slot is judged by noOp52 instead.
        if (slot ? !*slot : !m_table.noOp52)
            empty.push_back(index);
    }
    return empty;
}

void Delivery::post(const std::vector<Event> &events)
{
    if (events.empty())
        return;
    // No worker starts while another is being ended.
    std::unique_lock<std::mutex> lifecycle(m_lifecycle, std::defer_lock);
    // endWorker holds m_lifecycle while it joins the worker, so a callback that posts would
    // deadlock if it locked here.
    if (!onWorker())
        lifecycle.lock();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    for (const Event &event : events)
        m_queue.push_back(Pending{event, now + std::chrono::milliseconds(event.delayMs)});
    if (!m_worker.joinable()) {
        m_ending = false;
        m_worker = std::thread(&Delivery::run, this);
    }
    m_wake.notify_one();
}

void Delivery::drain()
{
    if (onWorker())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_delivering; });
}

void Delivery::stop()
{
    drain();
    endWorker(false);
}

void Delivery::endWorker(bool dropPending)
{
    if (onWorker())
        return;
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (dropPending)
            m_queue.clear();
        m_ending = true;
        // Taken out under the lock but joined after its release, since the worker needs m_mutex to
        // finish.
        worker = std::move(m_worker);
    }
    m_wake.notify_one();
    if (worker.joinable())
        worker.join();
}

void Delivery::run()
{
    m_workerId = std::this_thread::get_id();
    // A later thread may get the same id once this one has ended.
    struct Forget
    {
        std::atomic<std::thread::id> &id;
        ~Forget() { id = std::thread::id(); }
    } forget{m_workerId};
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
        if (m_queue.empty()) {
            m_idle.notify_all();
            return;
        }
        const auto due = m_queue.front().due;
        if (std::chrono::steady_clock::now() < due) {
            // Only ending cuts this wait short. Events posted together with delays of 500 and 0
            // both go out after about 500 ms, in that order.
            m_wake.wait_until(lock, due, [this] { return m_ending; });
            if (m_ending) {
                // Unloading: what is still waiting is dropped.
                m_queue.clear();
                m_idle.notify_all();
                return;
            }
            continue;
        }
        Event event = std::move(m_queue.front().event);
        m_queue.pop_front();
        // A copy, so the table may be replaced while the callback runs.
        const BllJsonCallback *slot = m_registered ? bllJsonSlot(m_table, event.slot) : nullptr;
        BllJsonCallback callback = slot ? *slot : BllJsonCallback();
        // Keeps drain waiting during the callback, when the queue may already be empty.
        m_delivering = true;
        lock.unlock();
        // An empty slot is never called.
        if (callback)
            callback(event.text.c_str());
        lock.lock();
        m_delivering = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}

} // namespace corvane

#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace tolvaren::adfs {

// Runs work on a thread of its own and waits for it at most bound. Work that
// is late runs on to its end with what it holds; its result is dropped, so
// the caller never waits longer than the bound whatever the work blocks on.
template <typename Result>
std::optional<Result> CallBounded(std::function<Result()> work, std::chrono::milliseconds bound)
{
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    std::thread([promise, work = std::move(work)] { promise->set_value(work()); }).detach();
    if (future.wait_for(bound) != std::future_status::ready)
        return std::nullopt;
    return future.get();
}

} // namespace tolvaren::adfs

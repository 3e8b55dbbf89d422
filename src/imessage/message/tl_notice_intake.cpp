#include "tl_notice_intake.h"

#include "tl_tick_budget.h"

#include <QTimer>

#include <optional>

namespace {

// One budget for the pass, shared by every intake: five open areas take
// the time of one.
bool PassLeft()
{
    static std::optional<TickBudget> pass;
    if (!pass) {
        pass.emplace();
        // The pass ends when the events and timers in hand are done.
        QTimer::singleShot(0, [] { pass.reset(); });
    }
    return pass->Left();
}

} // namespace

TLNoticeIntake::TLNoticeIntake(QObject *parent) : QObject(parent), tick_(new QTimer(this))
{
    tick_->setInterval(0);
    connect(tick_, &QTimer::timeout, this, &TLNoticeIntake::Tick);
}

TLNoticeIntake::~TLNoticeIntake() = default;

void TLNoticeIntake::Take(std::function<void()> handle)
{
    if (waiting_.empty() && PassLeft()) {
        handle();
        return;
    }
    waiting_.push_back(std::move(handle));
    tick_->start();
}

void TLNoticeIntake::Flush()
{
    while (!waiting_.empty())
        HandleNext();
    tick_->stop();
}

void TLNoticeIntake::Tick()
{
    // At least one a tick, then while the pass has time left.
    while (!waiting_.empty()) {
        HandleNext();
        if (!PassLeft())
            break;
    }
    if (waiting_.empty())
        tick_->stop();
}

void TLNoticeIntake::HandleNext()
{
    const std::function<void()> handle = std::move(waiting_.front());
    waiting_.pop_front();
    handle();
}

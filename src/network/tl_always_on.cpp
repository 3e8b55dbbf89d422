#include "tl_always_on.h"

#include "tl_network_connectivity.h"

#include <QTimer>

namespace {

constexpr int kCheckIntervalMs = 2000;

} // namespace

AlwaysOn::AlwaysOn(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kCheckIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &AlwaysOn::onLocalNetCheckTimerTimedout);
    m_timer->start();
}

AlwaysOn::~AlwaysOn()
{
    m_timer->stop();
}

void AlwaysOn::ReportLocalNetworkStatus()
{
    // One question at a time: a tick while the answer is still out is skipped.
    if (m_asking)
        return;
    m_asking = true;
    AskInternetConnected(this, [this](bool connected) {
        m_asking = false;
        emit SigLocalNetworkStatusReported(connected);
    });
}

void AlwaysOn::onLocalNetCheckTimerTimedout()
{
    ReportLocalNetworkStatus();
}

#include "tl_always_on.h"

#include "tl_log_line.h"
#include "tl_network_connectivity.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

constexpr int kCheckIntervalMs = 2000;
constexpr qint64 kSlowCheckMs = 500;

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
    emit SigLocalNetworkStatusReported(IsInternetConnected());
}

void AlwaysOn::onLocalNetCheckTimerTimedout()
{
    // The query runs in the GUI thread: a slow one is worth a line.
    QElapsedTimer elapsed;
    elapsed.start();
    const bool connected = IsInternetConnected();
    if (elapsed.elapsed() > kSlowCheckMs)
        TL_LOG_INFO << "LocalNetCheckTimer: " << elapsed.elapsed();
    emit SigLocalNetworkStatusReported(connected);
}

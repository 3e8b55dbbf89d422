#pragma once

#include <QObject>

class QTimer;

// Tells every 2000 ms whether the machine reaches the internet; the
// receiver decides what a change means.
class AlwaysOn : public QObject
{
    Q_OBJECT

public:
    explicit AlwaysOn(QObject *parent = nullptr);
    ~AlwaysOn() override;

    // Asks at once, before the first tick; the answer comes as the signal.
    void ReportLocalNetworkStatus();

signals:
    void SigLocalNetworkStatusReported(bool connected);

private slots:
    void onLocalNetCheckTimerTimedout();

private:
    QTimer *m_timer;
    bool m_asking = false;
};

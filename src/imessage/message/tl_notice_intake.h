#pragma once

#include <QObject>

#include <deque>
#include <functional>

class QTimer;

// Received notices of one notice area, handled in the order they came: at
// once while the pass of the event loop that brought them has time left, the
// rest in later passes while theirs last (at least one a pass), so that a
// burst of notices never stalls the window.
class TLNoticeIntake : public QObject
{
    Q_OBJECT

public:
    explicit TLNoticeIntake(QObject *parent = nullptr);
    ~TLNoticeIntake() override;

    void Take(std::function<void()> handle);
    // Handles everything still waiting, now.
    void Flush();
    bool IsWaiting() const { return !waiting_.empty(); }

private:
    void Tick();
    void HandleNext();

    std::deque<std::function<void()>> waiting_;
    QTimer *tick_;
};

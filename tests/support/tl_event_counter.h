/*
 * An event filter that adds to the caller's counter, which has to outlive it.
 */
#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of a type an object receives.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *watched, QEvent::Type type, int *count) : type_(type), count_(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            ++*count_;
        // Lets the event go on to the watched object, so counting does not change its behaviour.
        return false;
    }

private:
    QEvent::Type type_;
    int *count_;
};

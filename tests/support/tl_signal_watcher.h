/*
 * Connects each signal the controller's own class declares to one slot, which looks up the name of
 * the signal that called it. Connections are queued, so names fill only while the event loop runs.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Names every signal of the controller as it reaches the GUI thread.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(BLLController *controller)
    {
        const QMetaMethod onSignal = metaObject()->method(metaObject()->indexOfSlot("onSignal()"));
        const QMetaObject *meta = controller->metaObject();
        // Starting at methodOffset() leaves out inherited signals, such as destroyed.
        for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
            const QMetaMethod method = meta->method(index);
            if (method.methodType() == QMetaMethod::Signal)
                connect(controller, method, this, onSignal, Qt::QueuedConnection);
        }
    }
    QStringList names;

private slots:
    void onSignal() { names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }
};

#include "tl_library_workers.h"

#include <QList>
#include <QPointer>
#include <QThread>

namespace {

// A worker that deleted itself drops out by its pointer.
QList<QPointer<QThread>> g_workers;

} // namespace

void AddLibraryWorker(QThread *worker)
{
    g_workers.removeAll(nullptr);
    g_workers << worker;
}

void WaitForLibraryWorkers()
{
    const QList<QPointer<QThread>> workers = g_workers;
    g_workers.clear();
    for (const QPointer<QThread> &worker : workers)
        if (worker)
            worker->wait();
}

#pragma once

class QThread;

// Worker threads that call the business library. Nothing waits for them on
// the GUI thread while the program runs: a result nobody wants any more is
// dropped and the worker ends on its own. The orderly tear-down waits for
// the ones still running before the library goes. GUI thread only.
void AddLibraryWorker(QThread *worker);
void WaitForLibraryWorkers();

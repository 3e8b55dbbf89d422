#pragma once

#include <QApplication>
#include <QtTest>

// For a test that runs its own program again as a probe, in a set-up it made
// (an X desktop of its own, a second start in one home): with the variable
// set the program is the probe, a GUI program; otherwise it is the test,
// which needs no display.
template <typename Probe, typename Test>
int RunTestOrProbe(int argc, char *argv[], const char *probeVariable)
{
    if (qEnvironmentVariableIsSet(probeVariable)) {
        QApplication app(argc, argv);
        Probe probe;
        return QTest::qExec(&probe, argc, argv);
    }
    QCoreApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

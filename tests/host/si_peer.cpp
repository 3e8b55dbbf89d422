// A second program of the same user for the single-instance tests.
//   si_peer primary       - runs as the first instance, prints each message it receives, quits after one
//   si_peer mutex         - holds the client's mutex until its standard input closes
//   si_peer nested        - the first instance, whose slot runs a nested event loop (as a modal box
//                           does) before it prints the message, then "idle" once its own event loop
//                           has handled what the slot left behind; runs on until its standard input closes
//   si_peer race TEXT     - either the first instance, printing the one message it gets, or a later
//                           one that sends TEXT: for two started at the same instant
#include "tl_app_mutex.h"
#include "tl_single_application.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kNestedLoopMs = 1500;
constexpr int kRaceWaitMs = 10000;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("tolvaren"));
    QTextStream out(stdout);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "mutex") {
        // Outside the single-instance kit, so the client becomes its primary.
        QCoreApplication app(argc, argv);
        out << (CreateTolvarenAppMutex() ? "holding" : "refused") << Qt::endl;
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        return app.exec();
    }
    SingleApplication app(argc, argv, true, SingleApplication::User, 100);
    if (app.isSecondary()) {
        if (mode == "race")
            out << (app.sendMessage(QByteArray(argc > 2 ? argv[2] : ""), 100) ? "sent" : "unsent") << Qt::endl;
        else
            out << "secondary" << Qt::endl;
        return 2;
    }
    const bool nested = mode == "nested";
    QObject::connect(&app, &SingleApplication::receivedMessage, &app, [&](quint32, const QByteArray &message) {
        if (nested) {
            QEventLoop loop;
            QTimer::singleShot(kNestedLoopMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        out << "message " << QString::fromUtf8(message) << Qt::endl;
        if (nested)
            QTimer::singleShot(0, &app, [&out] { out << "idle" << Qt::endl; });
        else
            app.quit();
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    if (nested)
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    if (mode == "race")
        QTimer::singleShot(kRaceWaitMs, &app, [] { QCoreApplication::exit(3); });
    out << "primary" << Qt::endl;
    return app.exec();
}

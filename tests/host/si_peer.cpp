// A second program of the same user for the single-instance tests.
//   si_peer primary   - runs as the first instance, prints each message it receives, quits after one
//   si_peer mutex     - holds the client's mutex until its standard input closes
#include "tl_app_mutex.h"
#include "tl_single_application.h"

#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("tolvaren"));
    QTextStream out(stdout);
    if (argc > 1 && std::strcmp(argv[1], "mutex") == 0) {
        // Outside the single-instance kit, so the client becomes its primary.
        QCoreApplication app(argc, argv);
        out << (CreateTolvarenAppMutex() ? "holding" : "refused") << Qt::endl;
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        return app.exec();
    }
    SingleApplication app(argc, argv, true, SingleApplication::User, 100);
    if (app.isSecondary()) {
        out << "secondary" << Qt::endl;
        return 2;
    }
    QObject::connect(&app, &SingleApplication::receivedMessage, &app, [&](quint32, const QByteArray &message) {
        out << "message " << QString::fromUtf8(message) << Qt::endl;
        app.quit();
    });
    out << "primary" << Qt::endl;
    return app.exec();
}

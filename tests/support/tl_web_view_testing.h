#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <memory>
#include <optional>

#include "tl_corvane_stand_in.h"
#include "tl_loopback_https_server.h"
#include "tl_program_run.h"
#include "tl_slow_wait.h"
#include "tl_web_view.h"

// What the tests of embedded web pages share.
namespace web_view_testing {

inline bool RunCertutil(const QStringList &arguments)
{
    return RunProgram(QStringLiteral("certutil"), arguments).ok;
}

// The web engine reads its authorities from the user's certificate store,
// ~/.pki/nssdb: a home of the test's own whose store trusts the authority.
inline bool TrustInOwnHome(const QString &home, const QSslCertificate &authority)
{
    const QString store = home + QStringLiteral("/.pki/nssdb");
    const QString pem = home + QStringLiteral("/authority.pem");
    QFile file(pem);
    if (!QDir().mkpath(store) || !file.open(QIODevice::WriteOnly) || file.write(authority.toPem()) <= 0)
        return false;
    file.close();
    qputenv("HOME", home.toUtf8());
    const QString database = QStringLiteral("sql:") + store;
    return RunCertutil({"-N", "-d", database, "--empty-password"}) &&
           RunCertutil({"-A", "-d", database, "-n", "Tolvaren Test CA", "-t", "C,,", "-i", pem});
}

// The value of a script run in the view's page, once it has run; invalid when
// the engine did not run it within the bound.
inline QVariant Evaluate(TLWebView *view, const QString &script, int timeoutMs = kSlowWaitMs)
{
    // An answer later than the bound lands in a result that outlives the call.
    const auto result = std::make_shared<std::optional<QVariant>>();
    view->RunJavaScript(script, [result](const QVariant &value) { *result = value; });
    return QTest::qWaitFor([&result] { return result->has_value(); }, timeoutMs) ? **result : QVariant();
}

// Starts the stand-in's web host with the test's server certificate: its
// origin, or empty when it did not start.
inline QString StartWebHost(CorvaneStandIn &standIn, const TestCertificates &certificates)
{
    const QJsonObject started =
        standIn.control(QJsonObject{{"op", "web_host.start"},
                                    {"certificate", QString::fromLatin1(certificates.server().toPem())},
                                    {"key", QString::fromLatin1(certificates.serverKey().toPem())}});
    return started.value(QLatin1String("ok")).toBool() ? started.value(QLatin1String("origin")).toString()
                                                        : QString();
}

} // namespace web_view_testing

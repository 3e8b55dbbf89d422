#pragma once

#include "tl_corvane_stand_in.h"
#include "tl_loopback_https_server.h"

#include <QJsonObject>
#include <QSslConfiguration>

// Trusts the test authority in the default TLS configuration and starts the
// stand-in's web host with the test server certificate; its origin, or an
// empty text when it did not start.
inline QString StartTrustedStandInWebHost(CorvaneStandIn &standIn, const TestCertificates &certificates)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(certificates.authority());
    QSslConfiguration::setDefaultConfiguration(tls);
    const QJsonObject started =
        standIn.control(QJsonObject{{"op", "web_host.start"},
                                    {"certificate", QString::fromLatin1(certificates.server().toPem())},
                                    {"key", QString::fromLatin1(certificates.serverKey().toPem())}});
    return started.value(QLatin1String("ok")).toBool() ? started.value(QLatin1String("origin")).toString() : QString();
}

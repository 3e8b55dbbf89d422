#include "tl_trust_anchors.h"

#include "tl_log_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslConfiguration>
#include <QSslError>

QList<QSslCertificate> TrustAnchorsIn(const QString &folder)
{
    QList<QSslCertificate> anchors;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        anchors += QSslCertificate::fromPath(dir.filePath(name), QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    return anchors;
}

int InstallTrustAnchors()
{
    static const int installed = [] {
        const QList<QSslCertificate> anchors =
            TrustAnchorsIn(QCoreApplication::applicationDirPath() + QStringLiteral("/certs"));
        if (anchors.isEmpty())
            return 0;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Setting the list ends the system's loading on demand, so the
        // system's authorities are listed with the anchors.
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + anchors);
        QSslConfiguration::setDefaultConfiguration(tls);
        TL_LOG_INFO << "trust anchors:" << anchors.size();
        return int(anchors.size());
    }();
    return installed;
}

bool ChainIsTrusted(const QList<QSslCertificate> &chain, const QString &hostName)
{
    if (chain.isEmpty() || hostName.isEmpty())
        return false;
    const QList<QSslError> errors = QSslCertificate::verify(chain, hostName);
    for (const QSslError &error : errors)
        TL_LOG_INFO << "certificate chain:" << error.errorString();
    return errors.isEmpty();
}

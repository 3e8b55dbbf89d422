#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Certificate authorities an organisation places in certs/ beside the
// program (*.pem; none in a normal install) are trusted in addition to the
// system's: they join the default TLS configuration, which every HTTPS
// request uses and against which web views check a page's certificate chain.

// The certificates of the folder's *.pem files.
QList<QSslCertificate> TrustAnchorsIn(const QString &folder);
// Adds the anchors of <program folder>/certs once; returns how many it found.
int InstallTrustAnchors();
// True when the chain, leaf first, verifies for the host against the
// system's authorities and the installed anchors.
bool ChainIsTrusted(const QList<QSslCertificate> &chain, const QString &hostName);

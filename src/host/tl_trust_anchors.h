#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Certificate authorities an organisation places in certs/ beside the
// program (none in a real install), trusted in addition to the system's.

// The CA certificates of the PEM files (*.pem, *.crt) directly in folder.
QList<QSslCertificate> TrustAnchorsIn(const QString &folder);

// Those of certs/ beside the program, read once.
const QList<QSslCertificate> &ProgramTrustAnchors();

// Makes every TLS connection of the client trust anchors in addition to the
// system's authorities, which stay looked up as a handshake needs them.
void TrustInAdditionToTheSystem(const QList<QSslCertificate> &anchors);

// The same with the program's anchors.
void TrustProgramAnchors();

// True when chain (the peer's certificate first) verifies, for host, up to
// one of anchors alone: the check a web view's certificate error gets.
bool ChainVerifiesAgainst(const QList<QSslCertificate> &chain, const QString &host,
                          const QList<QSslCertificate> &anchors);

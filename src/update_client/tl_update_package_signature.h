#pragma once

#include <QByteArray>
#include <QString>

// The check a downloaded client package passes before it goes anywhere: an
// Ed25519 signature over the file's bytes, made with the publisher's key
// that was pinned when the client was built. Without a pinned key nothing
// verifies.
class TLUpdatePackageSignature
{
public:
    static bool Verify(const QByteArray &data, const QByteArray &signature);
    // Reads both files; false when either is missing.
    static bool VerifyFile(const QString &packagePath, const QString &signaturePath);

    // For tests: the publisher key as PEM ("SubjectPublicKeyInfo"); empty
    // goes back to the pinned one.
    static void SetPublisherKey(const QByteArray &pem);
};

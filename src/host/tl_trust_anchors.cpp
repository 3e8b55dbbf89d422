/*
 * Loads the authorities shipped in a folder and puts them to two uses. They can join the default
 * list that Qt's sockets trust, or serve as the sole roots when a server's certificate chain is
 * checked directly with OpenSSL. The first use widens what the system trusts; the second leaves
 * the system's authorities out.
 */
#include "tl_trust_anchors.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QSslCertificateExtension>
#include <QSslConfiguration>
#include <QSslSocket>

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

bool IsAuthority(const QSslCertificate &certificate)
{
    for (const QSslCertificateExtension &extension : certificate.extensions()) {
        // Qt hands this extension over as a map with a "ca" flag. A certificate without the
        // extension does not count as an authority.
        if (extension.oid() == QLatin1String("2.5.29.19")) // basicConstraints
            return extension.value().toMap().value(QStringLiteral("ca")).toBool();
    }
    return false;
}

struct X509Deleter
{
    void operator()(X509 *certificate) const { X509_free(certificate); }
};
using X509Pointer = std::unique_ptr<X509, X509Deleter>;

X509Pointer ToX509(const QSslCertificate &certificate)
{
    const QByteArray der = certificate.toDer();
    // d2i_X509 moves the pointer it is given past what it read, hence a separate variable. Bytes
    // that do not parse give a null result, which callers check for.
    const auto *data = reinterpret_cast<const unsigned char *>(der.constData());
    return X509Pointer(d2i_X509(nullptr, &data, der.size()));
}

} // namespace

// Goes through the files in name order and takes each authority from a file that holds several
// certificates. A folder that does not exist gives an empty list.
QList<QSslCertificate> TrustAnchorsIn(const QString &folder)
{
    QList<QSslCertificate> anchors;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.pem"), QStringLiteral("*.crt")}, QDir::Files, QDir::Name)) {
        for (const QSslCertificate &certificate : QSslCertificate::fromPath(dir.filePath(name), QSsl::Pem)) {
            if (IsAuthority(certificate))
                anchors.append(certificate);
        }
    }
    return anchors;
}

const QList<QSslCertificate> &ProgramTrustAnchors()
{
    // Read at the first call and kept for the rest of the run, so later changes in the folder go
    // unnoticed. The application object must exist by then, as applicationDirPath() depends on it.
    static const QList<QSslCertificate> anchors =
        TrustAnchorsIn(QCoreApplication::applicationDirPath() + QStringLiteral("/certs"));
    return anchors;
}

void TrustInAdditionToTheSystem(const QList<QSslCertificate> &anchors)
{
    // Only the socket's global list keeps OpenSSL looking the system's
    // authorities up when a handshake needs one; a list set on a
    // configuration ends that, and reading the system's whole list takes a
    // good part of the start.
    const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
    QList<QSslCertificate> added;
    for (const QSslCertificate &anchor : anchors) {
        // Skips what is trusted already and repeats within the list: for A, A, B with B already
        // trusted, only one A is added.
        if (!trusted.contains(anchor) && !added.contains(anchor))
            added.append(anchor);
    }
    if (added.isEmpty())
        return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QSslSocket::addDefaultCaCertificates(added);
    QT_WARNING_POP
}

void TrustProgramAnchors()
{
    TrustInAdditionToTheSystem(ProgramTrustAnchors());
}

// Expects the server's own certificate first in the chain. An empty argument or a failing step
// gives false, so true means that the chain, the server purpose and the host name or address were
// all verified.
bool ChainVerifiesAgainst(const QList<QSslCertificate> &chain, const QString &host,
                          const QList<QSslCertificate> &anchors)
{
    if (chain.isEmpty() || anchors.isEmpty() || host.isEmpty())
        return false;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    // Frees the certificates in the stack along with the stack itself.
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509) *)>
        untrusted(sk_X509_new_null(), [](STACK_OF(X509) *stack) { sk_X509_pop_free(stack, X509_free); });
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    if (!store || !untrusted || !context)
        return false;
    for (const QSslCertificate &anchor : anchors) {
        // The store takes its own reference, so this one may go at the end of each round. A single
        // anchor that cannot be converted fails the whole check.
        X509Pointer certificate = ToX509(anchor);
        if (!certificate || X509_STORE_add_cert(store.get(), certificate.get()) != 1)
            return false;
    }
    X509Pointer leaf = ToX509(chain.first());
    if (!leaf)
        return false;
    // The rest of the chain only helps to build a path to an anchor and is not trusted for being
    // sent: of three certificates, the second and third go here.
    for (int i = 1; i < chain.size(); ++i) {
        X509Pointer certificate = ToX509(chain.at(i));
        if (!certificate || !sk_X509_push(untrusted.get(), certificate.get()))
            return false;
        certificate.release(); // owned by the stack now
    }
    if (X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), untrusted.get()) != 1)
        return false;
    // Still owned by the context, so it is not freed here.
    X509_VERIFY_PARAM *parameters = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_purpose(parameters, X509_PURPOSE_SSL_SERVER);
    const QByteArray name = host.toUtf8();
    const bool named = QHostAddress(host).isNull()
                           ? X509_VERIFY_PARAM_set1_host(parameters, name.constData(), name.size()) == 1
                           : X509_VERIFY_PARAM_set1_ip_asc(parameters, name.constData()) == 1;
    // Without the name set, the check would accept a valid chain for any host, so a failure to set
    // it counts as a refusal. X509_verify_cert can also return a negative error, hence the
    // comparison with 1.
    return named && X509_verify_cert(context.get()) == 1;
}

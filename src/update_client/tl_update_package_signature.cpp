/*
 * Checks a detached Ed25519 signature over a package's bytes with OpenSSL. VerifyFile loads both
 * files and passes them to Verify, which parses the publisher key from PEM on each call and
 * answers false on every failure. The key can be swapped through one process-wide variable, which
 * nothing here locks.
 */
#include "tl_update_package_signature.h"

#include "tl_log_line.h"
#include "tl_update_publisher_key.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

QByteArray g_testKey;

QByteArray PublisherKey()
{
    return g_testKey.isEmpty() ? QByteArray(kUpdatePublisherKeyPem) : g_testKey;
}

// A file that cannot be opened and an empty one both come back as an empty array.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TLUpdatePackageSignature::SetPublisherKey(const QByteArray &pem)
{
    g_testKey = pem;
}

bool TLUpdatePackageSignature::Verify(const QByteArray &data, const QByteArray &signature)
{
    const QByteArray pem = PublisherKey();
    if (pem.isEmpty()) {
        TL_LOG_INFO << "no publisher key: the package cannot be verified.";
        return false;
    }
    // The BIO reads pem's buffer in place without copying it, so pem has to outlive the parsing.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        TL_LOG_INFO << "the publisher key is not an Ed25519 key.";
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 hashes internally, so no digest may be named here.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Takes the data in one call, as Ed25519 has no streaming form. Errors can come back negative,
    // hence the comparison with 1.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

bool TLUpdatePackageSignature::VerifyFile(const QString &packagePath, const QString &signaturePath)
{
    const QByteArray signature = ReadAll(signaturePath);
    if (signature.isEmpty())
        return false;
    return Verify(ReadAll(packagePath), signature);
}

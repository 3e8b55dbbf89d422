/*
 * Answers who the user's Kerberos ticket cache and the machine's keytab speak for, by reading the
 * default cache and keytab through libkrb5. Each question opens its own library context and closes
 * what it opened, so nothing is shared between calls. A failing step gives an empty result and no
 * error.
 */
#include "tl_kerberos_identity.h"

#include <krb5.h>

namespace tolvaren::adfs {

namespace {

// A library context for one question.
class KerberosContext
{
public:
    KerberosContext()
    {
        // A failed start leaves a null context, which users of get() have to test before any other
        // library call.
        if (krb5_init_context(&m_context) != 0)
            m_context = nullptr;
    }
    ~KerberosContext()
    {
        if (m_context)
            krb5_free_context(m_context);
    }
    // A copy would free the same context twice.
    KerberosContext(const KerberosContext &) = delete;
    KerberosContext &operator=(const KerberosContext &) = delete;

    krb5_context get() const { return m_context; }

    static QString realmOf(krb5_const_principal principal)
    {
        const krb5_data *realm = krb5_princ_realm(nullptr, principal);
        // The length is passed because krb5_data is counted and need not end in a zero byte.
        return QString::fromUtf8(realm->data, int(realm->length));
    }

    QString nameOf(krb5_const_principal principal) const
    {
        char *name = nullptr;
        if (krb5_unparse_name(m_context, principal, &name) != 0)
            return QString();
        const QString text = QString::fromUtf8(name);
        krb5_free_unparsed_name(m_context, name);
        return text;
    }

private:
    krb5_context m_context = nullptr;
};

} // namespace

namespace {

// What a question asks of the principal of the user's ticket cache.
QString ofTicketPrincipal(QString (*answer)(const KerberosContext &, krb5_const_principal))
{
    // Declared first so that it is destroyed last: the cache and the principal are released
    // through this context.
    KerberosContext context;
    krb5_ccache cache = nullptr;
    if (!context.get() || krb5_cc_default(context.get(), &cache) != 0)
        return QString();
    QString text;
    krb5_principal principal = nullptr;
    if (krb5_cc_get_principal(context.get(), cache, &principal) == 0) {
        // The answer is copied into a QString before the principal it was read from is freed.
        text = answer(context, principal);
        krb5_free_principal(context.get(), principal);
    }
    krb5_cc_close(context.get(), cache);
    return text;
}

} // namespace

QString TicketPrincipal()
{
    return ofTicketPrincipal([](const KerberosContext &context, krb5_const_principal principal) {
        return context.nameOf(principal);
    });
}

QString TicketRealm()
{
    return ofTicketPrincipal([](const KerberosContext &, krb5_const_principal principal) {
        return KerberosContext::realmOf(principal);
    });
}

// "host/ws12@CORP" has two parts and is passed over; "WS12$@CORP" has one and gives the name
// "WS12$" with the realm "CORP".
MachineAccount KeytabMachineAccount()
{
    KerberosContext context;
    krb5_keytab keytab = nullptr;
    if (!context.get() || krb5_kt_default(context.get(), &keytab) != 0)
        return MachineAccount();
    MachineAccount account;
    krb5_kt_cursor cursor;
    if (krb5_kt_start_seq_get(context.get(), keytab, &cursor) == 0) {
        krb5_keytab_entry entry;
        // The name is tested before the next entry is fetched, so a match ends the loop with no
        // entry left unfreed.
        while (account.name.isEmpty() && krb5_kt_next_entry(context.get(), keytab, &entry, &cursor) == 0) {
            // The machine account is the one-part principal that ends in "$";
            // the service principals beside it name the host differently.
            if (krb5_princ_size(context.get(), entry.principal) == 1) {
                const krb5_data *part = krb5_princ_component(context.get(), entry.principal, 0);
                const QString name = QString::fromUtf8(part->data, int(part->length));
                if (name.endsWith(QLatin1Char('$')))
                    account = {name, KerberosContext::realmOf(entry.principal)};
            }
            // Each fetched entry holds its own memory, so this runs for the skipped ones too.
            krb5_free_keytab_entry_contents(context.get(), &entry);
        }
        // The cursor belongs to the open keytab and is ended before the keytab is closed.
        krb5_kt_end_seq_get(context.get(), keytab, &cursor);
    }
    krb5_kt_close(context.get(), keytab);
    return account;
}

} // namespace tolvaren::adfs

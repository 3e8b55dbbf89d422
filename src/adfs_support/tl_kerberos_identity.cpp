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
        if (krb5_init_context(&m_context) != 0)
            m_context = nullptr;
    }
    ~KerberosContext()
    {
        if (m_context)
            krb5_free_context(m_context);
    }
    KerberosContext(const KerberosContext &) = delete;
    KerberosContext &operator=(const KerberosContext &) = delete;

    krb5_context get() const { return m_context; }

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

QString KerberosDefaultRealm()
{
    KerberosContext context;
    if (!context.get())
        return QString();
    char *realm = nullptr;
    if (krb5_get_default_realm(context.get(), &realm) != 0)
        return QString();
    const QString text = QString::fromUtf8(realm);
    krb5_free_default_realm(context.get(), realm);
    return text;
}

QString TicketPrincipal()
{
    KerberosContext context;
    krb5_ccache cache = nullptr;
    if (!context.get() || krb5_cc_default(context.get(), &cache) != 0)
        return QString();
    QString name;
    krb5_principal principal = nullptr;
    if (krb5_cc_get_principal(context.get(), cache, &principal) == 0) {
        name = context.nameOf(principal);
        krb5_free_principal(context.get(), principal);
    }
    krb5_cc_close(context.get(), cache);
    return name;
}

QString KeytabMachineAccount()
{
    KerberosContext context;
    krb5_keytab keytab = nullptr;
    if (!context.get() || krb5_kt_default(context.get(), &keytab) != 0)
        return QString();
    QString account;
    krb5_kt_cursor cursor;
    if (krb5_kt_start_seq_get(context.get(), keytab, &cursor) == 0) {
        krb5_keytab_entry entry;
        while (account.isEmpty() && krb5_kt_next_entry(context.get(), keytab, &entry, &cursor) == 0) {
            // The machine account is the one-part principal that ends in "$";
            // the service principals beside it name the host differently.
            if (krb5_princ_size(context.get(), entry.principal) == 1) {
                const krb5_data *part = krb5_princ_component(context.get(), entry.principal, 0);
                const QString name = QString::fromUtf8(part->data, int(part->length));
                if (name.endsWith(QLatin1Char('$')))
                    account = name;
            }
            krb5_free_keytab_entry_contents(context.get(), &entry);
        }
        krb5_kt_end_seq_get(context.get(), keytab, &cursor);
    }
    krb5_kt_close(context.get(), keytab);
    return account;
}

} // namespace tolvaren::adfs

/*
 * Answers directory queries from an LDAP server through libldap: it binds with SASL, finds the
 * entries of this computer and its user, and reads attributes as typed rows. OpenRootDse must come
 * first, as it creates the Session that owns the connection, the naming contexts and the attribute
 * types. Work against the server goes through runStep, which refuses it without a session and
 * turns a failed Outcome into a return code and the text of LastError. Search results are copied
 * from libldap's messages into Entry values, have their ranges completed and then become ADRow
 * columns by the types of the schema.
 */
#include "tl_ldap_directory.h"

#include "tl_adfs_queries.h"
#include "tl_directory_location.h"
#include "tl_kerberos_identity.h"
#include "tl_known_attribute_types.h"
#include "tl_ldap_value_types.h"
#include "tl_log_line.h"
#include "tl_ranged_values.h"

#include <QSysInfo>

#include <ldap.h>
#include <sasl/sasl.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tolvaren::adfs {

namespace {

using std::chrono::milliseconds;

const QString kNamingContext = QStringLiteral("defaultNamingContext");
const QString kSchemaEntry = QStringLiteral("subschemaSubentry");
const QString kConfiguration = QStringLiteral("configurationNamingContext");
const QString kNetbiosName = QStringLiteral("nETBIOSName");

} // namespace

// What one step against the server came to.
struct LdapDirectory::Outcome
{
    // Success is the default, so a step that had nothing to ask, such as a schema read without a
    // schema entry, can pass on an untouched Outcome.
    int code = LDAP_SUCCESS;
    QString step;
    QString text;
};

namespace {

using Outcome = LdapDirectory::Outcome;

// Call it before the next operation on the same handle, since the diagnostic message is that of
// the handle's last one. A null ld is allowed and leaves just libldap's own text for the code.
Outcome outcomeOf(LDAP *ld, const QString &step, int code)
{
    Outcome outcome{code, step, QString()};
    if (code == LDAP_SUCCESS)
        return outcome;
    outcome.text = QString::fromUtf8(ldap_err2string(code));
    char *diagnostic = nullptr;
    if (ld && ldap_get_option(ld, LDAP_OPT_DIAGNOSTIC_MESSAGE, &diagnostic) == LDAP_OPT_SUCCESS && diagnostic) {
        if (*diagnostic)
            outcome.text += QStringLiteral(": ") + QString::fromUtf8(diagnostic);
        // ldap_get_option hands over a copy, which has to be freed even when it was empty and
        // added nothing to the text.
        ldap_memfree(diagnostic);
    }
    return outcome;
}

// The remainder keeps tv_usec below one million: 2500 ms becomes tv_sec 2 and tv_usec 500000.
timeval toTimeval(milliseconds duration)
{
    timeval value;
    value.tv_sec = duration.count() / 1000;
    value.tv_usec = (duration.count() % 1000) * 1000;
    return value;
}

// The mechanisms find the credentials themselves (ticket cache, socket); what
// SASL still asks for, such as an authorization identity, takes libldap's
// configured default or nothing.
int answerSaslPrompts(LDAP *, unsigned, void *, void *prompts)
{
    // The prompts carry no count; the array ends at the entry whose id is SASL_CB_LIST_END.
    for (auto *prompt = static_cast<sasl_interact_t *>(prompts); prompt->id != SASL_CB_LIST_END; ++prompt) {
        const char *answer = prompt->defresult ? prompt->defresult : "";
        // The answer is either SASL's own default or a string literal, so nothing is allocated
        // here that would have to be freed. A missing default becomes an answer of length 0, not a
        // null pointer.
        prompt->result = answer;
        prompt->len = unsigned(std::strlen(answer));
    }
    return LDAP_SUCCESS;
}

// Keeps characters with a meaning in filters from changing the filter a value is put into: "a*b"
// becomes "a\2ab" and matches a literal asterisk. A failed conversion gives an empty string.
QString escapedFilterValue(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    berval in{ber_len_t(bytes.size()), bytes.data()};
    berval out{0, nullptr};
    if (ldap_bv2escaped_filter_value(&in, &out) != 0)
        return QString();
    const QString escaped = QString::fromUtf8(out.bv_val, int(out.bv_len));
    ber_memfree(out.bv_val);
    return escaped;
}

// The attribute names as libldap takes them; none asks for every attribute.
class AttributeNames
{
public:
    explicit AttributeNames(const QStringList &names)
    {
        for (const QString &name : names)
            m_names.push_back(name.toUtf8());
        // The pointers are taken in a second pass, when m_names no longer grows. They refer to
        // buffers this object owns, so it has to outlive the search that uses them.
        for (QByteArray &name : m_names)
            m_pointers.push_back(name.data());
        // libldap finds the end of the list by this null pointer.
        m_pointers.push_back(nullptr);
    }
    char **get() { return m_names.empty() ? nullptr : m_pointers.data(); }

private:
    std::vector<QByteArray> m_names;
    std::vector<char *> m_pointers;
};

// An entry copied out of libldap's message, so that it outlives ldap_msgfree. Values stay bytes
// because Search decides by the schema which of them are text.
struct Entry
{
    QString distinguishedName;
    QList<QPair<QString, QByteArrayList>> attributes; // in the order the server sent them
};

// Appends to the caller's list and leaves what it already held. With any code but LDAP_SUCCESS
// nothing is added, even if some entries arrived before the error, such as at a size limit of the
// server; part of an answer is thus not taken for the whole.
Outcome searchEntries(LDAP *ld, const QString &step, const QString &base, int scope, const QString &filter,
                      const QStringList &attributes, milliseconds limit, QList<Entry> *entries)
{
    AttributeNames names(attributes);
    timeval timeout = toTimeval(limit);
    LDAPMessage *result = nullptr;
    const int code = ldap_search_ext_s(ld, base.toUtf8().constData(), scope, filter.toUtf8().constData(), names.get(),
                                       0, nullptr, nullptr, &timeout, LDAP_NO_LIMIT, &result);
    if (code == LDAP_SUCCESS) {
        for (LDAPMessage *message = ldap_first_entry(ld, result); message; message = ldap_next_entry(ld, message)) {
            Entry entry;
            char *dn = ldap_get_dn(ld, message);
            entry.distinguishedName = QString::fromUtf8(dn);
            ldap_memfree(dn);
            BerElement *position = nullptr;
            for (char *name = ldap_first_attribute(ld, message, &position); name;
                 name = ldap_next_attribute(ld, message, position)) {
                QByteArrayList values;
                berval **raw = ldap_get_values_len(ld, message, name);
                // The array ends with a null pointer and may itself be null. Lengths come from
                // bv_len because a binary value can contain zero bytes.
                for (berval **value = raw; value && *value; ++value)
                    values << QByteArray((*value)->bv_val, int((*value)->bv_len));
                ldap_value_free_len(raw);
                entry.attributes.append({QString::fromUtf8(name), values});
                ldap_memfree(name);
            }
            // The 0 frees the BerElement without its buffer, which belongs to the message and goes
            // with ldap_msgfree below.
            if (position)
                ber_free(position, 0);
            entries->append(entry);
        }
    }
    // A failed search can bring a result message too, so freeing it does not depend on the code.
    if (result)
        ldap_msgfree(result);
    return outcomeOf(ld, step, code);
}

// Compares the whole description without letter case, so "cn;lang-en" is not found under "cn". A
// missing attribute gives an empty list, from which value(0) in the callers takes an empty byte
// array.
QByteArrayList valuesOf(const Entry &entry, const QString &attribute)
{
    for (const auto &column : entry.attributes) {
        if (column.first.compare(attribute, Qt::CaseInsensitive) == 0)
            return column.second;
    }
    return QByteArrayList();
}

// A very long attribute comes in ranges ("memberOf;range=0-1499"): the rest
// of each is asked for until the deadline, and the attribute then stands
// whole under its name.
Outcome completeRanges(LDAP *ld, Entry *entry, milliseconds limit, std::chrono::steady_clock::time_point deadline)
{
    for (auto &attribute : entry->attributes) {
        QStringList options = attribute.first.split(QLatin1Char(';'));
        const auto rangeOption = std::find_if(options.begin(), options.end(), [](const QString &option) {
            return ParseRangeOption(option).has_value();
        });
        if (rangeOption == options.end())
            continue;
        // The range is copied out before the erase, which invalidates rangeOption. From
        // "memberOf;range=0-1499" the name "memberOf" remains; any other option stays part of the
        // name.
        const ValueRange range = *ParseRangeOption(*rangeOption);
        options.erase(rangeOption);
        const QString name = options.join(QLatin1Char(';'));
        const QString step = QStringLiteral("ranges of %1 at %2").arg(name, entry->distinguishedName);
        // Filled inside the callback, so that a request that failed at the server is reported with
        // its real code, such as a lost connection. If collecting stops without such a failure,
        // LDAP_PROTOCOL_ERROR and the text in problem stand for it.
        Outcome failed;
        QString problem;
        const bool whole = CollectRemainingRanges(
            name, range, &attribute.second,
            [&](const QString &description, AttributeAnswer *answer, QString *why) {
                QList<Entry> again;
                failed = searchEntries(ld, step, entry->distinguishedName, LDAP_SCOPE_BASE,
                                       QStringLiteral("(objectClass=*)"), {description}, limit, &again);
                if (failed.code != LDAP_SUCCESS) {
                    *why = failed.text;
                    return false;
                }
                // An answer without an entry leaves *answer as it came and is not a failed
                // request; judging it is left to CollectRemainingRanges.
                if (!again.isEmpty())
                    *answer = again.first().attributes;
                return true;
            },
            deadline, &problem);
        if (!whole)
            return failed.code != LDAP_SUCCESS ? failed : Outcome{LDAP_PROTOCOL_ERROR, step, problem};
        // Renamed only after the values are complete. Without this the range option would reach
        // the column name that Search gives the row.
        attribute.first = name;
    }
    return Outcome();
}

// The names an attribute the server sent answers under: each name asked for
// that names the same attribute type (letter case, schema aliases and OID
// aside), with the description's options after it; the server's own where
// none was asked for by name.
QStringList columnNames(const AttributeValueTypes &types, const QStringList &asked, const QString &description)
{
    // For "cn;lang-en" the name is "cn" and the options are ";lang-en". If the caller asked for
    // "commonName" and the types hold it as an alias of cn, the column is called
    // "commonName;lang-en"; a caller asking for both names gets both columns.
    const QString name = description.section(QLatin1Char(';'), 0, 0);
    const QString options = description.mid(name.size());
    QStringList names;
    for (const QString &each : asked) {
        if (types.sameAttribute(each, name) && !names.contains(each + options))
            names << each + options;
    }
    return names.isEmpty() ? QStringList{description} : names;
}

// Names asked for that the types do not define, once each, with what that
// means.
void logUnknownAttributes(const AttributeValueTypes &types, const QStringList &asked, const char *meaning)
{
    QStringList unknown;
    for (const QString &each : asked) {
        // These are selectors of the protocol, not attribute names: all user attributes, all
        // operational attributes, and no attributes.
        const bool special = each == QLatin1String("*") || each == QLatin1String("+") || each == QLatin1String("1.1");
        if (!special && !types.defines(each) && !unknown.contains(each, Qt::CaseInsensitive))
            unknown << each;
    }
    for (const QString &each : unknown)
        TL_LOG_WARN << meaning << each;
}

// Whether the connection to the directory is lost or late, rather than a
// request refused.
bool connectionLost(int code)
{
    // A time limit the server reports itself, LDAP_TIMELIMIT_EXCEEDED, is not among these.
    // authenticatedPerson and shortDomainName give up on the codes listed here and fall back to
    // another source on the rest.
    return code == LDAP_SERVER_DOWN || code == LDAP_TIMEOUT || code == LDAP_CONNECT_ERROR;
}

// The DNS domain a naming context names ("DC=harbour,DC=example" is
// "harbour.example"); empty when it names none.
QString domainOfNamingContext(const QString &namingContext)
{
    char *domain = nullptr;
    if (ldap_dn2domain(namingContext.toUtf8().constData(), &domain) != 0 || !domain)
        return QString();
    const QString text = QString::fromUtf8(domain);
    ldap_memfree(domain);
    return text;
}

// A login name's account name and the domain that SSSD
// ("alex@harbour.example", "alex@HARBOUR") or winbind ("HARBOUR\alex") put
// around it, if any.
struct LoginAccount
{
    QString name;
    QString domain;
};

LoginAccount accountOfLogin(const QString &login)
{
    if (login.contains(QLatin1Char('\\')))
        return {login.section(QLatin1Char('\\'), -1), login.section(QLatin1Char('\\'), 0, 0)};
    if (login.contains(QLatin1Char('@')))
        return {login.section(QLatin1Char('@'), 0, 0), login.section(QLatin1Char('@'), 1)};
    return {login, QString()};
}

// A domain's name for this computer: the NetBIOS name, at most 15
// characters, and "$".
QString machineAccountName()
{
    const QString fromKeytab = KeytabMachineAccount().name;
    if (!fromKeytab.isEmpty())
        return fromKeytab;
    // The host "workstation-harbour.harbour.example" becomes "WORKSTATION-HAR$": first label, cut
    // to 15 characters, upper case. The "$" is added after the cut and does not count towards the
    // 15.
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper() + QLatin1Char('$');
}

// Ties a base name to the directory and passes each call on. It holds no connection, so after
// CloseRootDse an Execute fails with the error of runStep instead of using a closed handle.
class LdapSearch : public ADSearch
{
public:
    LdapSearch(LdapDirectory *directory, const QString &base)
        : m_directory(directory)
        , m_base(base)
    {
    }
    // The only scope the queries use, and the one every search here has.
    long SetSubtreeScope() override { return LDAP_SUCCESS; }
    long Execute(const QString &filter, const QStringList &attributes, QList<ADRow> *rows) override
    {
        return m_directory->Search(m_base, filter, attributes, rows);
    }
    QString LastError() const override { return m_directory->LastError(); }

private:
    // Not owned: the LdapDirectory must outlive the searches it hands out.
    LdapDirectory *m_directory;
    QString m_base;
};

} // namespace

// Everything that is valid for one connection. Replacing the session therefore drops the naming
// contexts and value types of the former server along with its handle.
struct LdapDirectory::Session
{
    LDAP *ld = nullptr;
    QString namingContext;
    QString configurationContext;
    QString schemaEntry;
    std::unique_ptr<const AttributeValueTypes> valueTypes;
    // Whether the types are the server's own, else those known to be strings.
    bool schemaRead = false;

    Session() = default;
    // Not copyable, since two copies would unbind the same handle twice.
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ~Session()
    {
        if (ld)
            ldap_unbind_ext_s(ld, nullptr, nullptr);
    }

    // Options and TLS settings must be in place before the bind: ldap_initialize only prepares the
    // handle, and the bind is the first call that contacts the server. On failure the handle stays
    // in ld for the destructor to release.
    Outcome open(const DirectoryLocation &location, const DirectoryTimeLimits &limits)
    {
        const QString at = QStringLiteral(" at ") + location.uri;
        int code = ldap_initialize(&ld, location.uri.toUtf8().constData());
        if (code != LDAP_SUCCESS)
            return outcomeOf(nullptr, QStringLiteral("opening") + at, code);
        const int version = LDAP_VERSION3;
        ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
        // libldap does not chase referrals to other servers, so the answers come from the server
        // this session is bound to.
        ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
        const timeval network = toTimeval(limits.network);
        const timeval operation = toTimeval(limits.operation);
        // The network limit bounds connecting; the operation limit bounds synchronous calls that
        // take no timeout of their own, such as ldap_whoami_s.
        ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &network);
        ldap_set_option(ld, LDAP_OPT_TIMEOUT, &operation);
        // A certificate that does not verify is never accepted, whatever the
        // configuration allows.
        int requirement = LDAP_OPT_X_TLS_DEMAND;
        ldap_get_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &requirement);
        // Of the possible settings these two are left alone; a weaker one, such as "allow" or
        // "try", is raised to DEMAND for this handle.
        if (requirement != LDAP_OPT_X_TLS_DEMAND && requirement != LDAP_OPT_X_TLS_HARD) {
            requirement = LDAP_OPT_X_TLS_DEMAND;
            const int client = 0;
            // The connection's own TLS context starts from the configured
            // authorities and client certificate.
            for (int option : {LDAP_OPT_X_TLS_CACERTFILE, LDAP_OPT_X_TLS_CACERTDIR, LDAP_OPT_X_TLS_CERTFILE,
                               LDAP_OPT_X_TLS_KEYFILE}) {
                char *file = nullptr;
                if (ldap_get_option(nullptr, option, &file) == LDAP_OPT_SUCCESS && file) {
                    ldap_set_option(ld, option, file);
                    ldap_memfree(file);
                }
            }
            code = ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &requirement);
            // This has to be the last TLS option, because the new context is built from those set
            // before it. The value 0 asks for a client's context, not a server's.
            if (code == LDAP_OPT_SUCCESS)
                code = ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &client);
            if (code != LDAP_OPT_SUCCESS)
                return outcomeOf(ld, QStringLiteral("TLS settings") + at, LDAP_LOCAL_ERROR);
        }
        const QByteArray mechanism = location.mechanism.toUtf8();
        code = ldap_sasl_interactive_bind_s(ld, nullptr, mechanism.constData(), nullptr, nullptr, LDAP_SASL_QUIET,
                                            answerSaslPrompts, nullptr);
        if (code != LDAP_SUCCESS)
            return outcomeOf(ld, QStringLiteral("bind (%1)").arg(location.mechanism) + at, code);
        QList<Entry> rootDse;
        const Outcome read = searchEntries(ld, QStringLiteral("root DSE") + at, QString(), LDAP_SCOPE_BASE,
                                           QStringLiteral("(objectClass=*)"),
                                           {kNamingContext, kConfiguration, kSchemaEntry}, limits.operation, &rootDse);
        if (read.code != LDAP_SUCCESS)
            return read;
        // A root DSE without an entry or without one of these attributes is no failure here. The
        // fields stay empty, and the methods that need them test for that.
        if (!rootDse.isEmpty()) {
            namingContext = QString::fromUtf8(valuesOf(rootDse.first(), kNamingContext).value(0));
            configurationContext = QString::fromUtf8(valuesOf(rootDse.first(), kConfiguration).value(0));
            schemaEntry = QString::fromUtf8(valuesOf(rootDse.first(), kSchemaEntry).value(0));
        }
        return read;
    }

    // The person entry of the identity the bind authenticated, as the
    // server's answer to "Who am I?" names it; empty where the server does
    // not answer it or names no person entry of its own.
    Outcome authenticatedPerson(milliseconds limit, QString *distinguishedName)
    {
        const QString step = QStringLiteral("who am I");
        berval *identity = nullptr;
        const int code = ldap_whoami_s(ld, &identity, nullptr, nullptr);
        QString answer;
        if (identity) {
            answer = QString::fromUtf8(identity->bv_val, int(identity->bv_len));
            ber_bvfree(identity);
        }
        if (connectionLost(code))
            return outcomeOf(ld, step, code);
        // Only the form "dn:CN=Alex,DC=harbour,DC=example" can be looked up as an entry. An
        // identity in the form "u:" or a refused request leaves distinguishedName untouched with a
        // successful Outcome, which tells UserName to go by the ticket.
        if (code != LDAP_SUCCESS || !answer.startsWith(QLatin1String("dn:")))
            return Outcome();
        QList<Entry> found;
        // Reading the named entry itself checks that it exists in this directory and is a person;
        // "1.1" asks for no attributes, as the name is all that is needed.
        const Outcome read = searchEntries(ld, step, answer.mid(3), LDAP_SCOPE_BASE,
                                           QStringLiteral("(objectCategory=person)"), {QStringLiteral("1.1")}, limit,
                                           &found);
        if (connectionLost(read.code))
            return read;
        if (read.code == LDAP_SUCCESS && found.size() == 1)
            *distinguishedName = found.first().distinguishedName;
        return Outcome();
    }

    // The domain's short name: its NetBIOS name, as the cross-reference of
    // its partition holds it; where the directory does not show it, the
    // first label of its DNS name, which most domains have as their NetBIOS
    // name.
    Outcome shortDomainName(milliseconds limit, QString *name)
    {
        QList<Entry> found;
        Outcome read;
        // Without a configuration context no request is made; read then stays successful and found
        // empty, which leads to the DNS label below.
        if (!configurationContext.isEmpty())
            read = searchEntries(ld, QStringLiteral("the domain's NetBIOS name"),
                                 QStringLiteral("CN=Partitions,") + configurationContext, LDAP_SCOPE_ONELEVEL,
                                 QStringLiteral("(&(objectClass=crossRef)(nCName=%1))")
                                     .arg(escapedFilterValue(namingContext)),
                                 {kNetbiosName}, limit, &found);
        if (connectionLost(read.code))
            return read;
        if (read.code == LDAP_SUCCESS && found.size() == 1)
            *name = QString::fromUtf8(valuesOf(found.first(), kNetbiosName).value(0));
        // Also taken when the cross-reference was refused, missing or ambiguous: "harbour.example"
        // gives "harbour". The letter case does not matter to findLoggedOnUser, which compares
        // without it.
        if (name->isEmpty())
            *name = domainOfNamingContext(namingContext).section(QLatin1Char('.'), 0, 0);
        return Outcome();
    }

    // A schema the server does not show (no entry named or returned, no
    // right to read it) is said once; the attributes known to hold strings
    // stand in for it, so that nothing of another type is taken for text.
    Outcome readValueTypes(milliseconds limit)
    {
        // The types are read once per session, by its first search, and kept for the later ones.
        if (valueTypes)
            return Outcome();
        QList<Entry> schema;
        Outcome read;
        if (!schemaEntry.isEmpty())
            read = searchEntries(ld, QStringLiteral("schema"), schemaEntry, LDAP_SCOPE_BASE,
                                 QStringLiteral("(objectClass=subschema)"), {QStringLiteral("attributeTypes")}, limit,
                                 &schema);
        // A missing or forbidden schema entry leads to the built-in types. Any other failure, such
        // as a timeout, is returned with valueTypes still unset, so the next search asks again.
        if (read.code != LDAP_SUCCESS && read.code != LDAP_NO_SUCH_OBJECT && read.code != LDAP_INSUFFICIENT_ACCESS)
            return read;
        valueTypes = std::make_unique<const AttributeValueTypes>(
            schema.isEmpty() ? QByteArrayList() : valuesOf(schema.first(), QStringLiteral("attributeTypes")));
        // Decided by the parsed types, not by the code: a successful read that yields no
        // definitions also counts as no schema.
        schemaRead = !valueTypes->isEmpty();
        if (!schemaRead) {
            const QString where = schemaEntry.isEmpty() ? QStringLiteral("the root DSE names no subschemaSubentry")
                : read.code == LDAP_SUCCESS             ? schemaEntry
                                                        : schemaEntry + QStringLiteral(": ") + read.text;
            TL_LOG_WARN << "the directory's schema could not be read, only attributes known to hold strings are read:"
                        << where;
            valueTypes = std::make_unique<const AttributeValueTypes>(KnownStringAttributeTypes());
        }
        return Outcome();
    }
};

// Goes by the effective user id. An unknown user and a failed lookup both give an empty string.
QString ProcessLoginName()
{
    std::vector<char> buffer(16384);
    passwd entry;
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return QString::fromUtf8(found->pw_name);
}

LdapDirectory::LdapDirectory(DirectoryTimeLimits limits, const QString &loginName)
    : m_limits(limits)
    , m_loginName(loginName)
{
}

LdapDirectory::~LdapDirectory() = default;

// The only place here that sets the text of LastError. A later success does not clear it, so it
// means something only after a call that returned a failure.
long LdapDirectory::fail(const QString &step, long code, const QString &text)
{
    m_lastError = step + QStringLiteral(": ") + text;
    return code;
}

// The step given here names the error only when no session is open; otherwise the Outcome brings
// its own, often more exact one, such as "bind (GSSAPI) at ..." within the opening.
long LdapDirectory::runStep(const QString &step, const std::function<Outcome(Session &)> &work)
{
    if (!m_session)
        return fail(step, LDAP_SERVER_DOWN, QStringLiteral("the directory is not open"));
    const Outcome outcome = work(*m_session);
    if (outcome.code != LDAP_SUCCESS)
        return fail(outcome.step, outcome.code, outcome.text);
    return LDAP_SUCCESS;
}

// Starts the time for the whole query before the directory is even looked for, so a slow search
// for it leaves less for completing ranges later. On failure no session remains, not even one from
// an earlier call.
long LdapDirectory::OpenRootDse(DomainMember member)
{
    // A query starts here.
    m_deadline = std::chrono::steady_clock::now() + m_limits.query;
    const DirectoryLocation location = FindDirectory(member);
    if (!location.found()) {
        m_session.reset();
        return fail(QStringLiteral("finding the directory"), location.code, location.reason);
    }
    TL_LOG_INFO << "LDAP directory:" << location.uri << "bind:" << location.mechanism;
    m_session = std::make_unique<Session>();
    const DirectoryTimeLimits limits = m_limits;
    const long code = runStep(QStringLiteral("opening ") + location.uri,
                              [location, limits](Session &session) { return session.open(location, limits); });
    // runStep has already copied the error text, so the half-opened connection can go.
    if (code != LDAP_SUCCESS)
        m_session.reset();
    return code;
}

void LdapDirectory::CloseRootDse()
{
    m_session.reset();
}

bool LdapDirectory::ReadDefaultNamingContext(QString *context)
{
    if (!m_session || m_session->namingContext.isEmpty())
        return false;
    *context = m_session->namingContext;
    return true;
}

// Expects exactly one match below the default naming context; none and several are both errors,
// and distinguishedName is then left unchanged.
long LdapDirectory::findEntry(const QString &step, const QString &filter, QString *distinguishedName)
{
    // Without this test an empty base would be searched. A missing session passes here on purpose
    // of the next step: runStep reports it as not open.
    if (m_session && m_session->namingContext.isEmpty())
        return fail(step, LDAP_NO_SUCH_OBJECT, QStringLiteral("the root DSE names no defaultNamingContext"));
    QList<Entry> found;
    const milliseconds limit = m_limits.operation;
    const long code = runStep(step, [&](Session &session) {
        return searchEntries(session.ld, step, session.namingContext, LDAP_SCOPE_SUBTREE, filter,
                             {QStringLiteral("1.1")}, limit, &found);
    });
    if (code != LDAP_SUCCESS)
        return code;
    if (found.isEmpty())
        return fail(step, LDAP_NO_SUCH_OBJECT, QStringLiteral("no entry matches ") + filter);
    // Which of them is meant nobody can tell.
    if (found.size() > 1)
        return fail(step, LDAP_MORE_RESULTS_TO_RETURN,
                    QStringLiteral("%1 entries match %2").arg(found.size()).arg(filter));
    *distinguishedName = found.first().distinguishedName;
    return LDAP_SUCCESS;
}

long LdapDirectory::ComputerName(QString *distinguishedName)
{
    return findEntry(QStringLiteral("computer"),
                     QStringLiteral("(&(objectCategory=computer)(sAMAccountName=%1))")
                         .arg(escapedFilterValue(machineAccountName())),
                     distinguishedName);
}

// The user is the one the directory authenticated. Where it does not say
// which entry that is, the ticket's full principal names the user, its
// account name only in the directory's own domain: elsewhere the same name
// is another person's.
long LdapDirectory::UserName(QString *distinguishedName)
{
    const QString step = QStringLiteral("user");
    QString authenticated;
    const milliseconds limit = m_limits.operation;
    const long code = runStep(step, [&](Session &session) { return session.authenticatedPerson(limit, &authenticated); });
    if (code != LDAP_SUCCESS)
        return code;
    // From here on m_session is known to exist, since runStep succeeded; the code below and
    // findLoggedOnUser use it without a test.
    if (!authenticated.isEmpty()) {
        *distinguishedName = authenticated;
        return LDAP_SUCCESS;
    }
    const QString principal = TicketPrincipal();
    if (principal.isEmpty())
        return findLoggedOnUser(step, distinguishedName);
    const QString byPrincipal = QStringLiteral("(userPrincipalName=%1)").arg(escapedFilterValue(principal));
    const bool ownDomain = principal.section(QLatin1Char('@'), -1)
                               .compare(domainOfNamingContext(m_session->namingContext), Qt::CaseInsensitive)
        == 0;
    const QString byName = ownDomain
        ? QStringLiteral("(sAMAccountName=%1)").arg(escapedFilterValue(principal.section(QLatin1Char('@'), 0, 0)))
        : QString();
    return findEntry(step, QStringLiteral("(&(objectCategory=person)(|%1%2))").arg(byPrincipal, byName),
                     distinguishedName);
}

// Without a ticket the user is the one of the login name, and only where
// that name is of the directory's own domain: a trusted domain's "sam" is
// not this domain's.
long LdapDirectory::findLoggedOnUser(const QString &step, QString *distinguishedName)
{
    const LoginAccount account = accountOfLogin(m_loginName);
    const QString dnsDomain = domainOfNamingContext(m_session->namingContext);
    if (!account.domain.isEmpty() && account.domain.compare(dnsDomain, Qt::CaseInsensitive) != 0) {
        QString shortDomain;
        const milliseconds limit = m_limits.operation;
        const long code = runStep(step, [&](Session &session) { return session.shortDomainName(limit, &shortDomain); });
        if (code != LDAP_SUCCESS)
            return code;
        if (account.domain.compare(shortDomain, Qt::CaseInsensitive) != 0)
            return fail(step, LDAP_NO_SUCH_OBJECT,
                        QStringLiteral("the login name %1 is not of the directory's domain %2 (%3)")
                            .arg(m_loginName, dnsDomain, shortDomain));
    }
    return findEntry(step,
                     QStringLiteral("(&(objectCategory=person)(sAMAccountName=%1))").arg(escapedFilterValue(account.name)),
                     distinguishedName);
}

// Makes no request, so a wrong distinguished name shows only when the search is executed.
long LdapDirectory::OpenSearch(const QString &distinguishedName, std::unique_ptr<ADSearch> *search)
{
    if (!m_session)
        return fail(QStringLiteral("search"), LDAP_SERVER_DOWN, QStringLiteral("the directory is not open"));
    *search = std::make_unique<LdapSearch>(this, distinguishedName);
    return LDAP_SUCCESS;
}

// Rows are appended only after every request has succeeded, so a failure leaves the caller's list
// as it was.
long LdapDirectory::Search(const QString &base, const QString &filter, const QStringList &attributes,
                           QList<ADRow> *rows)
{
    const QString step = QStringLiteral("search below ") + base;
    QList<Entry> found;
    const milliseconds limit = m_limits.operation;
    const long code = runStep(step, [&](Session &session) {
        // Types come first: without them no value could be told to be text, and a lost connection
        // shows before the search is sent.
        const Outcome types = session.readValueTypes(limit);
        if (types.code != LDAP_SUCCESS)
            return types;
        Outcome outcome = searchEntries(session.ld, step, base, LDAP_SCOPE_SUBTREE, filter, attributes, limit, &found);
        // Stops at the first entry whose ranges cannot be completed, and the whole search fails
        // with that outcome. All entries share m_deadline.
        for (auto entry = found.begin(); entry != found.end() && outcome.code == LDAP_SUCCESS; ++entry)
            outcome = completeRanges(session.ld, &*entry, limit, m_deadline);
        return outcome;
    });
    if (code != LDAP_SUCCESS)
        return code;
    // Set whenever the step succeeded, because readValueTypes either fills it or returns a
    // failure.
    const AttributeValueTypes &valueTypes = *m_session->valueTypes;
    logUnknownAttributes(valueTypes, attributes,
                         m_session->schemaRead ? "the directory does not know the attribute"
                                               : "without the directory's schema, not known to hold strings:");
    for (const Entry &entry : found) {
        ADRow row;
        for (const auto &attribute : entry.attributes) {
            const int type = valueTypes.valueTypeOf(attribute.first);
            QStringList values;
            // Only strings are read as text; the rest is skipped unread.
            if (IsStringValueType(type)) {
                for (const QByteArray &value : attribute.second)
                    values << QString::fromUtf8(value);
            }
            // An attribute of another type still gets its column, with its type and an empty value
            // list, so the caller can see that it was there.
            for (const QString &name : columnNames(valueTypes, attributes, attribute.first))
                row.append({name, type, values});
        }
        rows->append(row);
    }
    return LDAP_SUCCESS;
}

QString LdapDirectory::LastError() const
{
    return m_lastError;
}

} // namespace tolvaren::adfs

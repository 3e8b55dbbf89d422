/*
 * Reads the computer's group memberships and the logged-on user's attributes from an ADDirectory.
 * Each query opens the root, asks for a distinguished name, searches below it and closes the root
 * again. The Get functions do this on the calling thread, while the Query functions hand the same
 * helpers to CallBounded with the directory's own time bound and pass the outcome to a callback.
 * Failures are logged here, so callers see just false or an empty result.
 */
#include "tl_adfs_queries.h"

#include "tl_bounded_call.h"
#include "tl_log_line.h"
#include "tl_text_for_log.h"

#include <ldap.h>

namespace tolvaren::adfs {

namespace {

// Serves both as the requested attribute and as the name matched in the rows; the match is
// case-sensitive.
const QString kMemberOf = QStringLiteral("memberOf");

// With the default bound of 13000 this gives "no answer within the query's bound of 13000 ms".
QString lateText(std::chrono::milliseconds bound)
{
    return QStringLiteral("no answer within the query's bound of %1 ms").arg(bound.count());
}

// A naming context that cannot be read is not a failure here: the result is true, with the name
// and the groups left as they were.
bool computerGroupsOf(ADDirectory &directory, QString *computer_dn, QStringList *groups)
{
    long code = directory.OpenRootDse(DomainMember::Computer);
    if (code != 0) {
        TL_LOG_WARN << "GetADComputerGroups failed: handle: " << code << ", error: " << directory.LastError();
        return false;
    }
    QString namingContext;
    if (directory.ReadDefaultNamingContext(&namingContext)) {
        code = directory.ComputerName(computer_dn);
        std::unique_ptr<ADSearch> search;
        if (code == 0)
            code = directory.OpenSearch(*computer_dn, &search);
        // Success without a search object counts as failure too. From here on every return must
        // close the root opened above.
        if (code != 0 || !search) {
            TL_LOG_WARN << "GetADComputerGroups failed: handle: " << code << ", error: " << directory.LastError();
            directory.CloseRootDse();
            return false;
        }
        if (!FindADMembership(search.get(), groups)) {
            directory.CloseRootDse();
            return false;
        }
    }
    directory.CloseRootDse();
    return true;
}

// Every failure returns an empty map, the same as a search that finds nothing; the log tells them
// apart.
ADUserInfoMap userInformationsOf(ADDirectory &directory, const QStringList &attributes)
{
    TL_LOG_INFO << "GetADUserInformations: [";
    TL_LOG_INFO << "filters: [";
    for (const QString &attribute : attributes)
        TL_LOG_INFO << CutForLog(attribute) << " ";
    TL_LOG_INFO << "\n]";

    long code = directory.OpenRootDse(DomainMember::User);
    if (code != 0) {
        TL_LOG_WARN << "ADsOpenObject failed: handle: " << code << ", error: " << directory.LastError();
        return ADUserInfoMap();
    }
    QString userDn;
    code = directory.UserName(&userDn);
    if (code != 0) {
        TL_LOG_WARN << "get_UserName failed: handle: " << code << ", error: " << directory.LastError();
        directory.CloseRootDse();
        return ADUserInfoMap();
    }
    std::unique_ptr<ADSearch> search;
    code = directory.OpenSearch(userDn, &search);
    if (code != 0 || !search) {
        TL_LOG_WARN << "ADsOpenObject failed: handle: " << code << ", error: " << directory.LastError();
        directory.CloseRootDse();
        return ADUserInfoMap();
    }
    // An empty list already asks for every attribute, memberOf among them.
    QStringList wanted = attributes;
    // A request for "mail" becomes "mail", "memberOf". An empty list must stay empty, since adding
    // one name would narrow it to that attribute alone.
    if (!wanted.isEmpty() && !wanted.contains(kMemberOf))
        wanted << kMemberOf;
    ADUserInfoMap map;
    const bool found = GetADUserInfoMap(search.get(), wanted, &map);
    directory.CloseRootDse();
    if (!found) {
        TL_LOG_WARN << "GetADUserInfoMap failed: handle: " << code << ", error: " << directory.LastError();
        return ADUserInfoMap();
    }
    TL_LOG_INFO << "GetADUserInformations: ]";
    return map;
}

} // namespace

// GetADUserInfoMap leaves out columns of any other type, so they get no map entry at all.
bool IsStringValueType(int valueType)
{
    switch (valueType) {
    case 1: case 2: case 3: case 4: case 5: case 15: case 19: case 24: case 28:
        return true;
    default:
        return false;
    }
}

bool GetADComputerGroups(QString *computer_dn, QStringList *groups)
{
    // The temporary shared pointer lives until the call returns, which keeps the directory alive
    // throughout.
    return computerGroupsOf(*CurrentADDirectory(), computer_dn, groups);
}

// Appends to the list without clearing it or removing duplicates. A search that matches no rows
// still succeeds.
bool FindADMembership(ADSearch *search, QStringList *groups)
{
    if (!search)
        return false;
    long code = search->SetSubtreeScope();
    QList<ADRow> rows;
    // Runs only once the scope is set, so the code checked below belongs to whichever step failed
    // first.
    if (code == 0)
        code = search->Execute(QStringLiteral("(&(objectCategory=computer))"), {kMemberOf}, &rows);
    if (code != 0) {
        TL_LOG_WARN << "FindADMembership failed: handle: " << code << ", error: " << search->LastError();
        return false;
    }
    for (const ADRow &row : rows) {
        for (const ADColumn &column : row) {
            if (column.name == kMemberOf)
                *groups << column.values;
        }
    }
    return true;
}

ADUserInfoMap GetADUserInformations(const QStringList &attributes)
{
    return userInformationsOf(*CurrentADDirectory(), attributes);
}

void QueryADComputerGroups(QObject *context, std::function<void(const ADComputerGroups &)> done)
{
    // Taken here: the query's thread touches nothing the caller may replace.
    const std::shared_ptr<ADDirectory> directory = CurrentADDirectory();
    const std::chrono::milliseconds bound = directory->QueryBound();
    CallBounded<ADComputerGroups>(
        context,
        [directory] {
            // The answer is built inside the call and the directory is held by value, so a query
            // that outlasts its bound never writes into the caller's variables.
            ADComputerGroups answer;
            answer.found = computerGroupsOf(*directory, &answer.computer_dn, &answer.groups);
            return answer;
        },
        bound,
        [done, bound](std::optional<ADComputerGroups> answer) {
            if (!answer)
                TL_LOG_WARN << "GetADComputerGroups failed: handle: " << LDAP_TIMEOUT << ", error: " << lateText(bound);
            done(answer.value_or(ADComputerGroups()));
        });
}

// The attributes are copied into the call, so the caller's list need not outlive this function. A
// late query and a failed one both reach the callback as an empty map.
void QueryADUserInformations(QObject *context, const QStringList &attributes,
                             std::function<void(const ADUserInfoMap &)> done)
{
    const std::shared_ptr<ADDirectory> directory = CurrentADDirectory();
    const std::chrono::milliseconds bound = directory->QueryBound();
    CallBounded<ADUserInfoMap>(
        context, [directory, attributes] { return userInformationsOf(*directory, attributes); }, bound,
        [done, bound](std::optional<ADUserInfoMap> answer) {
            if (!answer)
                TL_LOG_WARN << "GetADUserInformations failed: handle: " << LDAP_TIMEOUT << ", error: "
                            << lateText(bound);
            done(answer.value_or(ADUserInfoMap()));
        });
}

// On false the map is untouched, because both checks come before the first insert.
bool GetADUserInfoMap(ADSearch *search, const QStringList &attributes, ADUserInfoMap *map)
{
    TL_LOG_INFO << "GetADUserInfoMap: [";
    if (!search || search->SetSubtreeScope() != 0)
        return false;
    QList<ADRow> rows;
    if (search->Execute(QStringLiteral("(objectCategory=person)"), attributes, &rows) != 0)
        return false;
    for (const ADRow &row : rows) {
        for (const ADColumn &column : row) {
            TL_LOG_INFO << "pszColumn: " << CutForLog(column.name);
            if (!IsStringValueType(column.value_type))
                continue;
            ADUserInfo info;
            // Counts what the directory returned, before the loop below may stop early: "a", null,
            // "b" sets this to true yet stores just "a". An empty string that is not null is kept.
            info.multi_valued = column.values.size() > 1;
            TL_LOG_INFO << "type: " << info.multi_valued;
            for (int i = 0; i < column.values.size(); ++i) {
                // Stopping at the first missing value keeps what came before it.
                if (column.values.at(i).isNull())
                    break;
                // The limit shortens the log alone; values past it are still stored.
                if (i < kLoggedItems)
                    TL_LOG_INFO << "value[" << i << "] " << CutForLog(column.values.at(i));
                info.values << column.values.at(i);
            }
            if (info.values.size() > kLoggedItems)
                TL_LOG_INFO << "values:" << MoreForLog(kLoggedItems, info.values.size());
            // A column whose first value is null still gets an entry, with an empty value list.
            map->insert(column.name, info);
            TL_LOG_INFO << "----------------------";
        }
    }
    TL_LOG_INFO << "GetADUserInfoMap: ]";
    return true;
}

} // namespace tolvaren::adfs

#include "tl_adfs_queries.h"

#include "tl_log_line.h"

namespace tolvaren::adfs {

namespace {

const QString kMemberOf = QStringLiteral("memberOf");

} // namespace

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
    ADDirectory &directory = CurrentADDirectory();
    long code = directory.OpenRootDse();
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

bool FindADMembership(ADSearch *search, QStringList *groups)
{
    if (!search)
        return false;
    long code = search->SetSubtreeScope();
    QList<ADRow> rows;
    if (code == 0)
        code = search->Execute(QStringLiteral("(&(objectCategory=computer))"), {kMemberOf}, &rows);
    if (code != 0) {
        TL_LOG_WARN << "FindADMembership failed: handle: " << code << ", error: "
                    << CurrentADDirectory().LastError();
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
    TL_LOG_INFO << "GetADUserInformations: [";
    TL_LOG_INFO << "filters: [";
    for (const QString &attribute : attributes)
        TL_LOG_INFO << attribute << " ";
    TL_LOG_INFO << "\n]";

    ADDirectory &directory = CurrentADDirectory();
    long code = directory.OpenRootDse();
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
            TL_LOG_INFO << "pszColumn: " << column.name;
            if (!IsStringValueType(column.value_type))
                continue;
            ADUserInfo info;
            info.multi_valued = column.values.size() > 1;
            TL_LOG_INFO << "type: " << info.multi_valued;
            for (int i = 0; i < column.values.size(); ++i) {
                // Stopping at the first missing value keeps what came before it.
                if (column.values.at(i).isNull())
                    break;
                TL_LOG_INFO << "value[" << i << "] " << column.values.at(i);
                info.values << column.values.at(i);
            }
            map->insert(column.name, info);
            TL_LOG_INFO << "----------------------";
        }
    }
    TL_LOG_INFO << "GetADUserInfoMap: ]";
    return true;
}

} // namespace tolvaren::adfs

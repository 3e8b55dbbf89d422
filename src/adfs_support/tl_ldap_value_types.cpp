#include "tl_ldap_value_types.h"

#include <ldap_schema.h>

namespace tolvaren::adfs {

int ValueTypeOfSyntax(const QString &syntaxOid, const QString &equality)
{
    static const QHash<QString, int> kStringSyntaxes = {
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.12"), 1}, // distinguished name
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.15"), 3}, // directory string
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.26"), 3}, // IA5 string
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.44"), 4}, // printable string
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.11"), 4}, // country string
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.50"), 4}, // telephone number
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.36"), 5}, // numeric string
        {QStringLiteral("1.3.6.1.4.1.1466.115.121.1.38"), 3}, // object identifier
        {QStringLiteral("1.2.840.113556.1.4.905"), 3},        // teletex string
        {QStringLiteral("1.2.840.113556.1.4.1362"), 2},       // case-sensitive string
        {QStringLiteral("1.2.840.113556.1.4.904"), 28},       // DN with a string
    };
    const int type = kStringSyntaxes.value(syntaxOid, 0);
    if (type == 3 && equality.startsWith(QLatin1String("caseExact"), Qt::CaseInsensitive))
        return 2;
    return type;
}

AttributeValueTypes::AttributeValueTypes(const QByteArrayList &attributeTypeDefinitions)
{
    for (const QByteArray &text : attributeTypeDefinitions) {
        int code = 0;
        const char *end = nullptr;
        LDAPAttributeType *type =
            ldap_str2attributetype(text.constData(), &code, &end, LDAP_SCHEMA_ALLOW_ALL);
        if (!type)
            continue;
        Definition definition{QString::fromUtf8(type->at_oid), QString::fromUtf8(type->at_syntax_oid),
                              QString::fromUtf8(type->at_equality_oid), QString::fromUtf8(type->at_sup_oid).toLower()};
        m_definitions.insert(QString::fromUtf8(type->at_oid), definition);
        for (char **name = type->at_names; name && *name; ++name)
            m_definitions.insert(QString::fromUtf8(*name).toLower(), definition);
        ldap_attributetype_free(type);
    }
}

// Attribute options ("memberOf;range=0-1499") do not change the type.
QString AttributeValueTypes::baseName(const QString &attribute)
{
    return attribute.section(QLatin1Char(';'), 0, 0).toLower();
}

QString AttributeValueTypes::identity(const QString &attribute) const
{
    const QString name = baseName(attribute);
    const Definition *definition = find(name);
    return definition ? definition->oid : name;
}

const AttributeValueTypes::Definition *AttributeValueTypes::find(const QString &nameOrOid) const
{
    auto it = m_definitions.constFind(nameOrOid);
    return it == m_definitions.constEnd() ? nullptr : &it.value();
}

int AttributeValueTypes::valueTypeOf(const QString &attribute) const
{
    const Definition *definition = find(baseName(attribute));
    QString equality;
    // A type without a syntax of its own has its superior's; the bound keeps
    // a schema whose superiors go round in a circle from holding the query.
    for (int depth = 0; definition && depth < 16; ++depth) {
        if (equality.isEmpty())
            equality = definition->equality;
        if (!definition->syntax.isEmpty())
            return ValueTypeOfSyntax(definition->syntax, equality);
        definition = definition->superior.isEmpty() ? nullptr : find(definition->superior);
    }
    return 0;
}

} // namespace tolvaren::adfs

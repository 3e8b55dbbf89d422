#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QString>

namespace tolvaren::adfs {

// The value type of an LDAP attribute syntax, numbered as the queries know
// them (see IsStringValueType): distinguished names 1, case-exact strings 2,
// case-ignore strings 3, printable strings 4, numeric strings 5, DNs with a
// string 28; object identifiers are case-ignore strings. Every other syntax
// (integers, booleans, times, octet strings, security descriptors, ...) is 0.
int ValueTypeOfSyntax(const QString &syntaxOid, const QString &equality);

// The value types of a server's attributes, read from the attributeTypes of
// its schema entry. Names are looked up as LDAP compares them, ignoring case.
class AttributeValueTypes
{
public:
    explicit AttributeValueTypes(const QByteArrayList &attributeTypeDefinitions);
    // 0 for an attribute the schema does not define.
    int valueTypeOf(const QString &attribute) const;
    // Whether no definition was read: the types are unknown.
    bool isEmpty() const { return m_definitions.isEmpty(); }
    // Whether the schema defines the attribute (by a name or its OID).
    bool defines(const QString &attribute) const { return find(baseName(attribute)) != nullptr; }
    // Whether two attribute descriptions name the same attribute type, as
    // LDAP compares them: letter case aside, a name, its schema aliases and
    // its OID alike, options apart.
    bool sameAttribute(const QString &one, const QString &other) const { return identity(one) == identity(other); }

private:
    struct Definition
    {
        QString oid;
        QString syntax;
        QString equality;
        QString superior;
    };
    const Definition *find(const QString &nameOrOid) const;
    // The name without its options, in lower case.
    static QString baseName(const QString &attribute);
    // The OID of a defined attribute, else its lower-case name.
    QString identity(const QString &attribute) const;

    QHash<QString, Definition> m_definitions; // by lower-case name and OID
};

} // namespace tolvaren::adfs

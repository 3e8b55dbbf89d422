#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QString>

namespace tolvaren::adfs {

// The value type of an LDAP attribute syntax, numbered as the queries know
// them (see IsStringValueType): distinguished names 1, case-exact strings 2,
// case-ignore strings 3, printable strings 4, numeric strings 5, DNs with a
// string 28. Every other syntax (integers, booleans, times, octet strings,
// security descriptors, ...) is 0.
int ValueTypeOfSyntax(const QString &syntaxOid, const QString &equality);

// The value type of values whose syntax is unknown (the schema could not be
// read): a case-ignore string (3) when every value is text, else 0.
int ValueTypeOfUntypedValues(const QByteArrayList &values);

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

private:
    struct Definition
    {
        QString syntax;
        QString equality;
        QString superior;
    };
    const Definition *find(const QString &nameOrOid) const;

    QHash<QString, Definition> m_definitions; // by lower-case name and OID
};

} // namespace tolvaren::adfs

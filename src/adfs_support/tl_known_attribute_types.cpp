/*
 * Supplies a built-in set of attribute type definitions for a directory whose own schema cannot be
 * read. The definitions are fixed text, put together by the preprocessor and the compiler from an
 * OID with its names and a syntax macro. KnownStringAttributeTypes copies them into a byte array
 * list, the same form in which a server returns its attributeTypes values, so the reader of a real
 * schema can take either.
 */
#include "tl_known_attribute_types.h"

namespace tolvaren::adfs {

namespace {

// Syntaxes: distinguished name, directory string, IA5 string, OID,
// telephone number.
#define TL_DN " SYNTAX 1.3.6.1.4.1.1466.115.121.1.12 )"
// Each macro starts with a space and ends with the parenthesis that closes the whole definition,
// so an entry below leaves its own last parenthesis out.
#define TL_TEXT " SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 )"
#define TL_IA5 " SYNTAX 1.3.6.1.4.1.1466.115.121.1.26 )"
#define TL_OID " SYNTAX 1.3.6.1.4.1.1466.115.121.1.38 )"
#define TL_PHONE " SYNTAX 1.3.6.1.4.1.1466.115.121.1.50 )"

const char *const kDefinitions[] = {
    "( 2.5.4.0 NAME 'objectClass'" TL_OID,
    "( 2.5.4.3 NAME ( 'cn' 'commonName' )" TL_TEXT,
    "( 2.5.4.4 NAME ( 'sn' 'surname' )" TL_TEXT,
    "( 2.5.4.6 NAME ( 'c' 'countryName' )" TL_TEXT,
    "( 2.5.4.7 NAME ( 'l' 'localityName' )" TL_TEXT,
    "( 2.5.4.8 NAME ( 'st' 'stateOrProvinceName' )" TL_TEXT,
    "( 2.5.4.9 NAME 'street'" TL_TEXT,
    "( 2.5.4.10 NAME ( 'o' 'organizationName' )" TL_TEXT,
    "( 2.5.4.11 NAME ( 'ou' 'organizationalUnitName' )" TL_TEXT,
    "( 2.5.4.12 NAME 'title'" TL_TEXT,
    "( 2.5.4.13 NAME 'description'" TL_TEXT,
    "( 2.5.4.17 NAME 'postalCode'" TL_TEXT,
    "( 2.5.4.19 NAME 'physicalDeliveryOfficeName'" TL_TEXT,
    "( 2.5.4.20 NAME 'telephoneNumber'" TL_PHONE,
    "( 2.5.4.42 NAME ( 'givenName' 'gn' )" TL_TEXT,
    "( 2.5.4.43 NAME 'initials'" TL_TEXT,
    "( 2.5.4.49 NAME 'distinguishedName'" TL_DN,
    "( 0.9.2342.19200300.100.1.1 NAME ( 'uid' 'userid' )" TL_TEXT,
    "( 0.9.2342.19200300.100.1.3 NAME ( 'mail' 'rfc822Mailbox' )" TL_IA5,
    "( 0.9.2342.19200300.100.1.6 NAME 'roomNumber'" TL_TEXT,
    "( 0.9.2342.19200300.100.1.10 NAME 'manager'" TL_DN,
    "( 0.9.2342.19200300.100.1.20 NAME ( 'homePhone' 'homeTelephoneNumber' )" TL_PHONE,
    "( 0.9.2342.19200300.100.1.41 NAME ( 'mobile' 'mobileTelephoneNumber' )" TL_PHONE,
    "( 0.9.2342.19200300.100.1.42 NAME ( 'pager' 'pagerTelephoneNumber' )" TL_PHONE,
    "( 2.16.840.1.113730.3.1.2 NAME 'departmentNumber'" TL_TEXT,
    "( 2.16.840.1.113730.3.1.3 NAME 'employeeNumber'" TL_TEXT,
    "( 2.16.840.1.113730.3.1.4 NAME 'employeeType'" TL_TEXT,
    "( 2.16.840.1.113730.3.1.39 NAME 'preferredLanguage'" TL_TEXT,
    "( 2.16.840.1.113730.3.1.241 NAME 'displayName'" TL_TEXT,
    "( 1.2.840.113556.1.2.102 NAME 'memberOf'" TL_DN,
    "( 1.2.840.113556.1.2.81 NAME 'info'" TL_TEXT,
    "( 1.2.840.113556.1.2.131 NAME 'co'" TL_TEXT,
    "( 1.2.840.113556.1.2.141 NAME 'department'" TL_TEXT,
    "( 1.2.840.113556.1.2.146 NAME 'company'" TL_TEXT,
    "( 1.2.840.113556.1.2.210 NAME 'proxyAddresses'" TL_TEXT,
    "( 1.2.840.113556.1.2.256 NAME 'streetAddress'" TL_TEXT,
    "( 1.2.840.113556.1.2.464 NAME 'wWWHomePage'" TL_TEXT,
    "( 1.2.840.113556.1.4.1 NAME 'name'" TL_TEXT,
    "( 1.2.840.113556.1.4.35 NAME 'employeeID'" TL_TEXT,
    "( 1.2.840.113556.1.4.221 NAME 'sAMAccountName'" TL_TEXT,
    "( 1.2.840.113556.1.4.261 NAME 'division'" TL_TEXT,
    "( 1.2.840.113556.1.4.619 NAME 'dNSHostName'" TL_TEXT,
    "( 1.2.840.113556.1.4.656 NAME 'userPrincipalName'" TL_TEXT,
    "( 1.2.840.113556.1.4.721 NAME 'ipPhone'" TL_TEXT,
    "( 1.2.840.113556.1.4.782 NAME 'objectCategory'" TL_DN,
};

#undef TL_DN
#undef TL_TEXT
#undef TL_IA5
#undef TL_OID
#undef TL_PHONE

} // namespace

// Builds a new list on each call, which the caller owns. Session::readValueTypes calls it when the
// server's schema gave no types, and from then on these entries alone decide which attributes that
// session knows.
QByteArrayList KnownStringAttributeTypes()
{
    QByteArrayList definitions;
    for (const char *definition : kDefinitions)
        definitions << QByteArray(definition);
    return definitions;
}

} // namespace tolvaren::adfs

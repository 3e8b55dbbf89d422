#pragma once

#include "tl_ad_directory.h"

#include <QString>

namespace tolvaren::adfs {

// Where the directory is and how to bind to it, found as the platform's own
// tools find it.
struct DirectoryLocation
{
    // One or more LDAP URIs, separated by spaces, tried in turn.
    QString uri;
    // The SASL mechanism of the bind.
    QString mechanism;
    // Without a URI: the LDAP result code and why, for the log.
    long code = 0;
    QString reason;

    bool found() const { return !uri.isEmpty(); }
};

// The code of a workstation that belongs to no directory.
constexpr long kNoDirectory = 0x8007054BL;

// The realm of the member's domain, by evidence of its membership: the
// realm of the user's Kerberos ticket, of the machine account of a keytab
// the user can read, or of a join SSSD or winbind left readable; the keytab
// first for the computer, the ticket first for the user. A default realm in
// the Kerberos configuration is none: a distribution names one on every
// machine. Empty without evidence.
QString MemberDomainRealm(DomainMember member);

// The URI and SASL mechanism of the OpenLDAP client configuration (ldap.conf,
// ~/.ldaprc, LDAPURI, LDAPCONF, ... as libldap reads them); without a URI
// there, the controllers of the member's domain, from the domain's DNS
// service records.
DirectoryLocation FindDirectory(DomainMember member);

} // namespace tolvaren::adfs

#pragma once

namespace tolvaren::adfs {

// Whether the OpenLDAP client configuration names a server, read from the
// files and variables libldap reads, in its order (ldap.conf, ldaprc and
// .ldaprc, LDAPCONF, LDAPRC, LDAPURI and LDAPHOST; nothing under
// LDAPNOINIT). libldap answers the local server when nothing names one and
// does not tell which it was; a configuration that names that very server
// names one all the same.
bool LdapConfigurationNamesServer();

} // namespace tolvaren::adfs

#pragma once

#include <QString>

namespace tolvaren::adfs {

// What this machine's Kerberos configuration and credentials say; each is
// empty when there is nothing to read.
// The realm of the system's Kerberos configuration; a machine joined to a
// domain (realmd, SSSD, winbind) has its domain there.
QString KerberosDefaultRealm();
// The principal of the logged-on user's ticket cache, "user@REALM".
QString TicketPrincipal();
// The machine account of the default keytab ("WS-042$"), where the keytab
// can be read.
QString KeytabMachineAccount();

} // namespace tolvaren::adfs

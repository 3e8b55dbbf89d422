#pragma once

#include <QString>

namespace tolvaren::adfs {

// What this machine's Kerberos credentials say; each is empty when there is
// nothing to read.
// The principal of the logged-on user's ticket cache, "user@REALM".
QString TicketPrincipal();
// The realm of that ticket.
QString TicketRealm();

// The machine account of the default keytab ("WS-042$") and its realm,
// where the keytab can be read.
struct MachineAccount
{
    QString name;
    QString realm;
};
MachineAccount KeytabMachineAccount();

} // namespace tolvaren::adfs

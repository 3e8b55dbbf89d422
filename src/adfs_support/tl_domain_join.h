#pragma once

#include <QString>

namespace tolvaren::adfs {

// The realm of the domain this machine joined, as far as the join left it
// readable to any user: a realm file of SSSD's public folder (SSSD writes
// one for each domain it serves, as realmd joins with it), or winbind's
// Samba configuration of an Active Directory member ("security = ads" with
// its "realm"). Empty without either.
QString JoinedDomainRealm(const QString &sssdPublicFolder = QStringLiteral("/var/lib/sss/pubconf"),
                          const QString &sambaConfiguration = QStringLiteral("/etc/samba/smb.conf"));

} // namespace tolvaren::adfs

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What automatic account provisioning needs: from the command-line
// switches or from the client-wide settings of an earlier such start.
struct ProvisioningParameters
{
    // 1 by the computer's directory groups, 2 by the user's; anything else: none.
    quint8 type = 0;
    QString customer_id;
    QString api_url;
    QString customer_group;
    QString parse_fields;

    // The type asks for provisioning and the service can be reached.
    bool isComplete() const;
};

// The switches of the arguments: each argument counts for the first switch
// it contains (case-sensitive), its value being the argument without the
// switch text (in any case), trimmed. A later argument wins.
ProvisioningParameters ParseProvisioningSwitches(const QStringList &arguments);

ProvisioningParameters ReadStoredProvisioning();
// The parse fields are kept only for provisioning by the user's groups.
void StoreProvisioning(const ProvisioningParameters &parameters);

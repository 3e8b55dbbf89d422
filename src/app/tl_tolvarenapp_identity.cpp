#include "tl_tolvarenapp.h"

#include "tl_device_identity.h"
#include "tl_log_line.h"
#include "tl_machine_uuid.h"
#include "tl_registry_values.h"

#include <QUuid>

namespace {

const QString kRegistryUuidKey = QStringLiteral("Software/tolvaren/tolvaren apps/uuid");

} // namespace

bool TolvarenApp::getBoisIDByCmd(QString *out)
{
    TL_LOG_INFO << "TolvarenApp::getBoisIDByCmd";
    const QString reported = MachineUuidText();
    TL_LOG_INFO << reported;
    if (reported.isEmpty())
        return false;
    const QString usable = UsableMachineUuid(reported);
    if (!usable.isEmpty() && out)
        *out = usable;
    return true;
}

QString TolvarenApp::getRegistryUuid()
{
    const QString stored = RegistryValue(kRegistryUuidKey).toString();
    if (!stored.isEmpty())
        return stored;
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // When it cannot be kept, this start still has an id.
    SetRegistryValue(kRegistryUuidKey, created);
    return created;
}

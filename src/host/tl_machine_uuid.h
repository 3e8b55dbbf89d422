#pragma once

#include <QString>

// The machine's own identifier in UUID form (8-4-4-4-12 hex digits), or an
// empty text when the system has none.
QString MachineUuidText();

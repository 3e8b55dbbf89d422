#pragma once

#include <QByteArrayList>

namespace tolvaren::adfs {

// The string attributes of a domain's users and computers as the standard
// schemas define them (names, aliases, OIDs and syntaxes), in the form of a
// schema's attributeTypes: what a directory whose own schema cannot be read
// is known to hold as text.
QByteArrayList KnownStringAttributeTypes();

} // namespace tolvaren::adfs

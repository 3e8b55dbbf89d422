#pragma once

#include <QString>

// A file name as the user sees it. Bidirectional controls (marks, embeddings,
// overrides, isolates) are taken out, so that a name such as
// "invoice_<RLO>fdp.sh" cannot show a harmless suffix in place of its real one.
QString ShownFileName(const QString &name);

#pragma once

#include <QString>

class QCollator;

// The order in which names stand in the directory's lists: the current
// locale's, case aside, with numbers inside names by their value, so that
// "Grade 2" comes before "Grade 10" and "alpha" before "Zeta". The collator
// is shared: for the GUI thread only.
const QCollator &NameCollator();
bool NameLessThan(const QString &a, const QString &b);

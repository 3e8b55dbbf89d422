#pragma once

#include <QString>

// Whole seconds as "hh:mm:ss"; hours are not limited to two digits.
QString MediaTimeText(qint64 seconds);

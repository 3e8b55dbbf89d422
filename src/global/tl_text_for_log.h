#pragma once

#include <QString>

// A text as the log may show it without swelling: up to 200 characters,
// longer ones cut there with their length after them.
QString CutForLog(const QString &text);

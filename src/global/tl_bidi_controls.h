#pragma once

#include <QChar>
#include <QString>

// The bidirectional controls a text can hold: marks, embeddings, overrides
// and isolates.
bool IsBidiControl(QChar c);

// Each line holding a control runs in an isolate of its own, every isolate
// it opens closed at its end: what a line turns round, or embeds, ends with
// it, and the lines and markup around it read as written. Lines without a
// control stay as they are.
QString IsolateLinesWithBidiControls(const QString &text);

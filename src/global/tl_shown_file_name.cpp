/*
 * Copies the name one character at a time, leaving out those IsBidiControl recognises.
 */
#include "tl_shown_file_name.h"

#include "tl_bidi_controls.h"

QString ShownFileName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        if (!IsBidiControl(c))
            shown += c;
    }
    return shown;
}

#pragma once

#include <QDebug>
#include <QList>
#include <QString>
#include <QVariant>

// The block of application facts the client logs at start and before a log
// archive: a label (empty for the unlabelled system lines) and its value.
struct ApplicationInfoLine
{
    QString label;
    QVariant value;
};

QList<ApplicationInfoLine> ApplicationInfoLines(const QString &timeFormat);
// Writes one line to a log stream the caller opened (with its own prefix):
// labels and the build as plain text, numbers as numbers, other texts quoted.
void LogApplicationInfoLine(QDebug stream, const ApplicationInfoLine &line);

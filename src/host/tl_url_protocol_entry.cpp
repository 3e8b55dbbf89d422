/*
 * Registers a program as the desktop's handler for a URL scheme by writing two files in the user's
 * own folders. The hidden desktop entry goes first; once it is in place, mimeapps.list is read,
 * edited in memory and written back. The entry's file name ties the two together, so the path and
 * the association take it from the same helper.
 */
#include "tl_url_protocol_entry.h"

#include "tl_whole_file.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

QString entryFileName(const QString &scheme)
{
    return scheme + QStringLiteral("-url-handler.desktop");
}

// A program path as one quoted argument of an Exec line, then escaped once
// more as a desktop entry string.
QString quotedExecArgument(const QString &argument)
{
    // The order of the two escapes matters: the loop puts a backslash before each reserved
    // character, then the replace doubles all backslashes, the added ones too. So a"b becomes a\"b
    // and then a\\"b, and one backslash in the path ends as four.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The list keeps every other line; only our association is set or replaced.
QByteArray withDefaultApplication(const QByteArray &list, const QString &mimeType, const QString &entry)
{
    const QString section = QStringLiteral("[Default Applications]");
    const QString association = mimeType + QLatin1Char('=') + entry;
    QStringList lines = QString::fromUtf8(list).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    int sectionLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == section) {
            sectionLine = i;
            break;
        }
    }
    if (sectionLine < 0) {
        lines << section << association;
    } else {
        // Without an old line or a later section the association goes last. With the header at 0,
        // another association at 1 and the next header at 2, it is inserted at 2 and stays in its
        // section.
        int insertAt = lines.size();
        for (int i = sectionLine + 1; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                insertAt = i;
                break;
            }
            if (line.startsWith(mimeType + QLatin1Char('='))) {
                lines.removeAt(i);
                insertAt = i;
                break;
            }
        }
        lines.insert(insertAt, association);
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace

QString UrlProtocolEntryPath(const QString &scheme)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications/")
        + entryFileName(scheme);
}

QString MimeAppsListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

void WriteUrlProtocolEntry(const QString &scheme, const QString &title, const QString &program)
{
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme;
    // One arg call fills all four values, so a "%1" inside a title or path stays literal. %u is no
    // place marker and reaches the entry intact, where the desktop puts the link.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Icon=%2\n"
                                         "Exec=%3 %u\n"
                                         "MimeType=%4;\n"
                                         "NoDisplay=true\n")
                              .arg(title, program, quotedExecArgument(program), mimeType);
    // An association must not name an entry that could not be written.
    if (!WriteWholeFile(UrlProtocolEntryPath(scheme), entry.toUtf8()))
        return;
    const QByteArray list = ReadWholeFile(MimeAppsListPath());
    WriteWholeFile(MimeAppsListPath(), withDefaultApplication(list, mimeType, entryFileName(scheme)));
}

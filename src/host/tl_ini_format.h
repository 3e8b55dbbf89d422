#pragma once

#include <QByteArray>
#include <QSettings>
#include <QStringList>

// A settings file of the client, in the layout of QSettings::IniFormat, so
// that either reads what the other writes. Qt's own reader decodes a value
// "@Variant(...)" (or "@DateTime(...)") as a data stream, which can claim
// any number of elements and makes it allocate them; the client writes no
// such value, and this reader takes none: a key holding one reads as absent
// (logged). Strings, numbers, flags, string lists, "@ByteArray(...)",
// "@String(...)" and "@Invalid()" read as Qt reads them.
//
// A path that holds something other than a regular file (a FIFO, which would
// hold the reader for ever, or a device) is left alone and logged: the
// settings read as empty and nothing is written there.
class SettingsFile : public QSettings
{
public:
    explicit SettingsFile(const QString &path);
};

// The reader and writer behind the file, for texts read whole. With unread,
// the reader also says what the text holds that it does not read: each line
// that is neither a section, a key nor a comment (by its section and size,
// never its content), and each value that holds a data stream (by its key).
QSettings::SettingsMap ReadIniSettings(const QByteArray &text, QStringList *unread = nullptr);
QByteArray WriteIniSettings(const QSettings::SettingsMap &settings);

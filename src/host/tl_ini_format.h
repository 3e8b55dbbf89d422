#pragma once

#include "tl_ini_format.h"

#include <QByteArray>
#include <QSettings>

// The client's INI settings files, in the layout of IniSettingsFormat(), so
// that either reads what the other writes. Qt's own reader decodes a value
// "@Variant(...)" (or "@DateTime(...)") as a data stream, which can claim
// any number of elements and makes it allocate them; the client writes no
// such value, and this reader takes none: a key holding one reads as absent
// (logged). Strings, numbers, flags, string lists, "@ByteArray(...)",
// "@String(...)" and "@Invalid()" read as Qt reads them.
QSettings::Format IniSettingsFormat();

// The reader and writer behind the format, for files read whole.
QSettings::SettingsMap ReadIniSettings(const QByteArray &text);
QByteArray WriteIniSettings(const QSettings::SettingsMap &settings);

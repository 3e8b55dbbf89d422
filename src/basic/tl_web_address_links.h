#pragma once

#include <QString>

// Web addresses in a message text become anchors. The text is not escaped
// here: callers escape it (QString::toHtmlEscaped) before asking for links,
// so the only markup in the result is the anchors made by this detection.
// A word with an "@" before its host ("a@example.org", "mailto:...") stays
// text: it would open the host after the "@".

// linkColour 0: blue anchors; 1: white anchors (text on a red bubble).
// rich becomes true when the text holds an address candidate; never false.
QString TextToHtmlWithLinks(const QString &text, bool *rich, int linkColour);
// A shown text (not yet escaped) as escaped HTML with its addresses as blue
// anchors and its line breaks kept; a null string when it holds no address,
// so the caller shows it as plain text.
QString ShownTextAsLinkedHtml(const QString &text);

QString LinkifyWord(const QString &word, int linkColour);
QString LinkifySchemeAddress(const QString &word, const QString &prefix, int linkColour);
QString LinkifyWwwAddress(const QString &word, const QString &www, int linkColour);
QString LinkifyDomainAddress(const QString &word, const QString &suffix, int linkColour);

// True when the trimmed text is one whole http or https address
// (case-sensitive).
bool IsWebAddress(const QString &text);
// Case-insensitive search; matched is the occurrence as written in the text.
bool FindFromStart(const QString &text, const QString &fragment, QString &matched);
bool FindFromEnd(const QString &text, const QString &fragment, QString &matched);
bool ContainsHttps(const QString &text, QString &matched);
bool ContainsWww(const QString &text, QString &matched);
// The last occurrence of the first known domain suffix found.
bool ContainsKnownDomain(const QString &text, QString &matched);

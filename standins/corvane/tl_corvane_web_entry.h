#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace corvane {

class DemoOrganisation;

// Whether a web-entry form post carries a report the service accepts: an
// https address whose method is checkCrisis or checkRoster, and a body of
// "checklist=" or "checkdata=" with text that, percent-decoded once, is a
// JSON object holding "Data". The account in the address is not checked.
bool IsWebEntryReport(const QString &url, const QByteArray &body);

// The service's answer to a web-entry post: {"Result":1} or {"Result":0}.
QJsonObject WebEntryAnswer(const QString &url, const QByteArray &body);

// A demo web-entry address (the demo addresses' "web_entry_paths") as the
// web host serves it once it listens; any other address as it is.
QString ServedWebEntryUrl(const DemoOrganisation &organisation, const QString &url);

} // namespace corvane

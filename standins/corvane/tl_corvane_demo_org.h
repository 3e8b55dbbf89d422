#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace corvane {

// The demo organisation the stand-in serves, read from the data file shipped
// beside the library. The file is the only source of the demo credentials.
class DemoOrganisation
{
public:
    // An organisation without accounts when the file is missing or malformed.
    static DemoOrganisation loadBesideLibrary();

    // The account entry whose name matches (letter case aside), else empty.
    QJsonObject account(const QString &name) const;
    QJsonObject pageUrls() const { return m_data.value(QLatin1String("page_urls")).toObject(); }
    QJsonObject apiUrls() const { return m_data.value(QLatin1String("api_urls")).toObject(); }

private:
    QJsonObject m_data;
};

} // namespace corvane

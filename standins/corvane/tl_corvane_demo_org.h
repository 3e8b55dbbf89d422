#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace corvane {

// The demo organisation the stand-in serves, read from the data shipped beside
// the library: corvane_demo.json and the section files of the folder
// corvane_demo/ (read in name order). A section's top-level arrays extend the
// arrays of the same name, its objects add their members; every other value
// is new. The files are the only source of the demo credentials.
class DemoOrganisation
{
public:
    // An organisation without accounts when the main file is missing or malformed.
    static DemoOrganisation loadBesideLibrary();

    // The account entry whose name matches (letter case aside), else empty.
    QJsonObject account(const QString &name) const;
    // Changes of the run: a new password, an account deleted.
    void setAccountPassword(const QString &name, const QString &password);
    void removeAccount(const QString &name);
    QJsonObject pageUrls() const { return m_data.value(QLatin1String("page_urls")).toObject(); }
    QJsonObject apiUrls() const { return m_data.value(QLatin1String("api_urls")).toObject(); }
    // Any top-level section, merged over all files.
    QJsonValue section(const QString &name) const { return m_data.value(name); }
    // Where the section files and the demo's pictures and sounds lie.
    QString assetFolder() const { return m_assetFolder; }

private:
    static DemoOrganisation fromFolder(const QString &folder);

    QJsonObject m_data;
    QString m_assetFolder;
};

} // namespace corvane

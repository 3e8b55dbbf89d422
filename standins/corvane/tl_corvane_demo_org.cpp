/*
 * Loads the demo organisation into one JSON object, the main file first and the section files
 * merged into it in turn, and applies the run's account changes to that object. The files are only
 * read, so the changes last as long as the object does. Lookup, password change and removal share
 * one search and so agree on which entry a name means.
 */
#include "tl_corvane_demo_org.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <dlfcn.h>

namespace corvane {

namespace {

QString libraryFolder()
{
    // dladdr finds the loaded file that holds this function's own address, which gives the
    // library's folder and not that of the program using it.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&libraryFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    // An unreadable file, malformed JSON and a top-level array all end as an empty object, which
    // changes nothing when merged.
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void mergeSection(QJsonObject &data, const QJsonObject &section)
{
    for (auto entry = section.begin(); entry != section.end(); ++entry) {
        // The merge goes one level deep. Arrays [1] and [2] become [1, 2], while {"a": 1} and
        // {"a": 2} become {"a": 2}, since a member is replaced whole. Where the kinds differ, the
        // later file's value wins.
        const QJsonValue existing = data.value(entry.key());
        if (existing.isArray() && entry.value().isArray()) {
            QJsonArray merged = existing.toArray();
            for (const QJsonValue &element : entry.value().toArray())
                merged.append(element);
            data.insert(entry.key(), merged);
        } else if (existing.isObject() && entry.value().isObject()) {
            QJsonObject merged = existing.toObject();
            const QJsonObject added = entry.value().toObject();
            for (auto member = added.begin(); member != added.end(); ++member)
                merged.insert(member.key(), member.value());
            data.insert(entry.key(), merged);
        } else {
            data.insert(entry.key(), entry.value());
        }
    }
}

} // namespace

DemoOrganisation DemoOrganisation::loadBesideLibrary()
{
    const QString folder = libraryFolder();
    return folder.isEmpty() ? DemoOrganisation() : fromFolder(folder);
}

DemoOrganisation DemoOrganisation::fromFolder(const QString &folder)
{
    DemoOrganisation organisation;
    organisation.m_data = readObject(folder + QStringLiteral("/corvane_demo.json"));
    // Without a main file no section file is read and the asset folder stays empty.
    if (organisation.m_data.isEmpty())
        return organisation;
    organisation.m_assetFolder = folder + QStringLiteral("/corvane_demo");
    const QDir sections(organisation.m_assetFolder);
    const QStringList names = sections.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        mergeSection(organisation.m_data, readObject(sections.filePath(name)));
    return organisation;
}

namespace {

int accountIndex(const QJsonArray &accounts, const QString &name)
{
    for (int index = 0; index < accounts.size(); ++index) {
        const QString entry = accounts.at(index).toObject().value(QLatin1String("account")).toString();
        // The first match counts. An empty name finds nothing, not even an entry without an
        // account name.
        if (!name.isEmpty() && entry.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace

QJsonObject DemoOrganisation::account(const QString &name) const
{
    const QJsonArray accounts = m_data.value(QLatin1String("accounts")).toArray();
    const int index = accountIndex(accounts, name);
    return index < 0 ? QJsonObject() : accounts.at(index).toObject();
}

void DemoOrganisation::setAccountPassword(const QString &name, const QString &password)
{
    QJsonArray accounts = m_data.value(QLatin1String("accounts")).toArray();
    const int index = accountIndex(accounts, name);
    if (index < 0)
        return;
    QJsonObject entry = accounts.at(index).toObject();
    entry.insert(QStringLiteral("password"), password);
    // The JSON classes hand out copies, so the entry must go back into the array and the array
    // into m_data, or the new password is lost.
    accounts.replace(index, entry);
    m_data.insert(QStringLiteral("accounts"), accounts);
}

void DemoOrganisation::removeAccount(const QString &name)
{
    QJsonArray accounts = m_data.value(QLatin1String("accounts")).toArray();
    const int index = accountIndex(accounts, name);
    if (index < 0)
        return;
    accounts.removeAt(index);
    m_data.insert(QStringLiteral("accounts"), accounts);
}

} // namespace corvane

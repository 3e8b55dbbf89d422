#include "tl_corvane_demo_org.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <dlfcn.h>

namespace corvane {

namespace {

QString libraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&libraryFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

DemoOrganisation DemoOrganisation::loadBesideLibrary()
{
    const QString folder = libraryFolder();
    if (folder.isEmpty())
        return DemoOrganisation();
    QFile file(folder + QStringLiteral("/corvane_demo.json"));
    if (!file.open(QIODevice::ReadOnly))
        return DemoOrganisation();
    DemoOrganisation organisation;
    organisation.m_data = QJsonDocument::fromJson(file.readAll()).object();
    return organisation;
}

QJsonObject DemoOrganisation::account(const QString &name) const
{
    const QJsonArray accounts = m_data.value(QLatin1String("accounts")).toArray();
    for (const QJsonValue &entry : accounts) {
        const QJsonObject account = entry.toObject();
        if (!name.isEmpty() && account.value(QLatin1String("account")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return account;
    }
    return QJsonObject();
}

} // namespace corvane

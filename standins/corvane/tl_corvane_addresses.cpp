#include "tl_corvane_feature.h"
#include "tl_corvane_web_host.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

// The service's addresses: page and API addresses from the demo data, the
// library's cache folder and the domain table the client hands over.
class AddressesFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetUrlByType"] = [this](const Call &call) {
            QJsonObject urls = m_pageUrls.isEmpty() ? state().organisation.pageUrls() : m_pageUrls;
            // The pages the web side serves name it once it listens, unless a test set the addresses.
            if (m_pageUrls.isEmpty())
                nameTheHost(urls, QStringLiteral("web_host_pages"));
            QJsonObject reply;
            const QJsonArray types = call.request.value(QLatin1String("type_arr")).toArray();
            for (const QJsonValue &type : types)
                reply.insert(type.toString(), urls.value(type.toString()).toString());
            return Outcome{reply, {}};
        };
        handlers["GetTolvarenApiUrl"] = [this](const Call &) {
            QJsonObject reply = m_apiUrls.isEmpty() ? state().organisation.apiUrls() : m_apiUrls;
            // The APIs and pages the web side serves name it once it listens, unless a test set the addresses.
            if (m_apiUrls.isEmpty())
                nameTheHost(reply, QStringLiteral("web_host_paths"));
            reply.insert(QStringLiteral("online_token"), state().signedIn.isEmpty()
                                                             ? QString()
                                                             : QStringLiteral("demo-session-%1").arg(state().sessions));
            return Outcome{reply, {}};
        };
        handlers["GetCacheFolderPath"] = [this](const Call &) {
            QJsonObject reply;
            // An existing folder; callers append file names to it directly.
            const QString folder = state().cacheFolder();
            if (!folder.isEmpty())
                QDir().mkpath(folder);
            reply.insert(QStringLiteral("folder_path"), folder);
            return Outcome{reply, {}};
        };
        handlers["GetIPAddrByDomain"] = [this](const Call &call) {
            QJsonObject reply;
            reply.insert(QStringLiteral("ip"), m_addresses.value(call.request.value(QLatin1String("domain")).toString()));
            return Outcome{reply, {}};
        };
        handlers["SetDNSInfo"] = [this](const Call &call) {
            const QJsonArray entries = call.request.value(QLatin1String("dns_arr")).toArray();
            for (const QJsonValue &entry : entries) {
                const QJsonObject pair = entry.toObject();
                m_addresses.insert(pair.value(QLatin1String("domain")).toString(), pair.value(QLatin1String("ip")).toString());
            }
            return Outcome();
        };
    }

    void reset() override
    {
        m_addresses.clear();
        m_pageUrls = QJsonObject();
        m_apiUrls = QJsonObject();
    }

    // For tests: {"op":"addresses.set", "page_urls":{...}, "api_urls":{...}}
    // names other page and API addresses until the next reset.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("addresses.set"))
            return std::nullopt;
        m_pageUrls = request.value(QLatin1String("page_urls")).toObject();
        m_apiUrls = request.value(QLatin1String("api_urls")).toObject();
        return Outcome{QJsonObject{{QStringLiteral("ok"), true}}, {}};
    }

private:
    // The addresses of the demo section named (key -> path) on the web host's origin, while it listens.
    void nameTheHost(QJsonObject &addresses, const QString &section) const
    {
        const QString origin = WebHost::instance().origin();
        if (origin.isEmpty())
            return;
        const QJsonObject paths = state().organisation.section(section).toObject();
        for (auto path = paths.begin(); path != paths.end(); ++path)
            addresses.insert(path.key(), origin + path.value().toString());
    }

    QHash<QString, QString> m_addresses; // SetDNSInfo: domain -> address
    QJsonObject m_pageUrls; // set by a test, else the demo's
    QJsonObject m_apiUrls;
};

CORVANE_FEATURE(AddressesFeature);

} // namespace

} // namespace corvane

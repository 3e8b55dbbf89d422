#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kTipAttachPercentageSlot = 75;
constexpr int kTipAttachStatusSlot = 76;
constexpr int kTaskReportAttachStatusSlot = 183;
constexpr int kTaskReportAttachPercentageSlot = 184;
// Time between the progress steps of a download.
constexpr int kStepMs = 40;

// The files of submitted reports: the demo data names, by download address,
// which asset of its folder stands for the file; files attached in this run
// are kept by the task reports area. A download copies the asset
// into the library's cache folder under the answered form's bare file name;
// a look-up finds it there. Tip and task reports differ in their ids, their
// events and the status that means success (a tip's 0, a task's 1).
class ReportFilesFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetTipAttachFilePath"] = [this](const Call &call) { return lookUp(call.request, true); };
        handlers["GetTaskMReportAttachFilePath"] = [this](const Call &call) { return lookUp(call.request, false); };
        handlers["DownloadTipAttachFile"] = [this](const Call &call) { return download(call.request, true); };
        handlers["DownloadTaskMReportAttachFile"] = [this](const Call &call) { return download(call.request, false); };
        handlers["GetTipReportAttachFileCachePath"] = [this](const Call &call) {
            QJsonObject reply;
            const QString cache = state().cacheFolder();
            const QString name = call.request.value(QLatin1String("file_name")).toString();
            reply.insert(QStringLiteral("file_path"), cache.isEmpty() ? QString() : cache + keptName(name));
            return Outcome{reply, {}};
        };
    }

    void reset() override
    {
        m_nextHttpId = 0;
        m_failNext = false;
    }

    // "report_files.fail_next": the next download ends with a failed status.
    // (A download without http_id is scripted as any reply is.)
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        (void)request;
        if (op != QLatin1String("report_files.fail_next"))
            return std::nullopt;
        m_failNext = true;
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    // The name the cache keeps: separators and control characters become "_".
    static QString keptName(QString name)
    {
        for (QChar &c : name)
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                c = QLatin1Char('_');
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = QStringLiteral("_");
        return name;
    }

    QString cachedPath(const QJsonObject &request) const
    {
        const QString cache = state().cacheFolder();
        return cache.isEmpty() ? QString()
                               : cache + keptName(request.value(QLatin1String("file_name")).toString());
    }

    QString assetOf(const QString &url) const
    {
        const QJsonArray files = state().organisation.section(QStringLiteral("report_files")).toArray();
        for (const QJsonValue &entry : files) {
            const QJsonObject file = entry.toObject();
            if (file.value(QLatin1String("url")).toString() == url)
                return state().organisation.assetFolder() + QLatin1Char('/') +
                       file.value(QLatin1String("asset")).toString();
        }
        return QString();
    }

    Outcome lookUp(const QJsonObject &request, bool tip) const
    {
        const QString path = cachedPath(request);
        const bool found = !path.isEmpty() && QFileInfo(path).isFile();
        QJsonObject reply;
        if (tip)
            reply.insert(QStringLiteral("http_id"), 0);
        reply.insert(QStringLiteral("file_path"), found ? path : QString());
        reply.insert(QStringLiteral("file_status"), found ? 0 : 1);
        return Outcome{reply, {}};
    }

    // Copies the asset, or a file a report submitted in this run attached, as
    // an owner-only file without any execute bit; false when there is none.
    bool fetch(const QString &url, const QString &target) const
    {
        if (target.isEmpty())
            return false;
        const auto uploaded = state().uploadedReportFiles.constFind(url);
        const QString asset = assetOf(url);
        if (uploaded == state().uploadedReportFiles.cend() && (asset.isEmpty() || !QFileInfo(asset).isFile()))
            return false;
        if (uploaded != state().uploadedReportFiles.cend())
            return WriteFolderFile(target, uploaded.value());
        return CopyToFolderFile(asset, target);
    }

    Outcome download(const QJsonObject &request, bool tip)
    {
        const bool fail = m_failNext;
        m_failNext = false;
        Outcome outcome;
        const qint64 httpId = ++m_nextHttpId;
        outcome.reply.insert(QStringLiteral("http_id"), QJsonValue(httpId));
        outcome.reply.insert(QStringLiteral("file_path"), QString());
        outcome.reply.insert(QStringLiteral("file_status"), 1);

        QJsonObject ids;
        ids.insert(QStringLiteral("http_id"), QJsonValue(httpId));
        ids.insert(QStringLiteral("group_id"), QJsonValue(idValue(request.value(QLatin1String("group_id")))));
        if (tip) {
            ids.insert(QStringLiteral("tip_id"), QJsonValue(idValue(request.value(QLatin1String("tip_id")))));
        } else {
            ids.insert(QStringLiteral("taskm_id"), QJsonValue(idValue(request.value(QLatin1String("taskm_id")))));
            ids.insert(QStringLiteral("task_id"), QJsonValue(idValue(request.value(QLatin1String("task_id")))));
        }
        const QString target = cachedPath(request);
        const bool fetched = !fail && fetch(request.value(QLatin1String("url")).toString(), target);
        if (fetched) {
            for (int percentage : {1, 50, 100}) {
                QJsonObject progress = ids;
                progress.insert(QStringLiteral("percentage"), percentage);
                outcome.events.push_back(
                    Event{tip ? kTipAttachPercentageSlot : kTaskReportAttachPercentageSlot, compactText(progress),
                          kStepMs});
            }
        }
        QJsonObject status = ids;
        const int success = tip ? 0 : 1;
        status.insert(QStringLiteral("status"), fetched ? success : 1 - success);
        status.insert(QStringLiteral("file_path"), fetched ? target : QString());
        if (!tip)
            status.insert(QStringLiteral("file_name"), request.value(QLatin1String("file_name")));
        outcome.events.push_back(
            Event{tip ? kTipAttachStatusSlot : kTaskReportAttachStatusSlot, compactText(status), kStepMs});
        return outcome;
    }

    qint64 m_nextHttpId = 0;
    bool m_failNext = false;
};

CORVANE_FEATURE(ReportFilesFeature);

} // namespace

} // namespace corvane

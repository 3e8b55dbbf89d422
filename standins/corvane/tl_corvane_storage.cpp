#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>

namespace corvane {

namespace {

// The media the signed-in account keeps per group: the demo data gives each
// group a kind and a size, sign-in writes a file of that size into the
// group's media folder, the storage reply reports what the folders hold and
// clearing deletes the folders of the groups named.
class StorageFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetStorage"] = [this](const Call &) { return Outcome{storageReply(), {}}; };
        handlers["ClearStorage"] = [this](const Call &call) {
            for (const char *list : {"per_group_arr", "org_group_arr", "spe_group_arr"}) {
                for (const QJsonValue &id : call.request.value(QLatin1String(list)).toArray()) {
                    // The folder is built from the number alone, so it stays in place.
                    const QString folder = state().groupMediaFolder(idValue(id));
                    if (!folder.isEmpty())
                        QDir(folder).removeRecursively();
                }
            }
            return Outcome();
        };
    }

    void signedIn(std::vector<Event> &) override
    {
        for (const QJsonValue &entry : groups()) {
            const QJsonObject group = entry.toObject();
            const QString folder = state().groupMediaFolder(idValue(group.value(QLatin1String("group_id"))));
            if (folder.isEmpty() || !QDir().mkpath(folder))
                continue;
            WriteFolderFile(folder + QStringLiteral("demo-media.bin"), QByteArray(group.value(QLatin1String("file_size")).toInt(), 'm'));
        }
    }

private:
    QJsonArray groups() const
    {
        return state().organisation.section(QStringLiteral("storage")).toObject().value(state().account()).toArray();
    }

    QJsonObject storageReply() const
    {
        QJsonObject lists{{"per_group_arr", QJsonArray()}, {"org_group_arr", QJsonArray()}, {"spe_group_arr", QJsonArray()}};
        for (const QJsonValue &entry : groups()) {
            const QJsonObject group = entry.toObject();
            const qint64 id = idValue(group.value(QLatin1String("group_id")));
            const QString list = group.value(QLatin1String("kind")).toString() + QStringLiteral("_group_arr");
            if (!lists.contains(list))
                continue;
            QJsonArray elements = lists.value(list).toArray();
            elements.append(QJsonObject{{"group_id", id},
                                        {"group_name", group.value(QLatin1String("group_name")).toString()},
                                        {"file_size", folderSize(state().groupMediaFolder(id))}});
            lists.insert(list, elements);
        }
        return lists;
    }

    static double folderSize(const QString &folder)
    {
        qint64 total = 0;
        if (folder.isEmpty())
            return 0;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            total += files.fileInfo().size();
        }
        return static_cast<double>(total);
    }
};

CORVANE_FEATURE(StorageFeature);

} // namespace

} // namespace corvane

#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"
#include "tl_corvane_json.h"
#include "tl_corvane_media_folders.h"
#include "tl_corvane_safety_news.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

#include <deque>

namespace corvane {

namespace {

constexpr int kNoticeDownloadPercentageSlot = 104;
constexpr int kNoticeDownloadStateSlot = 105;
constexpr int kStepMs = 100; // between the events of one request, so that a person sees each

// One send export: the notice kind it keeps and its result and percentage slots.
struct SendKind
{
    const char *exportName;
    int noticeType;
    int resultSlot;
    int percentageSlot; // 0: no upload progress
    bool sharesPost = false; // a channel post shared into the group
};

constexpr SendKind kSendKinds[] = {
    {"TextNoticeSend", 1, 83, 0},       {"AudioNoticeSend", 2, 86, 85},    {"VideoNoticeSend", 3, 89, 88},
    {"PictureNoticeSend", 4, 92, 91},   {"FileNoticeSend", 5, 95, 94},     {"LocationSend", 7, 79, 0},
    {"SmsSend", 19, 81, 0},             {"EmailSend", 20, 82, 0},          {"ExternalMessageSend", 213, 107, 0},
    {"ForwardNews", 1, 101, 0, true},   {"ForwardCalendar", 1, 100, 0, true},
};

// An external message names its subject, not its text, as the last notice.
constexpr int kExternalMessageType = 213;

// The request keys a notice keeps as its content (the history page's keys;
// "recver_type" is spelled "recever_type" there).
constexpr const char *kContentKeys[] = {"msg",        "sender_type",   "recver_list",   "member_list", "file_name",
                                        "file_size",  "file_duration", "latitude",      "longtitude",  "email_title",
                                        "email_context", "scope",      "incognito_flag", "external_message",
                                        "src_group_id", "src_sql_id", "forward_msg", "news_id"};

// The notice sends of a group, its shares of channel posts and the
// downloads of what they sent. A send keeps the notice in the notice store
// (its store id is the reply's db_seq_id, or the request's sql_id on a
// resend; a media send keeps a copy of
// the file), then delivers the upload percentages of a media notice and the
// result. The result is 1 unless a test scripted the next one of the export.
// A download writes the kept copy into the group's media folder, a save-as to
// the path asked for (not over an existing file unless told to).
class NoticeSendsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        for (const SendKind &kind : kSendKinds)
            handlers[kind.exportName] = [this, kind](const Call &call) { return send(kind, call); };
        handlers["StartDownloadNotice"] = [this](const Call &call) { return download(call, false); };
        handlers["SaveAsFileNotice"] = [this](const Call &call) { return download(call, true); };
    }

    void reset() override
    {
        m_nextResults.clear();
        m_lastHttpId = 0;
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        if (op == QLatin1String("notices.clock")) {
            state().notices.pinClock(static_cast<qint64>(request.value(QLatin1String("time_ms")).toDouble()));
            return Outcome{reply, {}};
        }
        if (op == QLatin1String("notices.next_result")) {
            m_nextResults[request.value(QLatin1String("export")).toString()].push_back(
                request.value(QLatin1String("result")).toInt());
            return Outcome{reply, {}};
        }
        if (op == QLatin1String("notices.list")) {
            QJsonArray notices;
            for (const NoticeStore::Entry &entry :
                 state().notices.notices(idValue(request.value(QLatin1String("group_id"))))) {
                QJsonObject notice = entry.notice;
                notice.insert(QStringLiteral("stored_file"), entry.storedFile);
                notices.append(notice);
            }
            reply.insert(QStringLiteral("notices"), notices);
            return Outcome{reply, {}};
        }
        return std::nullopt;
    }

private:
    int nextResult(const char *exportName)
    {
        std::deque<int> &scripted = m_nextResults[QLatin1String(exportName)];
        if (scripted.empty())
            return 1;
        const int result = scripted.front();
        scripted.pop_front();
        return result;
    }

    qint64 userId() const
    {
        return idValue(state().signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    }

    // The service's copy of a file sent into a group, beside the client's data.
    QString keepCopy(qint64 groupId, qint64 sqlId, const QString &source) const
    {
        const QString name = QFileInfo(source).fileName();
        if (state().dataFolder().isEmpty() || !isBareFileName(name) || !QFileInfo(source).isFile())
            return QString();
        const QString folder = QStringLiteral("%1/CorvaneServer/%2/%3").arg(state().dataFolder()).arg(groupId).arg(sqlId);
        QDir().mkpath(folder);
        const QString copy = folder + QLatin1Char('/') + name;
        return CopyToFolderFile(source, copy) ? copy : QString();
    }

    // The subject of the post a share names: a channel's post by its news
    // id, else the notice of its store id that showed it (a share kept in
    // this run, or one of the demo history's posts).
    QString sharedPostSubject(const QJsonObject &request) const
    {
        const qint64 newsId = idValue(request.value(QLatin1String("news_id")));
        if (newsId != 0)
            return postSubject(state(), newsId);
        const qint64 sqlId = idValue(request.value(QLatin1String("sql_id")));
        if (const NoticeStore::Entry *kept = state().notices.findInAnyGroup(sqlId))
            return kept->notice.value(QLatin1String("shared_post_subject")).toString();
        return state().historyPostSubject ? state().historyPostSubject(sqlId) : QString();
    }

    Outcome send(const SendKind &kind, const Call &call)
    {
        const QJsonObject &request = call.request;
        const qint64 groupId = idValue(request.value(QLatin1String("group_id")));
        // A post's forward names the post's own id; only its resend flag tells a resend.
        const bool resend = request.contains(QLatin1String("is_resend"))
                                ? request.value(QLatin1String("is_resend")).toVariant().toBool()
                                : request.contains(QLatin1String("sql_id"));
        const qint64 sqlId = resend ? idValue(request.value(QLatin1String("sql_id"))) : call.dbSeqId;
        const int result = nextResult(kind.exportName);
        NoticeStore &store = state().notices;
        const qint64 serverTime = store.serverTime();
        qint64 noticeId = 0;
        if (result == 1) {
            noticeId = store.nextNoticeId();
            QJsonObject notice;
            for (const char *key : kContentKeys)
                if (request.contains(QLatin1String(key)))
                    notice.insert(QLatin1String(key), request.value(QLatin1String(key)));
            notice.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
            notice.insert(QStringLiteral("notice_id"), QJsonValue(noticeId));
            notice.insert(QStringLiteral("notice_type"), kind.noticeType);
            notice.insert(QStringLiteral("send_time"), QJsonValue(serverTime));
            notice.insert(QStringLiteral("sender_id"), QJsonValue(userId()));
            const QString name = request.value(QLatin1String("sender_name")).toString();
            notice.insert(QStringLiteral("sender_name"),
                          name.isEmpty() ? state().signedIn.value(QLatin1String("my_account")).toObject().value(QLatin1String("user_name")).toString()
                                         : name);
            notice.insert(QStringLiteral("recever_type"), request.value(QLatin1String("recver_type")).toInt());
            const QString source = request.value(QLatin1String("send_file_path")).toString();
            if (!source.isEmpty())
                notice.insert(QStringLiteral("file_path"), source);
            QString lineText = notice.value(QLatin1String("msg")).toString();
            if (kind.sharesPost) {
                // Kept with the notice, so that sharing it on names the post too.
                const QString subject = sharedPostSubject(request);
                notice.insert(QStringLiteral("shared_post_subject"), subject);
                const QString words = request.value(QLatin1String("forward_msg")).toString();
                lineText = words.trimmed().isEmpty() ? subject : words;
            }
            store.keep(groupId, notice, state().account(), source.isEmpty() ? QString() : keepCopy(groupId, sqlId, source));
            if (kind.noticeType != kExternalMessageType)
                store.noteOwnLast(groupId, QJsonObject{{"msg_type", kind.noticeType},
                                                       {"status_code", 0},
                                                       {"msg_info", lineText},
                                                       {"sender_id", QJsonValue(userId())},
                                                       {"sender_name", notice.value(QLatin1String("sender_name"))},
                                                       {"last_timestamp", QJsonValue(serverTime)}});
        }

        std::vector<Event> events;
        int delay = 0;
        if (kind.percentageSlot != 0) {
            for (int percentage : {2, 40, 100}) {
                QJsonObject progress;
                progress.insert(QStringLiteral("seq_id"), QJsonValue(call.reqSeqId));
                progress.insert(QStringLiteral("percentage"), percentage);
                events.push_back(Event{kind.percentageSlot, compactText(progress), delay += kStepMs});
            }
        }
        QJsonObject answer;
        answer.insert(QStringLiteral("result"), result);
        answer.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        answer.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        answer.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        answer.insert(QStringLiteral("notice_id"), QJsonValue(noticeId));
        answer.insert(QStringLiteral("server_time"), QJsonValue(serverTime));
        answer.insert(QStringLiteral("msg"), request.value(QLatin1String("msg")).toString());
        events.push_back(Event{kind.resultSlot, compactText(answer), delay + 3 * kStepMs});
        return Outcome{QJsonObject(), events};
    }

    Outcome download(const Call &call, bool saveAs)
    {
        const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
        const qint64 sqlId = idValue(call.request.value(QLatin1String("sql_id")));
        const NoticeStore::Entry *entry = state().notices.find(groupId, sqlId);
        const QString fileName = entry ? entry->notice.value(QLatin1String("file_name")).toString() : QString();
        QString target;
        if (saveAs) {
            target = call.request.value(QLatin1String("save_as_path")).toString();
            if (QFileInfo::exists(target) && !call.request.value(QLatin1String("over_wrte")).toBool())
                target.clear();
        } else {
            target = groupMediaPath(state(), groupId, fileName);
        }
        const bool written =
            entry && !entry->storedFile.isEmpty() && !target.isEmpty() && CopyToFolderFile(entry->storedFile, target);

        std::vector<Event> events;
        int delay = 0;
        if (written) {
            for (int percentage : {3, 50, 100}) {
                QJsonObject progress;
                progress.insert(QStringLiteral("group_id"), QJsonValue(groupId));
                progress.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
                progress.insert(QStringLiteral("percentage"), percentage);
                events.push_back(Event{kNoticeDownloadPercentageSlot, compactText(progress), delay += kStepMs});
            }
        }
        QJsonObject end;
        end.insert(QStringLiteral("result"), written ? 1 : 0);
        end.insert(QStringLiteral("group_id"), QJsonValue(groupId));
        end.insert(QStringLiteral("sql_id"), QJsonValue(sqlId));
        end.insert(QStringLiteral("file_name"), fileName);
        end.insert(QStringLiteral("file_path"), written ? target : QString());
        events.push_back(Event{kNoticeDownloadStateSlot, compactText(end), delay + kStepMs});

        QJsonObject reply;
        reply.insert(QStringLiteral("http_id"), QJsonValue(++m_lastHttpId));
        return Outcome{reply, events};
    }

    QHash<QString, std::deque<int>> m_nextResults; // export -> scripted results, oldest first
    qint64 m_lastHttpId = 0;
};

CORVANE_FEATURE(NoticeSendsFeature);

} // namespace

} // namespace corvane

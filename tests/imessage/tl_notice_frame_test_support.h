#pragma once

// What the tests of a group's notice area share: a signed-in session against
// the stand-in, the workspace that sets the area up, the stand-in's requests
// and the boxes the area shows.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_info_frame.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_online_state.h"
#include "tl_pane_fed.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class NoticeAreaSession
{
public:
    // Signs in as the demo user once per test program.
    bool Start()
    {
        if (!stand_in.isLoaded())
            return false;
        controller = BLLController::GetInstance();
        BllTLLogicInitStructIn init;
        init.file_path = data.path();
        if (controller->BllTLLogicInit(init) != 0)
            return false;
        SetOnlineCheck([] { return true; });
        return signInAsDemoUser(controller);
    }

    // A group state the stand-in does not hold; the tests choose its fields.
    static MessageGroupStateInfoStruct State(qint64 groupId, quint8 role)
    {
        MessageGroupStateInfoStruct state;
        state.group_id = groupId;
        state.group_name = QStringLiteral("Test Group");
        state.role_type = role;
        state.nick_name = QStringLiteral("Alex Moreno");
        return state;
    }

    // The stand-in's own state of one of the demo groups.
    MessageGroupStateInfoStruct DemoState(quint64 groupId)
    {
        MessageGroupStateInfoStruct state;
        controller->BllGetNoticeGroupStateInfo(groupId, &state);
        return state;
    }

    // The workspace with its notice area set up for the state.
    static std::unique_ptr<TLMessageInfoFrame> Workspace(const MessageGroupStateInfoStruct &state)
    {
        auto workspace = std::make_unique<TLMessageInfoFrame>(nullptr);
        workspace->resize(800, 600);
        workspace->SetGroupInfo(state);
        workspace->InitNoticeFrame();
        workspace->show();
        return workspace;
    }

    // Once the conversation (the group's own, -1, or a private chat's) has
    // asked for its first page, on a timer, and shown it, with the single
    // shots after its feed.
    static bool FirstPageShown(const TLMessageNoticeInfoFrame *frame, qint64 key = -1)
    {
        const TLMessageChatInfoFrame *view = frame ? frame->ChatFrame(key) : nullptr;
        return view && QTest::qWaitFor([view] { return PaneFed(*view); }, kSlowWaitMs) && WaitPastTimer(kAfterFeedMs) &&
               PaneFed(*view);
    }
    // Once what the stand-in delivered has been handled and every
    // conversation of the area has shown the pages it asked for, asking
    // nothing more meanwhile.
    bool AreaSettled(const TLMessageNoticeInfoFrame *frame)
    {
        const auto shown = [frame] {
            for (qint64 key : frame->ChatKeys())
                if (const TLMessageChatInfoFrame *view = frame->ChatFrame(key); view && view->IsRequestPending())
                    return false;
            return true;
        };
        // The request log is read only once the pages are shown: read while
        // their rows come, it would hold them back.
        const QDeadlineTimer deadline(kSlowWaitMs);
        const auto left = [&deadline] { return int(deadline.remainingTime()); };
        for (int round = 0; round < kQuietRounds; ++round) {
            stand_in.drain();
            if (!PostedEventsHandled(3, left()) || !QTest::qWaitFor(shown, left()))
                return false;
            const int asked = stand_in.requests().size();
            stand_in.drain();
            if (!PostedEventsHandled(3, left()))
                return false;
            if (shown() && stand_in.requests().size() == asked)
                return true;
        }
        return shown();
    }
    // Delivers the event through its slot; answers once the area has handled it.
    bool Deliver(const TLMessageNoticeInfoFrame *frame, int slot, const QJsonObject &event)
    {
        stand_in.inject(slot, {QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact))});
        return AreaSettled(frame);
    }
    // The workspace once its conversation has shown its first history page.
    static std::unique_ptr<TLMessageInfoFrame> ShownWorkspace(const MessageGroupStateInfoStruct &state)
    {
        std::unique_ptr<TLMessageInfoFrame> workspace = Workspace(state);
        return FirstPageShown(workspace->NoticeFrame()) ? std::move(workspace) : nullptr;
    }

    QJsonArray RequestsOf(const QString &exportName)
    {
        QJsonArray found;
        for (const QJsonValue &request : stand_in.requests())
            if (request.toObject().value(QLatin1String("export")).toString() == exportName)
                found << request;
        return found;
    }
    int CountOf(const QString &exportName) { return RequestsOf(exportName).size(); }
    // The last request of the export, parsed.
    QJsonObject LastOf(const QString &exportName)
    {
        const QJsonArray all = RequestsOf(exportName);
        if (all.isEmpty())
            return QJsonObject();
        return QJsonDocument::fromJson(all.last().toObject().value(QLatin1String("text")).toString().toUtf8()).object();
    }

    // The next result of the export is the given one.
    void ScriptResult(const QString &exportName, int result)
    {
        stand_in.control(QJsonObject{{"op", "notices.next_result"}, {"export", exportName}, {"result", result}});
    }
    // The next call of the export is not taken: no sequence id, no events.
    void ScriptRefusal(const QString &exportName)
    {
        stand_in.scriptReplyAlone(exportName, "{}");
    }
    void PinClock(qint64 timeMs) { stand_in.control(QJsonObject{{"op", "notices.clock"}, {"time_ms", double(timeMs)}}); }
    QJsonArray StoredNotices(qint64 groupId)
    {
        return stand_in.control(QJsonObject{{"op", "notices.list"}, {"group_id", double(groupId)}})
            .value(QLatin1String("notices"))
            .toArray();
    }

    static QString TimeText(qint64 timeMs)
    {
        return QDateTime::fromMSecsSinceEpoch(timeMs).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    }

    QString CacheFolder()
    {
        QString folder;
        controller->BllGetCacheFolderPath(&folder);
        return folder;
    }

    CorvaneStandIn stand_in;
    BLLController *controller = nullptr;
    QTemporaryDir data;
};

// Writes the file into the folder; answers its path (empty when not written).
inline QString WriteFileIn(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    const QString path = folder.path() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// The row of the notice in a conversation of the area, or null.
inline TLMessageChatInfoItem *RowOf(const TLMessageNoticeInfoFrame *frame, qint64 key, qint64 sql)
{
    const TLMessageChatInfoFrame *view = frame->ChatFrame(key);
    return view ? view->ChatInfo()->Row(sql) : nullptr;
}

// Rows of the notice per conversation of the area, "key:side" (3 centred) in key order.
inline QString RowsOf(const TLMessageNoticeInfoFrame *frame, qint64 sql)
{
    QList<qint64> keys = frame->ChatKeys();
    std::sort(keys.begin(), keys.end());
    QStringList rows;
    for (qint64 key : keys)
        if (TLMessageChatInfoItem *row = RowOf(frame, key, sql))
            rows << QStringLiteral("%1:%2").arg(key).arg(row->Side());
    return rows.join(QLatin1Char(' '));
}

// The texts ("title: text") of the message boxes on screen; closes them.
inline QStringList TakeShownBoxes()
{
    QStringList texts;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (qobject_cast<UI_MessageBoxModal *>(window) || qobject_cast<UI_MessageBox *>(window)) {
            const auto *view = window->findChild<TLTextHighlyAdaptive *>();
            texts << window->windowTitle() + QStringLiteral(": ") + (view ? view->toPlainText() : QString());
            window->close();
            window->deleteLater();
        }
    }
    return texts;
}

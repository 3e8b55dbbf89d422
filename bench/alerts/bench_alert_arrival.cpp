#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "tl_alert_popup_message_box.h"
#include "tl_alert_sound.h"
#include "tl_audio_out_put.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_bench_statistics.h"
#include "tl_corvane_stand_in.h"
#include "tl_message_alert_info.h"
#include "tl_sound_bench_main.h"
#include "tl_visible_popups.h"
#include "tl_wav_header.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// How long an incoming alert takes to reach the user: from the moment the
// GUI thread starts on the queued alert signal (a probe connected before
// the presenter) to the later of the pop-up's first paint flushed to the X
// server and the siren's first samples taken by every output device.
// Floor, in the same run: one bare frameless stay-on-top dialog of the
// pop-up's size shown until painted, plus one bare output per device. The
// alert comes idle and with open conversations of 10,000 notices in all.

namespace {

constexpr int kAlertInfoSlot = 62;
constexpr qint64 kBoundMs = 5000;

QString AlertEvent(qint64 alertId)
{
    const QJsonObject event{{"group_id", 810002}, {"alert_id", alertId}, {"alert_type", "Lockdown"},
                            {"sender_id", 100002}, {"sender_name", "Jamie Chen"}, {"send_time", 1700000000000LL},
                            {"sound_type", 12}, {"need_play", true}};
    return QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

// Notes when a window of the watched kind has painted; the time is taken
// once the X server has the result.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool(QObject *)> watched) : m_watched(std::move(watched))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() && m_watched(static_cast<QWidget *>(object)->window()))
            painted = true;
        return false;
    }

private:
    std::function<bool(QObject *)> m_watched;
};

// Runs the event loop until both have happened; the time of the later one,
// or a negative value past the bound.
qint64 WaitForPaintAndPulls(const QElapsedTimer &clock, PaintWatch &paint, const std::function<bool()> &pulledAll)
{
    qint64 painted = -1;
    qint64 pulled = -1;
    while (clock.elapsed() < kBoundMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (painted < 0 && paint.painted) {
            QApplication::sync();
            painted = clock.nsecsElapsed();
        }
        if (pulled < 0 && pulledAll())
            pulled = clock.nsecsElapsed();
        if (painted >= 0 && pulled >= 0)
            return std::max(painted, pulled);
    }
    return -1;
}

// Open conversations holding this many notices in all, one of them the
// alert's group.
constexpr int kLoadedNotices = 10000;
constexpr int kConversations = 4;

NoticeInfoStruct TextNotice(qint64 groupId, qint64 id)
{
    NoticeInfoStruct notice;
    notice.group_id = groupId;
    notice.notice_id = 800000 + id;
    notice.sql_id = id;
    notice.notice_type = 1;
    notice.send_time = 1700000000000LL + id * 30000;
    notice.sender_id = id % 3 == 0 ? 100001 : 100002;
    notice.sender_name = id % 3 == 0 ? QStringLiteral("Alex Moreno") : QStringLiteral("Jamie Chen");
    notice.msg = QStringLiteral("Notice %1: the buses leave from the north gate today.").arg(id);
    return notice;
}

std::vector<std::unique_ptr<TLMessageChatInfo>> OpenConversations()
{
    std::vector<std::unique_ptr<TLMessageChatInfo>> conversations;
    qint64 id = 0;
    for (int index = 0; index < kConversations; ++index) {
        auto conversation = std::make_unique<TLMessageChatInfo>();
        conversation->resize(600, 800);
        conversation->show();
        conversation->ShowPendingItems(true);
        const qint64 groupId = index == 0 ? 810002 : 810010 + index;
        for (int row = 0; row < kLoadedNotices / kConversations; ++row) {
            const NoticeInfoStruct notice = TextNotice(groupId, ++id);
            conversation->onAddMsgInfo(true, notice.sender_id == 100001 ? 2 : 1, notice);
        }
        conversation->ShowPendingItems(false);
        conversation->ScrollArea()->ScrollToBottom();
        conversations.push_back(std::move(conversation));
    }
    // Settled, as conversations a user has open are.
    QElapsedTimer settling;
    settling.start();
    const auto layingOut = [&conversations] {
        return std::any_of(conversations.begin(), conversations.end(),
                           [](const auto &conversation) { return conversation->Canvas()->IsLayingOut(); });
    };
    while ((layingOut() || settling.elapsed() < 1000) && settling.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return conversations;
}

// Argument 1: with the open conversations.
void BM_AlertArrival(benchmark::State &state)
{
    const auto conversations = state.range(0) ? OpenConversations() : decltype(OpenConversations())();
    CorvaneStandIn standIn;
    QElapsedTimer clock;
    bool started = false;
    // Connected before the presenter, so it runs first on the queued signal.
    QObject probe;
    QObject::connect(BLLController::GetInstance(), &BLLController::SigCallbackAlertInfo, &probe,
                     [&] {
                         clock.start();
                         started = true;
                     },
                     Qt::QueuedConnection);
    TLMessageAlertInfo::GetInstance();
    TLAlertSound *sound = TLAlertSound::GetInstance();
    qint64 alertId = 9000;
    for (auto _ : state) {
        started = false;
        PaintWatch paint([](QObject *window) { return qobject_cast<AlertPopupMessageBox *>(window) != nullptr; });
        standIn.inject(kAlertInfoSlot, {AlertEvent(++alertId)});
        if (!QTest::qWaitFor([&] { return started; }, int(kBoundMs))) {
            state.SkipWithError("the alert did not arrive");
            return;
        }
        const qint64 done = WaitForPaintAndPulls(clock, paint, [sound] {
            const QList<int> ids = sound->CurrentOutputs();
            return ids.size() == 2 && AllOutputsPulled(ids);
        });
        if (done < 0) {
            state.SkipWithError("no pop-up or not every device pulled");
            return;
        }
        state.SetIterationTime(double(done) / 1e9);
        for (AlertPopupMessageBox *popup : VisiblePopups())
            popup->CloseAsRead();
        sound->StopPlaying();
        QTest::qWait(150);
    }
}

class BareDialog : public QDialog
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::white); }
};

void BM_FrameAndBufferFloor(benchmark::State &state)
{
    const QString path = QStringLiteral("audio/alert_sound_12.wav");
    const TLPulsePlayback::Format format = WavHeaderToPlaybackFormat(ReadWavHeader(path));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    file.seek(kWavSampleOffset);
    // One buffer of the sound's format.
    QByteArray samples = file.read(4096);
    const QStringList devices = TLAudioOutPut::OutputDevices();
    if (devices.size() < 2) {
        state.SkipWithError("fewer than two output devices");
        return;
    }
    const QSize size = AlertPopupMessageBox(QStringLiteral("Lockdown"), QStringLiteral("body"), 2, nullptr).sizeHint();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PaintWatch paint([](QObject *window) { return dynamic_cast<BareDialog *>(window) != nullptr; });
        BareDialog dialog;
        dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        dialog.resize(size);
        dialog.show();
        QList<QBuffer *> buffers;
        QList<TLPulsePlayback *> playbacks;
        for (const QString &device : devices) {
            auto *buffer = new QBuffer(&samples);
            buffer->open(QIODevice::ReadOnly);
            auto *playback = new TLPulsePlayback(device, format);
            playback->Start(buffer);
            buffers << buffer;
            playbacks << playback;
        }
        const qint64 done = WaitForPaintAndPulls(clock, paint, [&playbacks] { return AllOutputsPulled(playbacks); });
        qDeleteAll(playbacks);
        qDeleteAll(buffers);
        if (done < 0) {
            state.SkipWithError("the floor did not paint or pull");
            return;
        }
        state.SetIterationTime(double(done) / 1e9);
        dialog.hide();
        QTest::qWait(150);
    }
}

} // namespace

BENCHMARK(BM_AlertArrival)->Arg(0)->Arg(1)->Apply(AddStatistics);
BENCHMARK(BM_FrameAndBufferFloor)->Apply(AddStatistics);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunSoundBenchmarks(argc, argv);
}

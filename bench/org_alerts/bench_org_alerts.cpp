// One organisation alert injected at the stand-in: until the handler has
// shown its pop-up, called the tray and announced it, against the same
// callback reaching a bare receiver through the bridge.
// Run: bench_org_alerts --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "alert/org_alert_message_box.h"
#include "alert/tl_org_alert_info.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_pinyin.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kAlertSlot = 226;

CorvaneStandIn *g_standIn = nullptr;
qint64 g_nextId = 1000000;

QString AlertText(qint64 id)
{
    return QStringLiteral(R"({"exist_alert":false,"need_play":false,"sound_type":0,"alert_id":%1,"type":1,)"
                          R"("alert_type":"Lockdown","action":"Hold","alert_info":"Stay inside","alert_time":1766822400,)"
                          R"("sender_account":"jamie.chen","sender_name":"Jamie Chen",)"
                          R"("sender_unit":[{"unit_uid":"d-200","unit_name":"Teaching Staff","main_flag":1}],)"
                          R"("alert_scope":3,"alert_units":[{"unit_uid":"d-100","unit_name":"Administration"}]})")
        .arg(id);
}

template <typename Done>
void WaitFor(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_BareReceiver(benchmark::State &state)
{
    QObject receiver;
    qint64 received = 0;
    QObject::connect(BLLController::GetInstance(), &BLLController::SigCallbackV50BizAlertInfo, &receiver,
                     [&](CallbackV50BizAlertInfoStructOut alert) { received = alert.alert_id; });
    // Only the bare receiver listens.
    TLOrgAlertInfo *handler = TLOrgAlertInfo::GetInstance();
    QObject::disconnect(BLLController::GetInstance(), &BLLController::SigCallbackV50BizAlertInfo, handler, nullptr);
    for (auto _ : state) {
        const qint64 id = g_nextId++;
        g_standIn->inject(kAlertSlot, {AlertText(id)});
        WaitFor([&] { return received == id; });
    }
    QObject::connect(BLLController::GetInstance(), &BLLController::SigCallbackV50BizAlertInfo, handler,
                     &TLOrgAlertInfo::onV50BizAlertInfo, Qt::QueuedConnection);
}

void BM_Handler(benchmark::State &state)
{
    TLOrgAlertInfo *handler = TLOrgAlertInfo::GetInstance();
    qint64 trayed = 0;
    qint64 appended = 0;
    TLOrgAlertOutputs outputs = TLOrgAlertInfo::DefaultOutputs();
    outputs.trayNotify = [&](const TrayEmergencyInfoStruct &info) { trayed = info.id; };
    outputs.hasChecklist = [](const QString &) { return false; };
    handler->SetOutputs(outputs);
    QObject receiver;
    QObject::connect(handler, &TLOrgAlertInfo::SigAppendAlertInfo, &receiver,
                     [&](CallbackV50BizAlertInfoStructOut alert) { appended = alert.alert_id; });
    for (auto _ : state) {
        const qint64 id = g_nextId++;
        const QString key = QStringLiteral("4_%1").arg(id);
        g_standIn->inject(kAlertSlot, {AlertText(id)});
        WaitFor([&] {
            OrgAlertMessageBox *box = OrgAlertMessageBox::OpenBox(key);
            return appended == id && trayed == id && box && box->isVisible();
        });
        state.PauseTiming();
        delete OrgAlertMessageBox::OpenBox(key);
        handler->RemoveAlert(id);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BareReceiver)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Handler)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    LoadPinyinTable();
    CorvaneStandIn standIn;
    if (!standIn.isLoaded()) {
        std::fprintf(stderr, "the stand-in library is not beside the program\n");
        return 1;
    }
    g_standIn = &standIn;
    standIn.reset();
    TLOrgAlertInfo::GetInstance();
    if (!signInAsDemoUser(BLLController::GetInstance()))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    BLLController::GetUnInstance();
    return 0;
}

#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "checklist/ui_checklist.h"
#include "roster/roster.h"
#include "roster/ui_roster.h"
#include "roster/zr_roster_comment_input.h"
#include "tl_app_mutex.h"
#include "tl_basic_button.h"
#include "tl_basic_tree_widget.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_isolated_user.h"
#include "tl_log_file_zip_thread.h"
#include "tl_paths.h"
#include "tl_shown_tool_tip.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"

#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtTest>

// The checklist and roster windows build their reports on worker threads
// that read from the business library. An exit while one reads (the
// logout's SIGTERM) lets it finish before the library is closed and
// unloaded; so does the log archive the Feedback window packs, which would
// otherwise run on into the program's teardown. Each case runs a client
// process of its own: the library is never started again once torn down.
// This program runs the client side itself when given "--report".

namespace {

// The status of a client that did not exit by itself.
constexpr int kStillRunning = 42;
// Long enough for the exit to begin while the worker still waits for it.
constexpr int kSlowAnswerMs = 3000;
// The log archive the exit began beside.
QPointer<TLLogFileZipThread> g_archive;

// The archive is being packed once its file is there.
bool ArchiveBegun()
{
    return !QDir(GetLogDirPath()).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty();
}

QTreeWidgetItem *Find(QTreeWidget *tree, const QStringList &path, bool byToolTip)
{
    QTreeWidgetItem *item = tree->invisibleRootItem();
    for (const QString &name : path) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if ((byToolTip ? ShownToolTip(item->child(i)->toolTip(0)) : item->child(i)->text(0)) == name)
                next = item->child(i);
        if (!next)
            return nullptr;
        item = next;
    }
    return item;
}

int CountOf(CorvaneStandIn &standIn, const QString &exportName)
{
    int count = 0;
    for (const QJsonValue &request : standIn.requests())
        count += request[QLatin1String("export")].toString() == exportName ? 1 : 0;
    return count;
}

// The next call of the export answers slowly; the calls of it so far.
int AnswerSlowly(CorvaneStandIn &standIn, const QString &exportName)
{
    standIn.control({{"op", "script"}, {"export", exportName}, {"delay_ms", kSlowAnswerMs}});
    return CountOf(standIn, exportName);
}

// Starts the window's report as its user does; answers the export its
// worker reads slowly, or nothing when the window could not start it.
QString StartReport(CorvaneStandIn &standIn, const QString &window, int *before)
{
    if (window == QLatin1String("feedback")) {
        // The archive of the logs that the Feedback window makes as it opens,
        // of a log large enough that the exit begins while it is packed.
        QFile log(GetLogDirPath() + QStringLiteral("corvane.log"));
        if (!QDir().mkpath(GetLogDirPath()) || !log.open(QIODevice::WriteOnly))
            return QString();
        QByteArray noise(1 << 20, Qt::Uninitialized);
        for (int megabyte = 0; megabyte < 48; ++megabyte) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            log.write(noise);
        }
        log.close();
        g_archive = new TLLogFileZipThread(GetLoginnedAccount());
        QObject::connect(g_archive, &QThread::finished, g_archive, &QObject::deleteLater);
        g_archive->start();
        return window;
    }
    if (window == QLatin1String("checklist")) {
        Checklist *checklist = Checklist::GetInstance();
        checklist->update();
        checklist->showNormal();
        QTreeWidgetItem *leaf = Find(checklist->Ui()->Tree(), {"Classroom Teacher", "Lockdown", "Secure"}, false);
        if (!leaf)
            return QString();
        checklist->onItemClicked(leaf);
        *before = AnswerSlowly(standIn, QStringLiteral("GetChecklistsByAction"));
        checklist->Ui()->SubmitButton()->click();
        return QStringLiteral("GetChecklistsByAction");
    }
    Roster *roster = Roster::getInstance();
    roster->show();
    QTreeWidget *periods = roster->Ui()->periodTree;
    const QStringList section{"Harbour Valley Academy", "Moreno,Alexandrína-Josefina", "Reading Circle"};
    if (!QTest::qWaitFor([&] { return Find(periods, section, true); }, kSlowWaitMs))
        return QString();
    roster->onPreiodTreeItemClicked(Find(periods, section, true), 0);
    if (!QTest::qWaitFor([&] { return roster->Ui()->studentLayout->count() > 0; }, kSlowWaitMs))
        return QString();
    roster->onSubmitBtnClicked();
    ZR_RosterCommentInput *comment = ZR_RosterCommentInput::openDialog();
    if (!comment)
        return QString();
    *before = AnswerSlowly(standIn, QStringLiteral("GetRosterSectionStudent"));
    comment->onOkBtnClicked();
    return QStringLiteral("GetRosterSectionStudent");
}

// The client's half: signs in with the demo account, starts the report, and
// once its worker waits for the library, exits the way a SIGTERM does.
int runClient(int argc, char *argv[], const QString &window)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    SetAppDataPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tolvaren"));
    CorvaneStandIn standIn;
    standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", "http://127.0.0.1:9"}}}});
    CreateTolvarenAppMutex();
    TolvarenApp *client = TolvarenApp::GetInstance();
    client->initApp();
    if (!client->LoadLastLoginInfoAndinitApp({}) || !signInAsDemoUser(BLLController::GetInstance()))
        return 100;
    standIn.drain();
    int before = 0;
    const QString reading = StartReport(standIn, window, &before);
    if (reading.isEmpty())
        return 101;
    // The worker has asked once its request is recorded.
    const auto begun = [&] { return g_archive ? ArchiveBegun() : CountOf(standIn, reading) > before; };
    if (!QTest::qWaitFor(begun, kSlowWaitMs))
        return 102;
    QTimer::singleShot(0, client, &TolvarenApp::OnExitApplication);
    QTimer::singleShot(kSlowWaitMs, [] { QCoreApplication::exit(kStillRunning); });
    const int status = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QJsonObject state = standIn.state();
    const bool archiving = g_archive && g_archive->isRunning();
    QTextStream(stdout) << QJsonDocument(QJsonObject{{"answering_at_uninit", state.value("answering_at_uninit")},
                                                     {"archiving_after_exit", archiving}})
                               .toJson(QJsonDocument::Compact)
                        << '\n';
    return status;
}

} // namespace

class TstExitDuringReports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void init() { QDir(m_home.path()).removeRecursively(); }

    void theLibraryOutlivesAReportWorker_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("checklist") << "checklist";
        QTest::newRow("roster") << "roster";
        QTest::newRow("feedback's log archive") << "feedback";
    }
    void theLibraryOutlivesAReportWorker()
    {
        QFETCH(QString, window);
        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report"), window});
        QVERIFY(client.waitForFinished(kSlowWaitMs));
        const QByteArray output = client.readAllStandardOutput();
        QVERIFY2(client.exitStatus() == QProcess::NormalExit, client.readAllStandardError().right(4000).constData());
        QCOMPARE(client.exitCode(), 0);
        const QJsonObject report = QJsonDocument::fromJson(output.trimmed().split('\n').last()).object();
        QVERIFY2(report.contains(QLatin1String("answering_at_uninit")), output.right(2000).constData());
        QCOMPARE(report.value(QLatin1String("answering_at_uninit")).toInt(), 0);
        QVERIFY(!report.value(QLatin1String("archiving_after_exit")).toBool());
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--report") == 0)
            return runClient(1, argv, QString::fromUtf8(argv[i + 1]));
    }
    QApplication app(argc, argv);
    TstExitDuringReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exit_during_reports.moc"

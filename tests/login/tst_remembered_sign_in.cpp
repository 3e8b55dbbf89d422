// "Remember Password" across a restart: this program signs in with the box
// ticked, then runs again in the same home as the next start of the client
// would, beside the stand-in library. No secret service answers here, so the
// secret store keeps the password in its owner-only file.
#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_file_size_limit.h"
#include "tl_paths.h"
#include "tl_probe_main.h"
#include "tl_secret_store.h"
#include "tl_slow_wait.h"
#include "ui_login.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <optional>

namespace {

// Environment variable that carries the step's name from the parent test to the child process it
// starts.
const char kStep[] = "TL_REMEMBERED_SIGN_IN_STEP";
const QString kAccount = QStringLiteral("alex.moreno");
const QString kPassword = QStringLiteral("Harbour-Demo-2024");

} // namespace

// One start of the client's sign-in, in the home the test gives it.
class SignInStart : public QObject
{
    Q_OBJECT

    QString step() const { return qEnvironmentVariable(kStep); }

private slots:
    void initTestCase()
    {
        // A full disk: no file may grow from here on.
        if (step() == "restart on a full disk")
            m_fullDisk.emplace(0);
        // Follows HOME, which the parent points at its temporary directory, so the record of one
        // start is found by the next one under the same data folder.
        SetAppDataPath(QDir::homePath() + QStringLiteral("/data"));
        m_controller = BLLController::GetInstance();
        QVERIFY(m_standIn.isLoaded());
        BllTLLogicInitStructIn init;
        init.file_path = GetAppDataPath();
        QCOMPARE(m_controller->BllTLLogicInit(init), 0);
    }

    void cleanupTestCase()
    {
        // The logic is shut down while the controller still exists; only then is the instance
        // released.
        m_controller->BllTLLogicUninit();
        BLLController::GetUnInstance();
    }

    // Plays whichever step the process was started for. The signing-in steps fill the dialog and
    // wait for success; the restart steps type nothing and check only what the dialog loaded by
    // itself.
    void loginDialog()
    {
        UILogin dialog;
        dialog.show();
        auto *account = dialog.findChild<QLineEdit *>("accountEdit");
        auto *password = dialog.findChild<QLineEdit *>("passwordEdit");
        auto *remember = dialog.findChild<QCheckBox *>("common_check_box");
        auto *signIn = dialog.findChild<QPushButton *>("signInButton");
        if (step() == "sign in" || step() == "sign in without remembering") {
            account->setText(kAccount);
            password->setText(kPassword);
            // The one difference between the two signing-in steps, and so the only cause of what
            // the later restart finds.
            remember->setChecked(step() == "sign in");
            QSignalSpy authIn(&dialog, &UILogin::AuthIn);
            QTest::mouseClick(signIn, Qt::LeftButton);
            QVERIFY(authIn.wait(kSlowWaitMs));
        } else if (step() == "restart" || step() == "restart on a full disk") {
            QCOMPARE(account->text(), kAccount);
            QCOMPARE(password->text(), kPassword);
            QVERIFY(remember->isChecked());
            // An enabled button shows that the restored values count as complete input, without a
            // key being pressed.
            QVERIFY(signIn->isEnabled());
        } else {
            // Also rejects an unknown step name, which would otherwise end up in this branch and
            // be judged by the wrong rules.
            QCOMPARE(step(), QString("restart, forgotten"));
            QCOMPARE(account->text(), kAccount);
            QVERIFY(password->text().isEmpty());
            QVERIFY(!remember->isChecked());
            QVERIFY(!signIn->isEnabled());
            // An empty field alone could hide a password that is still stored, so the store is
            // asked as well.
            QVERIFY(ReadSecret(QStringLiteral("Corvane/remembered_password")).isEmpty());
        }
    }

private:
    // Engaged only in the full disk step, and before any path or controller is set up, so the
    // limit covers the whole start. As the first member it is also destroyed last.
    std::optional<FileSizeLimit> m_fullDisk;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
};

// Starts this same executable once per step and judges it by its exit code. The temporary home
// lives as long as the test object, so what one test stores is still there for the next; each test
// therefore begins with a sign-in of its own.
class TestRememberedSignIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        // Starts from the real environment, so that libraries and the display are still found, and
        // redirects only the places where user data is kept.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath("share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath("config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath("run"));
        // No session bus: the store answers from its file at once.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_home.filePath("no-bus"));
        return env;
    }

    // Runs one step to its end. False means that it failed to start, took too long, crashed or
    // returned a non-zero code; the child's output is printed only then.
    bool run(const QString &step)
    {
        QProcess start;
        QProcessEnvironment env = environment();
        env.insert(QString::fromLatin1(kStep), step);
        start.setProcessEnvironment(env);
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(QCoreApplication::applicationFilePath(), QStringList());
        const bool passed = start.waitForFinished(kSlowWaitMs) && start.exitStatus() == QProcess::NormalExit
            && start.exitCode() == 0;
        if (!passed)
            std::fputs(start.readAll().constData(), stdout);
        return passed;
    }

    // Files of the home that hold the password as it was typed, but for the
    // secret store's own file, which only the user may read.
    QStringList filesHoldingThePassword() const
    {
        // On Unix Qt reports the owner's rights a second time as the user's when the file belongs
        // to the current user, so both sets are needed for an exact match. One extra group or
        // other bit makes the comparison fail.
        const QFile::Permissions ownerOnly =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QStringList found;
        // Hidden files are included, since much of what programs keep in a home begins with a dot.
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains(kPassword.toUtf8()))
                continue;
            const bool secretStore = file.fileName() == m_home.filePath("config/tolvaren/secrets.ini");
            // The store's file is excused only with exactly these permissions; with wider ones it
            // is listed like any other file.
            if (!secretStore || file.permissions() != ownerOnly)
                found << file.fileName();
        }
        return found;
    }

    // Gives an empty array for a file that cannot be opened. A caller comparing two readings must
    // first check that one is not empty, or two missing files would count as equal.
    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QDir().mkpath(m_home.filePath("run"));
        // The XDG rules require the runtime directory to be accessible to its owner alone.
        QFile::setPermissions(m_home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void passwordIsRememberedAcrossAStart()
    {
        // Each step is a process of its own, so nothing can be remembered in memory: the restart
        // sees only what reached the disk.
        QVERIFY(run("sign in"));
        QVERIFY(run("restart"));
        QCOMPARE(filesHoldingThePassword(), QStringList());
    }

    // A start that cannot write keeps the stored sign-in whole for the next.
    void aFullDiskKeepsTheStoredSignIn()
    {
        QVERIFY(run("sign in"));
        const QString record = m_home.filePath("data/Corvane/last_sign_in.json");
        const QByteArray saved = fileContent(record);
        QVERIFY(!saved.isEmpty());
        QVERIFY(run("restart on a full disk"));
        // Compared byte by byte, so a truncated or half-written record is caught even if it could
        // still be parsed.
        QCOMPARE(fileContent(record), saved);
        QVERIFY(run("restart"));
    }

    void clearingTheBoxForgetsThePassword()
    {
        // Qt Test runs the slots in the order of declaration, so the home already holds a
        // remembered password from the tests above. This sign-in has to remove it, not merely
        // avoid storing one.
        QVERIFY(run("sign in without remembering"));
        QVERIFY(run("restart, forgotten"));
        QCOMPARE(filesHoldingThePassword(), QStringList());
    }
};

int main(int argc, char *argv[])
{
    return RunTestOrProbe<SignInStart, TestRememberedSignIn>(argc, argv, kStep);
}

#include "tst_remembered_sign_in.moc"

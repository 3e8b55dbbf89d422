#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

// Packs the logs of the client and the library, their crash dumps and the
// client-wide settings (without the legacy proxy password) into
// "Tolvaren_pc_<account>_<time>.zip" in the log folder, off the GUI thread.
class TLLogFileZipThread : public QThread
{
    Q_OBJECT

public:
    // The account is read before the worker starts; it names the archive only
    // in its sanitised form.
    explicit TLLogFileZipThread(const QString &account, QObject *parent = nullptr);
    ~TLLogFileZipThread() override;

    // An archive still being made would run on into the program's teardown:
    // the exit waits for those under way.
    static void WaitForAll();

    static QStringList GetDumpFileNames(const QString &folder);
    // The log files the archive takes, in order.
    static QStringList FixedLogNames();
    static QString ArchiveName(const QString &account, const QDateTime &start);
    // The settings text without `ProxyServer/verify_info`.
    static QByteArray SettingsWithoutProxyPassword(const QByteArray &ini);

signals:
    void finishZipFile(QString file_path);

protected:
    void run() override;

private:
    QString m_account;
    // Read here: the account's settings path asks the business library.
    QString m_accountSettingsPath;
};

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkReply;
class QTimer;

// One running download of a web page's file.
struct WebDownloadInfo
{
    quint64 seq_id = 0;
    QString url;
    QString file_path;
    int type = 0;
    qint64 time = 0; // ms since the epoch of the start or of the last progress report
};

// Downloads the files that embedded service pages offer straight into the
// files the user chose, over https only. Every download gets a sequence id
// and ends with one SigDownloadResult; a sweep every 30 s cancels downloads
// that have made no progress for three minutes.
class TLWebNetworkAccessManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSweepIntervalMs = 30000;
    static constexpr qint64 kStallLimitMs = 180000;
    // Restarts of one download after its host was not found, and the pause before each.
    static constexpr int kMaximumRestarts = 3;
    static constexpr int kRestartPauseMs = 1000;

    static TLWebNetworkAccessManager *GetInstance();
    static bool HasInstance();
    // Schedules the instance for deletion and forgets it.
    static void GetUnInstance();

    // Starts the download and returns its sequence id (a new one for 0).
    quint64 WebNetworkDownLoad(const QString &url, const QString &file_path, int type, quint64 seq_id);

    // The clock of the sweep; the system clock unless a test sets another.
    void SetClock(std::function<qint64()> now) { now_ = std::move(now); }
    QTimer *SweepTimer() const { return sweep_timer_; }
    QList<WebDownloadInfo> Downloads() const { return downloads_.values(); }

signals:
    void SigDownloadResult(qulonglong seq_id, bool result);
    void SigPercentage(qulonglong seq_id, int pag);

public slots:
    void onDownload(QNetworkReply *reply);
    void onPercentage(qlonglong reply, qlonglong reply1);
    void onDownloadTimeout();

private:
    TLWebNetworkAccessManager();
    ~TLWebNetworkAccessManager() override;

    quint64 sequence_ = 0;
    QHash<QNetworkReply *, WebDownloadInfo> downloads_;
    QHash<quint64, int> restarts_;
    QTimer *sweep_timer_;
    std::function<qint64()> now_;
};

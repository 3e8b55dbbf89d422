#pragma once

#include "tl_basic_widget.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QSaveFile;
class QTimer;

// The download window of a client update: one GET of the package, written to
// its file as it arrives and kept only when complete, then one GET of its
// detached signature beside it (the package's path plus ".sig"). A name
// the resolver does not know moves the download to the second address, once.
// Reports SigSuccess with the package path or SigNoSuccess, exactly once.
class TLUpdataVersion : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLUpdataVersion(QWidget *parent = nullptr);
    ~TLUpdataVersion() override;

    void onUpdate(QString url, QString ip_url, QString file_path);

    QProgressBar *ProgressBar() const { return m_progress; }
    QLabel *PercentageLabel() const { return m_percentage; }
    // For tests: the clock of the inactivity check (ms since the epoch).
    static void SetClock(std::function<qint64()> clock);

signals:
    void SigSuccess(QString file_path);
    void SigNoSuccess();

public slots:
    void onDownload(QNetworkReply *reply);
    void onPercentage(qint64 received, qint64 total);
    void onCloseUI();
    void onDownloadTimeout();

private:
    void StartGet(const QString &url);
    void Finish(bool ok);
    void DiscardFiles();

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QSaveFile *m_file = nullptr;
    QString m_url;
    QString m_ipUrl;
    QString m_filePath;
    bool m_fallbackUsed = false;
    bool m_fetchingSignature = false;
    bool m_finished = false;
    QProgressBar *m_progress;
    QLabel *m_percentage;
    QTimer *m_inactivity;
    qint64 m_lastProgressMs = 0;
};

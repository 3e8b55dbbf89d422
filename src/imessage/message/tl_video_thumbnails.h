#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QQueue>
#include <QString>

// The thumbnails of video notices: one picture per notice in the library's
// cache folder ("VideoImage_<sql_id>.jpg"), reused when it is there, else
// taken from the video's last frame off the GUI thread, one at a time. A
// running extraction works on copies of its paths only, so the owner is
// destroyed at once while it finishes in the thread pool.
class TLVideoThumbnails : public QObject
{
    Q_OBJECT

public:
    explicit TLVideoThumbnails(QObject *parent = nullptr);

    // The thumbnail's path for the notice; empty without a cache folder.
    static QString ThumbnailPath(qint64 sqlId);
    // SigReady follows once the picture exists (at once when it does).
    void Request(qint64 sqlId, const QString &videoPath);
    bool IsBusy() const { return watcher_.isRunning() || !queue_.isEmpty(); }

signals:
    void SigReady(qlonglong sqlId, QString path);

private:
    struct Job
    {
        qint64 sql_id = 0;
        QString video;
        QString picture;
    };

    void StartNext();
    void onFinished();

    QQueue<Job> queue_;
    Job running_;
    QFutureWatcher<bool> watcher_;
};

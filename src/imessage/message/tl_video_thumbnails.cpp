/*
 * Finds or makes the picture of a video notice and reports it through SigReady. Request answers
 * from the disk when it can, else queues a job; onFinished reports the result and starts the next
 * one.
 */
#include "tl_video_thumbnails.h"

#include "bridge/tl_bllcontroller.h"
#include "x264support.h"

#include <QFileInfo>
#include <QTimer>
#include <QtConcurrent>

TLVideoThumbnails::TLVideoThumbnails(QObject *parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcher<bool>::finished, this, &TLVideoThumbnails::onFinished);
}

QString TLVideoThumbnails::ThumbnailPath(qint64 sqlId)
{
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    if (folder.isEmpty())
        return QString();
    // No separator is added, so the folder path must end with one.
    return folder + QStringLiteral("VideoImage_%1.jpg").arg(sqlId);
}

void TLVideoThumbnails::Request(qint64 sqlId, const QString &videoPath)
{
    const QString picture = ThumbnailPath(sqlId);
    if (picture.isEmpty())
        return;
    // SigReady is emitted before Request returns here, so connect to it first.
    if (QFileInfo::exists(picture)) {
        emit SigReady(sqlId, picture);
        return;
    }
    // Without a picture or a video no signal follows.
    if (videoPath.isEmpty())
        return;
    queue_.enqueue(Job{sqlId, videoPath, picture});
    if (!watcher_.isRunning())
        StartNext();
}

void TLVideoThumbnails::StartNext()
{
    if (queue_.isEmpty())
        return;
    running_ = queue_.dequeue();
    // The pool thread gets its own copy; running_ stays with the owner for onFinished.
    const Job job = running_;
    watcher_.setFuture(QtConcurrent::run(
        [job] { return X264Support::GetInstance()->ZR_ExtractMp4LastPic(job.video, job.picture); }));
}

void TLVideoThumbnails::onFinished()
{
    // The library's answer is not trusted; the picture on disk is.
    if (QFileInfo::exists(running_.picture))
        emit SigReady(running_.sql_id, running_.picture);
    StartNext();
}

#pragma once

#include "decoders/tl_safety_news_contact_decoders.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

// The members the library lists in one sub-department of a department.
QList<ContactorMemebrInfo> SubDepartmentMembers(const QString &deptId, const QString &subDeptId);

class TLDownloadWait;

// The worker thread of one walk of the internal directory.
class TLMemberLoadThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

protected:
    void run() override;
};

// Walks the library's internal directory (departments, sub-departments,
// members) on a worker thread and announces the end of every walk, and of
// every failed directory download, with FinishInitContact() on the GUI
// thread; the directory's views then rebuild from the library. One walk runs
// at a time: a start while one runs is dropped.
class TLInternalContactMembers : public QObject
{
    Q_OBJECT

public:
    // Created on first use (on the GUI thread) and kept while the program runs.
    static TLInternalContactMembers *GetInstance(QObject *parent = nullptr);

    // Ends the walk under way after the getter it is in and waits for it; no
    // walk starts afterwards. The exit calls it before the library goes.
    static void StopWalking();

    // Asks the library to download the directory again; the end comes as one
    // of its download signals, or, since the library reports no failure, as
    // a failed download once a bounded wait has passed. False when the
    // library did not take the request: no end comes then.
    bool StartDownloadMembers();
    TLDownloadWait *DownloadWaitTimer() const { return downloadWait; }
    // The walk itself; runs on the worker thread.
    void loadMembers();
    // Whether a walk runs now.
    bool IsWalking() const;

public slots:
    void StartLoadMembers();
    void onDownloadFinish();
    void onDownloadFail();
    void onFinishInit();

signals:
    void FinishInitContact();

private:
    explicit TLInternalContactMembers(QObject *parent);
    ~TLInternalContactMembers() override;

    TLMemberLoadThread *loadThread = nullptr;
    TLDownloadWait *downloadWait;
    std::atomic<bool> stopped{false};
};

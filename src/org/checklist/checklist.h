#pragma once

#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_basic_dialog.h"
#include "tl_checklist_rules.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>

#include <optional>

class ChecklistPrivate;
class TLDownloadWait;
class QTreeWidgetItem;
class TLSubmitThread;
class UI_CheckList;

// The organisation's checklists: roles, crisis types, actions and buildings
// on the left, the open checklist's steps on the right. One window at most;
// closing it destroys it.
class Checklist : public BasicDialog
{
    Q_OBJECT

public:
    static Checklist *GetInstance();
    static bool HasInstance();
    static void GetUnInstance();

    // Whether some checklist answers the crisis key ("type:action" or
    // "type") for one of the user's buildings. Needs no window.
    static bool HasCrisisType(const QString &key);

    // Reloads the window unless it shows the checklists of one crisis.
    void update();
    // Shows only the checklists answering the crisis key; a single leaf opens.
    void ShowChecklistByCrisisAction(const QString &key);

    // Shows the sync bar when some role's checklist waits for an update.
    void checkEmgChecklist();

    UI_CheckList *Ui() const { return ui_; }
    ChecklistPrivate *Model() const { return model_; }
    // The bounded wait for the end of a download started by the sync bar.
    TLDownloadWait *DownloadWaitTimer() const { return downloadWait_; }

signals:
    void clearitem();

public slots:
    void onItemClicked(QTreeWidgetItem *item);
    void onClearItems();
    void onCloseWnd();
    void onSync();
    void onDownloadChecklistFinish();
    void onDownloadChecklistFail();
    void onEmgChecklistUpdateInfo();
    void onDownloadAllEmergencyData();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    // Sends the report of the open leaf to the web-entry service.
    void onSubmit();
    void onFinishEncode(QByteArray data, bool is_checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Checklist();
    // Back to no open leaf after a download or a data update.
    void reloadAfterDownload();
    ~Checklist() override;
    // Waits for the report encoder still running, which then reports to nobody.
    void releaseSubmitThread();
    void onReportEnd(bool confirmed);
    // Whether the open leaf is the one the submission reports.
    bool showsSubmittedLeaf() const;

    UI_CheckList *ui_;
    ChecklistPrivate *model_;
    QMutex stateMutex_;
    QMutex clickMutex_;
    bool crisisMode_ = false;
    bool downloading_ = false;
    // The library never reports a failed download: one not ended in time
    // ends as a failed one, and the user is told.
    TLDownloadWait *downloadWait_;
    QPointer<TLSubmitThread> submitThread_;
    std::optional<ChecklistActionKey> submittedKey_; // the leaf the last submission reports
};

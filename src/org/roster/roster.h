#pragma once

#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "records/tl_account_records.h"
#include "tl_basic_dialog.h"
#include "tl_roster_report.h"
#include "tl_roster_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;
class TLDownloadWait;
class QTreeWidgetItem;
class TLSubmitDataThread;
class TLWebEntryTransport;
class UI_Roster;

// One student row waiting to be built.
struct RosterStudentRow
{
    QString key;
    bool hideCheckBox = false;
    bool checked = false;
    QString name;
    QString contacts;
    QString unitId;
    QString studentId;
};

// The class rosters: units, their teachers and sections (By Teacher) and
// grades (By Grade) on the left, the students of the chosen section or grade
// on the right, with attendance kept by the library and reported to the
// web-entry address. One window at most.
class Roster : public BasicDialog
{
    Q_OBJECT

public:
    static Roster *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    // Destroys the window later when it exists.
    static void getUnInstance();

    void init();
    void initPeriodByItem(QTreeWidgetItem *unitItem);
    void initSectionByItem(const QString &unitId, const QString &staffId, QTreeWidgetItem *staffItem);
    void initGradeByItem(QTreeWidgetItem *unitItem);
    void checkEmgRoster();
    void checkProfileStatus();
    void showAllEmergencyContacts(const QString &name, const QString &allcontacts, const QString &uint_id,
                                  const QString &student_id);
    void startStudentRows(const QList<RosterStudentRow> &rows);
    void setStudentChecked(const QString &key, bool checked);
    // Drops the stored attendance of every unit.
    void clearAllCheckedData();
    // The report body of the input's section: "checkdata=" and the escaped
    // JSON; empty when the input names no section. Runs on a worker thread.
    static void encodeData(const QString &comment, const RosterReportInput &input, QByteArray *data);
    // How long a report may take before the failure shows: 120 s unless a test shortens it.
    static void setSubmitGuardInterval(int milliseconds);

    UI_Roster *Ui() const { return ui_; }
    // The bounded wait for the end of a download started by the sync bar.
    TLDownloadWait *DownloadWaitTimer() const { return download_wait_; }
    QString dayType() const { return day_type_; }
    const RosterDayConfig &days() const { return days_; }
    QStringList checkedStudentKeys() const { return checked_keys_; }
    QTreeWidgetItem *currentPeriodItem() const { return current_period_item_; }
    QString rosterUrl() const { return url_; }
    QString rosterWorkspace() const { return workspace_; }

signals:
    void SigClose();
    void clearItem();

public slots:
    void onPreiodTreeItemClicked(QTreeWidgetItem *item, int column);
    void onGradeTreeItemClicked(QTreeWidgetItem *item, int column);
    void onTabButtonClicked(int index);
    void onLinkActivated(QString link);
    void onRosterMemberTimer();
    void onRosterPertidTimer();
    void onRosterGradeTimer();
    void onClearAllItems();
    void onShowAllEmergencyContacts(QString name, QString allcontacts, QString uint_id, QString student_id);
    void onCloseEmergencyContactWidget();
    void onSync();
    void onDownloadRosterFinish();
    void onDownloadRosterFail();
    void onDownloadRosterUpdate();
    void onEmgRosterUpdateInfo();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    void onDownloadAllEmergencyData();
    void onMyAccountInfo();
    void onCallbackProfileUpdateInfo(ProfileInfoStruct tag);
    void onCloseWnd();

    void onInitTimer();
    void onDaysBoxCurrentIndexChanged(QString text);
    void onCheckAllBtnClicked(bool checked);
    void onSetStudentChecked(QString key, bool checked);
    void onSubmitBtnClicked();

    void onUpdateComment(QString comment);
    void onFinishEncode(QByteArray data);
    void onReportEnd(bool confirmed);
    void onSendTimeout();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Roster(QWidget *parent);
    ~Roster() override;

    void resetSelection();
    void showSection(QTreeWidgetItem *item);
    void fillDaysBox();
    void writeDayChoice();
    // The report input of the current section, empty without one.
    RosterReportInput reportInput() const;
    void endSubmission(bool success);
    void reportSucceeded();
    void startWorker(const QString &comment);
    void endWorker();

    UI_Roster *ui_;
    bool loading_ = false;
    RosterDayConfig days_;
    QString day_type_;

    QString unit_id_ = QStringLiteral("-1");
    QString staff_id_ = QStringLiteral("-1");
    QString section_id_ = QStringLiteral("-1");
    QString period_ = QStringLiteral("-1");
    int student_count_ = 0;
    QTreeWidgetItem *current_period_item_ = nullptr;
    QStringList checked_keys_;

    QList<RosterStudentRow> pending_rows_;
    int rows_built_ = 0;
    QTimer *row_timer_;
    QList<QTreeWidgetItem *> period_queue_;
    QList<QTreeWidgetItem *> grade_queue_;
    QTimer *period_timer_;
    QTimer *grade_timer_;
    int last_tab_ = 0;

    QString url_;
    QString workspace_;
    QString profile_unit_id_;
    QString profile_staff_;
    int profile_permission_ = 0;

    RosterReportInput submitted_; // the section of the running report
    QTimer *submit_timer_;
    // The library never reports a failed download: one not ended in time
    // ends as a failed one, and the user is told.
    TLDownloadWait *download_wait_;
    TLWebEntryTransport *transport_; // one for the window's life
    TLSubmitDataThread *worker_ = nullptr;
    // A comment that came while the worker was still encoding: its report is
    // built once the worker is done, and the worker's own is dropped.
    std::optional<QString> queued_comment_;
};

#pragma once

#include "decoders/tl_alert_parts_records.h"
#include "tl_basic_dialog.h"

#include <QList>
#include <QString>

class UI_AlertMessageBox;

// The window that pops up for an incoming alert, alert release, panic,
// check-in, roster event, task or assessment. Its kind decides title, icon
// and buttons. Windows of open events are registered under "type_id" so that
// a read state from another device closes the right one; every exit first
// tells the library the event was read, then reports its code.
class AlertPopupMessageBox : public BasicDialog
{
    Q_OBJECT

public:
    // Exit codes of SigButtonClicked.
    enum ExitCode
    {
        Dismissed = 1,
        OpenGroup = 2,
        OpenChecklist = 3,
    };

    AlertPopupMessageBox(const QString &headline, const QString &body, int kind, QWidget *parent);
    ~AlertPopupMessageBox() override;

    void SetEventInfo(quint64 group_id, int event_type, qint64 event_id);
    void SetMoreGroups(const QList<FastAlertGroupItemStruct> &groups);
    void SetCrisisType(const QString &crisis_type);
    void GetCrisisType(QString *crisis_type) const;
    int GetKind() const { return m_kind; }
    // The library reported the event read: leaves the registry without
    // sending a read state and exits with code 1; nothing once unregistered.
    void CloseAsRead();
    // Leaves the registry (when the key is still this window's) and deletes
    // the window later.
    void Dispose();

    QString Key() const { return m_key; }
    UI_AlertMessageBox *InnerBox() const { return m_box; }
    // The key of an event's window: "type_id".
    static QString EventKey(int event_type, qint64 event_id);
    // The open window registered under the key, else null.
    static AlertPopupMessageBox *Registered(const QString &key);

signals:
    void SigButtonClicked(int code, qulonglong group_id);

public slots:
    void onChecklistBtnClicked();
    void onAlertBtnClicked();
    void onOkBtnClicked();
    void onCloseWnd();
    void onClearUnread();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyKind();
    void exitWith(int code);

    UI_AlertMessageBox *m_box;
    QString m_crisisType;
    quint64 m_groupId = 0;
    int m_eventType = 0;
    qint64 m_eventId = 0;
    QString m_key;
    QList<FastAlertGroupItemStruct> m_moreGroups;
    int m_kind;
};

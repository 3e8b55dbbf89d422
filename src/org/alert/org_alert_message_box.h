#pragma once

#include "tl_basic_dialog.h"

#include <QHash>

class UI_AlertMessageBox;

// The pop-up of a new organisation alert ("Alert", with "Check" and maybe
// "Checklist") or of a release ("Alert Released"). It reports the answer as
// an exit code and tells the library once that the user has seen it.
class OrgAlertMessageBox : public BasicDialog
{
    Q_OBJECT

public:
    // kind: 4 alert, 6 alert with a Checklist button, 5 release. The body is
    // HTML the client built from escaped parts.
    OrgAlertMessageBox(const QString &firstLine, const QString &body, int kind, QWidget *parent = nullptr);
    ~OrgAlertMessageBox() override;

    // Registers the box under "kind_id" (kind 4 or 5).
    void SetAlertKey(qint64 alert_id, int kind);
    qint64 AlertId() const { return alertId; }
    bool IsRelease() const { return boxKind == 5; }
    void SetChecklistKey(const QString &key) { checklistKey = key; }
    QString GetChecklistKey() const { return checklistKey; }
    // Closes the box as answered on another device: no read state is sent.
    void OnReadElsewhere();

    // The registered box of a key, or null.
    static OrgAlertMessageBox *OpenBox(const QString &key);
    UI_AlertMessageBox *Content() const { return content; }

signals:
    void SigButtonClicked(int code);

public slots:
    void onOkBtnClicked();
    void onAlertBtnClicked();
    void onChecklistBtnClicked();
    void onCloseWnd();
    void onClearUnread();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void answer(int code);

    qint64 alertId = 0;
    int boxKind = 0;
    QString boxKey;
    QString checklistKey;
    UI_AlertMessageBox *content;
};

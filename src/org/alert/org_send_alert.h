#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_widget.h"

#include <QHash>
#include <QList>

class QCheckBox;
class QRadioButton;
class QTimer;
class TLSendingGuard;
class UI_OrgSendAlert;

// "Send Alert": the units or the alert group an organisation alert goes to,
// and its information. It hands the confirmed request over through
// sendNewAlert; the Alert window sends it. One at a time.
class OrgSendAlert : public BasicWidget
{
    Q_OBJECT

public:
    // The first call fixes the parent.
    static OrgSendAlert *GetInstance(QWidget *parent = nullptr);
    static bool HasInstance();
    static void GetUnInstance();

    void SetCrisisAction(const QString &crisis, const QString &action);
    void ShowUIMessageSendingBox();

    UI_OrgSendAlert *Ui() const { return ui; }
    QString UnitIdOf(QCheckBox *box) const { return unitCheckBoxes.value(box); }
    qint64 GroupIdOf(QRadioButton *button) const { return groupRadioBtns.value(button); }
    QTimer *SendTimer() const;

signals:
    void sendNewAlert(BllOrgAlertSendReqStructIn request);
    // The wait for the send ran out; the user was told it failed.
    void sendTimedOut();

public slots:
    void onCheckBoxUnit(bool checked);
    void onCheckBoxAlertGroup(bool checked);
    void onSelcetAllUnitsCheckBox(bool checked);
    void onCheckBoxOneUnit(bool checked);
    void onRadioBtnAlertGroup(bool checked);
    void onCommentTextChanged();
    void onOkBtnClicked();
    void onChooseOk();
    void onSyncDir();
    void onDirInitSuccess();
    void onCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    void onSendTimeout();
    void onCloseWnd();
    void onCloseUIMessageSendingBox();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit OrgSendAlert(QWidget *parent);
    ~OrgSendAlert() override;

    void initUnits();
    void initAlertGroup();
    void UpdateOkBtnState();
    QList<QCheckBox *> unitBoxesInOrder() const;
    int checkedUnitCount() const;
    void setTargetText(const QString &text);

    UI_OrgSendAlert *ui;
    QHash<QCheckBox *, QString> unitCheckBoxes;
    QHash<QString, QString> unitNameById;
    QHash<QRadioButton *, qint64> groupRadioBtns;
    QString myUnitName;
    QString crisis;
    QString action;
    TLSendingGuard *sendingGuard;
};

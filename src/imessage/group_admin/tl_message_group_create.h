#pragma once

#include "decoders/tl_notice_group_edit_events.h"
#include "records/tl_group_records.h"

#include <QObject>
#include <QString>

class UIMessageGroupEditForm;

// Creates a message group: owns the settings form in its create mode,
// checks the VIP binding at Submit, sends the request and handles its
// result. One creation at a time in the process.
class TLMessageGroupCreate : public QObject
{
    Q_OBJECT

public:
    // The open creation, or a new one for this creator.
    static TLMessageGroupCreate *GetInstance(quint64 creator_id, const QString &creator_name);
    static bool HasInstance();
    UIMessageGroupEditForm *FormWindow() const { return form; }
    // The create request the form's values make.
    static BllNoticeGroupEditStructIn BuildCreateRequest(const UIMessageGroupEditForm &form);

public slots:
    void onCancel();
    void onChooseOk();
    void onVipVerifyStatus();
    void onSubmit();
    void onSubmitSeq();
    void onGroupCreateResult(CallbackNoticeGroupEditResStructOut tag);
    void onCloseUIMessageSendingBox();

private:
    TLMessageGroupCreate(quint64 creator_id, const QString &creator_name);
    ~TLMessageGroupCreate() override;

    UIMessageGroupEditForm *form;
    quint64 pendingRequestId = 0;
    bool submitPending = false;
    bool vipStatusArrived = false;
};

#pragma once

#include "decoders/tl_request_replies.h"
#include "decoders/tl_request_result_events.h"
#include "tl_awaited_requests.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QPointer>
#include <QWidget>

class BasicButton;
class QLabel;
class QTimer;
class TLLineEdit;
class UIMessageSendingBox;

// The Change Password page: the current password, the new one twice, local
// checks, then the change through the business library. Organisations with
// org_property 1 change it through the user-info request, all others
// through the account-modify request.
class UI_ChangePassword : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_ChangePassword(QWidget *parent = nullptr);
    ~UI_ChangePassword() override;

    // Whether the text is the password of the last sign-in, exactly.
    static bool IsLastLoginPassword(const QString &text);

    // How long a change waits for its result (130 s); a test shortens it.
    static void SetSubmitTimeoutMs(int milliseconds);

public slots:
    void onSaveBtnClicked();
    void onTextChange(QString text);
    void onOldPasswordTextChanged(int new_pos, int old_pos);
    void onVerifyPasswordTextChanged(int new_pos, int old_pos);
    void onUserInfoSetRes(CallbackUserInfoSetResStructOut tag);
    void onAccountModifyRes(tagCallbackCommonRes tag);
    void onSendTimeout();
    void onCloseUIMessageSendingBox();

private:
    void ShowError(const QString &text);
    void ShowInvalidOldPassword();
    // Drops the timer and the "Submitting..." box of the pending change.
    void EndWaiting();
    void BackToIdle();
    void ClearFields();
    // Whether a result is this page's to tell: the awaited change's, or a
    // success of one whose time-out told the user it failed.
    bool TakeResult(qint64 seqId, bool success);

    TLLineEdit *current_edit_;
    TLLineEdit *new_edit_;
    TLLineEdit *verify_edit_;
    BasicButton *save_button_;
    TLAwaitedRequests changes_;
    QLabel *error_label_;
    QWidget *error_row_;
    QWidget *invalid_old_password_row_;
    QPointer<QTimer> timeout_timer_;
    QPointer<UIMessageSendingBox> sending_box_;
};

#pragma once

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "tl_awaited_requests.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"
#include "tl_tip_view_records.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QWidget>

class BasicButton;
class BasicLinearGradientLabel;
class BasicOverlayLayout;
class QLabel;
class QMovie;
class QStackedWidget;
class QTimer;
class TLBasicMoive;
class TLLabel;
class TLMessageReportPreview;
class TLTextHighlyAdaptive;

// The page on which a member files a new tip or bully report of a chosen
// type: it fetches the type's template, shows it as a form and sends the
// answers. The owner sets the group and the type, then reads the file.
class TLMessageTipCreateTypeReport : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipCreateTypeReport(QWidget *parent);
    ~TLMessageTipCreateTypeReport() override;

    void onAddReportPreview();
    void onReadReportFile();
    void SetTitle(const QString &title);
    void SetReturnMode(int mode) { return_mode_ = mode; }
    int GetReturnMode() const { return return_mode_; }
    // How long a send may wait for its result; tests shorten it.
    void SetSendGuardInterval(int ms);
    // Said in place of the form when its template does not read.
    QLabel *RefusedLabel() const { return refused_label_; }

    TipTypeCreateStruct report_type;
    MessageGroupStateInfoStruct group;
    TLMessageReportPreview *form = nullptr;

signals:
    void SigBackCreateFrame();

public slots:
    void onShowPrivewReport(QString file_name);
    void onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut tag);
    void onSigCallbackTipReportRes(CallbackNoticeSendResStructOut res);
    void onReportSend();
    void onSigBackToReportList();
    void onChooseOk();
    void onNewUIMessageSendingBox();
    void onDeleteUIMessageSendingBox();
    void onReportTitleOutOfBoundary();

private:
    // A report sent, and what its success shows.
    struct Sent
    {
        QPointer<TLMessageReportPreview> form;
        QString result_name;
        QString result_text;
    };

    void ShowLoading();
    void DropForm();
    void ShowSendFailure();
    // The sends no longer awaited nor kept as late are no longer kept.
    void ForgetUnknownSends();
    void onSendGuardFired();
    void EndSending();
    // late: the guard had already said the send failed.
    void TakeFiled(const Sent &sent, bool late);

    BasicButton *back_button_;
    TLLabel *back_label_;
    BasicButton *send_button_;
    QStackedWidget *stack_;
    QWidget *loading_area_;
    TLBasicMoive *spinner_;
    QLabel *refused_label_;
    QMovie *sending_movie_;
    QLabel *sending_label_;
    QLabel *sending_movie_label_;
    BasicLinearGradientLabel *title_;
    BasicOverlayLayout *header_layout_;
    QTimer *send_guard_;
    QMutex form_lock_;
    TLAwaitedRequests sends_;
    // The sends whose answers are still to come, by request id.
    QHash<quint64, Sent> sent_;
    int return_mode_ = 0;
};

// The closing message of a report type, shown after a successful send.
class TLMessageTipCreateTypeReportPrompt : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageTipCreateTypeReportPrompt(QWidget *parent);
    ~TLMessageTipCreateTypeReportPrompt() override;

    void SetInfoMessage(QString message);
    TLTextHighlyAdaptive *Text() const { return text_; }

public slots:
    void onCloseUi();

private:
    TLTextHighlyAdaptive *text_;
};

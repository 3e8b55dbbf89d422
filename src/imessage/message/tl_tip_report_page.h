#pragma once

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_tip_events.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedWidget;
class TLDownloadWait;
class TLBasicMoive;
class TLLabel;
class TLMessageReportOpenHeaderItem;
class TLMessageTipReportProcess;
class TLMessageTipReportView;
struct TipProcessRecord;

// What the report views share: the submitted form of the shown report,
// fetched from the library, with a spinner while it loads and a Reload link
// when the download failed.
class TLTipReportPage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLTipReportPage() override;

    ChatTipEventViewStruct report;
    MessageGroupStateInfoStruct group;
    QPointer<TLMessageTipReportView> report_view;
    QWidget *loading_area;
    TLBasicMoive *spinner;
    TLLabel *failure_label;
    // In place of the form when the form came but is refused for its shape.
    QLabel *refused_label;
    QStackedWidget *content_stack;
    // The bounded wait for a form still being downloaded; it ends in the
    // failure line with Reload.
    TLDownloadWait *download_wait;

public slots:
    virtual void onGetTipReportFile(ChatTipEventViewStruct tag);
    void onSigCallbackDownloadTipFileStatus(CallbackDownloadTipFileStatusStructOut tag);
    void onRetryLoading();

protected:
    explicit TLTipReportPage(QWidget *parent);
    void ShowReportContent(const QString &content);
    // In place of the form: the failure line with its Reload link, or the
    // line that says the form cannot be shown.
    void ShowInLoadingArea(QWidget *shown);
    // Drops the report view; the next report makes a new one.
    void DropReportView();
    // A page of a report with actions: header, the form or its loading
    // area, a line, the actions; the first page of the view's stack.
    void LayOutActionPage(QWidget *page, QWidget *header, QWidget *actions, QStackedWidget *stack);
    // A header bar of 35 px with the back button and "Report List".
    QWidget *NewHeaderBar(QWidget **backButton, TLLabel **backLabel);
};

// A report view with the "Report Details" and "Process History" tabs.
class TLTipReportTabsPage : public TLTipReportPage
{
    Q_OBJECT

public:
    ~TLTipReportTabsPage() override;

    TLMessageReportOpenHeaderItem *details_tab;
    TLMessageReportOpenHeaderItem *process_tab;
    QPointer<TLMessageTipReportProcess> process_view;
    CallbackTipProcessInfoResStructOut process_info;
    // The history request of the shown report; answers to others are late.
    qint64 process_request = 0;

signals:
    void SigBackToReportList();

public slots:
    void onGetTipReportFile(ChatTipEventViewStruct tag) override;
    void onGetTipReportProcessInfo();
    void onSigCallbackTipProcessInfoRes(CallbackTipProcessInfoResStructOut res);
    void onShowTipReportView();
    virtual void onShowTipReportProcess();
    void onShowTipReportProcessInfo();
    virtual void DeleteTipReportView();
    void onBackToReportList();

protected:
    // keepFailed: a result other than 1 replaces the kept history too.
    TLTipReportTabsPage(QWidget *parent, bool keepFailed);
    QWidget *header_bar;

private:
    bool keep_failed_;
};

// The steps of a report's history: its process records, then its forwards.
QList<TipProcessRecord> TipProcessRecords(const CallbackTipProcessInfoResStructOut &info);

#pragma once

#include "records/tl_alert_send_records.h"
#include "tl_basic_widget.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

class TLDataLoading;
class TLWebView;

// The "drill_details" object of the report pages' web channel: a page
// reports a submission and asks for the window height. Neither call opens
// anything, so calls are taken from whatever page the window shows.
class UI_DrillAlertWebChannel : public QObject
{
    Q_OBJECT

public:
    explicit UI_DrillAlertWebChannel(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void SigSubmitState(bool state);
    void SigGetWindowHeight();

public slots:
    void SubmitState(bool state) { emit SigSubmitState(state); }
    void getWindowHeight() { emit SigGetWindowHeight(); }
};

// The window of one of the service's report pages about an alert: 0 the
// drill details, 1 the alert (or release) details, 2 the group's
// de-escalation management. A loading panel covers the page until it has
// loaded; a load that takes longer than the time-out, or fails, shows the
// failure view with Retry. Deleted once closed.
class TLMessageAlertReport : public BasicWidget
{
    Q_OBJECT

public:
    TLMessageAlertReport(QWidget *parent, int kind);
    ~TLMessageAlertReport() override;

    // Builds the page address for the alert and loads it.
    void LoadReportUrl(const AlertReportParamStruct &param);
    // The address for the kind: the service's base with the query keys in
    // their order; empty when the kind needs an https base it did not get.
    static QUrl ReportAddress(int kind, const QString &base, const AlertReportParamStruct &param, qint64 userId,
                              const QString &token);
    // 20000 ms unless a test sets another.
    void SetLoadTimeout(int milliseconds) { load_timer_->setInterval(milliseconds); }

    int Kind() const { return kind_; }
    TLWebView *WebView() const { return web_view_; }
    TLDataLoading *LoadingPanel() const { return loading_; }
    QTimer *LoadTimer() const { return load_timer_; }
    bool IsTimerRunning() const { return timer_running_; }
    UI_DrillAlertWebChannel *Channel() const { return channel_; }

public slots:
    void onTimeOutTimer();
    void onRetryLoading();
    void onLoadFinished(bool ok);
    void onSubmitState(bool state);
    void onGetWindowHeight();
    void onClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowLoading();
    void ShowFailure();
    void StartTimer();

    int kind_;
    TLWebView *web_view_;
    TLDataLoading *loading_;
    QTimer *load_timer_;
    bool timer_running_ = false;
    UI_DrillAlertWebChannel *channel_;
    QUrl address_;
};

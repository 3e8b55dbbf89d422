#pragma once

#include "decoders/tl_small_result_decoders.h"
#include "tl_assess_web_channel.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QVBoxLayout;
class TLWebView;

// What the workspace asks the assessment view to show.
struct AssessmentLoadRequest
{
    qint64 group_id = 0;
    qint64 assessment_id = 0;
    bool list = true; // the group's list; otherwise the one assessment
    int assessment_type = 1; // 2 threat assessment, any other value site assessment
};

// The service's site and threat assessment pages of a group in an embedded
// view. The page saves the files it offers through the "Assessment" object:
// the user chooses where, the web download manager fetches the file and the
// page is told each stage ("onDownLoadEnd('<file id>|<stage>')": 3 started,
// 1 saved, 2 failed, 4 cancelled).
class TLMessageAssessWeb : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAssessWeb(QWidget *parent = nullptr);
    ~TLMessageAssessWeb() override;

    void LoadAssessment(const AssessmentLoadRequest &request);
    void CreateWebView();

    static QUrl AssessmentAddress(const QString &base, const AssessmentLoadRequest &request, qint64 user_id,
                                  const QString &token, int role_type);
    // The folder the next save dialog proposes, for every assessment view of the run.
    static QString SaveFolder();
    static void SetSaveFolder(const QString &folder);

    TLWebView *WebView() const { return views_.isEmpty() ? nullptr : views_.last(); }
    TLWebChannel *Channel() const { return channel_; }
    bool IsLoading() const { return loading_; }
    QUrl Address() const { return address_; }
    const QHash<QString, quint64> &PendingDownloads() const { return pending_downloads_; }

public slots:
    void onLoadFinished(bool ok);
    void onDownLoadClick(QString Id, QString file_url, QString file_name);
    void onDownloadResult(qulonglong seq_id, bool result);
    void onBackWebDownloadResult(QString id, bool result);
    void onCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag);

private:
    void RemoveViews();
    void TellStage(const QString &id, int stage);
    bool OnLoadedOrigin() const;
    void StartDownload(const QString &id, const QString &file_url, const QString &path);

    QList<TLWebView *> views_;
    QPointer<TLWebChannel> channel_;
    QVBoxLayout *layout_;
    bool loading_ = false;
    QHash<QString, quint64> pending_downloads_;
    qint64 group_id_ = 0;
    qint64 assessment_id_ = 0;
    QUrl address_;
};

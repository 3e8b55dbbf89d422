#pragma once

#include "tl_basic_dialog.h"

#include <QPointer>
#include <QUrl>

class QNetworkReply;
class QTimer;
class TLWebPagePanel;
class UI_FeedbackWebChannel;

// The feedback window: the service's feedback page, to which the client
// hands the address of an uploaded archive of its logs when the user
// submits. Mode 1 is opened from the login window, mode 2 from the main window.
class UI_Feedback : public BasicDialog
{
    Q_OBJECT

public:
    static UI_Feedback *getInstance(int mode, QWidget *parent = nullptr);
    static bool HasInstance();

    // The page address with the query of the mode.
    static QUrl FeedbackPageUrl(int mode);
    // The page's query: account, ws and resource_id, each value percent-encoded.
    static QUrl WithFeedbackQuery(QUrl url, const QString &account, const QString &ws);
    static QString getFeedbackSendStatusJson(int result, QString url);
    // The multipart body of an upload of the archive named so.
    static QByteArray UploadBody(const QString &fileName, const QByteArray &archive);

    int Mode() const { return m_mode; }
    TLWebPagePanel *Page() const { return m_page; }
    QString Status() const { return m_status; }
    QString ArchivePath() const { return m_archivePath; }
    // The bound of the running attempt, null between attempts.
    QTimer *SendTimer() const;

public slots:
    void onClose();
    void onSubmitClick();
    void onSubmitState(bool state);
    void onFeedbackSendStatus(QString json);
    void onStratLoadLogFile();
    void onFinishZipLogFile(QString file_path);
    void onPostReply(QNetworkReply *reply);
    void onSendTimeout();

private:
    UI_Feedback(int mode, QWidget *parent);
    ~UI_Feedback() override;
    void LoadFeedbackPage();
    void ResetUpload();
    void HandStatusToPage(const QString &json);
    static void printAppInfo();

    int m_mode;
    TLWebPagePanel *m_page;
    UI_FeedbackWebChannel *m_channel;
    QPointer<QTimer> m_sendTimer;
    // The running attempt: what an earlier one hands over late is dropped.
    quint64 m_attempt = 0;
    QPointer<QNetworkReply> m_upload;
    QString m_archivePath;
    QString m_status;
    bool m_statusReady = false;
    bool m_submitPending = false;
};

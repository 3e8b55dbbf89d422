#pragma once

#include <QObject>
#include <QString>

// The "Assessment" object of the assessment pages' web channel: the page
// asks through it to save a file it offers.
class TLWebChannel : public QObject
{
    Q_OBJECT

public:
    explicit TLWebChannel(QObject *parent = nullptr);
    ~TLWebChannel() override;

signals:
    void SigDownLoadClick(QString Id, QString file_url, QString file_name);

public slots:
    void onDownLoadClick(QString Id, QString file_url, QString file_name);
};

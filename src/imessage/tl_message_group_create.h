#pragma once

#include <QObject>
#include <QString>

class BasicDialog;

// The Create Group controller and its form window.
class TLMessageGroupCreate : public QObject
{
    Q_OBJECT

public:
    // Created on first use with these values; later calls return the same one.
    static TLMessageGroupCreate *GetInstance(qint64 user_id, const QString &user_name);
    BasicDialog *FormWindow();

private:
    TLMessageGroupCreate(qint64 user_id, const QString &user_name);

    qint64 m_userId;
    QString m_userName;
    BasicDialog *m_form = nullptr;
};

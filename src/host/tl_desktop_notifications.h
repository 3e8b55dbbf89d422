#pragma once

#include <QObject>
#include <QString>

// Urgent notices through the desktop's notification service on the session
// bus (which needs no notification area and is shown by lock screens that
// show notifications). Each notice replaces the one this object showed
// before; clicking it is reported once through Clicked().
class TLDesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit TLDesktopNotifications(QObject *parent = nullptr);
    ~TLDesktopNotifications() override;

    // False, and nothing is sent, when no notification service answers:
    // the caller then shows the notice its own way. The body is plain text;
    // it is escaped for a service that reads markup.
    bool ShowUrgent(const QString &title, const QString &body, int expireMs);
    // The service's id of the notice shown last, once it has answered; 0 for none.
    uint ShownId() const { return m_shownId; }

signals:
    void Clicked();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    // Asked once per service owner: whether a service answers and whether
    // it reads markup in bodies.
    bool askCapabilities();

    QString m_owner;
    bool m_available = false;
    bool m_bodyMarkup = false;
    uint m_shownId = 0;
};

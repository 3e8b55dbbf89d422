#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Urgent notices through the desktop's notification service on the session
// bus (which needs no notification area and is shown by lock screens that
// show notifications). Each notice is kept under its caller's key: a notice
// replaces only the one shown under the same key, and Close takes it away.
// A click on one is reported once through Clicked with its key.
class TLDesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit TLDesktopNotifications(QObject *parent = nullptr);
    ~TLDesktopNotifications() override;

    // False, and nothing is sent, when no notification service has
    // answered: the caller then shows the notice its own way. The body is
    // plain text; it is escaped for a service that reads markup.
    bool ShowUrgent(const QString &key, const QString &title, const QString &body, int expireMs);
    // Closes the notice shown under the key; nothing when there is none.
    void Close(const QString &key);
    // The service's id of the key's notice once it has answered; 0 for none.
    uint ShownId(const QString &key) const { return m_shown.value(key).id; }
    // Whether a notification service answered; the owner's changes are
    // followed without asking the bus on the way of a notice.
    bool IsAvailable() const { return m_available; }

signals:
    void Clicked(const QString &key);

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    // Whether a service answers and whether it reads markup in bodies.
    void askCapabilities();
    void onOwnerChanged(const QString &owner);
    void closeShown(uint id);
    // The key of the notice the service knows by this id; null for none.
    QString keyOf(uint id) const;

    int m_capabilitiesAsked = 0;
    bool m_available = false;
    bool m_bodyMarkup = false;
    // A key's notice: the service's id (0 until it answered) and the latest
    // request for it, whose answer alone sets the id.
    struct Shown {
        uint id = 0;
        int request = 0;
    };
    QHash<QString, Shown> m_shown;
    int m_lastRequest = 0;
};

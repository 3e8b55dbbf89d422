#pragma once

#include <QObject>

#include <functional>

// The toolkit asks whether the client is online without depending on the
// login state object above it: the application installs the check when it
// creates that object.
using OnlineCheck = std::function<bool()>;
void SetOnlineCheck(OnlineCheck check);
// False until a check is installed.
bool IsClientOnline();

// Tells the views below the login state object that the online or sign-in
// state changed; the application object feeds it.
class OnlineStateNotifier : public QObject
{
    Q_OBJECT

public:
    static OnlineStateNotifier *GetInstance();

signals:
    void OnlineStatusChanged(int status);

private:
    OnlineStateNotifier() = default;
};

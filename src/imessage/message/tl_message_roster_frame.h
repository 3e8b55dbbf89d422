#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QVBoxLayout;
class TLWebView;

// The group's roster event page of the service in an embedded view. It loads
// again only when the event shown changes or the last load did not succeed.
class TLMessageRosterFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageRosterFrame(QWidget *parent = nullptr);
    ~TLMessageRosterFrame() override;

    // kind 1 or 2 (the address does not depend on it); with look_up the
    // group's active event is shown, "-1" when it has none.
    void SetShowWebViewType(qint64 group_id, int kind, const QString &event_uuid, bool look_up);
    void CreateWebView();

    // The page's address for the group, user, event and session token;
    // empty unless the base is https.
    static QUrl RosterAddress(const QString &base, qint64 group_id, qint64 user_id, const QString &event_uuid,
                              const QString &token);

    TLWebView *WebView() const { return views_.isEmpty() ? nullptr : views_.last(); }
    bool IsLoaded() const { return loaded_; }
    QString ShownEvent() const { return event_uuid_; }
    QUrl Address() const { return address_; }

public slots:
    void onLoadFinished(bool ok);

private:
    void RemoveViews();

    QList<TLWebView *> views_;
    QVBoxLayout *layout_;
    bool loaded_ = false;
    QString event_uuid_;
    QUrl address_;
};

#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class QVBoxLayout;
class TLWebView;

// The service's shared map page of a group in an embedded view: the group's
// list of map shares or one of them. Each load starts from a fresh view and
// clears what the previous page left in the browsing profile.
class TLMessageMapShareWeb : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageMapShareWeb(QWidget *parent = nullptr);
    ~TLMessageMapShareWeb() override;

    // list: the group's shares; otherwise the one share.
    void LoadMapShare(qint64 group_id, qint64 map_share_id, bool list);
    void CreateWebView();

    static QUrl MapShareAddress(const QString &base, qint64 group_id, qint64 map_share_id, bool list, qint64 user_id,
                                const QString &token);

    TLWebView *WebView() const { return views_.isEmpty() ? nullptr : views_.last(); }
    bool IsLoading() const { return loading_; }
    QUrl Address() const { return address_; }

public slots:
    void onLoadFinished(bool ok);

private:
    void RemoveViews();

    QList<TLWebView *> views_;
    QVBoxLayout *layout_;
    bool loading_ = false;
    QUrl address_;
};

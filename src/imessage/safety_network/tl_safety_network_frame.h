#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLSafetyNetwork;
class TLSubscriptionRequest;

// The safety-network page: the channel directory on the left, the requests
// to join the user's groups on the right.
class TLSafetyNetworkFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSafetyNetworkFrame(QWidget *parent = nullptr);
    ~TLSafetyNetworkFrame() override;

    // The requests, then the channels.
    void ReloadLists();
    TLSafetyNetwork *Channels() const { return channels_; }
    TLSubscriptionRequest *Requests() const { return requests_; }

private:
    TLSafetyNetwork *channels_;
    TLSubscriptionRequest *requests_;
};

#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The news feed of one safety channel.
class TLChannelFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLChannelFrame(QWidget *parent);
    ~TLChannelFrame() override;

    // Loads the channel's feed 20 ms later.
    void SetChannel(qint64 channel_id, const QString &channel_name);

signals:
    // The user unfollowed the channel.
    void SigCancelChannelFrame(qlonglong channel_id);
    void SigShareInfo(BLLForwardNewsInfoStructOut info);
};

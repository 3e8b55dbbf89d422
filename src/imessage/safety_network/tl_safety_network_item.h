/*
 * Declares a row that keeps its own copy of a channel record and turns clicks into a join signal,
 * an opened page or a started video. Its setters are independent: storing the record changes no
 * text or preview.
 */
#pragma once

#include "records/tl_channel_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class TLLabel;
namespace tolvaren::basic::bubble {
class BasicSpeechBubble;
}

// One channel of the safety-network directory: its preview picture or video,
// title, Follow link, description and the arrow to its content page.
class TLSafetyNetworkItem : public BasicDpiAwareWidget<QFrame>
{
    Q_OBJECT

public:
    explicit TLSafetyNetworkItem(QWidget *parent = nullptr);
    ~TLSafetyNetworkItem() override;

    // Call before SetPicturePath, which does nothing while the bubble is missing; repeated calls
    // have no effect.
    void CreateImageBubble();
    void CreateVideoBubble();
    void SetPicturePath(const QString &path);
    void SetVideoCoverPath(const QString &path);
    void SetTexts(const QString &title, const QString &description);
    void SetFollowVisible(bool visible);
    void SetChannel(const SafetyChannelInfo &channel);
    const SafetyChannelInfo &Channel() const { return channel_; }
    TLLabel *FollowLink() const { return follow_link_; }
    tolvaren::basic::bubble::BasicSpeechBubble *PictureBubble() const { return picture_bubble_; }
    tolvaren::basic::bubble::BasicSpeechBubble *VideoBubble() const { return video_bubble_; }

signals:
    // Emitted by onJoinChannel with the id of the stored record; the row itself joins nothing.
    void SigJoinChannel(qulonglong channel_id);

public slots:
    void onShowContent();
    void onVideoStart();
    void onJoinChannel();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onAddStatistics();

    QHBoxLayout *media_layout_;
    // Both previews are optional and stay null until their Create method runs.
    tolvaren::basic::bubble::BasicSpeechBubble *video_bubble_ = nullptr;
    tolvaren::basic::bubble::BasicSpeechBubble *picture_bubble_ = nullptr;
    TLLabel *description_label_;
    QLabel *title_label_;
    TLLabel *follow_link_;
    SafetyChannelInfo channel_;
};

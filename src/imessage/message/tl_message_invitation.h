#pragma once

#include "decoders/tl_account_invitation_service_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QPainterPath>
#include <QString>
#include <QWidget>

class QLabel;
class TLDataLoading;
class TLLabel;

// The speech-bubble popup over a conversation's invitation button: it asks
// the library for the group's join link, shows it elided (whole in the tool
// tip) with "Copy Link", offers a reload after a failure and closes itself as
// soon as it loses the keyboard focus.
class TLMessageInvitation : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageInvitation(QWidget *parent);
    ~TLMessageInvitation() override;

    void RequestInvitationLink(qint64 group_id);

    QLabel *TitleLabel() const { return title_label_; }
    QLabel *LinkLabel() const { return link_label_; }
    TLLabel *CopyLabel() const { return copy_label_; }
    TLDataLoading *LoadingView() const { return loading_view_; }
    const QString &InvitationUrl() const { return invitation_url_; }

public slots:
    void onCopyLink();
    void onInvitationRes(CallbackInvitationResStructOut res);
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visible);
    void SetDataLoadFail(bool failed);
    void onCloseUI();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPainterPath BubblePath() const;
    // Without a compositor a translucent window shows black: the bubble's
    // outline is then the window's shape.
    void ApplyShape();
    void SetCopyLabel(bool enabled);

    TLDataLoading *loading_view_;
    QLabel *title_label_;
    QLabel *link_label_;
    TLLabel *copy_label_;
    qint64 group_id_ = 0;
    QString invitation_url_;
};

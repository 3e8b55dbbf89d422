#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_download_progress_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <QWidget>

class QVBoxLayout;
class TLLabel;

// One web link of a group as its card shows it.
struct WebLinkInfo
{
    qint64 group_id = 0;
    QString title;
    QString caption;
    QString icon_url;
    QString icon_path; // the cached logo, may be empty
    QString web_url;
    quint8 order = 0;
    qint8 use_token = 0; // 1: the user id and the session token go with the link
};

// One card of the web links page: logo, title and caption; a click opens
// the link in the desktop's browser.
class TLMessageWebInfoFrameItem : public BasicDpiAwareWidget<QFrame>
{
    Q_OBJECT

public:
    explicit TLMessageWebInfoFrameItem(QWidget *parent = nullptr);
    ~TLMessageWebInfoFrameItem() override;

    void SetInfo(const WebLinkInfo &info);
    const WebLinkInfo &Info() const { return info_; }
    // The address a click opens; empty when the link may not be opened.
    QUrl LinkAddress() const;

    TLLabel *TitleLabel() const { return title_; }
    TLLabel *CaptionLabel() const { return caption_; }
    QPushButton *LogoButton() const { return logo_; }
    quint64 LogoDownloadId() const { return logo_download_id_; }
    void SetLogoDownloadId(quint64 id) { logo_download_id_ = id; }
    void SetLogo(const QString &path);

public slots:
    void onViewUrl();
    void onSigCallbackWebLogoUpdate(CallbackWebLogoUpdateStructOut tag);
    void onSigCallbackDownloadWebLogoRes(CallbackDownloadWebLogoResStructOut tag);
    void mousePressEvent(QMouseEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The texts take the card's width less the logo's room.
    void FitTexts();

    TLLabel *title_;
    TLLabel *caption_;
    BasicDpiAwareWidget<QPushButton> *logo_;
    WebLinkInfo info_;
    quint64 logo_download_id_ = 0;
};

// The web links page of a group's workspace: a column of cards in their
// `order`, rebuilt by the workspace each time it shows the page.
class TLMessageWebInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageWebInfoFrame(QWidget *parent = nullptr);
    ~TLMessageWebInfoFrame() override;

    void AddWebItem(const WebLinkInfo &info);
    void ClearWebItems();
    void SortWebItems();

    const QList<TLMessageWebInfoFrameItem *> &Items() const { return items_; }
    // The cards from top to bottom.
    QList<TLMessageWebInfoFrameItem *> ShownItems() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int CardWidth(int pageWidth) const;

    QVBoxLayout *cards_layout_;
    QWidget *content_;
    QList<TLMessageWebInfoFrameItem *> items_;
};

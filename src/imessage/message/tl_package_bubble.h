#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_package_content.h"

#include <QUrl>
#include <QWidget>

#include <memory>

class QMovie;
class TLTextHighlyAdaptive;

// A packaged bubble as a widget of its own, for views that show a few
// notices (a conversation paints its rows instead, with the same painters):
// the content frame of one package kind with the own side's sending spinner
// and failed mark, and an alert's location button.
class TLPackageBubble : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLPackageBubble(QWidget *parent = nullptr);
    ~TLPackageBubble() override;

    // Asks the library for the group's state (not for group 0): a role in
    // the group shows the details links that need one.
    void SetupContent(int packageKind, int rowKind, qint64 groupId, bool reportFlag);

    void SetStatusIconVisible(bool visible);
    void SetSendingAnimation(bool on);
    void SetLocationButtonVisible(bool visible);
    void SetMaximumTextWidth(int width);
    void SetPackageText(const QString &text, int flag);
    void SetViewEnabled(bool enabled);
    void SetDownloadState(int state);
    void SetDownloadProgress(double percent);
    void SetCheckInInfo(const CheckInStartInfoJsonStruct &info);
    void SetExternalMessageInfo(const MessageE911Info &info);
    QString GetSelectedText();
    QString GetPlainText() const;

    const TLPackageState &State() const { return state_; }
    const TLPackageContent *Content() const { return content_.get(); }

    // Whether the signed-in user holds a role in the group; false for group 0.
    static bool RoleFlagOfGroup(qint64 groupId);

signals:
    void SigBubbleRightClicked();
    void SigResendClicked();
    void SigLocationClicked();
    void SigSaveFile();
    void SigSaveAsFile();
    void SigOpenFile();
    void SigOpenFolderFile();
    void SigReport();
    void SigDetailsInfo();
    void SigClickedView();
    void SigAlertDetails();
    void SigLinkUrl(QUrl url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Rebuild();

    TLPackageState state_;
    std::unique_ptr<TLPackageContent> content_;
    QMovie *spinner_ = nullptr;
    TLTextHighlyAdaptive *text_view_ = nullptr;
};

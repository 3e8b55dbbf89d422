#pragma once

#include "tl_report_tip_file_widget.h"

#include <QWidget>

class QHBoxLayout;
class TLReportCaption;

namespace tolvaren::basic::bubble {
class BasicSpeechBubble;
}

// A voice, picture or video file of a submitted report as an iconic bubble:
// a placeholder until the file is here (a click downloads it), then the file
// itself, which a click plays or shows.
class TLReportTipMediaWidget : public TLReportTipFileWidget
{
    Q_OBJECT

public:
    ~TLReportTipMediaWidget() override;

    tolvaren::basic::bubble::BasicSpeechBubble *bubble;

    // The local copy is here: show it.
    virtual void ShowLocalCopy() = 0;

public slots:
    virtual void onSigBubbleBodyClicked() = 0;
    void onSigBubbleBodyRightClicked();
    virtual void onMessageDelete();

protected:
    TLReportTipMediaWidget(QWidget *parent, const ReportFileEntry &entry, const ReportAttachmentContext &context);
    void StartFromPlaceholder();
    void DownloadStarted() override;
    void ShowProgress(double percentage) override;
    void DownloadEnded(bool succeeded) override;
};

class TLReportTipPreviewMultimediaAudio : public TLReportTipMediaWidget
{
    Q_OBJECT

public:
    TLReportTipPreviewMultimediaAudio(QWidget *parent, const ReportFileEntry &entry,
                                      const ReportAttachmentContext &context);
    ~TLReportTipPreviewMultimediaAudio() override;

    bool playing = false;

public slots:
    void onDownAudio();
    void onSigBubbleBodyClicked() override;
    void onAudioPlayClose();
    void onMessageDelete() override;

    void ShowLocalCopy() override;

protected:
    void DownloadEnded(bool succeeded) override;

private:
    void StopPlaying();
};

class TLReportTipPreviewMultimediaImage : public TLReportTipMediaWidget
{
    Q_OBJECT

public:
    TLReportTipPreviewMultimediaImage(QWidget *parent, const ReportFileEntry &entry,
                                      const ReportAttachmentContext &context);
    ~TLReportTipPreviewMultimediaImage() override;

public slots:
    void onDownImage();
    void onSigBubbleBodyClicked() override;

public:
    void ShowLocalCopy() override;
};

class TLReportTipPreviewMultimediaVideo : public TLReportTipMediaWidget
{
    Q_OBJECT

public:
    TLReportTipPreviewMultimediaVideo(QWidget *parent, const ReportFileEntry &entry,
                                      const ReportAttachmentContext &context);
    ~TLReportTipPreviewMultimediaVideo() override;

    void ShowVideoThumbnail();

public slots:
    void onDownVideo();
    void onSigBubbleBodyClicked() override;

public:
    void ShowLocalCopy() override;
};

// The media of a submitted report in a row under their caption.
class TLReportTipPreviewMultimedia : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportTipPreviewMultimedia(QWidget *parent);
    ~TLReportTipPreviewMultimedia() override;

    // A bubble by the entry's tag ("Audio", "Picture", "Video"); another tag
    // adds nothing.
    void AddMediaItem(const ReportFileEntry &entry);
    void AddAudio(const ReportFileEntry &entry, const QString &localPath, bool hasLocalCopy);

    QHBoxLayout *row_layout;
    TLReportCaption *title;
    TLReportTipPreviewMultimediaVideo *video = nullptr;
    TLReportTipPreviewMultimediaAudio *audio = nullptr;
    TLReportTipPreviewMultimediaImage *picture = nullptr;
    ReportAttachmentContext context;

private:
    void Add(TLReportTipMediaWidget *widget, const QString &localPath);
};

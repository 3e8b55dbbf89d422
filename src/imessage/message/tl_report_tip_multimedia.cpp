/*
 * Shows the voice, picture and video files of a submitted report as bubbles in a row, each
 * starting as a placeholder. Adding an entry looks its file up: a path that is found goes into
 * local_path and ShowLocalCopy turns the placeholder into content, otherwise a click on the
 * placeholder starts a download whose success leads to the same ShowLocalCopy. The common base
 * class handles progress and deletion, while the subclasses decide how the content looks and what
 * a click on it does. Voice and video play through shared players, so the voice bubble keeps its
 * own playing flag.
 */
#include "tl_report_tip_multimedia.h"

#include "tl_audio_play.h"
#include "tl_image_view.h"
#include "tl_media_busy_state.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"
#include "report_form/tl_report_preview_multimedia.h"
#include "tl_speech_bubble.h"
#include "tl_text_highly_adaptive.h"
#include "tl_video_play.h"
#include "x264support.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

using tolvaren::basic::bubble::BasicSpeechBubble;

namespace {

// Flags for the bubble's SetState and ClearState. Each is a separate bit (1, 8, 16), so one can be
// cleared while the others stay.
constexpr int kPlaceholderState = 1;
constexpr int kDownloadState = 8;
constexpr int kAnimationState = 16;
constexpr double kFloorPercent = 5;

unsigned int DurationOf(const QString &path)
{
    // A negative duration is raised to 0 before the cast; -1 would otherwise turn into 4294967295.
    return static_cast<unsigned int>(qMax(0, X264Support::GetInstance()->ZR_GetMp4FileDuration(path)));
}

} // namespace

// The body click is connected here once and reaches the subclass through the virtual
// onSigBubbleBodyClicked. The placeholder click is left to the subclass constructors, because each
// has its own download slot.
TLReportTipMediaWidget::TLReportTipMediaWidget(QWidget *parent, const ReportFileEntry &fileEntry,
                                               const ReportAttachmentContext &fileContext)
    : TLReportTipFileWidget(parent, fileEntry, fileContext)
    , bubble(new BasicSpeechBubble(this, 0))
{
    bubble->SetBubbleKind(4);
    bubble->SetState(kPlaceholderState);
    bubble->SetIconicContentSize(168, 65);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bubble);
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLReportTipMediaWidget::onSigBubbleBodyClicked);
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyRightClicked, this,
            &TLReportTipMediaWidget::onSigBubbleBodyRightClicked);
}

TLReportTipMediaWidget::~TLReportTipMediaWidget() = default;

void TLReportTipMediaWidget::onSigBubbleBodyRightClicked() {}

// Takes the bubble back to its first state: once the local copy is removed, the placeholder flag
// lets a click ask for the download again.
void TLReportTipMediaWidget::onMessageDelete()
{
    RemoveLocalCopy();
    bubble->SetState(kPlaceholderState);
}

void TLReportTipMediaWidget::StartFromPlaceholder()
{
    StartDownload();
}

void TLReportTipMediaWidget::DownloadStarted()
{
    bubble->SetProgress(kFloorPercent);
}

void TLReportTipMediaWidget::ShowProgress(double percentage)
{
    // Keeps early reports from dropping below the value DownloadStarted has set: 2 percent shows
    // as 5, while 40 stays 40.
    bubble->SetProgress(qMax(kFloorPercent, percentage));
}

// Progress goes to 100 after a failure too, but the placeholder flag is cleared only on the way
// through ShowLocalCopy, so a failed bubble keeps it. On success local_path must already name the
// new file, since each ShowLocalCopy reads it.
void TLReportTipMediaWidget::DownloadEnded(bool succeeded)
{
    bubble->SetProgress(100);
    if (succeeded)
        ShowLocalCopy();
}

TLReportTipPreviewMultimediaAudio::TLReportTipPreviewMultimediaAudio(QWidget *parent, const ReportFileEntry &fileEntry,
                                                                     const ReportAttachmentContext &fileContext)
    : TLReportTipMediaWidget(parent, fileEntry, fileContext)
{
    bubble->SetColorScheme(1);
    bubble->SetIconicImageSize(168, 28);
    bubble->SetIconicThirdImage(QStringLiteral(":/common/microphone_white_normal.png"));
    bubble->SetIconicThirdImageSize(168, 28);
    bubble->SetIconicImage(QStringLiteral(":/common/microphone_white_normal.png"), false);
    for (const char *frame : {":/common/microphone_white_play1.png", ":/common/microphone_white_play2.png",
                              ":/common/microphone_white_play3.png"})
        bubble->AddIconicFrame(QLatin1String(frame));
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this,
            &TLReportTipPreviewMultimediaAudio::onDownAudio);
}

// The player is shared and not owned by this widget, so a voice still playing is stopped here or
// it would go on without its bubble. IsCreated is asked first, so that no player is made just to
// be stopped.
TLReportTipPreviewMultimediaAudio::~TLReportTipPreviewMultimediaAudio()
{
    if (playing && TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
}

void TLReportTipPreviewMultimediaAudio::onDownAudio()
{
    StartFromPlaceholder();
}

// The download flag goes whether or not the file arrived, and before the base class shows the
// result.
void TLReportTipPreviewMultimediaAudio::DownloadEnded(bool succeeded)
{
    bubble->ClearState(kDownloadState);
    TLReportTipMediaWidget::DownloadEnded(succeeded);
}

void TLReportTipPreviewMultimediaAudio::ShowLocalCopy()
{
    bubble->ClearState(kPlaceholderState);
    // The duration is read from the file itself, so it can be set only once the local copy is
    // here.
    bubble->SetDuration(DurationOf(local_path));
    bubble->SetColorScheme(1);
}

void TLReportTipPreviewMultimediaAudio::StopPlaying()
{
    bubble->ClearState(kAnimationState);
    if (TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
    playing = false;
}

void TLReportTipPreviewMultimediaAudio::onSigBubbleBodyClicked()
{
    // One click starts the voice and the next one stops it. This comes before the checks below, so
    // that a playing voice can be stopped whatever MediaBusyState says.
    if (playing) {
        StopPlaying();
        return;
    }
    if (MediaBusyState != 0 || local_path.isEmpty() || !IsInLibraryCache(local_path))
        return;
    TLAudioPlay *player = TLAudioPlay::GetInstance();
    // The player is the same object on each click; without UniqueConnection every replay would add
    // a connection, and one close would run onAudioPlayClose several times.
    connect(player, &TLAudioPlay::SigAudioPlayClose, this, &TLReportTipPreviewMultimediaAudio::onAudioPlayClose,
            Qt::UniqueConnection);
    player->onNoticePaly(local_path);
    playing = true;
    bubble->SetState(kAnimationState);
}

// The player reports here that it has closed. Without resetting the flag the next click would be
// taken as a stop and play nothing.
void TLReportTipPreviewMultimediaAudio::onAudioPlayClose()
{
    playing = false;
    bubble->ClearState(kAnimationState);
}

void TLReportTipPreviewMultimediaAudio::onMessageDelete()
{
    // Playback ends before the base class removes the file, so that the player is not working on a
    // file being deleted.
    if (playing)
        StopPlaying();
    TLReportTipMediaWidget::onMessageDelete();
}

TLReportTipPreviewMultimediaImage::TLReportTipPreviewMultimediaImage(QWidget *parent, const ReportFileEntry &fileEntry,
                                                                     const ReportAttachmentContext &fileContext)
    : TLReportTipMediaWidget(parent, fileEntry, fileContext)
{
    bubble->SetColorScheme(3);
    bubble->SetIconicImageSize(168, 65);
    bubble->SetIconicThirdImage(QStringLiteral(":/common/image_placeholder_medium.png"));
    bubble->SetIconicThirdImageSize(168, 130);
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this,
            &TLReportTipPreviewMultimediaImage::onDownImage);
}

TLReportTipPreviewMultimediaImage::~TLReportTipPreviewMultimediaImage() = default;

void TLReportTipPreviewMultimediaImage::onDownImage()
{
    StartFromPlaceholder();
}

void TLReportTipPreviewMultimediaImage::ShowLocalCopy()
{
    bubble->SetIconicImage(local_path, true);
    bubble->ClearState(kPlaceholderState);
}

void TLReportTipPreviewMultimediaImage::onSigBubbleBodyClicked()
{
    if (!local_path.isEmpty() && IsInLibraryCache(local_path))
        TLImageDialog::GetInstance()->ShowImage(local_path);
}

TLReportTipPreviewMultimediaVideo::TLReportTipPreviewMultimediaVideo(QWidget *parent, const ReportFileEntry &fileEntry,
                                                                     const ReportAttachmentContext &fileContext)
    : TLReportTipMediaWidget(parent, fileEntry, fileContext)
{
    bubble->SetColorScheme(4);
    bubble->SetIconicImageSize(168, 65);
    bubble->SetIconicThirdImage(QStringLiteral(":/common/video_play_button.png"));
    bubble->SetIconicThirdImageSize(168, 35);
    bubble->SetIconicSecondImage(QStringLiteral(":/common/video_play_button.png"));
    bubble->SetIconicSecondImageSize(35, 35);
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this,
            &TLReportTipPreviewMultimediaVideo::onDownVideo);
}

TLReportTipPreviewMultimediaVideo::~TLReportTipPreviewMultimediaVideo() = default;

void TLReportTipPreviewMultimediaVideo::onDownVideo()
{
    StartFromPlaceholder();
}

void TLReportTipPreviewMultimediaVideo::ShowVideoThumbnail()
{
    const QString still = ExtractReportVideoStill(local_path);
    // Without a still the bubble is left as it was; ShowLocalCopy deals with that case.
    if (still.isEmpty())
        return;
    bubble->ClearState(kPlaceholderState);
    bubble->SetIconicImage(still, true);
    bubble->SetIconicOption(true);
}

void TLReportTipPreviewMultimediaVideo::ShowLocalCopy()
{
    ShowVideoThumbnail();
    // Needed for a video that gave no still, where ShowVideoThumbnail returned early: the bubble
    // would otherwise stay a placeholder and offer to download a file that is already here.
    bubble->ClearState(kPlaceholderState);
}

void TLReportTipPreviewMultimediaVideo::onSigBubbleBodyClicked()
{
    // Unlike a voice, a video may also start while MediaBusyState is 1; other values than 0 and 1
    // block it.
    if ((MediaBusyState != 0 && MediaBusyState != 1) || local_path.isEmpty() || !IsInLibraryCache(local_path))
        return;
    TLVideoplay *player = TLVideoplay::GetInstance();
    player->PlayVideo(local_path);
    player->showNormal();
}

TLReportTipPreviewMultimedia::TLReportTipPreviewMultimedia(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , row_layout(new QHBoxLayout())
    , title(NewReportFieldLabel(this))
{
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(ScaleRounded(10, GetDpiScale()));
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(row_layout);
    // The stretch takes the spare width, so the bubbles keep together at the start of the row. It
    // lies outside row_layout, which lets Add simply append to that layout.
    row->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(5, GetDpiScale()));
    column->addWidget(title);
    column->addLayout(row);
}

TLReportTipPreviewMultimedia::~TLReportTipPreviewMultimedia() = default;

// The path is stored before ShowLocalCopy, which reads it. With an empty path the bubble stays the
// placeholder its constructor made.
void TLReportTipPreviewMultimedia::Add(TLReportTipMediaWidget *widget, const QString &localPath)
{
    row_layout->addWidget(widget);
    if (localPath.isEmpty())
        return;
    widget->local_path = localPath;
    widget->ShowLocalCopy();
}

// The context is used for the lookup and handed to the new widget, so it must be filled in before
// the first call. A second entry with the same tag adds another bubble, and the member pointer
// then refers to the newer one.
void TLReportTipPreviewMultimedia::AddMediaItem(const ReportFileEntry &entry)
{
    const QString localPath = LookUpReportFile(entry, context);
    if (entry.tag == QLatin1String("Video")) {
        video = new TLReportTipPreviewMultimediaVideo(this, entry, context);
        Add(video, localPath);
    } else if (entry.tag == QLatin1String("Picture")) {
        picture = new TLReportTipPreviewMultimediaImage(this, entry, context);
        Add(picture, localPath);
    } else if (entry.tag == QLatin1String("Audio")) {
        AddAudio(entry, localPath, !localPath.isEmpty());
    }
}

// The flag outranks the path: when hasLocalCopy is false the bubble starts as a placeholder even
// if localPath is filled.
void TLReportTipPreviewMultimedia::AddAudio(const ReportFileEntry &entry, const QString &localPath, bool hasLocalCopy)
{
    audio = new TLReportTipPreviewMultimediaAudio(this, entry, context);
    Add(audio, hasLocalCopy ? localPath : QString());
}

/*
 * Builds the voice, photo and video slots of one report field and carries each from empty to
 * holding a file. TakeElement stores the settings that AddMedia passes to every slot it creates,
 * so it has to run first. A click on an empty slot starts a recording, whose path comes back
 * through a signal to TakeRecording; that checks the file is readable and has the subclass draw it
 * with ShowFile. Photo and video slots start their recorders themselves, while the voice recorder
 * is a bar that the field places below the slots. MediaBusyState is read before anything is
 * recorded, and before audio or video is played.
 */
#include "tl_report_preview_multimedia.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_audio_play.h"
#include "tl_audio_record.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_overlay_layout.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_image_view.h"
#include "tl_media_busy_state.h"
#include "tl_message_boxes.h"
#include "tl_photograph.h"
#include "tl_report_caption.h"
#include "tl_report_field_label.h"
#include "tl_report_xml.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_speech_bubble.h"
#include "tl_text_highly_adaptive.h"
#include "tl_unreadable_file_text.h"
#include "tl_video_play.h"
#include "tl_video_record.h"
#include "x264support.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QResizeEvent>
#include <QVBoxLayout>

using tolvaren::basic::bubble::BasicSpeechBubble;

namespace {

// The values match the kind numbers given in the header. The switches over them name Voice and
// Photo only, so any other value is handled as a video.
enum SlotKind { Voice = 0, Photo = 1, Video = 2 };
// Set on the bubble while the slot is empty and cleared by each ShowFile.
constexpr int kPlaceholderState = 1;
// Set only while the voice slot plays, together with its playing flag.
constexpr int kAnimationState = 16;

// A new recording's place in the group's media folder, named by the time.
QString GroupMediaPath(qint64 groupId, const char *suffix)
{
    // At 1700000000000 ms with suffix "jpg" the name is "1700000000000.jpg". Voice recordings are
    // named here too, with the suffix "mp4".
    const QString name = QStringLiteral("%1.%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(QLatin1String(suffix));
    BllNoticeGroupMediaFilePathStructOut found;
    BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(groupId, name, &found);
    return found.file_path;
}

} // namespace

// Returns the same path for every video, so the next call replaces the picture behind it. A caller
// has to be done with one still before it asks for another.
QString ExtractReportVideoStill(const QString &video)
{
    // One still for all video slots, as the recorder leaves its last frame.
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    // The name is joined on without a separator, so the folder has to arrive ending in one.
    const QString still = QStringLiteral("%1VideoImage.jpg").arg(folder);
    // With the old still gone, a failed extraction cannot pass off the previous video's frame as
    // this one's.
    if (QFileInfo::exists(still))
        QFile::remove(still);
    X264Support::GetInstance()->ZR_ExtractMp4LastPic(video, still);
    // Success is judged by the result: the file must exist and also decode as an image, otherwise
    // the caller gets an empty string.
    if (!QFileInfo::exists(still) || QImage(still).isNull())
        return QString();
    return still;
}

// Failure opens a message box, so callers put this test behind their silent ones.
bool ReportHasMicrophone()
{
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(1) > 0)
        return true;
    ShowMessageBox(QObject::tr("Notification"),
                   QObject::tr("Sorry, failed to access your microphone. Please check your device's settings."));
    return false;
}

// Works as ReportHasMicrophone does, but asks for capture devices of kind 2.
bool ReportHasCamera()
{
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(2) > 0)
        return true;
    ShowMessageBox(QObject::tr("Notification"),
                   QObject::tr("Sorry, failed to access your camera. Please check your device's settings."));
    return false;
}

// Takes its width as a third of the field's media width less 8, in whole numbers: 470 gives 470 /
// 3 - 8 = 156 - 8 = 148. The subclasses add the click connections, since what a click does depends
// on the kind.
TLReportPreviewMultimediaSlot::TLReportPreviewMultimediaSlot(int mediaWidth, QWidget *parent, int kind)
    : BasicDpiAwareWidget<QWidget>(parent)
    , bubble(new BasicSpeechBubble(this, 0))
    , close_button(new BasicButton(4, -1, this))
    , bubble_width_(mediaWidth / 3 - 8)
    , kind_(kind)
{
    const int d = bubble_width_;
    bubble->SetBubbleKind(4);
    if (kind == Voice) {
        // The voice icon and its three animation frames are set only here. ShowFile for audio
        // leaves them alone, so ShowEmpty has no need to restore them.
        bubble->SetIconicImageSize(d - 5, 28);
        bubble->SetIconicImage(QStringLiteral(":/common/microphone_white_normal.png"), false);
        for (const char *frame : {":/common/microphone_white_play1.png", ":/common/microphone_white_play2.png",
                                  ":/common/microphone_white_play3.png"})
            bubble->AddIconicFrame(QLatin1String(frame));
    }
    // Can run inside the constructor because it needs only bubble, close_button, bubble_width_ and
    // kind_, all initialised by now, and calls no virtual method of this class.
    ShowEmpty();

    close_button->SetScaledFixedSize(16, 16);
    close_button->setIcon(QIcon(QStringLiteral(":/common/close-circled-red.png")));
    close_button->SetScaledIconSize(QSize(16, 16));
    close_button->setStyleSheet(QStringLiteral("background-color: none;"));

    // Bubble and close button share one overlay cell: the bubble sits bottom left and the button
    // top right, so the button lies over the corner. ShowEmpty makes the bubble's content d - 5 by
    // 65 within this d by 70 holder.
    auto *holder = new BasicDpiAwareWidget<QWidget>(this);
    holder->SetScaledFixedSize(d, 70);
    auto *overlay = new BasicOverlayLayout(holder);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(bubble);
    overlay->setAlignment(bubble, Qt::AlignLeft | Qt::AlignBottom);
    overlay->addWidget(close_button);
    overlay->setAlignment(close_button, Qt::AlignRight | Qt::AlignTop);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(holder);

    // onMessageDelete is virtual, so on a voice slot this click reaches the override that stops
    // playback first.
    connect(close_button, &QPushButton::clicked, this, &TLReportPreviewMultimediaSlot::onMessageDelete);
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyRightClicked, this,
            &TLReportPreviewMultimediaSlot::onSigBubbleBodyRightClicked);
}

TLReportPreviewMultimediaSlot::~TLReportPreviewMultimediaSlot() = default;

QString TLReportPreviewMultimediaSlot::AddToolTip() const
{
    switch (kind_) {
    case Voice:
        return tr("Add Audio");
    case Photo:
        return tr("Add Image");
    default:
        return tr("Add Video");
    }
}

QString TLReportPreviewMultimediaSlot::NewMediaPath(const char *suffix) const
{
    return GroupMediaPath(group_id, suffix);
}

// Opening the file is the readability test, and the fields are written only after it passes, so a
// failure keeps the earlier answer. An empty file still counts as readable and is taken with size
// 0.
bool TLReportPreviewMultimediaSlot::TakeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    size = file.size();
    // "/media/7/1700.jpg" becomes "1700.jpg". For a path without a slash lastIndexOf gives -1, so
    // mid(0) keeps the whole string.
    file_name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    file_path = path;
    return true;
}

bool TLReportPreviewMultimediaSlot::TakeExistingFile(const QString &path, int seconds)
{
    if (!TakeFile(path))
        return false;
    holds_file = true;
    // Has to follow TakeFile, as the photo and video versions read file_path to draw their
    // picture.
    ShowFile(seconds);
    return true;
}

// Differs from TakeExistingFile only on failure, when it deletes the recording and tells the user.
// The return value lets the voice field restore its empty slot.
bool TLReportPreviewMultimediaSlot::TakeRecording(const QString &path, int seconds)
{
    if (TakeExistingFile(path, seconds))
        return true;
    // No answer, so not left in the group's folder either.
    if (!path.isEmpty())
        QFile::remove(path);
    ShowMessageBox(tr("Notification"), UnreadableFileText());
    return false;
}

// Changes only the look and holds_file. The file fields are cleared by onMessageDelete, and in the
// constructor they are still at their defaults.
void TLReportPreviewMultimediaSlot::ShowEmpty()
{
    // Also undoes what a stored file's look changed: its sizes, pictures
    // and colour.
    const int d = bubble_width_;
    bubble->SetState(kPlaceholderState);
    bubble->SetColorScheme(3);
    bubble->SetClickable(true);
    bubble->SetProgress(0);
    bubble->SetIconicContentSize(d - 5, 65);
    switch (kind_) {
    case Voice:
        bubble->SetIconicThirdImageSize(d - 5, 28);
        bubble->SetIconicThirdImage(QStringLiteral(":/common/microphone_blue_normal.png"));
        break;
    case Photo:
        bubble->SetIconicImageSize(d - 5, 65);
        bubble->SetIconicThirdImage(QStringLiteral(":/common/camera_blue_normal.png"));
        bubble->SetIconicThirdImageSize(d - 5, 25);
        break;
    default:
        bubble->SetIconicImageSize(d - 5, 65);
        bubble->SetIconicOption(false);
        bubble->SetIconicThirdImage(QStringLiteral(":/common/video_blue_normal.png"));
        bubble->SetIconicThirdImageSize(d - 5, 25);
        bubble->SetIconicSecondImage(QStringLiteral(":/common/video_play_button.png"));
        bubble->SetIconicSecondImageSize(35, 35);
        break;
    }
    SetRichTextToolTip(bubble, AddToolTip());
    close_button->hide();
    holds_file = false;
}

// Makes the slot forget its file without removing it from disk. SigDeleted goes out last, so its
// receivers find the slot already empty.
void TLReportPreviewMultimediaSlot::onMessageDelete()
{
    ShowEmpty();
    file_name.clear();
    file_path.clear();
    size = 0;
    emit SigDeleted();
}

void TLReportPreviewMultimediaSlot::onSigBubbleBodyRightClicked()
{
    // Only an answer the user may change can be deleted.
    if (!editable || !holds_file)
        return;
    auto *menu = new BasicPopTextMenu(nullptr, true);
    menu->SetItemSpacing(0);
    menu->SetFrameFixedWidth(120);
    menu->SetFrameFixedHeight(35);
    menu->SetItemHeight(25);
    menu->SetItemContentsMargins(35, 0, 35, 0);
    QFont itemFont;
    itemFont.setPixelSize(14);
    menu->SetItemFont(itemFont);
    // Uses the same slot as the close button, so both ways of deleting behave alike, including the
    // stop of a playing voice.
    auto *remove = new BasicPopTextMenuItem(menu, this, SLOT(onMessageDelete()));
    remove->SetText(tr("Delete"));
    menu->AddItem(remove);
    // QCursor::pos gives screen coordinates, not coordinates within this widget.
    const QPoint at = QCursor::pos();
    menu->MoveTo(at.x(), at.y());
    menu->show();
    menu->activateWindow();
    menu->setFocus();
}

// Only the click on a filled bubble is connected here. The placeholder click is connected in
// AddMedia, because the recorder bar belongs to the field.
TLReportPreviewMultimediaAudio::TLReportPreviewMultimediaAudio(int mediaWidth, QWidget *parent)
    : TLReportPreviewMultimediaSlot(mediaWidth, parent, Voice)
{
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLReportPreviewMultimediaAudio::onViewAudio);
}

TLReportPreviewMultimediaAudio::~TLReportPreviewMultimediaAudio()
{
    // The player is shared, so it is stopped only when this slot was the one playing.
    if (playing && TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
}

// Clears playing before the player stops, so a close signal sent by the stop finds the flag down
// and onSigAudioPlayClose does nothing.
void TLReportPreviewMultimediaAudio::StopPlaying()
{
    bubble->ClearState(kAnimationState);
    playing = false;
    if (TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
}

// Toggles playback: a click during play stops it, and the busy state is checked only on the way to
// starting.
void TLReportPreviewMultimediaAudio::onViewAudio()
{
    if (playing) {
        StopPlaying();
        return;
    }
    if (MediaBusyState != 0 && MediaBusyState != 3)
        return;
    playing = true;
    bubble->SetState(kAnimationState);
    TLAudioPlay *player = TLAudioPlay::GetInstance();
    player->onNoticePaly(file_path);
    connect(player, &TLAudioPlay::SigAudioPlayClose, this, &TLReportPreviewMultimediaAudio::onSigAudioPlayClose);
}

void TLReportPreviewMultimediaAudio::onSigAudioPlayClose()
{
    // The signal comes from the shared player and can concern another slot's sound; playing tells
    // whether it ends this one.
    if (!playing)
        return;
    bubble->ClearState(kAnimationState);
    playing = false;
}

void TLReportPreviewMultimediaAudio::ShowFile(int seconds)
{
    close_button->show();
    // Undoes the SetClickable(false) that onAudio applied for the time of the recording.
    bubble->SetClickable(true);
    bubble->ClearState(kPlaceholderState);
    // A negative length is raised to 0 first, as the cast would turn -1 into 4294967295.
    bubble->SetDuration(static_cast<unsigned int>(qMax(0, seconds)));
    bubble->SetColorScheme(1);
    bubble->setToolTip(QString());
}

void TLReportPreviewMultimediaAudio::onMessageDelete()
{
    // Playback has to end before the base method clears file_path and shows the empty slot.
    if (playing)
        StopPlaying();
    TLReportPreviewMultimediaSlot::onMessageDelete();
}

TLReportPreviewMultimediaPicture::TLReportPreviewMultimediaPicture(int mediaWidth, QWidget *parent)
    : TLReportPreviewMultimediaSlot(mediaWidth, parent, Photo)
{
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLReportPreviewMultimediaPicture::onViewPicture);
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this,
            &TLReportPreviewMultimediaPicture::onPicture);
}

TLReportPreviewMultimediaPicture::~TLReportPreviewMultimediaPicture()
{
    // Closes the camera window only while its owner kind is the 3 that onPicture sets, which
    // leaves it open when it was last claimed with another kind. IsCreated comes first, so nothing
    // is asked of a window that does not exist.
    if (TLPhotograph::IsCreated() && TLPhotograph::GetInstance()->GetOwnerKind() == 3)
        TLPhotograph::GetInstance()->close();
}

void TLReportPreviewMultimediaPicture::onPicture()
{
    // The device test stands last because it may open a message box; a read-only slot or a busy
    // state ends the click silently.
    if (!editable || MediaBusyState != 0 || !ReportHasCamera())
        return;
    TLPhotograph *camera = TLPhotograph::GetInstance();
    camera->SetOwnerKind(3);
    connect(camera, &TLPhotograph::SigPhotographSend, this, &TLReportPreviewMultimediaPicture::onPhotographSend);
    camera->onStartPhotograph(NewMediaPath("jpg"));
    camera->show();
}

void TLReportPreviewMultimediaPicture::onPhotographSend(QString path)
{
    // A photo has no length, and ShowFile for pictures ignores the argument.
    TakeRecording(path, 0);
}

void TLReportPreviewMultimediaPicture::ShowFile(int seconds)
{
    Q_UNUSED(seconds)
    // A photo that does not load as a picture is kept all the same, shown
    // with the picture mark: the file is the answer, not its look.
    bubble->ClearState(kPlaceholderState);
    if (QImage(file_path).isNull())
        bubble->SetIconicImage(QStringLiteral(":/common/image_placeholder_medium.png"), false);
    else
        bubble->SetIconicImage(file_path, true);
    bubble->setToolTip(QString());
    close_button->show();
}

void TLReportPreviewMultimediaPicture::onViewPicture()
{
    TLImageDialog::GetInstance()->ShowImage(file_path);
}

TLReportPreviewMultimediaVedio::TLReportPreviewMultimediaVedio(int mediaWidth, QWidget *parent)
    : TLReportPreviewMultimediaSlot(mediaWidth, parent, Video)
{
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyClicked, this, &TLReportPreviewMultimediaVedio::onViewVideo);
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this, &TLReportPreviewMultimediaVedio::onVideo);
}

TLReportPreviewMultimediaVedio::~TLReportPreviewMultimediaVedio() = default;

void TLReportPreviewMultimediaVedio::onVideo()
{
    // A video needs both devices. The microphone is tested first and ends the condition when
    // absent, so the user gets one message at most.
    if (!editable || MediaBusyState != 0 || !ReportHasMicrophone() || !ReportHasCamera())
        return;
    TLVedioRecord *recorder = TLVedioRecord::GetInstance();
    connect(recorder, &TLVedioRecord::SigRecordSend, this, &TLReportPreviewMultimediaVedio::onRecordSend);
    recorder->onRecordInitialize(NewMediaPath("mp4"));
    recorder->show();
}

void TLReportPreviewMultimediaVedio::onRecordSend(QString path, int seconds)
{
    TakeRecording(path, seconds);
}

void TLReportPreviewMultimediaVedio::ShowFile(int seconds)
{
    Q_UNUSED(seconds)
    // A video whose still cannot be made is kept all the same, shown with
    // the play mark alone: the recording is the answer, not its still.
    const QString still = ExtractReportVideoStill(file_path);
    bubble->ClearState(kPlaceholderState);
    bubble->SetIconicImage(still, true);
    bubble->SetIconicOption(true);
    bubble->setToolTip(QString());
    close_button->show();
}

void TLReportPreviewMultimediaVedio::onViewVideo()
{
    // Viewing is let through at state 1 as well as 0, whereas recording needs 0.
    if (MediaBusyState != 0 && MediaBusyState != 1)
        return;
    TLVideoplay *player = TLVideoplay::GetInstance();
    player->PlayVideo(file_path);
    player->show();
}

// Stacks the caption, the slot row and the recorder area. The area is empty until onAudio puts the
// bar in it, and the stretch keeps the slots to the left.
TLReportPreviewMultimedia::TLReportPreviewMultimedia(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , slot_row(new QHBoxLayout())
    , label(NewReportFieldLabel(this))
    , recorder_area(new QHBoxLayout())
{
    const double s = GetDpiScale();
    slot_row->setSpacing(ScaleTruncated(5, s));
    slot_row->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(slot_row);
    row->addStretch();
    recorder_area->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(ScaleTruncated(5, s));
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addLayout(row);
    column->addLayout(recorder_area);
}

TLReportPreviewMultimedia::~TLReportPreviewMultimedia()
{
    // A recorder still among the children cancels as it goes; this field is
    // gone by then and hears nothing of it.
    for (TLAudioRecord *bar : findChildren<TLAudioRecord *>())
        disconnect(bar, nullptr, this, nullptr);
}

// Has to come before AddMedia, which copies editable and group_id and builds slots from
// media_width. With the default width of 0 a slot would compute 0 / 3 - 8 = -8.
void TLReportPreviewMultimedia::TakeElement(const ReportXmlElement &source, int number, bool isEditable,
                                            int mediaWidth, qint64 groupId)
{
    const QString name = source.attribute(QStringLiteral("name"));
    if (name.trimmed().isEmpty())
        label->hide();
    ShowReportText(label, name);
    item_id = source.attribute(QStringLiteral("item-id"));
    element = ReportElementRecord{number, source.attributes, {}};
    editable = isEditable;
    media_width = mediaWidth;
    group_id = groupId;
}

void TLReportPreviewMultimedia::AddMedia(QString tag)
{
    TLReportPreviewMultimediaSlot *added = nullptr;
    if (tag == QLatin1String("Video")) {
        video = new TLReportPreviewMultimediaVedio(media_width, this);
        added = video;
    } else if (tag == QLatin1String("Audio")) {
        audio = new TLReportPreviewMultimediaAudio(media_width, this);
        // Only voice is connected to the field; photo and video slots react to their own
        // placeholder click.
        connect(audio->bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this, &TLReportPreviewMultimedia::onAudio);
        added = audio;
    } else if (tag == QLatin1String("Picture")) {
        picture = new TLReportPreviewMultimediaPicture(media_width, this);
        added = picture;
    }
    if (!added)
        return;
    // Given after construction but before any click can arrive. NewMediaPath needs the group for
    // the file's folder, and the slot's recording and menu need editable.
    added->group_id = group_id;
    added->editable = editable;
    slot_row->addWidget(added);
}

void TLReportPreviewMultimedia::onAudio()
{
    if (!editable || MediaBusyState != 0 || !audio || !ReportHasMicrophone())
        return;
    // Keeps a second click from starting another recorder while this one runs. ShowFile or
    // onAudioCanceRecord makes the bubble clickable again.
    audio->bubble->SetClickable(false);
    recorder = new TLAudioRecord(this);
    recorder->setFixedHeight(ScaleTruncated(30, GetDpiScale()));
    recorder_area->addWidget(recorder);
    // All three outcomes are connected before StartRecord, so a failure reported during the start
    // is heard too.
    connect(recorder, &TLAudioRecord::SigRecordSend, this, &TLReportPreviewMultimedia::onAudioRecordSend);
    connect(recorder, &TLAudioRecord::SigRecordFailure, this, &TLReportPreviewMultimedia::onAudioRecordFailure);
    connect(recorder, &TLAudioRecord::SigCanceRecord, this, &TLReportPreviewMultimedia::onAudioCanceRecord);
    recorder->show();
    recorder->StartRecord(GroupMediaPath(group_id, "mp4"));
}

// Does nothing without a recorder, so the send, cancel and failure paths can all end here.
void TLReportPreviewMultimedia::RemoveRecorder()
{
    if (!recorder)
        return;
    recorder_area->removeWidget(recorder);
    recorder->close();
    // This runs inside a signal of the recorder itself, so the object must outlive the call;
    // deleteLater frees it once control is back in the event loop.
    recorder->deleteLater();
    recorder = nullptr;
}

void TLReportPreviewMultimedia::onAudioRecordSend(QString path, int seconds)
{
    if (!audio)
        return;
    if (!audio->TakeRecording(path, seconds)) {
        // The bar has stopped: the empty slot again, as after a cancel.
        onAudioCanceRecord();
        return;
    }
    RemoveRecorder();
}

// Puts back the bubble look and clickability that apply before a recording, then removes the bar.
// Failures and unreadable recordings end here as well.
void TLReportPreviewMultimedia::onAudioCanceRecord()
{
    if (audio) {
        audio->bubble->SetClickable(true);
        audio->bubble->SetState(kPlaceholderState);
        audio->bubble->SetColorScheme(3);
    }
    RemoveRecorder();
}

void TLReportPreviewMultimedia::onAudioRecordFailure(int code)
{
    Q_UNUSED(code)
    // As a cancel: the empty slot again.
    onAudioCanceRecord();
}

void TLReportPreviewMultimedia::resizeEvent(QResizeEvent *event)
{
    // Converts the new width from device to logical units: 600 at a factor of 1.5 gives 400.
    ReflowReportText(label, static_cast<int>(event->size().width() / GetDpiScaleFactor()));
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
}

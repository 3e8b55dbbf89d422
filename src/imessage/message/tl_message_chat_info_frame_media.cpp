// What a conversation pane sends besides text: photos, voice and video
// recordings, picked, pasted and dropped files, and the e-mail and SMS
// compose windows. Each ends in one of the pane's signals; the owner sends.
#include "tl_message_chat_info_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "mtextedit.h"
#include "tl_audio_record.h"
#include "tl_last_file_folder.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_message_boxes.h"
#include "tl_message_email_info.h"
#include "tl_message_sms_info.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_picture_file.h"
#include "tl_unreadable_file_text.h"
#include "x264support.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QMimeData>
#include <QStandardPaths>

namespace {

// 8388608 bytes, the 8 MB named in the message to the user. onIsCanSendFile refuses only what is
// larger, so a file of exactly this size still goes.
constexpr qint64 kMaximumFileBytes = 0x800000;
// Applies to the whole path, folders included. The test is >=, so the longest path that goes has
// 254 characters.
constexpr int kMaximumPathCharacters = 255;
constexpr int kAudioInput = 1;
constexpr int kVideoInput = 2;

QStringList RunFileDialog(QFileDialog *dialog)
{
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

// Holds one chooser for all panes and returns it by reference, so that SetFileChooser can replace
// it. It starts as RunFileDialog, which blocks in exec() while events keep being handled.
TLMessageChatInfoFrame::FileChooser &FileChooserInUse()
{
    static TLMessageChatInfoFrame::FileChooser chooser = RunFileDialog;
    return chooser;
}

// The desktop folder where there is one, else the home folder.
QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace

// An empty chooser restores the real dialog, so onSendFile never finds an empty function to call.
void TLMessageChatInfoFrame::SetFileChooser(FileChooser chooser)
{
    FileChooserInUse() = chooser ? std::move(chooser) : RunFileDialog;
}

// Names the file by the current time in milliseconds, so pictures and recordings made at different
// moments get different names: suffix jpg at 1234 ms gives 1234.jpg. The controller turns group
// and name into the path.
QString TLMessageChatInfoFrame::NewMediaPath(const QString &suffix) const
{
    BllNoticeGroupMediaFilePathStructOut media;
    BLLController::GetInstance()->BllGetNoticeGroupMediaFilePath(
        group_id_, QStringLiteral("%1.%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(suffix), &media);
    return media.file_path;
}

// Gate at the head of each capture action. True means that the caller must stop; the user has then
// been told why, unless MediaBusyText is empty.
bool TLMessageChatInfoFrame::MediaBusy()
{
    if (MediaBusyState == 0)
        return false;
    onMultimediaPrompt();
    return true;
}

void TLMessageChatInfoFrame::onMultimediaPrompt()
{
    const QString text = MediaBusyText();
    if (text.isEmpty())
        return;
    ShowModalMessageBoxEx(tr("Notification"), text, QMessageBox::Ok, this, 0);
}

// Photo.

void TLMessageChatInfoFrame::onSendPicture()
{
    // photo_window_ doubles as the mark that a photo is under way. onPhotographSend and
    // onCancelPhotograph must both clear it, or this test would turn away every later request.
    if (MediaBusy() || photo_window_)
        return;
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(kVideoInput) < 1) {
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to access your camera. Please check your device's settings."));
        return;
    }
    photo_window_ = TLPhotograph::GetInstance();
    photo_window_->SetOwnerKind(1);
    // Connected before onStartPhotograph, so that no result can arrive unheard.
    connect(photo_window_, &TLPhotograph::SigPhotographSend, this, &TLMessageChatInfoFrame::onPhotographSend);
    connect(photo_window_, &TLPhotograph::SigCancelPhotograph, this, &TLMessageChatInfoFrame::onCancelPhotograph);
    const QString path = NewMediaPath(QStringLiteral("jpg"));
    TL_LOG_INFO << path;
    photo_window_->onStartPhotograph(path);
    photo_window_->showNormal();
    photo_window_->activateWindow();
}

void TLMessageChatInfoFrame::onPhotographSend(QString file_path)
{
    TL_LOG_INFO << file_path << QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    photo_window_ = nullptr;
    emit SigSendPicture(file_path);
}

void TLMessageChatInfoFrame::onCancelPhotograph()
{
    photo_window_ = nullptr;
}

// Voice.

void TLMessageChatInfoFrame::onSendAudio()
{
    // The recorder is shown and hidden within the pane rather than fetched for each use, so its
    // own IsRecording is asked in place of a pointer test.
    if (MediaBusy() || audio_record_->IsRecording())
        return;
    if (X264Support::GetInstance()->ZR_GetCapDeviceCount(kAudioInput) < 1) {
        ShowMessageBox(tr("Notification"),
                       tr("Sorry, failed to access your microphone. Please check your device's settings."));
        return;
    }
    const QString path = NewMediaPath(QStringLiteral("mp4"));
    audio_record_->show();
    audio_record_->StartRecord(path);
}

void TLMessageChatInfoFrame::onAudioRecordSend(QString file_path, int time_num)
{
    audio_record_->hide();
    // Sent before its first second: nothing goes, and its file with it.
    if (time_num <= 0) {
        QFile::remove(file_path);
        ShowMessageBox(tr("Notification"), tr("Sorry, the recording is too short."));
        return;
    }
    emit SigSendAudio(file_path, time_num);
}

void TLMessageChatInfoFrame::onAudioRecordFailure(int code)
{
    audio_record_->hide();
    TL_LOG_WARN << "voice recording failed:" << code;
}

void TLMessageChatInfoFrame::onAudioCanceRecord()
{
    audio_record_->hide();
}

// Video.

void TLMessageChatInfoFrame::onSendVideo()
{
    if (MediaBusy() || video_window_)
        return;
    X264Support *stream = X264Support::GetInstance();
    // A video needs both devices. With neither present only the microphone message appears, as its
    // test comes first.
    if (stream->ZR_GetCapDeviceCount(kAudioInput) < 1) {
        ShowMessageBox(tr("Notification"),
                       tr("Sorry, failed to access your microphone. Please check your device's settings."));
        return;
    }
    if (stream->ZR_GetCapDeviceCount(kVideoInput) < 1) {
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to access your camera. Please check your device's settings."));
        return;
    }
    video_window_ = TLVedioRecord::GetInstance();
    connect(video_window_, &TLVedioRecord::SigRecordSend, this, &TLMessageChatInfoFrame::onVedioRecordSend);
    connect(video_window_, &TLVedioRecord::SigCancelRecord, this, &TLMessageChatInfoFrame::onVedioCancelRecord);
    video_window_->onRecordInitialize(NewMediaPath(QStringLiteral("mp4")));
    video_window_->showNormal();
    video_window_->activateWindow();
}

void TLMessageChatInfoFrame::onVedioRecordSend(QString file_path, int time_num)
{
    // Cleared before the signal, so that a receiver which starts a new video at once finds none
    // under way.
    video_window_ = nullptr;
    emit SigSendVideo(file_path, time_num);
}

void TLMessageChatInfoFrame::onVedioCancelRecord()
{
    video_window_ = nullptr;
}

// Files.

bool TLMessageChatInfoFrame::onIsCanSendFile(QString file_path)
{
    // The folder is remembered even if the file is then refused, so the next dialog opens there.
    // C:/docs/a.txt gives C:/docs; /a.txt gives an empty string, which onSendFile replaces by the
    // desktop folder.
    const int slash = file_path.lastIndexOf(QLatin1Char('/'));
    LastFileFolder = slash < 0 ? file_path : file_path.left(slash);
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowModalMessageBoxEx(tr("Notification"), UnreadableFileText(), QMessageBox::Ok,
                              this, 0);
        return false;
    }
    // Opening comes first because it shows that the file can be read; the size is then taken from
    // the open file. Sizes from 1 to 8388608 bytes pass.
    const qint64 size = file.size();
    if (size > kMaximumFileBytes) {
        ShowModalMessageBoxEx(tr("Notification"), tr("Sorry, the size of file cannot exceed 8MB."), QMessageBox::Ok,
                              this, 0);
        return false;
    }
    if (size == 0) {
        ShowModalMessageBoxEx(tr("Notification"), tr("Sorry, the file you select cannot be empty."), QMessageBox::Ok,
                              this, 0);
        return false;
    }
    if (file_path.size() >= kMaximumPathCharacters) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the file name exceeded the maximum length."));
        return false;
    }
    return true;
}

// Works in three steps: choose, check every path, then send every path. Nothing is emitted before
// the last check has passed. A cancelled dialog gives an empty list, so nothing is sent.
void TLMessageChatInfoFrame::onSendFile()
{
    TL_LOG_INFO << "choosing files to send";
    // Without a parent the dialog outlives a pane destroyed during the choice, so it can still be
    // closed and deleted below before self is tested.
    auto *dialog = new QFileDialog;
    dialog->setWindowTitle(tr("Open File"));
    MoveWidgetToScreenCenter(dialog);
    if (LastFileFolder.isEmpty())
        LastFileFolder = DesktopFolder();
    dialog->setDirectory(LastFileFolder);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // The group's pages may go while the user chooses.
    const QPointer<TLMessageChatInfoFrame> self(this);
    const QStringList files = FileChooserInUse()(dialog);
    dialog->close();
    dialog->deleteLater();
    if (!self)
        return;
    // All or nothing: one file that cannot go keeps the others back.
    for (const QString &path : files) {
        if (path.isEmpty() || !onIsCanSendFile(path))
            return;
    }
    for (const QString &path : files)
        emit SigSendFile(path);
}

// Expects the paste to have put the clipboard's text into the input already: it sends the files
// behind the links and takes that text out again. True means that the input was rewritten; false
// leaves it as it was.
bool TLMessageChatInfoFrame::TakePastedFiles()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard->mimeData();
    // Only data that holds links to files; a text that merely contains
    // "file:///" stays text.
    if (!data || !data->hasUrls())
        return false;
    const QString pasted = clipboard->text();
    const QString before = text_input_->toPlainText();
    if (pasted.isEmpty() || !before.contains(pasted))
        return false;
    // Copied before the loop, because setText below replaces the clipboard's content and data must
    // not be used after that.
    const QList<QUrl> urls = data->urls();
    QString text = before;
    int counted = 0;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isFile())
            continue;
        ++counted;
        // Pictures went into the input as pictures.
        if (!QImage(path).isNull())
            continue;
        if (onIsCanSendFile(path))
            emit SigSendFile(path);
        // Removes every occurrence of the text, also when the file was refused, so no bare link
        // stays behind. For a second file there is nothing left to remove.
        text.remove(pasted);
        if (counted >= 2)
            clipboard->setText(QString());
    }
    if (text == before)
        return false;
    text_input_->setPlainText(text);
    return true;
}

void TLMessageChatInfoFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void TLMessageChatInfoFrame::dropEvent(QDropEvent *event)
{
    if (!accept_files_ || !event->mimeData()->hasUrls())
        return;
    setCursor(Qt::WaitCursor);
    const QList<QUrl> urls = event->mimeData()->urls();
    // Unlike in onSendFile, each item is judged alone: a refused file does not hold back the next.
    // Pictures go into the input instead of being sent. Folders and links that are not local files
    // fail isFile and are skipped.
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        const QImage picture = ReadPictureFile(path, PictureSignature::Required);
        if (!picture.isNull()) {
            text_input_->InsertImageFile(path, picture);
            continue;
        }
        if (QFileInfo(path).isFile() && onIsCanSendFile(path))
            emit SigSendFile(path);
    }
    setCursor(Qt::ArrowCursor);
}

// E-mail and SMS.

void TLMessageChatInfoFrame::onSendEmail()
{
    // Each call opens a window of its own, whereas onSendSMS keeps one and raises it. The window's
    // signal is joined straight to the pane's, with no slot between.
    auto *window = new TLSendEmail(this);
    connect(window, &TLSendEmail::SigSendEmail, this, &TLMessageChatInfoFrame::SigSendEmail);
    window->SetGroupId(group_id_);
    window->show();
    MoveWidgetToScreenCenter(window);
    window->showGroupMemberNumber();
}

void TLMessageChatInfoFrame::onSendSMS()
{
    if (sms_window_) {
        sms_window_->raise();
        sms_window_->activateWindow();
        return;
    }
    sms_window_ = new TLMessageSmSInfo(this);
    connect(sms_window_, &TLMessageSmSInfo::SigSendSMS, this, &TLMessageChatInfoFrame::SigSendSMS);
    sms_window_->SetGroupId(group_id_);
    sms_window_->show();
    MoveWidgetToScreenCenter(sms_window_);
    sms_window_->showGroupMemberNumber();
}

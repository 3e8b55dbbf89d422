#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"

#include <QWidget>

class BasicButton;
class QHBoxLayout;
class TLAudioRecord;
class TLReportCaption;
struct ReportXmlElement;

namespace tolvaren::basic::bubble {
class BasicSpeechBubble;
}

// One media slot of a report form: a placeholder bubble that starts a
// recording when clicked, then the recorded file with a close button that
// clears it again. Kind 0 voice, 1 photo, 2 video.
class TLReportPreviewMultimediaSlot : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLReportPreviewMultimediaSlot(int mediaWidth, QWidget *parent, int kind);
    ~TLReportPreviewMultimediaSlot() override;

    tolvaren::basic::bubble::BasicSpeechBubble *bubble;
    QString file_name;
    QString file_path;
    qint64 size = 0;
    bool editable = false;
    // A file, or a stored one not downloaded yet, is in the slot: only then
    // has its menu anything to delete.
    bool holds_file = false;
    qint64 group_id = 0;
    BasicButton *close_button;

    // A file already there (a stored answer's local copy) into the slot;
    // false, and nothing said, when it cannot be read.
    bool TakeExistingFile(const QString &path, int seconds);
    // A file just recorded into the slot; one that cannot be read is said,
    // removed, and leaves the slot as it was.
    bool TakeRecording(const QString &path, int seconds);

signals:
    // The slot was emptied by its close button or its menu.
    void SigDeleted();

public slots:
    virtual void onMessageDelete();
    void onSigBubbleBodyRightClicked();

protected:
    // The look of the slot holding its file.
    virtual void ShowFile(int seconds) = 0;
    // The "Add ..." tooltip of the empty slot.
    QString AddToolTip() const;
    // A new name in the group's media folder, "<now in ms>.<suffix>".
    QString NewMediaPath(const char *suffix) const;

private:
    // Keeps the file when it can be read; false leaves the slot as it was.
    bool TakeFile(const QString &path);
    // The placeholder look of the kind, tooltip and hidden close button.
    void ShowEmpty();

    int bubble_width_;
    int kind_;
};

class TLReportPreviewMultimediaAudio : public TLReportPreviewMultimediaSlot
{
    Q_OBJECT

public:
    TLReportPreviewMultimediaAudio(int mediaWidth, QWidget *parent);
    ~TLReportPreviewMultimediaAudio() override;

    bool playing = false;

public slots:
    void onViewAudio();
    void onSigAudioPlayClose();
    void onMessageDelete() override;

protected:
    void ShowFile(int seconds) override;

private:
    void StopPlaying();
};

class TLReportPreviewMultimediaPicture : public TLReportPreviewMultimediaSlot
{
    Q_OBJECT

public:
    TLReportPreviewMultimediaPicture(int mediaWidth, QWidget *parent);
    ~TLReportPreviewMultimediaPicture() override;

public slots:
    void onPicture();
    void onPhotographSend(QString path);
    void onViewPicture();

protected:
    void ShowFile(int seconds) override;
};

class TLReportPreviewMultimediaVedio : public TLReportPreviewMultimediaSlot
{
    Q_OBJECT

public:
    TLReportPreviewMultimediaVedio(int mediaWidth, QWidget *parent);
    ~TLReportPreviewMultimediaVedio() override;

public slots:
    void onVideo();
    void onRecordSend(QString path, int seconds);
    void onViewVideo();

protected:
    void ShowFile(int seconds) override;
};

// The voice, photo and video slots of one "Multimedia" item.
class TLReportPreviewMultimedia : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewMultimedia(QWidget *parent);
    ~TLReportPreviewMultimedia() override;

    // "Audio", "Picture" or "Video"; another tag adds nothing, a repeated one
    // replaces the slot the field answers with.
    void AddMedia(QString tag);
    // Caption (hidden when blank), item-id and record of the element.
    void TakeElement(const ReportXmlElement &element, int number, bool isEditable, int mediaWidth, qint64 groupId);

    QHBoxLayout *slot_row;
    TLReportCaption *label;
    QHBoxLayout *recorder_area;
    TLAudioRecord *recorder = nullptr;
    TLReportPreviewMultimediaAudio *audio = nullptr;
    TLReportPreviewMultimediaVedio *video = nullptr;
    TLReportPreviewMultimediaPicture *picture = nullptr;
    ReportElementRecord element;
    int media_width = 0;
    bool editable = false;
    qint64 group_id = 0;
    QString item_id;

public slots:
    void onAudio();
    void onAudioRecordSend(QString path, int seconds);
    void onAudioRecordFailure(int code);
    void onAudioCanceRecord();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void RemoveRecorder();
};

// Whether the machine has a capture device of the kind (1 audio, 2 video);
// tells the user when it has none.
// The last frame of a video as the library's one shared "VideoImage.jpg";
// empty when it cannot be extracted or loaded.
QString ExtractReportVideoStill(const QString &video);
bool ReportHasMicrophone();
bool ReportHasCamera();

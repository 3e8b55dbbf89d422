#pragma once

#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QTimer;

// The "Take Photo" window: the live camera picture, one photo into the
// opener's file, then Retake or Use Photo. The camera is the streaming
// library's; while the window is open the media-busy state is 5.
class TLPhotograph : public BasicDialog
{
    Q_OBJECT

public:
    static TLPhotograph *GetInstance(QWidget *parent = nullptr);
    static int IsCreated();

    // Which opener owns the window: 1 conversation, 2 notice view of notice
    // groups, 3 report or task form.
    void SetOwnerKind(int kind) { owner_kind_ = kind; }
    int GetOwnerKind() const { return owner_kind_; }
    void onStartPhotograph(const QString &path);

    bool IsPreviewRunning() const { return preview_running_; }
    QWidget *PreviewArea() const { return preview_; }
    QWidget *PhotoArea() const { return photo_area_; }
    QLabel *PhotoLabel() const { return photo_label_; }
    QPushButton *ShutterButton() const { return shutter_; }
    QPushButton *RetakeButton() const { return retake_; }
    QPushButton *UsePhotoButton() const { return use_photo_; }
    // The label size that fits a w x h photo into an area of aw x ah.
    static QSize FittedSize(int w, int h, int aw, int ah);

signals:
    void SigPhotographSend(QString path);
    void SigCancelPhotograph();

public slots:
    void onReshootPhotograph();
    void onPhotograph();
    void onTimeStartPhotoshop();
    void onSendNotice();
    void onCloseShow();

protected slots:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    explicit TLPhotograph(QWidget *parent);
    ~TLPhotograph() override;
    void ShowPreviewControls();
    void StartPreviewAfter(int ms);
    void Release();

    BasicDpiAwareWidget<QWidget> *preview_ = nullptr;
    BasicDpiAwareWidget<QWidget> *photo_area_ = nullptr;
    BasicDpiAwareWidget<QLabel> *photo_label_ = nullptr;
    BasicDpiAwareWidget<QWidget> *bottom_bar_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *shutter_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *retake_ = nullptr;
    BasicDpiAwareWidget<QPushButton> *use_photo_ = nullptr;
    QString photo_path_;
    QTimer *start_timer_ = nullptr;
    bool preview_running_ = false;
    int owner_kind_ = 0;
};

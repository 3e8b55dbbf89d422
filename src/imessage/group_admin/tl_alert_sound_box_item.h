#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QTimer;
class TLLabel;

// One row of the alert type editor's sound list: a sound with its play and
// (animated) stop buttons, or a section header. Kind 0 is a plain row, 1 a
// row under a header, 2 a header, which cannot be chosen.
class TLAlertSoundBoxItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    enum Kind { Plain = 0, Indented = 1, Header = 2 };

    TLAlertSoundBoxItem(int kind, const QString &name, QWidget *parent);
    ~TLAlertSoundBoxItem() override;

    int kind = Plain;
    int index = -1;
    int soundType = 0;
    QString name;
    QString path;
    bool custom = false;

    // Back to idle: the play button shown when the row has a sound.
    void ResetPlaying();
    // The row has no sound to play: both buttons hidden, the name wider.
    void SetSilent();
    bool IsPlaying() const;

    TLLabel *NameLabel() const { return m_nameLabel; }
    QPushButton *PlayButton() const { return m_play; }
    QPushButton *StopButton() const { return m_stop; }
    int AnimationStep() const { return m_counter; }

signals:
    void SigItemChecked();
    void SigStopSound();
    void SigPlayingSound();

public slots:
    void onTimeout();
    void onStopSound();
    void onPlayingSound();
    void onSendItemSig();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool HasSound() const { return soundType != 0 || !path.isEmpty(); }

    TLLabel *m_nameLabel = nullptr;
    QPushButton *m_play;
    QPushButton *m_stop;
    QTimer *m_animation;
    int m_counter = 0;
};

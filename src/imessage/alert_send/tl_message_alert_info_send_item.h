#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QRadioButton>
#include <QString>
#include <QWidget>

class TLTextHighlyAdaptive;

// One alert type on a group's Alert tab: its name (with the E911 mark), its
// sound and the radio that chooses it. The page reads and writes its fields.
class TLMessageAlertInfoSendItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageAlertInfoSendItem(QWidget *parent = nullptr);
    ~TLMessageAlertInfoSendItem() override;

    // The sound's name for a numeric sound type; empty for an unknown one.
    static QString SoundTypeName(int sound_type);
    // Lays the title (HTML built by the page) and the sound line out at the width.
    void ShowTexts(int text_width);
    QString SoundText() const;

    TLTextHighlyAdaptive *title_view;
    TLTextHighlyAdaptive *sound_view;
    BasicDpiAwareWidget<QRadioButton> *radio;
    QString alert_type;
    quint8 sound_type = 0;
    QString custom_sound_name;
    QString title_text;
    AlertDefineInfo define;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

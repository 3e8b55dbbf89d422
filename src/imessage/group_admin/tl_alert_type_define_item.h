/*
 * Declares a row widget that pairs a data record with the labels showing it. Callers fill it
 * through the setters, which keep both sides in step, and listen to its two signals for the user's
 * requests.
 */
#pragma once

#include "tl_alert_type_define_info.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One alert type on the Alert page: its name, who may send it and its
// sound, with Edit and Delete icons.
class TLAlertTypeDefineItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLAlertTypeDefineItem(QWidget *parent);
    ~TLAlertTypeDefineItem() override;

    void SetAlertName(const QString &name);
    void SetSenderType(quint8 senderType);
    void SetSoundType(quint8 soundType);
    // Call after SetSoundType, since both write the same label.
    void SetCustomSoundName(const QString &name);
    QString GetAlertName() const { return m_define.alert_name; }
    // The reference points into the row, so copy the record if it must outlive the widget.
    const AlertTypeDefineInfo &Define() const { return m_define; }

    QLabel *NameLabel() const { return m_name; }
    QLabel *SendersLabel() const { return m_senders; }
    QLabel *SoundLabel() const { return m_sound; }
    QPushButton *EditIcon() const { return m_edit; }
    QPushButton *DeleteIcon() const { return m_delete; }

signals:
    void OnDeleteButtonClicked(QString alert_name);
    // Carries the values as stored; sound_name is empty unless a custom name was set.
    void OnEditButtonClicked(QString alert_name, uchar sender_type, uchar sound_type, QString sound_name);

public slots:
    void onEdit();
    void onDelete();

private:
    // The source for both signals; the labels are only its display.
    AlertTypeDefineInfo m_define;
    QLabel *m_name;
    QLabel *m_senders;
    QLabel *m_sound;
    QPushButton *m_edit;
    QPushButton *m_delete;
};
